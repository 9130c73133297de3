#include "content/launch/module_launcher.h"

#include "content/popups/failure_keys.h"
#include "core/screens/module_entry_point.h"
#include "platform/base/log.h"

namespace VRK::Services {

bool ModuleLauncher::Check(const std::string& scene) const {
    if (_world.IsSceneDefined(scene)) return true;
    Log::Warning("There is no scene \"{}\"", scene);
    _notifier.ShowFailure(FailureKeys::Module);
    return false;
}

void ModuleLauncher::Launch(const std::string& scene, std::string loadingMessage) {
    if (!IsFree(scene)) return;
    _notifier.ShowOverlayText(std::move(loadingMessage), {this, [this, scene] { Cancel(scene); }});
    Load(scene);
}

void ModuleLauncher::Launch(const std::string& scene) {
    if (!IsFree(scene)) return;
    _notifier.ShowOverlay(LocalizationConstants::LoadingKey, {this, [this, scene] { Cancel(scene); }});
    Load(scene);
}

bool ModuleLauncher::IsFree(const std::string& scene) const {
    if (!Check(scene)) return false;
    // Two taps in quick succession, or a key on a control that the module has covered, must not open another module
    // over the first: each module's controllers are the only ones of their kind, found in every loaded scene. The
    // viewer, which has no entry point of a module, may still open a video over itself.
    const auto isModule = [](const Ref<Scene>& loaded) {
        return static_cast<bool>(loaded->Top().FindInChildren<Module::Common::ModuleEntryPoint>(Inactive::Include));
    };
    const std::vector<Ref<Scene>> scenes = _world.Scenes();
    const auto open = std::ranges::find_if(scenes, isModule);
    const std::string busy = !_loading.empty()         ? *_loading.begin()
                             : _world.FindScene(scene) ? scene
                             : open != scenes.end()    ? (*open)->Name()
                                                       : std::string();
    if (busy.empty()) return true;
    Log::Warning("\"{}\" is not opened while \"{}\" is", scene, busy);
    // What asked for it may have shown the overlay; a scene that loads still needs it.
    if (_loading.empty()) _notifier.HideOverlay();
    return false;
}

void ModuleLauncher::Load(const std::string& scene) {
    _loading.insert(scene);
    const auto onLoaded = [this, scene](const Ref<Scene>& loaded) {
        _loading.erase(scene);
        if (!loaded) return _notifier.ShowFailure(FailureKeys::Module);
        if (_cancelled.erase(scene) > 0) Close(scene);
    };
    _world.LoadScene(scene, {this, onLoaded});
}

void ModuleLauncher::Cancel(const std::string& scene) {
    if (_loading.contains(scene)) {
        _cancelled.insert(scene);
    } else {
        Close(scene);
    }
}

void ModuleLauncher::Close(const std::string& scene) const {
    const Ref<Scene> loaded = _world.FindScene(scene);
    if (!loaded) return;
    // A module goes home by its entry point; the viewer and a video go back to what they covered as they unload.
    if (const auto entry = loaded->Top().FindInChildren<Module::Common::ModuleEntryPoint>(Inactive::Include)) {
        return entry->CloseModule();
    }
    loaded->Unload();
}

} // namespace VRK::Services
