#include "content/launch/module_launcher.h"

#include "content/popups/failure_keys.h"
#include "platform/base/log.h"

namespace VRK::Services {

bool ModuleLauncher::Check(const std::string& scene) const {
    if (_world.IsSceneDefined(scene)) return true;
    Log::Warning("There is no scene \"{}\"", scene);
    _notifier.ShowFailure(FailureKeys::Module);
    return false;
}

void ModuleLauncher::Launch(const std::string& scene, std::string loadingMessage) {
    _notifier.ShowOverlayText(std::move(loadingMessage));
    Load(scene);
}

void ModuleLauncher::Launch(const std::string& scene) {
    _notifier.ShowOverlay();
    Load(scene);
}

void ModuleLauncher::Load(const std::string& scene) {
    if (!Check(scene) || !_loading.insert(scene).second) return;
    const auto onLoaded = [this, scene](const Ref<Scene>& loaded) {
        _loading.erase(scene);
        if (!loaded) _notifier.ShowFailure(FailureKeys::Module);
    };
    _world.LoadScene(scene, {this, onLoaded});
}

} // namespace VRK::Services
