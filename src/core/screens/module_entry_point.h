#pragma once

#include "core/screens/window_service.h"
#include "platform/di/signal_bus.h"

namespace VRK::Module::Common {

/// Sits in a module's scene. It clears the screen for the module once that has loaded, and is the way out again.
class ModuleEntryPoint : public Component {
public:
    void Inject(SignalBus& signals, Services::IWindowService& windows);

    /// Goes back to the home screen.
    void CloseModule();
    /// Leaves the screens as they are.
    void UnloadSceneModule();

private:
    void OnCreated() override;
    void OnSceneLoaded(const Ref<Scene>& scene);

    Ref<SignalBus> _signalBus;
    Ref<Services::IWindowService> _windowService;

    VRK_COMPONENT(ModuleEntryPoint, Component, CloseModule, UnloadSceneModule)
};

} // namespace VRK::Module::Common
