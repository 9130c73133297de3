#pragma once

#include "platform/di/life_cycle.h"
#include "platform/scene/routine.h"
#include "viewer/mediator/content_view_mediator_base.h"
#include "viewer/scene/main_view_mediator.h"
#include "viewer/scene/viewer_signals.h"
#include "viewer/tools/ar/anchored_model.h"
#include "viewer/tools/ar/second_model.h"

namespace VRK::Views {

/// Lets the viewer's model stand on the marker board, seen through the device's camera. It is tried once in each viewer
/// scene, and then lasts as long as the scene. When it cannot start, the ordinary view goes on.
class AugmentedRealityMediator final : public ContentViewMediatorBase, public IInitializable {
public:
    AugmentedRealityMediator(ViewerContext& viewer, IMainViewMediator& mainView, ScreenContainer& templates,
                             ModelStage::LabelFactory& labels)
        : ContentViewMediatorBase(viewer), _mainView(mainView), _templates(templates), _labels(labels) {}

    void Initialize() override;

    bool IsRunAR() const { return _first.has_value(); }
    /// Loads an asset whose file is in the cache, and puts it beside the first model.
    void AddSecondModel(int modelId);

private:
    void StartAR(const StartAugmentedRealitySignal& signal);
    void OnCameraPermission(bool isGranted);
    Routine AwaitTracker();
    void OnTrackerError(const std::string& reason);
    void GiveUp();
    void SetObjectActive(bool isActive) const;

    void ActivateAR();
    void HideOrbitControls() const;
    void HoldMainModel() const;
    void ShowGettingStarted();

    void PlaceSecondModel(int modelId, const SceneObject& modelTemplate);

    IMainViewMediator& _mainView;
    const ScreenContainer& _templates;
    ModelStage::LabelFactory& _labels;

    bool _isFirstInit = false;
    Callback<bool> _callback;
    RoutineHandle _starting;
    std::optional<int> _waitingModel; ///< A second one that came while the camera was starting.
    Ref<BoardTracker> _tracker;
    std::optional<AnchoredModel> _first;
    std::optional<SecondModel> _secondModel;
    std::optional<AnchoredModel> _second;
};

} // namespace VRK::Views
