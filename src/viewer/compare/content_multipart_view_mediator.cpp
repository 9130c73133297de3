/*
 * A state machine that takes the user from choosing parts of the main model to seeing them side by
 * side, and back. Button presses and finished camera moves both go through `SetMultipartState`,
 * which stops a running move and carries out the step of the new state. The main view makes way
 * for the part views, and on the way back they are destroyed once it covers them. `_selectedParts`
 * follows the reports of the part toggles, while `_views` holds the views on show.
 */
#include "viewer/compare/content_multipart_view_mediator.h"

#include <fmt/format.h>

#include "viewer/camera/smooth_orbit_cam_viewport_input.h"
#include "viewer/compare/viewport_rect_presets.h"
#include "viewer/highlighting/object_highlighter.h"
#include "viewer/labels/label_data.h"

namespace VRK::Views {

namespace {

// Also the size of the table in `ViewportOf`, which needs a row of places for each count up to
// this one.
constexpr std::size_t MaxSelectedParts = 3;
// Each part view takes a layer of its own from here upward, so three parts use `FirstLayer` to
// `FirstLayer + 2`.
constexpr int FirstLayer = Module3DModelConstants::MultiViewMainLayer + 1;

// `count` must be from 1 to `MaxSelectedParts`, and `index` below it. The second of two views
// reads `Layouts[1][1]`, which is `RightOfTwo`.
Rect ViewportOf(std::size_t index, std::size_t count) {
    using namespace ViewportRectPresets;
    constexpr Rect Layouts[MaxSelectedParts][MaxSelectedParts]{
        {FullScreen}, {LeftOfTwo, RightOfTwo}, {LeftOfThree, MiddleOfThree, RightOfThree}};
    return Layouts[count - 1][index];
}

} // namespace

void ContentMultipartViewMediator::Tick() {
    // In the other states the 0 also makes the tooltip take down a name that it was still showing.
    _toolTip.Update(_state == State::SelectPart ? Layers::MaskOf(_mainView.Stage().Layer()) : 0);
}

void ContentMultipartViewMediator::SetMultipartState(State newState) {
    // The state is stored before its step runs, because `StartMode` sets the next state from
    // within its own step. Asking for the present state again does nothing, and leaves a running
    // move alone.
    if (std::exchange(_state, newState) == newState) return;
    _transition.Kill();

    switch (newState) {
        case State::None: return;
        case State::InitializeMode: return AddListenersMainView();
        case State::StartMode: return StartMode();
        case State::StartSelectPart: return StartSelectPart();
        case State::SelectPart: return ClearMultiview();
        case State::StartShowPart: return StartShowPart();
        case State::ShowPart: return _mainView.ContentView().multipartCameraViewPanel->SetActive(true);
        case State::DisposeMode: return DisposeMode();
    }
}

void ContentMultipartViewMediator::AddListenersMainView() {
    const ContentViewPC& screen = _mainView.ContentView();
    screen.multipartButton->Clicked.Add(this, [this] { SetMultipartState(State::StartMode); });
    screen.multipartCloseButton->Clicked.Add(this, [this] { SetMultipartState(State::DisposeMode); });
    screen.clearAllSelectedPart->Clicked.Add(this, &ContentMultipartViewMediator::DeselectLabels);
    screen.startViewSelectedPart->Clicked.Add(this, [this] {
        // With nothing chosen the press is ignored, or the main view would make way for no views
        // at all.
        if (!_selectedParts.empty()) SetMultipartState(State::StartShowPart);
    });
    screen.showMultipartCloseButton->Clicked.Add(this, [this] { SetMultipartState(State::StartSelectPart); });
}

void ContentMultipartViewMediator::StartMode() {
    DeselectLabels();
    _mainView.ClosePaintMode();
    _mainView.modelPartSelectedAction.Add(this, &ContentMultipartViewMediator::UpdateSelectedPart);
    _mainView.ContentView().SetMenusShown(false);
    // They lead to other assets, and to a compare, which needs the same layers.
    LabelData::SetActiveHotSpotAction().Fire(false);
    SetMultipartState(State::StartSelectPart);
}

void ContentMultipartViewMediator::StartSelectPart() {
    ShowSelectedText();
    ShowPanels(false);
    MoveMainView(ViewportRectPresets::FullScreen, State::SelectPart);
}

void ContentMultipartViewMediator::StartShowPart() {
    CreateParts();
    ShowPanels(true);
    MoveMainView(ViewportRectPresets::TopLeftZero, State::ShowPart);
}

void ContentMultipartViewMediator::DisposeMode() {
    ClearMultiview();
    // This comes while the listener is still in place, so that the toggles' reports empty
    // `_selectedParts`. After the next line the names would stay in the list for the next start.
    DeselectLabels();
    _mainView.modelPartSelectedAction.RemoveAllOf(this);
    LabelData::SetActiveHotSpotAction().Fire(true);

    const ContentViewPC& screen = _mainView.ContentView();
    // Set at once, without a tween. `SetMultipartState` has already stopped any move that could
    // change it again.
    screen.model3DCamera->SetViewport(ViewportRectPresets::FullScreen);
    screen.multipartPanel->SetActive(false);
    screen.SetMenusShown(true);
}

void ContentMultipartViewMediator::MoveMainView(const Rect& viewport, State next) {
    _transition = TweenViewport(_mainView.ContentView().model3DCamera, viewport).OnComplete(this, [this, next] {
        SetMultipartState(next);
    });
}

void ContentMultipartViewMediator::ShowPanels(bool areViewsShown) const {
    const ContentViewPC& screen = _mainView.ContentView();
    // Off during both moves, and on again only in `ShowPart`, when the main view has arrived.
    screen.multipartCameraViewPanel->SetActive(false);
    screen.showMultipartPanel->SetActive(areViewsShown);
    for (const auto& panel : {screen.multipartPanel, screen.bottomLeftMenu, screen.bottomRightMenu}) {
        panel->SetActive(!areViewsShown);
    }

    SmoothOrbitCamViewportInput::Confine(*screen.smoothOrbitCam, areViewsShown);
    for (const ModelStage::Part& part : _mainView.Stage().Parts()) {
        if (part.highlighter) part.highlighter->interactable = !areViewsShown;
    }
}

void ContentMultipartViewMediator::UpdateSelectedPart(const std::string& partName, bool isActive) {
    // Erasing first keeps a name from being listed twice. With A, B and C chosen, switching D on
    // makes four for a moment; A's toggle then goes off, this method runs again for A, and B, C
    // and D remain.
    std::erase(_selectedParts, partName);
    if (isActive) _selectedParts.push_back(partName);
    // The oldest leaves the list when its toggle reports back.
    if (_selectedParts.size() > MaxSelectedParts) _mainView.Labels().FindToggle(_selectedParts.front())->SetOn(false);
    ShowSelectedText();
}

void ContentMultipartViewMediator::ShowSelectedText() const {
    using namespace LocalizationConstants;
    _mainView.ContentView().selectedPartText->SetText(
        _selectedParts.empty() ? GetCurrentSystemTranslations(SelectPartsKey)
                               : fmt::format("{}/{} {}", _selectedParts.size(), MaxSelectedParts,
                                             GetCurrentSystemTranslations(PartsSelectedKey)));
}

void ContentMultipartViewMediator::CreateParts() {
    // The last ones are still there if the main view has not had time to cover them.
    ClearMultiview();

    const ModelStage& stage = _mainView.Stage();
    for (const std::string& name : _selectedParts) {
        // The view joins `_views` only at the end of the loop, so the size is the index of the one
        // being made. For the second of three parts it is 1, which gives `FirstLayer + 1` and the
        // middle place.
        const Ref<MultiView> view = CreatePartView(_viewer, _multiViews, FirstLayer + static_cast<int>(_views.size()),
                                                   stage, stage.FindPart(name)->highlighter->Object());
        view->MultipartView->RenderCamera->SetViewport(ViewportOf(_views.size(), _selectedParts.size()));
        // The name is copied, since closing the view takes it out of `_selectedParts`.
        view->MultipartView->CloseScreen->Clicked.Add(this, [this, view, name] { CloseView(view, name); });
        _views.push_back(view);
    }
}

void ContentMultipartViewMediator::CloseView(const Ref<MultiView>& view, const std::string& partName) {
    // A second press on a view that is already closing no longer finds it in the list.
    if (std::erase(_views, view) == 0) return;
    _mainView.Labels().FindToggle(partName)->SetOn(false);

    // It fills its place until the others have taken that.
    const RenderView& block = *view->MultipartView;
    block.SetActiveUI(false);
    block.RenderCamera->SetDepth(block.RenderCamera->Depth() - 1);
    view->Object().DestroyAfter(ViewportTweenTime);

    if (_views.empty()) SetMultipartState(State::StartSelectPart);
    // When the first of three views closes, the other two move from the middle and right thirds to
    // the left and right halves. With none left, this loop does nothing.
    for (std::size_t index = 0; index < _views.size(); ++index) {
        TweenViewport(_views[index]->MultipartView->RenderCamera, ViewportOf(index, _views.size()));
    }
}

void ContentMultipartViewMediator::ClearMultiview() {
    // Destroyed at once, since `CreateParts` goes on to put new views on the same layers.
    for (const Ref<MultiView>& view : std::exchange(_views, {})) view->Object().DestroyImmediately();
}

} // namespace VRK::Views
