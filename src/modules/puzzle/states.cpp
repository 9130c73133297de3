/*
 * Runs the puzzle module as a set of states, of which the menu leads straight into the single game
 * and each game leads to its own result screen. The base classes hold the frame of a state: shared
 * panels, camera, colour and orientation listeners, and the fitting of the model's viewport. In a
 * game, a tile dragged out of the list goes to the drop zone, a snapped drop goes to the game
 * panel, and the panel's events bring the counts back here. Counts and time reach the result
 * screen through its panel and the shared timer, so both must be settled before the state changes.
 * What EnterState connects, ExitState has to disconnect.
 */
#include "modules/puzzle/states.h"

#include "core/screens/module_entry_point.h"
#include "core/services/device_info.h"
#include "modules/framework/orientation/screen_orientation_controller.h"
#include "modules/framework/utilities/utilities.h"
#include "modules/puzzle/hooks.h"
#include "modules/puzzle/module_controller.h"
#include "modules/puzzle/part.h"
#include "platform/scene/component_type.h"
#include "platform/scene/world.h"
#include "viewer/camera/smooth_orbit_cam.h"

namespace VRK::Puzzle {

VRK_REGISTER_COMPONENT(SinglePuzzleGameState);
VRK_REGISTER_COMPONENT(MultiPuzzleGameState);
VRK_REGISTER_COMPONENT(SinglePuzzleCompletedState);
VRK_REGISTER_COMPONENT(MultiPuzzleCompletedState);
VRK_REGISTER_COMPONENT(PuzzleMenuState);

using GameElements::ModelManager;
using GameElements::SilhouetteTypes;
using Module::Core::ScreenOrientationController;
namespace ViewPort = Module::Core::Utilities::Camera;

Core::ModuleController& PuzzleStateBase::Root() const {
    return ModuleAs<Core::ModuleController>();
}

// The frame of every state

void PuzzleStateBase::Initialize() {
    // The framework's part comes first, then the panels that every puzzle state shares. Derived
    // states call this before they look up their own.
    ModelViewStateBase::Initialize();
    CControlInputs = Required<Puzzle::ComponentControlInputs>();
    CControlElements = Required<Puzzle::ComponentControlElements>();
    CColorPicker = Required<Puzzle::ComponentColorPicker>();
    CTimer = Required<Puzzle::ComponentTimer>();
}

// By default the first silhouette is the one the camera looks at, which suits a single model. The
// multi states have their own version, which follows the selected model.
GameElements::ModelSilhouetteController* PuzzleStateBase::FocusGhost() const {
    return ModelManager::Instance().Silhouette.FirstController();
}

// Null when there is no ghost to look at, so a caller has to expect a state without a focus.
Ref<SceneObject> PuzzleStateBase::FocusRoot() const {
    const auto* ghost = FocusGhost();
    return ghost ? ghost->GetTransform() : nullptr;
}

// Called by a state near the end of its entry, once its own panels are set up. Each listener added
// here has its counterpart in RemoveFrameListeners; one added to this method alone would still be
// called after the state has been left.
void PuzzleStateBase::AddFrameListeners() {
    AddColorListeners();
    AddControlHandlers(Root().SystemTranslations(), &PuzzleStateBase::FocusModel);
    AddCameraInputs();
    if (const auto orientation = ScreenOrientationController::Instance()) {
        orientation->AddLandscapeListener(this, &PuzzleStateBase::RecalculateViewPortToLandscape);
        orientation->AddPortraitListener(this, &PuzzleStateBase::RecalculateViewPortToPortrait);
    }
    // A colour picked in the previous state does not carry over into the picker of this one.
    CColorPicker->Controller().Reset();
}

// Besides the listeners, this undoes what the state did to the shared camera: focus, background
// and viewport go back to their defaults, so that the next state starts from the full picture and
// fits its own.
void PuzzleStateBase::RemoveFrameListeners() {
    RemoveColorListeners();
    RemoveControlHandlers(&PuzzleStateBase::FocusModel);
    RemoveCameraInputs();
    if (const auto orientation = ScreenOrientationController::Instance()) {
        orientation->RemoveLandscapeListener(this, &PuzzleStateBase::RecalculateViewPortToLandscape);
        orientation->RemovePortraitListener(this, &PuzzleStateBase::RecalculateViewPortToPortrait);
    }
    // Ends the routines that belong to this state, so that none of them goes on working on the
    // camera after the resets below.
    StopRoutines(this);
    if (SmoothOrbitCam) SmoothOrbitCam->ResetFocus();
    Background.Widen();
    if (MainCamera) ViewPort::ResetViewPort(*MainCamera);
}

// Leaves the whole module, not just this state; going from one state to another is done with
// ActiveState.
void PuzzleStateBase::CloseState() {
    Root().CloseModule(ModuleEntryPoint);
}

void PuzzleStateBase::SetSilhouetteBackground(Color color) {
    ModelManager::Instance().Silhouette.SetBackgroundColor(color);
}

float PuzzleStateBase::ZoomStep() const {
    return Constants::Data::ZoomStep;
}

// The rectangle is passed as a function, so that it is looked up when the fitting asks for it.
// Each state supplies its own through ViewportContent. Only the portrait version below also hands
// over the backdrop.
void PuzzleStateBase::RecalculateViewPortToLandscape() {
    FitViewport([this] { return ViewportContent(true); }, true, true);
}

void PuzzleStateBase::RecalculateViewPortToPortrait() {
    FitViewport([this] { return ViewportContent(false); }, false, true, Backdrop);
}

// What both games share

void PuzzleGameStateBase::Initialize() {
    PuzzleStateBase::Initialize();
    CScrollParts = Required<ComponentScrollParts>();
    CDropZone = Required<ComponentDropZone>();
}

// In a game the model's viewport follows the content rectangle of the part list's layout for that
// orientation. A layout that is not assigned gives null.
Ref<RectTransform> PuzzleGameStateBase::ViewportContent(bool isLandscape) const {
    const auto& content = isLandscape ? CScrollParts->View().Landscape : CScrollParts->View().Portrait;
    return content ? content->View().ComponentContent : nullptr;
}

// The common half of entering a game. The derived state sets up its game panel first, because
// ClearTitle already writes to it.
void PuzzleGameStateBase::EnterGame() {
    ClearTitle();
    auto& list = CScrollParts->Controller();
    // The translations must be set before Initialize: the list keeps them and hands them to each
    // tile as it is made, so tiles made earlier would get texts from the old ones.
    list.Localize(Root().SystemTranslations());
    // The list destroys its old tiles before it makes new ones, so a restarted game begins with a
    // full list again, in both layouts.
    list.Initialize(ModelManager::Instance().Puzzle.GetModelPartDataArray(),
                    [this](const PartRef& part) { DragStart(part); });
    auto& dropZone = CDropZone->Controller();
    dropZone.AddDroppedListener(this, &PuzzleGameStateBase::OnDroppedPartAction);
    dropZone.InitializeCamera(MainCamera);
    AddFrameListeners();
}

// A game can be left while a part is still held, so the drag is ended before the listeners go.
void PuzzleGameStateBase::ExitGame() {
    auto& dropZone = CDropZone->Controller();
    dropZone.StopDragging();
    dropZone.RemoveDroppedListener(this, &PuzzleGameStateBase::OnDroppedPartAction);
    RemoveFrameListeners();
}

// Runs inside the tile's drag callback, and the tile hides itself only after this returns. The
// drop zone has to know its part before the dragging starts. An empty record leaves the title as
// it was.
void PuzzleGameStateBase::DragStart(const PartRef& part) {
    CDropZone->ShowComponent();
    auto& dropZone = CDropZone->Controller();
    dropZone.SetPartData(part);
    dropZone.OnDragging();
    if (part) SetSelectedPart(part->ModelName);
}

// Ends the drag whatever came of it, and only then looks at the result. A missing part, a part
// without a handler or one that did not snap is not counted; a snapped one goes to the game panel
// as a correct answer.
void PuzzleGameStateBase::OnDroppedPartAction(ModelPuzzlePartController* part) {
    CDropZone->Controller().StopDragging();
    CDropZone->HideComponent();
    ClearTitle();
    if (part && part->Handler() && part->Handler()->Snapping) ProgressCorrectAnswer(part->Data);
}

// The counts go to the list and also to the result panel, which is still hidden. With 3 of 8 parts
// placed, both layouts of the list show "3/8", and the result panel already holds the same numbers
// when its state opens.
void PuzzleGameStateBase::OnProgressPuzzleAction(int correct, int total) {
    CScrollParts->Controller().SetResult(correct, total);
    SetResultOfCompleted(correct, total);
}

void PuzzleGameStateBase::OnEndPuzzleAction(int correct, int total) {
    // The clock stops before the state changes, because the result screen reads its time from this
    // timer as it opens.
    CTimer->Controller().StopTime();
    SetResultOfCompleted(correct, total);
    Speak(Module::Kit::TextOf(Root().SystemTranslations(), "Puzzle.Completed.PuzzleCompleted"));
    ShowCompleted();
}

// The single game

Module::Core::EventAction<PartRef>& SinglePuzzleGameState::ProgressCorrectAnswerAction() {
    return Service<Hooks>().SingleProgressCorrectAnswer;
}

void SinglePuzzleGameState::Initialize() {
    PuzzleGameStateBase::Initialize();
    // Clearing first leaves this state as the only listener, even if Initialize runs again;
    // otherwise one placed part could be counted twice. It also drops whatever others have added
    // before, so they have to register later than this.
    ProgressCorrectAnswerAction().Clear();
    ProgressCorrectAnswerAction().AddListener(this, [this](const PartRef& part) { ProgressCorrectAnswer(part); });
    CSinglePuzzleGame = Required<ComponentSinglePuzzleGame>();
    CSinglePuzzleCompleted = Required<ComponentSinglePuzzleCompleted>();
}

void SinglePuzzleGameState::EnterState() {
    // The panel's events are connected before the panel is set up, and the clock starts once
    // everything is in place. The colour picker and the drop zone are not shown here: the drop
    // zone appears with the first drag.
    PuzzleGameStateBase::EnterState();
    Show({CSinglePuzzleGame.Get(), CControlInputs.Get(), CControlElements.Get(), CScrollParts.Get(), CTimer.Get()},
         true);
    auto& models = ModelManager::Instance();
    // While playing, only the parts that belong to the puzzle are wanted, with the silhouette as
    // the guide. The result screen reverses both settings.
    if (auto* model = models.Puzzle.FirstController()) model->SetOtherPartsActive(false);
    if (auto* ghost = models.Silhouette.FirstController()) ghost->SetSilhouette(SilhouetteTypes::Normal);

    auto& game = CSinglePuzzleGame->Controller();
    game.ProgressEvent.AddListener(this, &SinglePuzzleGameState::OnProgressPuzzleAction);
    game.EndGameEvent.AddListener(this, &SinglePuzzleGameState::OnEndPuzzleAction);
    game.Localize(Root().SystemTranslations());
    game.Initialize(models.Puzzle.FirstController());
    EnterGame();
    FocusModel();
    CTimer->Controller().StartTime();
    // A puzzle with nothing to place is over as soon as it begins.
    game.EndIfComplete();
}

void SinglePuzzleGameState::ExitState() {
    // Hides more than EnterState showed: the drop zone is shown by a drag and the colour picker
    // may have been opened during the game.
    Show({CSinglePuzzleGame.Get(), CControlInputs.Get(), CControlElements.Get(), CColorPicker.Get(), CScrollParts.Get(),
          CDropZone.Get(), CTimer.Get()},
         false);
    auto& game = CSinglePuzzleGame->Controller();
    game.ProgressEvent.RemoveListener(this, &SinglePuzzleGameState::OnProgressPuzzleAction);
    game.EndGameEvent.RemoveListener(this, &SinglePuzzleGameState::OnEndPuzzleAction);
    ExitGame();
    PuzzleGameStateBase::ExitState();
}

// Writes into the panel of the next state, which is why the game state looks that panel up as
// well.
void SinglePuzzleGameState::SetResultOfCompleted(int correct, int total) const {
    CSinglePuzzleCompleted->Controller().SetResult(correct, total);
}

void SinglePuzzleGameState::ShowCompleted() {
    ActiveState<SinglePuzzleCompletedState>();
}

void SinglePuzzleGameState::SetSelectedPart(std::string_view name) const {
    CSinglePuzzleGame->Controller().SetSelectedPart(name);
}

void SinglePuzzleGameState::ClearTitle() const {
    CSinglePuzzleGame->Controller().SetTitle({});
}

void SinglePuzzleGameState::ProgressCorrectAnswer(PartRef part) {
    CSinglePuzzleGame->Controller().ProgressCorrectAnswer(std::move(part));
}

// The multi game

Module::Core::EventAction<PartRef>& MultiPuzzleGameState::ProgressCorrectAnswerAction() {
    return Service<Hooks>().MultiProgressCorrectAnswer;
}

void MultiPuzzleGameState::Initialize() {
    PuzzleGameStateBase::Initialize();
    ProgressCorrectAnswerAction().Clear();
    ProgressCorrectAnswerAction().AddListener(this, [this](const PartRef& part) { ProgressCorrectAnswer(part); });
    CMultiPuzzleGame = Required<ComponentMultiPuzzleGame>();
    CMultiPuzzleCompleted = Required<ComponentMultiPuzzleCompleted>();
    CPopup = Required<Puzzle::ComponentPopup>();
}

// Follows the selection in the game panel, so the focus changes with the previous and next
// buttons. Null while no model is selected.
GameElements::ModelSilhouetteController* MultiPuzzleGameState::FocusGhost() const {
    const auto* selected = CMultiPuzzleGame->Controller().SelectedModelProgressController;
    return selected ? &selected->GhostModel : nullptr;
}

// Prefers the game panel's own content rectangle and falls back to that of the part list when the
// layout or its rectangle is not assigned.
Ref<RectTransform> MultiPuzzleGameState::ViewportContent(bool isLandscape) const {
    const auto& content = isLandscape ? CMultiPuzzleGame->View().Landscape : CMultiPuzzleGame->View().Portrait;
    if (content && content->View().ComponentContent) return content->View().ComponentContent;
    return PuzzleGameStateBase::ViewportContent(isLandscape);
}

void MultiPuzzleGameState::EnterState() {
    PuzzleGameStateBase::EnterState();
    Show({CMultiPuzzleGame.Get(), CControlInputs.Get(), CControlElements.Get(), CScrollParts.Get(), CPopup.Get(),
          CTimer.Get()},
         true);
    auto& game = CMultiPuzzleGame->Controller();
    game.ProgressEvent.AddListener(this, &MultiPuzzleGameState::OnProgressPuzzleAction);
    game.ConnectHooks();
    game.EndGameEvent.AddListener(this, &MultiPuzzleGameState::OnEndPuzzleAction);
    game.Localize(Root().SystemTranslations());
    const auto& models = ModelManager::Instance();
    // Sets up the models of the panel, on whose selection FocusGhost depends; it has to come
    // before FocusModel is called below.
    game.InitializeState(models.Puzzle, models.Silhouette);
    // After the panel's own, so that the camera turns to the model that has just been chosen.
    game.ModelSelectPrevButton.AddListener(this, &MultiPuzzleGameState::FocusModel);
    game.ModelSelectNextButton.AddListener(this, &MultiPuzzleGameState::FocusModel);
    EnterGame();
    auto& popup = CPopup->Controller();
    popup.Reset();
    popup.Localize(Root().SystemTranslations());
    FocusModel();

    // The clock starts at once unless the introduction is to be shown. In that case the model's
    // pointer input is switched off while the popup is open, and EndTutorial starts the clock, so
    // reading does not count as playing time.
    if (!_isTutorial || Root().ActivityData.IsModelSpecific) {
        CTimer->Controller().StartTime();
    } else {
        if (const auto& pointer = CControlInputs->View().PointerHandler) pointer->Interactable = false;
        popup.ShowInfo(ComponentMultiPuzzleGameController::GetModelList(models.Puzzle), [this] { EndTutorial(); });
    }
    if (!_isTutorial) game.EndIfComplete();
}

void MultiPuzzleGameState::EndTutorial() {
    // The flag is cleared for good, so a restart of the game goes straight to play. The check for
    // a finished puzzle comes last, since it can end the game and needs the clock to be running by
    // then.
    _isTutorial = false;
    if (const auto& pointer = CControlInputs->View().PointerHandler) pointer->Interactable = true;
    CTimer->Controller().StartTime();
    CMultiPuzzleGame->Controller().EndIfComplete();
}

void MultiPuzzleGameState::ExitState() {
    Show({CMultiPuzzleGame.Get(), CControlInputs.Get(), CControlElements.Get(), CColorPicker.Get(), CScrollParts.Get(),
          CDropZone.Get(), CPopup.Get(), CTimer.Get()},
         false);
    auto& game = CMultiPuzzleGame->Controller();
    game.ProgressEvent.RemoveListener(this, &MultiPuzzleGameState::OnProgressPuzzleAction);
    game.EndGameEvent.RemoveListener(this, &MultiPuzzleGameState::OnEndPuzzleAction);
    game.ReleaseState();
    game.ModelSelectPrevButton.RemoveListener(this, &MultiPuzzleGameState::FocusModel);
    game.ModelSelectNextButton.RemoveListener(this, &MultiPuzzleGameState::FocusModel);
    CPopup->Controller().Reset();
    // The game may be left with the introduction still open, when EndTutorial has not run. Without
    // this line the pointer input, which the result screen also uses, would stay off.
    if (const auto& pointer = CControlInputs->View().PointerHandler) pointer->Interactable = true;
    ExitGame();
    PuzzleGameStateBase::ExitState();
}

void MultiPuzzleGameState::SetResultOfCompleted(int correct, int total) const {
    CMultiPuzzleCompleted->Controller().SetResult(correct, total);
}

// The multi game has its own result state, whose restart leads back here and not to the single
// game.
void MultiPuzzleGameState::ShowCompleted() {
    ActiveState<MultiPuzzleCompletedState>();
}

void MultiPuzzleGameState::SetSelectedPart(std::string_view name) const {
    CMultiPuzzleGame->Controller().SetSelectedPart(name);
}

void MultiPuzzleGameState::ClearTitle() const {
    CMultiPuzzleGame->Controller().SetPartInfo({});
}

void MultiPuzzleGameState::ProgressCorrectAnswer(PartRef part) {
    CMultiPuzzleGame->Controller().ProgressCorrectAnswer(std::move(part));
}

// The result screens

void SinglePuzzleCompletedState::Initialize() {
    PuzzleStateBase::Initialize();
    CSinglePuzzleCompleted = Required<ComponentSinglePuzzleCompleted>();
}

// The result panel takes the place of the part list as the measure for the viewport, so the model
// is fitted anew when the game gives way to the result.
Ref<RectTransform> SinglePuzzleCompletedState::ViewportContent(bool isLandscape) const {
    return CSinglePuzzleCompleted->Controller().ContentRect(isLandscape);
}

void SinglePuzzleCompletedState::EnterState() {
    PuzzleStateBase::EnterState();
    Show({CSinglePuzzleCompleted.Get(), CControlInputs.Get(), CControlElements.Get()}, true);
    auto& models = ModelManager::Instance();
    // The finished model is shown whole: the parts hidden during the game come back and the
    // silhouette goes.
    if (auto* model = models.Puzzle.FirstController()) model->SetOtherPartsActive(true);
    if (auto* ghost = models.Silhouette.FirstController()) ghost->SetSilhouette(SilhouetteTypes::None);
    auto& panel = CSinglePuzzleCompleted->Controller();
    panel.Localize(Root().SystemTranslations());
    // Time is read from the timer that the game has stopped. The counts are not set here, as the
    // game has already written them into this panel.
    panel.SetTime(CTimer->Controller().ResultTime());
    panel.SetModelName(Root().ActivityData.ActivityName);
    panel.RestartPuzzleButton.AddListener(this, &SinglePuzzleCompletedState::Restart);
    AddFrameListeners();
    FocusModel();
}

void SinglePuzzleCompletedState::ExitState() {
    Show({CSinglePuzzleCompleted.Get(), CControlInputs.Get(), CControlElements.Get(), CColorPicker.Get(), CTimer.Get()},
         false);
    CSinglePuzzleCompleted->Controller().RestartPuzzleButton.RemoveListener(this, &SinglePuzzleCompletedState::Restart);
    RemoveFrameListeners();
    PuzzleStateBase::ExitState();
}

void SinglePuzzleCompletedState::Restart() {
    ActiveState<SinglePuzzleGameState>();
}

void MultiPuzzleCompletedState::Initialize() {
    PuzzleStateBase::Initialize();
    CMultiPuzzleCompleted = Required<ComponentMultiPuzzleCompleted>();
}

// The result panel keeps a selection of its own, separate from that of the game panel, and the
// camera follows it here.
GameElements::ModelSilhouetteController* MultiPuzzleCompletedState::FocusGhost() const {
    const auto* selected = CMultiPuzzleCompleted->Controller().SelectedModelProgressController;
    return selected ? &selected->GhostModel : nullptr;
}

Ref<RectTransform> MultiPuzzleCompletedState::ViewportContent(bool isLandscape) const {
    return CMultiPuzzleCompleted->Controller().ContentRect(isLandscape);
}

void MultiPuzzleCompletedState::EnterState() {
    PuzzleStateBase::EnterState();
    Show({CMultiPuzzleCompleted.Get(), CControlInputs.Get(), CControlElements.Get()}, true);
    auto& panel = CMultiPuzzleCompleted->Controller();
    panel.Localize(Root().SystemTranslations());
    panel.SetTime(CTimer->Controller().ResultTime());
    panel.SetModelName(Root().ActivityData.ActivityName);
    const auto& models = ModelManager::Instance();
    // The models are set up before FocusModel is attached to the buttons, in the same order as in
    // the game, so that a click first changes the selection and then turns the camera to it.
    panel.InitializeState(models.Puzzle, models.Silhouette);
    panel.RestartPuzzleButton.AddListener(this, &MultiPuzzleCompletedState::Restart);
    panel.ModelSelectPrevButton.AddListener(this, &MultiPuzzleCompletedState::FocusModel);
    panel.ModelSelectNextButton.AddListener(this, &MultiPuzzleCompletedState::FocusModel);
    AddFrameListeners();
    FocusModel();
}

void MultiPuzzleCompletedState::ExitState() {
    Show({CMultiPuzzleCompleted.Get(), CControlInputs.Get(), CControlElements.Get(), CColorPicker.Get(), CTimer.Get()},
         false);
    auto& panel = CMultiPuzzleCompleted->Controller();
    // Counterpart of InitializeState; a later entry sets the panel up again from the models.
    panel.ReleaseState();
    panel.RestartPuzzleButton.RemoveListener(this, &MultiPuzzleCompletedState::Restart);
    panel.ModelSelectPrevButton.RemoveListener(this, &MultiPuzzleCompletedState::FocusModel);
    panel.ModelSelectNextButton.RemoveListener(this, &MultiPuzzleCompletedState::FocusModel);
    RemoveFrameListeners();
    PuzzleStateBase::ExitState();
}

void MultiPuzzleCompletedState::Restart() {
    ActiveState<MultiPuzzleGameState>();
}

// The menu

void PuzzleMenuState::Initialize() {
    StateControllerBase::Initialize();
    _componentPuzzleMenu = Required<ComponentPuzzleMenu>();
}

void PuzzleMenuState::EnterState() {
    StateControllerBase::EnterState();
    _componentPuzzleMenu->ShowComponent();
    const auto& view = _componentPuzzleMenu->View();
    if (view.CloseModuleButton) view.CloseModuleButton->Clicked.Add(this, &PuzzleMenuState::UnloadModule);
    if (view.SelectPuzzleButton) view.SelectPuzzleButton->Clicked.Add(this, &PuzzleMenuState::StartPuzzle);
    // The menu does not wait for a choice: entering it starts the single game. This stays the last
    // step, because it leaves the state, and ExitState removes the button listeners added above.
    StartPuzzle();
}

void PuzzleMenuState::ExitState() {
    _componentPuzzleMenu->HideComponent();
    const auto& view = _componentPuzzleMenu->View();
    if (view.CloseModuleButton) view.CloseModuleButton->Clicked.Remove(this, &PuzzleMenuState::UnloadModule);
    if (view.SelectPuzzleButton) view.SelectPuzzleButton->Clicked.Remove(this, &PuzzleMenuState::StartPuzzle);
    StateControllerBase::ExitState();
}

void PuzzleMenuState::StartPuzzle() {
    ActiveState<SinglePuzzleGameState>();
}

} // namespace VRK::Puzzle
