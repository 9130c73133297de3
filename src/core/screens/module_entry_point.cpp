/*
 * Waits for its own scene to load, then clears the screen for the module; closing shows the home
 * screen and unloads that scene.
 */
#include "core/screens/module_entry_point.h"

#include "core/signals/popup_signals.h"
#include "platform/scene/component_type.h"
#include "platform/scene/world.h"

namespace VRK::Module::Common {

VRK_REGISTER_COMPONENT(ModuleEntryPoint);

void ModuleEntryPoint::Inject(SignalBus& signals, Services::IWindowService& windows) {
    _signalBus = signals;
    _windowService = windows;
}

void ModuleEntryPoint::CloseModule() {
    // Comes before the unloading, which takes this object's own scene away.
    _windowService->ShowWindow(WindowConstants::Home);
    UnloadSceneModule();
}

void ModuleEntryPoint::UnloadSceneModule() {
    Object().GetScene().Unload();
}

void ModuleEntryPoint::OnCreated() {
    Service<World>().SceneLoaded.Add(this, &ModuleEntryPoint::OnSceneLoaded);
}

void ModuleEntryPoint::OnSceneLoaded(const Ref<Scene>& scene) {
    // The event reports other scenes too, and those must not change the window.
    if (scene.Get() != &Object().GetScene()) return;
    _windowService->ShowWindow(WindowConstants::Module);
    _signalBus->Fire(PopupOverlaySignal{.Active = false});
}

} // namespace VRK::Module::Common
