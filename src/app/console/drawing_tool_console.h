#pragma once

#include "content/fwd.h"
#include "modules/fwd.h"
#include "platform/console/developer_console.h"
#include "platform/di/fwd.h"
#include "platform/di/life_cycle.h"

namespace VRK::Services {

/// The developer console's way into the drawing tool, which no screen offers: "draw" keeps a still picture of what is
/// shown and opens the tool over it.
class DrawingToolConsole : public Owner, public IInitializable {
public:
    DrawingToolConsole(DeveloperConsole& console, SignalBus& signals, DrawingTool::SceneFrameManager& frames,
                       Models::LocalizationModel& localization)
        : _console(console), _signals(signals), _frames(frames), _localization(localization) {}

    void Initialize() override;

private:
    void OpenDrawingTool() const;

    DeveloperConsole& _console;
    SignalBus& _signals;
    DrawingTool::SceneFrameManager& _frames;
    Models::LocalizationModel& _localization;
};

} // namespace VRK::Services
