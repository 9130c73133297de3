#pragma once

#include "platform/di/life_cycle.h"
#include "platform/scene/world.h"
#include "viewer/loading/loaded_bundle_model.h"
#include "viewer/mediator/viewer_context.h"
#include "viewer/scene/main_view_mediator.h"

namespace VRK::Views {

/// Takes the viewer through its life: it loads the selected asset, steps aside while a video plays over it, and gives
/// the window back to the home screen at the end. An asset that cannot be loaded ends it at once.
class Load3DModelMediator final : public Owner, public IInitializable, public IDisposable {
public:
    Load3DModelMediator(ViewerContext& viewer, IMainViewMediator& mainView, Models::LoadedBundleModel& bundles,
                        World& world)
        : _viewer(viewer), _mainView(mainView), _bundles(bundles), _world(world) {}

    void Initialize() override;
    void Dispose() override;

private:
    void ModelLoaded(bool isLoaded, int assetId, const Ref<SceneObject>& model, const std::string& message,
                     const char* failureKey);
    void OnSceneLoaded(const Ref<Scene>& scene);
    void OnSceneUnloaded(const std::string& name);

    const ViewerContext& _viewer;
    IMainViewMediator& _mainView;
    Models::LoadedBundleModel& _bundles;
    World& _world;
    /// The roots that are switched off while a video covers them.
    std::vector<Ref<SceneObject>> _covered;
};

} // namespace VRK::Views
