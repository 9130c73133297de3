/*
 * Takes the viewer from its ordinary view into augmented reality, or back if the camera fails to
 * start. A start signal leads through the user's setting, the camera permission and a timed wait
 * for the tracker to either ActivateAR or GiveUp. `_first` marks the running state: until it is
 * filled, errors undo the start and a second model is only remembered. After that, each new main
 * or second model is released before it is built and held afterwards.
 */
#include "viewer/tools/ar/augmented_reality_mediator.h"

#include "content/popups/failure_keys.h"
#include "core/constants/preference_constants.h"
#include "core/services/device_info.h"
#include "core/services/preferences_extension.h"
#include "core/signals/popup_signals.h"
#include "core/signals/tool_signals.h"
#include "platform/base/log.h"
#include "platform/scene/instantiate.h"
#include "platform/templates/templates.h"
#include "platform/vision/device_camera.h"
#include "viewer/loading/load_asset_command.h"
#include "viewer/posing/data_model.h"
#include "viewer/screen/content_view_pc.h"
#include "viewer/tools/ar/gestures.h"

namespace VRK::Views {

namespace {

constexpr char StartingKey[] = "ARInitialization";

/// The camera gets four seconds to start.
constexpr RealSeconds FirstCheck{2};
constexpr RealSeconds CheckInterval{0.2f};
// Ten waits of 0.2 seconds after the first 2 make up the four.
constexpr int FurtherChecks = 10;

} // namespace

void AugmentedRealityMediator::Initialize() {
    _viewer.signals.Subscribe<StartAugmentedRealitySignal>(this, &AugmentedRealityMediator::StartAR);
}

void AugmentedRealityMediator::StartAR(const StartAugmentedRealitySignal& signal) {
    // The flag is set before the setting is looked at, so a start that was refused or has failed
    // is not tried again by a later signal.
    if (std::exchange(_isFirstInit, true)) return;
    _callback = signal.Callback;
    // The caller hears false at once and true only from ActivateAR, so the early returns on the
    // way need not report anything more.
    _callback(false);
    if (!PreferencesExtension::GetBool(PreferencesKeyConstants::ARmodeSettings)) return;

    _viewer.notifier.ShowOverlay(StartingKey);
    _viewer.signals.Fire(
        CheckCameraPermissionCommandSignal{.Callback = {this, &AugmentedRealityMediator::OnCameraPermission}});
}

void AugmentedRealityMediator::OnCameraPermission(bool isGranted) {
    // Nothing has been changed in the scene yet, so hiding the overlay is enough to go on with the
    // ordinary view.
    if (!isGranted || !(DeviceInfo::IsMobile() || DeviceInfo::IsTablet())) return _viewer.notifier.HideOverlay();

    const Scene& scene = _viewer.container->Object().GetScene();
    _tracker =
        Instantiate(Service<Templates>().Get(_templates.ARCameraTemplate), scene.Top())->FindInChildren<BoardTracker>();
    _tracker->Failed.Add(this, &AugmentedRealityMediator::OnTrackerError);
    // Hidden while the camera starts. ActivateAR and GiveUp both show them again.
    SetObjectActive(false);
    // From here on second models come to this class, although it is not running yet.
    // AddSecondModel keeps such an early one in `_waitingModel`.
    _mainView.SecondModelInAR = {this, &AugmentedRealityMediator::AddSecondModel};
    _starting = StartRoutine(this, AwaitTracker());
}

Routine AugmentedRealityMediator::AwaitTracker() {
    co_await FirstCheck;
    // The tracker is asked before each wait, so one that is ready after the first two seconds is
    // not held up any longer.
    for (int check = 0; check < FurtherChecks && !_tracker->HasStarted(); ++check) co_await CheckInterval;

    if (_tracker->HasStarted()) {
        ActivateAR();
    } else {
        OnTrackerError("The camera did not start in time");
    }
}

void AugmentedRealityMediator::OnTrackerError(const std::string& reason) {
    // Reached from the tracker's own failure and from the timeout. Once the view is running, an
    // error is only reported and shown, and the models stay where they are.
    if (!IsRunAR()) GiveUp();
    // A device without a camera is no fault of the application's.
    if (Service<DeviceCamera>().IsMissing()) {
        Log::Warning("{}", reason);
    } else {
        _viewer.notifier.Report("!!! ERROR !!! => " + reason);
    }
    _viewer.signals.Fire(PopupOverlaySignal{.Active = true,
                                            .Message = GetCurrentSystemTranslations(FailureKeys::Camera),
                                            .Type = PopupOverlayType::TextBox,
                                            .PanelName = GetCurrentSystemTranslations("ARError")});
}

void AugmentedRealityMediator::GiveUp() {
    // Stopped before the tracker is destroyed, because the waiting routine would go on asking it
    // whether it has started.
    _starting.Stop();
    _tracker->Object().Parent()->Destroy();
    SetObjectActive(true);
    _viewer.notifier.HideOverlay();
    _callback(false);

    // The hand-over is withdrawn first, and then a second model that came during the start is
    // passed back to the main view, or it would be lost.
    _mainView.SecondModelInAR = {};
    if (_waitingModel) _mainView.SecondModelReady.Fire(*_waitingModel);
}

void AugmentedRealityMediator::SetObjectActive(bool isActive) const {
    for (const char* name : {Load3DModelContainer::ModelName, Load3DModelContainer::LabelGroupName}) {
        _viewer.container->Object().Child(name)->SetActive(isActive);
    }
}

void AugmentedRealityMediator::ActivateAR() {
    _viewer.notifier.HideOverlay();
    SetObjectActive(true);
    HideOrbitControls();
    IK::DataModel::Get().TrackerCamera = _tracker->GetCamera();

    SceneObject& container = _viewer.container->Object();
    container.Child(TranslationAR::FloorName)->SetActive(true);
    // From this line IsRunAR is true, so a later tracker error no longer takes the scene down and
    // second models are loaded at once.
    _first.emplace(_viewer, container, _tracker, _templates.PlaneFinderTemplate,
                   CurrentScreen().placeModelAR->Get<ToggleAR>());
    HoldMainModel();
    // These two enclose each later change of the main model: Release gives the builder an unscaled
    // container at the origin, and HoldMainModel measures and scales the finished model.
    InitializeModuleAction().Add(&*_first, &AnchoredModel::Release);
    _mainView.ModelShown.Add(this, &AugmentedRealityMediator::HoldMainModel);

    _viewer.signals.Fire(PopupWarningARViewSignal{.OkCallback = {this, &AugmentedRealityMediator::ShowGettingStarted}});
    _callback(true);
    // Has to come after `_first` is filled. Before that, AddSecondModel would merely store the id
    // again.
    if (_waitingModel) AddSecondModel(*_waitingModel);
}

void AugmentedRealityMediator::HideOrbitControls() const {
    const ContentViewBase& screen = CurrentScreen();
    for (const Ref<Toggle>& toggle : {screen.arCameraToggle, screen.colorPikerToggle}) {
        // Switched off before it is hidden, since the user could no longer do so afterwards.
        toggle->SetOn(false);
        toggle->Object().SetActive(false);
    }
    screen.cameraOrigin->SetActive(false);
    screen.resetButton->Object().SetActive(false);

    if (const Ref<ContentViewPC> pc = _viewer.view.contentViewPC) {
        pc->zoomPlusButton->Object().SetActive(false);
        pc->zoomMinusButton->Object().SetActive(false);
    }
}

void AugmentedRealityMediator::HoldMainModel() const {
    _first->Hold(_viewer.view.mainAssetID);
    // The screen offers these anew with each model, and both need the orbit camera.
    if (const Ref<ContentViewPC> pc = _viewer.view.contentViewPC) {
        pc->multipartButton->Object().SetActive(false);
        pc->paintView->SetActive(false);
    }
}

void AugmentedRealityMediator::ShowGettingStarted() {
    using namespace LocalizationConstants;
    if (PreferencesExtension::GetBool(PreferencesKeyConstants::ARGettingStartedInfo)) return;

    const auto remember = [](bool isDismissed) {
        // Stores the state of the "don't display again" toggle, so the message returns next time
        // unless it was ticked.
        PreferencesExtension::SetBool(PreferencesKeyConstants::ARGettingStartedInfo, isDismissed);
    };
    _viewer.signals.Fire(PopupInfoViewSignal{.InfoText = GetCurrentSystemTranslations(ARGettingStartedKey),
                                             .OkButtonText = GetCurrentSystemTranslations(OkKey),
                                             .ToggleText = GetCurrentSystemTranslations(DontDisplayThisMessageAgainKey),
                                             .OkCallback = {this, remember}});
}

void AugmentedRealityMediator::AddSecondModel(int modelId) {
    if (!IsRunAR()) {
        // There is room for one id, so a later request during the start replaces an earlier one.
        _waitingModel = modelId;
        return;
    }
    _viewer.notifier.ShowOverlayText(GetCurrentSystemTranslations(LocalizationConstants::LoadingKey));
    Log::Info(">> AddSecondModel  modelId = {}", modelId);

    const auto place = [this](bool isLoaded, int id, const Ref<SceneObject>& modelTemplate, const std::string&,
                              const char* failureKey) {
        // On a failure nothing is placed, and a second model that is already there stays.
        if (!isLoaded) return _viewer.notifier.ShowFailure(failureKey);
        _viewer.notifier.HideOverlay();
        PlaceSecondModel(id, *modelTemplate);
    };
    _viewer.signals.Fire(Commands::LoadAssetCommandSignal{.ID = modelId, .AssetLoaded = {this, place}});
}

void AugmentedRealityMediator::PlaceSecondModel(int modelId, const SceneObject& modelTemplate) {
    // Made with the first second model and kept for those that follow. The stage comes before the
    // anchor, which needs its container, and the gestures are shared only once.
    if (!_second) {
        _secondModel.emplace(_viewer, _labels, _mainView.Labels());
        _second.emplace(_viewer, _secondModel->Container(), _tracker, _templates.PlaneFinderTemplate2,
                        CurrentScreen().placeModelAR_2->Get<ToggleAR>());
        _second->ShareGesturesWith(*_first);
    }
    // The order matters: Release puts the container back at the origin in its own size, Show
    // builds there, and Hold then measures the new model before scaling it. Without Release, the
    // old place and scale would enter into that measurement.
    _second->Release();
    _secondModel->Show(modelId, modelTemplate);
    _second->Hold(modelId);
}

} // namespace VRK::Views
