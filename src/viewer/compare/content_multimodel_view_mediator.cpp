/*
 * Opens a second model beside the main one, and puts everything back afterwards. The way in runs
 * from `InitializeModule` through the load command to `ModelLoaded`, which builds the right half
 * at once and then moves the main view to the left. `CloseMode` ends both halves straight away,
 * but the second view and its stage stay until the main view has widened, when `OnCloseMode`
 * destroys them. Until then `_secondView` is set, and a further model that finishes loading is not
 * shown.
 */
#include "viewer/compare/content_multimodel_view_mediator.h"

#include "viewer/camera/smooth_orbit_cam_viewport_input.h"
#include "viewer/compare/viewport_rect_presets.h"
#include "viewer/labels/label_data.h"
#include "viewer/loading/load_asset_command.h"

namespace VRK::Views {

namespace {

// The multipart views start at this same layer, so the two modes cannot be open together.
constexpr int SecondLayer = Module3DModelConstants::MultiViewMainLayer + 1;
constexpr char LoadingModelKey[] = "LoadingModel";

/// Without telling its listeners, since both pickers colour the same background.
void ReplicateColorPicker(const HsvColorPicker& from, HsvColorPicker& to) {
    to.InitUiComponents();
    to.ActivatedToggle()->SetOnSilently(false);
    to.ResetColor(from.ColorValue());
    to.ActivatedToggle()->SetOnSilently(from.ActivatedToggle()->IsOn());
}

} // namespace

void ContentMultimodelViewMediator::Initialize() {
    _mainView.SecondModelReady.Add(this, &ContentMultimodelViewMediator::InitializeModule);
    _mainView.ModelMovementsAllowed.Add(this, [this](bool areAllowed) {
        if (_secondView) _secondView->MultimodelView->SmoothOrbitCam->SetEnabled(areAllowed);
    });
}

void ContentMultimodelViewMediator::InitializeModule(int assetId) {
    _viewer.notifier.ShowOverlayText(GetCurrentSystemTranslations(LoadingModelKey));
    _viewer.signals.Fire(Commands::LoadAssetCommandSignal{
        .ID = assetId, .AssetLoaded = {this, &ContentMultimodelViewMediator::ModelLoaded}});
}

void ContentMultimodelViewMediator::ModelLoaded(bool isLoaded, int assetId, const Ref<SceneObject>& model,
                                                const std::string& message, const char* failureKey) {
    if (!isLoaded) return Commands::ShowLoadFailure(_viewer.notifier, message, failureKey);
    _viewer.notifier.HideOverlay();
    if (_secondView) return;

    AddAssetToMultiview(assetId, *model);
    StartShowModel();
}

void ContentMultimodelViewMediator::AddAssetToMultiview(int assetId, const SceneObject& model) {
    _secondView = _multiViews.Create(SecondLayer, MultiViewType::Multimodel);
    const Ref<RenderView> block = _secondView->MultimodelView;
    block->RenderCamera->SetViewport(ViewportRectPresets::RightOfTwo);
    block->CloseScreen->Clicked.Add(this, &ContentMultimodelViewMediator::CloseMode);

    _secondStage.emplace(_viewer, _labels,
                         ModelStage::Place{.container = _secondView->RenderLayer,
                                           .labelGroup = _secondView->RenderLayer,
                                           .orbitCam = block->SmoothOrbitCam,
                                           .backdrop = block->GetBackdrop()});
    _secondStage->Show(assetId, model);
    OpenHalf(_secondHalf, block, *_secondStage);
    // The right half has its final viewport from the start, so its camera can be reset now. The
    // main half has to wait until its move has ended.
    _secondHalf->ResetCamera();
}

void ContentMultimodelViewMediator::StartShowModel() {
    const ContentViewPC& screen = _mainView.ContentView();
    const Ref<RenderView> block = screen.multimodelRenderView->Get<RenderView>();
    _mainView.Labels().SetAllLabelActive(false);
    SetActiveMainUI(false);
    OpenHalf(_mainHalf, block, _mainView.Stage());
    ReplicateColorPicker(*screen.colorPicker, *block->ColorPicker);

    const auto showControls = [this, block] {
        block->SetActiveUI(true);
        _mainHalf->ResetCamera();
    };
    MoveMainView(ViewportRectPresets::LeftOfTwo, {this, showControls});
}

void ContentMultimodelViewMediator::CloseMode() {
    // `_mainHalf` is empty before a model has loaded and again once the closing has begun, so a
    // second press stops here.
    if (!_mainHalf) return;
    // The part selections hold references to the halves, so they must go before the halves are
    // reset below.
    _partZoom.DestroyMode();
    _viewer.descriptions.CloseAllOpenedDescriptionsOnSecondMultiView();
    // A colour picked during the compare is carried back to the main screen. This needs the main
    // half's block, and so comes before the half ends.
    ReplicateColorPicker(*_mainHalf->Block().ColorPicker, *_mainView.ContentView().colorPicker);

    for (std::optional<CompareHalf>* half : {&_mainHalf, &_secondHalf}) {
        (*half)->Close();
        half->reset();
    }
    _mainView.Labels().LinkModelsToToggles();
    MoveMainView(ViewportRectPresets::FullScreen, {this, &ContentMultimodelViewMediator::OnCloseMode});
}

void ContentMultimodelViewMediator::OnCloseMode() {
    // The stage was built on the view's `RenderLayer` and camera, so it ends before they do.
    _secondStage.reset();
    std::exchange(_secondView, {})->Object().Destroy();
    SetActiveMainUI(true);
    // Back as it was shown before the halves, and as Reset puts it, not fitted to the half it had.
    _mainView.Stage().ResetCamera(false);
    _mainView.ApplyCurrentContentViewLanguage();
}

void ContentMultimodelViewMediator::OpenHalf(std::optional<CompareHalf>& half, const Ref<RenderView>& block,
                                             const ModelStage& stage) {
    half.emplace(_viewer, block, stage);
    // Registered under the half and not under this mediator, since the main block outlives a
    // compare and would gather one more listener at each opening. The lambda refers to the member
    // that holds the half, which outlasts the half itself.
    block->MultiModelPartButton->Clicked.Add(&*half, [this, &half] { _partZoom.InitMultimodelPart(*half); });
}

void ContentMultimodelViewMediator::SetActiveMainUI(bool isActive) const {
    const ContentViewPC& screen = _mainView.ContentView();
    screen.SetMenusShown(isActive);
    LabelData::SetActiveHotSpotAction().Fire(isActive);
    SmoothOrbitCamViewportInput::Confine(*screen.smoothOrbitCam, !isActive);
}

void ContentMultimodelViewMediator::MoveMainView(const Rect& viewport, Callback<> then) {
    // An opening that `CloseMode` cuts short must not complete, because its callback uses
    // `_mainHalf`, which is empty by then.
    _transition.Kill();
    _transition = TweenViewport(_mainView.ContentView().model3DCamera, viewport).OnComplete(this, [then] { then(); });
}

} // namespace VRK::Views
