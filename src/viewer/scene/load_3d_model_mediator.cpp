/*
 * Starts the load of the selected asset and acts on its outcome: a failure closes the scene, and a
 * success builds the main view and starts listening for video scenes. When one is loaded, the
 * viewer's active roots are switched off and kept in `_covered`, and its unloading switches them
 * on again.
 */
#include "viewer/scene/load_3d_model_mediator.h"

#include "core/signals/application_signals.h"
#include "viewer/loading/load_asset_command.h"

namespace VRK::Views {

namespace {

bool IsVideoScene(std::string_view name) {
    return name == SceneNameConstants::Module2DVideo || name == SceneNameConstants::Module3DVideo;
}

} // namespace

void Load3DModelMediator::Initialize() {
    // An asset must have been selected before the scene starts.
    _viewer.signals.Fire(Commands::LoadAssetCommandSignal{.ID = _viewer.content.SelectedAsset()->Asset->Id,
                                                          .AssetLoaded = {this, &Load3DModelMediator::ModelLoaded}});
}

void Load3DModelMediator::Dispose() {
    _bundles.UnloadAllBundles();
    _viewer.signals.Fire(ShowHomeScreenCommandSignal{});
}

void Load3DModelMediator::ModelLoaded(bool isLoaded, int assetId, const Ref<SceneObject>& model,
                                      const std::string& message, const char* failureKey) {
    if (!isLoaded) {
        _viewer.history.ClearHistory();
        // The scene goes only before the next frame's updates, so the members can still be used
        // below.
        _viewer.container->CloseModule();
        return Commands::ShowLoadFailure(_viewer.notifier, message, failureKey);
    }

    _viewer.notifier.HideOverlay();
    _viewer.signals.Fire(ShowModuleScreenCommandSignal{});
    _mainView.InitializeModule(*model, assetId);
    _world.SceneLoaded.Add(this, &Load3DModelMediator::OnSceneLoaded);
    _world.SceneUnloaded.Add(this, &Load3DModelMediator::OnSceneUnloaded);
}

void Load3DModelMediator::OnSceneLoaded(const Ref<Scene>& scene) {
    if (!IsVideoScene(scene->Name())) return;
    _viewer.descriptions.CloseAllOpenedDescriptions();
    for (const Ref<SceneObject>& root : _viewer.container->Object().GetScene().Roots()) {
        // Roots that were already off are left out, or the end of the video would switch them on.
        if (root->IsActiveSelf()) _covered.push_back(root);
    }
    for (const Ref<SceneObject>& root : _covered) root->SetActive(false);
}

void Load3DModelMediator::OnSceneUnloaded(const std::string& name) {
    if (!IsVideoScene(name)) return;
    for (const Ref<SceneObject>& root : std::exchange(_covered, {})) {
        // A root may have gone while the video was playing.
        if (root) root->SetActive(true);
    }
    // A video that closes shows the home screen, wherever it was opened from.
    _viewer.signals.Fire(ShowModuleScreenCommandSignal{});
}

} // namespace VRK::Views
