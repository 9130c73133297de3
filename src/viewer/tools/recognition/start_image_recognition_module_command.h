/*
 * Starts the image recognition module by handing its scene name to the launcher.
 */
#pragma once

#include "content/launch/module_launcher.h"
#include "core/constants/scene_constants.h"
#include "platform/di/command.h"

namespace VRK::Commands {

class StartImageRecognitionModuleCommand final : public ICommand {
public:
    explicit StartImageRecognitionModuleCommand(Services::ModuleLauncher& launcher) : _launcher(launcher) {}

    void Execute() override { _launcher.Launch(SceneNameConstants::ModuleImageRecognition); }

private:
    // Borrowed, not owned: the launcher must outlive the command.
    Services::ModuleLauncher& _launcher;
};

} // namespace VRK::Commands
