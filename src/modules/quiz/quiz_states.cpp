/*
 * Holds what the quiz states share and the whole course of a find-the-part run. Entering that run
 * hands the models to the panel, makes the task from them, hooks up every handler and starts the
 * game last. A tap picks a part and asks for confirmation; the confirmed part goes to the task,
 * whose events come back as verdict handlers that tint the model, mark the progress strip and open
 * a popup. Closing the popup calls the task's continuation, so the popups pace the run. On mobile
 * the camera's view is narrowed to the band that bars or cards leave free, and leaving the state
 * undoes all of this.
 */
#include "modules/quiz/quiz_states.h"

#include "core/services/device_info.h"
#include "core/util/scene_object_extension.h"
#include "modules/framework/orientation/screen_orientation_controller.h"
#include "modules/framework/utilities/utilities.h"
#include "modules/quiz/menu_state.h"
#include "modules/quiz/module_controller.h"
#include "platform/input/collider_pointer.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "ui/navigation/keyboard_navigation_mediator.h"
#include "ui/speech/selectable_text_to_speech_mediator.h"

namespace VRK::Quiz {

VRK_REGISTER_COMPONENT(SingleQuizPartState);
VRK_REGISTER_COMPONENT(MultiQuizPartState);
VRK_REGISTER_COMPONENT(SingleQuizLabelState);
VRK_REGISTER_COMPONENT(MultiQuizLabelState);
VRK_REGISTER_COMPONENT(SingleQuizLearnState);
VRK_REGISTER_COMPONENT(MultiQuizLearnState);

using Module::Core::ScreenOrientationController;
namespace ViewPort = Module::Core::Utilities::Camera;

namespace {

/// How far the control bar stands from the screen's edges, as its template places it.
constexpr float ControlBarMargin = 24;

/// The part of the screen, in pixels, that the bounds of `renderers` cover; none when they all lie behind the camera.
std::optional<Rect> ScreenBounds(const Camera& camera, std::span<const Ref<Renderer>> renderers) {
    // The corners start inverted, low at the largest float and high at the lowest, so the first
    // point that counts sets both.
    Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Ref<Renderer>& renderer : renderers) {
        for (const Vector3& corner : renderer->WorldBounds().Corners()) {
            const Vector3 point = camera.WorldToScreenPoint(corner);
            // A corner behind the camera projects to nowhere sensible.
            if (point.z <= 0) continue;
            low = glm::min(low, Vector2(point));
            high = glm::max(high, Vector2(point));
        }
    }
    // If no corner counted, low.x is still the largest float and high.x the lowest, so the test
    // fails and there is no area. An empty list of renderers ends the same way.
    return low.x <= high.x ? std::optional(Rect::FromCorners(low, high)) : std::nullopt;
}

/// What the confirm popup leaves in sight, in pixels: the tap's surroundings, and the picked mesh as far as it reaches
/// within a quarter of the screen's shorter side from the tap.
Rect PickedArea(const Camera* camera, const SceneObject& hit, Vector2 tap) {
    // Sizes go by the shorter side, so the area is the same in both orientations. On a 1000 by 600
    // screen the tap keeps at least 48 pixels on each side, and a large mesh can widen that to 150
    // at most.
    const Vector2 screen(Service<Screen>().Size());
    const float side = std::min(screen.x, screen.y);
    Vector2 min = tap - 0.08f * side, max = tap + 0.08f * side;
    const Ref<Renderer> renderer = hit.Find<Renderer>();
    if (!camera || !renderer) return Rect::FromCorners(min, max);
    if (const std::optional<Rect> mesh = ScreenBounds(*camera, std::span(&renderer, 1))) {
        // The inner max cuts the mesh off at a quarter of the side, and the outer min keeps the
        // tap's own surroundings even when the mesh is smaller. With a side of 600 and a mesh that
        // starts 400 pixels left of the tap, the area starts 150 pixels left of it; with one that
        // starts 20 pixels left, it starts 48 left.
        min = glm::min(min, glm::max(mesh->Min(), tap - 0.25f * side));
        max = glm::max(max, glm::min(mesh->Max(), tap + 0.25f * side));
    }
    return Rect::FromCorners(min, max);
}

} // namespace

Core::ModuleController& QuizStateBase::Root() const {
    return ModuleAs<Core::ModuleController>();
}

// Each state names its own panel type here. The shared Initialize calls this once and keeps the
// result, so the rest of the code works through the base panel.
Ref<QuizPanelBase> SingleQuizPartState::FindPanel() const {
    return Module().Get<ComponentSingleQuizPart>();
}
Ref<QuizPanelBase> MultiQuizPartState::FindPanel() const {
    return Module().Get<ComponentMultiQuizPart>();
}
Ref<QuizPanelBase> SingleQuizLabelState::FindPanel() const {
    return Module().Get<ComponentSingleQuizLabel>();
}
Ref<QuizPanelBase> MultiQuizLabelState::FindPanel() const {
    return Module().Get<ComponentMultiQuizLabel>();
}
Ref<QuizPanelBase> SingleQuizLearnState::FindPanel() const {
    return Module().Get<ComponentSingleQuizLearn>();
}
Ref<QuizPanelBase> MultiQuizLearnState::FindPanel() const {
    return Module().Get<ComponentMultiQuizLearn>();
}

// What every state shares

void QuizStateBase::Initialize() {
    ModelViewStateBase::Initialize();
    _panel = FindPanel();
    // A missing panel stops the start-up here, with the state's name in the error, since
    // everything later uses the panel without a check.
    if (!_panel) throw Error("The quiz scene has no panel for {}", Object().Name());
    CControlInputs = Required<ComponentControlInputs>();
    CControlElements = Required<ComponentControlElements>();
    CColorPicker = Required<ComponentColorPicker>();
}

void QuizStateBase::InitializePanelModels() {
    const auto& models = ModelManager::Instance();
    auto quizzes = models.Quiz.Controllers();
    auto silhouettes = models.Silhouette.Controllers();
    if (!IsMulti()) {
        // A single run works on the first model alone. The size is capped rather than set to 1,
        // because growing an empty list would put a null pointer into it.
        quizzes.resize(std::min<std::size_t>(quizzes.size(), 1));
        silhouettes.resize(std::min<std::size_t>(silhouettes.size(), 1));
    }
    Panel().InitializeModels(quizzes, silhouettes);
}

// In a multi-model run the model that owns the part is brought up first, because the tint and the
// focus below look the part up in the model shown. A part that this model lacks gets neither.
void QuizStateBase::AssignSelection(const PartRef& part, SilhouetteTypes type, bool isFocus) {
    if (IsMulti()) {
        if (const auto* model = ModelManager::Instance().Quiz.TryGetModel(part)) Panel().SelectModel(*model);
    }
    const ModelProgressController* shown = Panel().SelectedModelProgressController;
    if (!shown) return;
    if (auto* silhouette = shown->ModelSilhouetteController.TryGetValue(part)) silhouette->SetSilhouette(type);
    if (!isFocus || !SmoothOrbitCam) return;
    if (auto* quiz = shown->ModelQuizController.TryGetValue(part))
        SmoothOrbitCam->Focus(quiz->View().Object, quiz->GetBounds(), quiz->GetDirection());
}

Ref<SceneObject> QuizStateBase::FocusRoot() const {
    const ModelProgressController* shown = Panel().SelectedModelProgressController;
    // Null while the panel has no model selected, so callers must allow for that.
    return shown ? shown->ModelSilhouetteController.ModelTransform : nullptr;
}

void QuizStateBase::CloseState() {
    ActiveState<QuizMenuState>();
}

void QuizStateBase::SetSilhouetteBackground(Color color) {
    ModelManager::Instance().Silhouette.SetBackgroundColor(color);
}

float QuizStateBase::ZoomStep() const {
    return Constants::Data::ZOOM_PLUS_VALUE;
}

void QuizStateBase::SetBarUniversal(bool isUniversal) const {
    CControlElements.As<ComponentControlElements>()->IsUniversal = isUniversal;
    // The colour panel opens beside its toggle, which is on the bar.
    CColorPicker->IsUniversal = isUniversal;
}

// The list is looked up when the fit asks for it, not when this is called. Without the parts
// component, or without a layout for this orientation, the answer is null.
void QuizStateBase::FitViewportBeside(const Ref<ComponentScrollParts>& parts, bool isLandscape, bool isCameraReset) {
    FitViewport(
        [parts, isLandscape]() -> Ref<RectTransform> {
            const auto& list = parts ? (isLandscape ? parts->View().Landscape : parts->View().Portrait) : nullptr;
            return list ? list->View().ComponentContent : nullptr;
        },
        isLandscape, isCameraReset);
}

void QuizStateBase::Speak(const std::string& text) const {
    const auto module = Core::ModuleController::Instance();
    // Without a module or a speech service this stays silent, so callers need not check first.
    if (const auto* speech = module ? module->TextToSpeech() : nullptr) speech->PlayTTS(text);
}

// A run

void QuizPlayStateBase::Initialize() {
    QuizStateBase::Initialize();
    CProgressStep = Required<ComponentProgressStep>();
    CPopup = Required<ComponentPopup>();
    CTimer = Required<ComponentTimer>();
}

void QuizPlayStateBase::AddTaskHandlers() {
    // The task must exist already, so this comes after the panel's InitializeTask.
    TaskController& task = *Panel().Task;
    task.ProgressWellDoneEvent.AddListener(this, &QuizPlayStateBase::SelectWellDoneAnswer);
    task.ProgressWrongAnswerEvent.AddListener(this, &QuizPlayStateBase::SelectWrongAnswerAnswer);
    task.ProgressCorrectAnswerEvent.AddListener(this, &QuizPlayStateBase::SelectCorrectAnswer);
    task.NextTaskEvent.AddListener(this, &QuizPlayStateBase::SelectNextTask);
    task.EndGameEvent.AddListener(this, &QuizPlayStateBase::SelectEndGame);
}

void QuizPlayStateBase::RemoveTaskHandlers() {
    // Leaving a state that has no task is allowed. On exit this has to come before the panel's
    // Dispose, while the task can still be reached.
    if (!Panel().Task) return;
    TaskController& task = *Panel().Task;
    task.ProgressWellDoneEvent.RemoveListener(this, &QuizPlayStateBase::SelectWellDoneAnswer);
    task.ProgressWrongAnswerEvent.RemoveListener(this, &QuizPlayStateBase::SelectWrongAnswerAnswer);
    task.ProgressCorrectAnswerEvent.RemoveListener(this, &QuizPlayStateBase::SelectCorrectAnswer);
    task.NextTaskEvent.RemoveListener(this, &QuizPlayStateBase::SelectNextTask);
    task.EndGameEvent.RemoveListener(this, &QuizPlayStateBase::SelectEndGame);
}

// Wraps a popup's or a delayed step's callback so that it does nothing once its run is over. The
// weak pointer does not keep the old task alive, and the comparison also turns the callback away
// when that task still exists somewhere but the panel has moved on to another. A callback made
// without a task does nothing at all.
std::function<void()> QuizPlayStateBase::WhileRunning(std::function<void()> step) {
    return [this, task = std::weak_ptr<TaskController>(Panel().Task), step = std::move(step)] {
        if (const auto running = task.lock(); running && running == Panel().Task) step();
    };
}

void QuizPlayStateBase::ShowCompleted(const PartArray& excellent, const PartArray& good, const PartArray& wrong) {
    auto& popup = CPopup->Controller();
    const std::string description =
        popup.GetCompletedDescription(CTimer->Controller().ResultTime(), static_cast<int>(excellent.size()),
                                      static_cast<int>(good.size()), static_cast<int>(wrong.size()));
    std::function<void()> ok = [this] { ActiveState<QuizMenuState>(); };
    // With no wrong parts the button leads back to the menu; with two wrong parts, say, it leads
    // to the learn state for exactly those two. The list is handed over now rather than on the
    // click, because the reference need not outlive this call.
    if (!wrong.empty()) {
        if (IsMulti()) {
            GetState<MultiQuizLearnState>()->ReloadData(wrong);
            ok = [this] { ActiveState<MultiQuizLearnState>(); };
        } else {
            GetState<SingleQuizLearnState>()->ReloadData(wrong);
            ok = [this] { ActiveState<SingleQuizLearnState>(); };
        }
    }
    popup.ShowCompleted(description, ok);
    Speak(TextOf(Root().SystemTranslations(), "Quiz.Popup.QuizCompleted"));
}

// Find the part

void QuizPartState::Initialize() {
    QuizPlayStateBase::Initialize();
}

void QuizPartState::EnterState() {
    QuizPlayStateBase::EnterState();
    // Picks of an earlier run must not make the first tap here count as a repeated one.
    _lastPick.reset();
    Show({_panel.Get(), CControlInputs.Get(), CControlElements.Get(), CProgressStep.Get(), CPopup.Get(), CTimer.Get()},
         true);

    const Translations& translations = Root().SystemTranslations();
    Panel().Localize(translations);
    // The models go in before the task, since the task is made from their asked parts, and the
    // task before its handlers and the progress strip, which reads the number of tasks from it.
    InitializePanelModels();
    Panel().InitializeTask(Root().ActivityData.NumberOfAttempts, true);
    if (IsMulti()) {
        // Switching models also brings the camera to the new one. Swipes get the same, because
        // they go through these buttons.
        Panel().ModelSelectPrevButton.AddListener(this, &QuizStateBase::FocusModel);
        Panel().ModelSelectNextButton.AddListener(this, &QuizStateBase::FocusModel);
    }
    AddTaskHandlers();

    CTimer->IsUniversal = true;
    CTimer->Controller().Localize(translations);
    CProgressStep->IsUniversal = true;
    CProgressStep->Controller().Initialize(Panel().Task->NumberTasks);
    CPopup->Controller().Reset();
    CPopup->Controller().Localize(translations);
    AddColorListeners();
    SetBarUniversal(true);
    AddControlHandlers(Root().SystemTranslations(), &QuizStateBase::FocusModel);

    auto& pointer = *CControlInputs->View().PointerHandler;
    pointer.AddPointerClickListener(this, &QuizPartState::HitPart);
    AddCameraInputs();
    if (IsMulti() && ControllerSwipe) {
        ControllerSwipe->Right.AddListener(this, &QuizPartState::SwipePrevious);
        ControllerSwipe->Left.AddListener(this, &QuizPartState::SwipeNext);
    }
    if (const auto orientation = ScreenOrientationController::Instance()) {
        orientation->AddLandscapeListener(this, &QuizPartState::FitModelBetweenBars);
        orientation->AddPortraitListener(this, &QuizPartState::FitModelBetweenBars);
    }

    CColorPicker->Controller().Reset();
    FocusModel();
    CTimer->Controller().StartTime();
    // Starting comes last, so that task events raised from here on find the handlers, the progress
    // strip and the popup ready.
    Panel().StartGame();
}

void QuizPartState::ExitState() {
    // The colour picker is hidden here although entry does not show it, because it can be opened
    // from the control bar during the run.
    Show({_panel.Get(), CControlInputs.Get(), CControlElements.Get(), CProgressStep.Get(), CPopup.Get(), CTimer.Get(),
          CColorPicker.Get()},
         false);
    if (IsMulti()) {
        Panel().ModelSelectPrevButton.RemoveListener(this, &QuizStateBase::FocusModel);
        Panel().ModelSelectNextButton.RemoveListener(this, &QuizStateBase::FocusModel);
    }
    RemoveTaskHandlers();
    Panel().Dispose();
    // A popup left counting down must not close itself into the next run.
    CPopup->Controller().Reset();
    CProgressStep->IsUniversal = true;
    CProgressStep->Controller().Dispose();
    RemoveColorListeners();
    SetBarUniversal(true);
    RemoveControlHandlers(&QuizStateBase::FocusModel);

    auto& pointer = *CControlInputs->View().PointerHandler;
    pointer.RemovePointerClickListener(this, &QuizPartState::HitPart);
    RemoveCameraInputs();
    if (IsMulti() && ControllerSwipe) {
        ControllerSwipe->Right.RemoveListener(this, &QuizPartState::SwipePrevious);
        ControllerSwipe->Left.RemoveListener(this, &QuizPartState::SwipeNext);
    }
    if (const auto orientation = ScreenOrientationController::Instance()) {
        orientation->RemoveLandscapeListener(this, &QuizPartState::FitModelBetweenBars);
        orientation->RemovePortraitListener(this, &QuizPartState::FitModelBetweenBars);
    }
    // Deferred fits and the wait for the camera belong to this state. They are dropped before the
    // view is widened, so that none of them narrows it again after the exit.
    StopRoutines(this);
    ShowInBand(std::nullopt);
    // Puts the selector back where the template had it, in case the run ended with a phone on its
    // side.
    PlaceModelSelect(false);
    CTimer->IsUniversal = false;
    if (SmoothOrbitCam) SmoothOrbitCam->ResetFocus();
    QuizPlayStateBase::ExitState();
}

// Runs on each change of orientation and chooses what the model has to share the screen with: the
// summary, the confirm card, or the bars. The order matters, as the first that is shown decides.
// Off mobile nothing is narrowed, and the model is focused at once.
void QuizPartState::FitModelBetweenBars() {
    const Vector2 screen(Service<Screen>().Size());
    const bool isSideways = DeviceInfo::IsMobile() && screen.x > screen.y;
    PlaceModelSelect(isSideways);
    if (DeviceInfo::IsMobile() && CPopup->Controller().IsInfoShown()) {
        // At the end of the frame, when the summary has its place in the new shape.
        Defer(this, EndOfFrame{}, [this] { ShowModelBesideSummary(); });
        return;
    }
    if (DeviceInfo::IsMobile() && CPopup->Controller().IsConfirmShown()) {
        Defer(this, EndOfFrame{}, [this] { ShowModelBesideConfirm(); });
        return;
    }
    if (!DeviceInfo::IsMobile()) {
        ShowInBand(std::nullopt);
        return FocusModel();
    }
    // At the end of the frame, when the bars of the new shape have their places.
    Defer(this, EndOfFrame{}, [this] {
        // The run may have ended by the time the frame does, so the camera and the task are
        // checked again here.
        if (!MainCamera || !Panel().Task) return;
        // The view is narrowed before the model is focused, so that the focus works with the band
        // and not with the whole screen.
        ShowInBand(BandBetweenBars());
        FocusModel();
        // The fit to the view is of its width and height; every corner of the model stays in the band too.
        if (!SmoothOrbitCam || !SmoothOrbitCam->target) return;
        const auto corners = SceneObjectExtension::GetBounds(*SmoothOrbitCam->target).Corners();
        const float whole = SmoothOrbitCam->DistanceToSee(corners);
        // The distance is only ever raised here. If the fit gave 5 and seeing every corner takes
        // 6, the camera moves back to 6; if it takes 4, it stays at 5.
        if (whole > SmoothOrbitCam->distance) SmoothOrbitCam->SetZoomDistance(whole);
    });
}

// Finds the free band between the banner above and the progress strip below. Heights are pixels
// counted from the bottom of the screen, so the band's top is the banner's lower edge and its
// bottom the strip's upper edge. Without a banner or an active strip, the screen's own edge stands
// in.
std::optional<Rect> QuizPartState::BandBetweenBars() const {
    const Vector2 screen(Service<Screen>().Size());
    if (!DeviceInfo::IsMobile()) return std::nullopt;
    float top = screen.y;
    float bottom = 0;
    if (const auto banner = Panel().BannerRestingRect()) top = banner->y;
    // The strip of the shape shown is below. On its side the model selector has gone up beside the back button, above
    // the banner.
    const auto& strips = CProgressStep->View();
    // Landscape is listed twice so that both branches have the same array type; the second look
    // finds nothing new.
    const auto shown = screen.x > screen.y ? std::array{strips.Landscape, strips.Landscape}
                                           : std::array{strips.PortraitUniversal, strips.Portrait};
    for (const auto& strip : shown) {
        const Ref<RectTransform> below = strip ? strip->View().Fitter->Object().Find<RectTransform>() : nullptr;
        // Upright there are two strips to try, and the first one active in the tree counts.
        if (!below || !below->Object().IsActiveInTree()) continue;
        bottom = below->ScreenRect().Max().y;
        break;
    }
    // Bars that leave too little between them keep the whole screen for the model, under them.
    if (top - bottom <= screen.y / 4) return std::nullopt;
    // The band is given as fractions of the screen. With a height of 2400, a banner that ends at
    // 2000 and a strip that reaches 300, it starts at 0.125 and is about 0.71 high. Had the banner
    // ended at 800, the 500 pixels left would be under the quarter of 600, and there would be no
    // band.
    return Rect{0, bottom / screen.y, 1, (top - bottom) / screen.y};
}

void QuizPartState::ShowInBand(std::optional<Rect> band) {
    if (band) {
        Background.Narrow(MainCamera, Backdrop, *band);
    } else {
        Background.Widen();
    }
}

// Moves the model selector to the top of the screen or back to its own place. It can be called
// repeatedly with the same value: both directions go by whether a saved placement exists. Single
// runs, and panels without a selector text of their own, are left alone.
void QuizPartState::PlaceModelSelect(bool isOnTop) {
    const Ref<Label>& text = Panel().View().SelectedModelText;
    const Ref<RectTransform> select = IsMulti() && text ? text->Object().Parent()->Find<RectTransform>() : nullptr;
    if (!select) return;
    if (!isOnTop) {
        // Taking the saved placement also clears it, so a second call does nothing and a later
        // move to the top saves afresh.
        if (const auto bottom = std::exchange(_selectAtBottom, std::nullopt)) select->SetPlacement(*bottom);
        return;
    }
    // Saved on the first move alone; saving again while the selector is on top would lose the
    // place to return to.
    if (!_selectAtBottom) _selectAtBottom = select->GetPlacement();
    select->SetAnchor(Anchor::Top);
    select->SetAnchoredPosition({0, -ControlBarMargin});
}

void QuizPartState::SwipePrevious() {
    // A swipe acts as a click on the button, so turning the buttons off while a popup is open also
    // stops the swipes.
    Panel().InvokeModelSelectPrev();
}

void QuizPartState::SwipeNext() {
    Panel().InvokeModelSelectNext();
}

void QuizPartState::SetSelectButtons(bool isEnabled) const {
    if (!IsMulti()) return;
    isEnabled ? Panel().EnableSelectButtons() : Panel().DisableSelectButtons();
}

// Turns a tap into a question, not yet an answer. The part is tinted and the model buttons are
// locked, so that the model cannot change under the card; both callbacks unlock them and, on
// mobile, give the model its band between the bars back. The first callback clears the tint and
// leaves the task untouched, the second hands in the part.
void QuizPartState::HitPart(const PointerEvent& eventData) {
    if (!Panel().Task || CPopup->Controller().KeepsTapsOffTheModel()) return;
    const auto [part, hit] = PartAt(eventData.position);
    if (!part) return;
    // The camera is not moved, so the place that was tapped stays where the user saw it.
    AssignSelection(part, SilhouetteTypes::Confirm, false);
    SetSelectButtons(false);
    CPopup->Controller().ShowConfirm(WhileRunning([this] {
                                         SetSelectButtons(true);
                                         Panel().ResetAllModels();
                                         if (DeviceInfo::IsMobile()) ShowInBand(BandBetweenBars());
                                     }),
                                     WhileRunning([this, part] {
                                         SetSelectButtons(true);
                                         if (DeviceInfo::IsMobile()) ShowInBand(BandBetweenBars());
                                         // The tint is not cleared here, because each verdict
                                         // handler begins by resetting the models.
                                         Panel().Task->ProgressCorrectAnswer(part);
                                     }),
                                     PickedArea(MainCamera.Get(), *hit, eventData.position));
    // This follows ShowConfirm, since it places a card that must already be shown.
    if (DeviceInfo::IsMobile()) ShowModelBesideConfirm();
}

// Finds the part under a point, and lets repeated taps reach parts hidden behind others. With A, B
// and C in line, four taps on the same spot give A, B, C and A again. Returns an empty pair when
// no part of the quiz's models is there.
std::pair<PartRef, Ref<SceneObject>> QuizPartState::PartAt(Vector2 point) {
    // The colliders that the quiz's camera sees there, nearest first; a part whose meshes are its children names
    // itself on the part, above the mesh that was hit.
    std::vector<std::pair<PartRef, Ref<SceneObject>>> under;
    for (const Ref<SceneObject>& hit : ColliderPointer::PickAll(point)) {
        const auto handler = hit->FindInParents<IModelPartHandlerNew>();
        // Colliders that name no part, or a part outside the quiz's models, are passed over, so
        // they do not block what lies behind them.
        if (!handler || !ModelManager::Instance().Quiz.TryGetModel(handler->Data())) continue;
        // A part with several meshes on the line counts once, with its nearest mesh; otherwise the
        // cycle would stop at it more than once.
        if (std::ranges::find(under, handler->Data(), &std::pair<PartRef, Ref<SceneObject>>::first) != under.end())
            continue;
        under.emplace_back(handler->Data(), hit);
    }
    // A miss leaves the last pick as it was, so it does not restart the cycle.
    if (under.empty()) return {};

    std::vector<PartRef> parts;
    for (const auto& [part, hit] : under) parts.push_back(part);
    const Vector2 screen(Service<Screen>().Size());
    // A tap repeats the last one if it lands close to it and finds the same parts in the same
    // order. Turning the camera can change that list, and the pick then starts again from the
    // nearest part.
    const bool isAgain = _lastPick &&
                         glm::distance(_lastPick->point, point) < SamePlace * std::min(screen.x, screen.y) &&
                         _lastPick->parts == parts;
    // The remainder wraps the cycle: after index 2 of three parts comes 3 % 3, which is 0.
    const std::size_t index = isAgain ? (_lastPick->index + 1) % under.size() : 0;
    // The point is renewed with every pick, so closeness is measured from the latest tap and not
    // from the first of the series.
    _lastPick = LastPick{.point = point, .parts = std::move(parts), .index = index};
    return under[index];
}

void QuizPartState::ShowModelBesideConfirm() {
    // After a change of orientation this runs at the end of the frame, when the card may already
    // have been closed.
    if (!CPopup->Controller().IsConfirmShown()) return;
    const Vector2 screen(Service<Screen>().Size());
    const bool isSideways = screen.x > screen.y;
    // A card that would leave too little of the screen stays aside from the part picked, over the rest of the model.
    const std::optional<float> taken = CPopup->Controller().PlaceConfirmAtEdge(isSideways, 0.6f);
    if (!taken) return CPopup->Controller().PlaceConfirmAside();
    // The card takes its share from the left when the screen is wide and from the bottom when it
    // is upright. A share of 0.4 leaves the model the right 60 percent, or the top 60 percent. The
    // model is not focused again, so that the view stays on the part picked.
    ShowInBand(isSideways ? Rect{*taken, 0, 1 - *taken, 1} : Rect{0, *taken, 1, 1 - *taken});
}

void QuizPartState::SelectNextTask(PartRef) {
    // A new task starts from the nearest part again, even if the next tap lands on the same spot.
    _lastPick.reset();
    Panel().ResetAllModels();
    CProgressStep->Controller().NextTaskStep();
}

// The found part is shown while the popup counts down, and the task moves on only when the popup
// calls back. The model buttons stay locked until then.
void QuizPartState::SelectWellDoneAnswer(PartRef part, bool isPerfect, TaskController::Next next) {
    Panel().ResetAllModels();
    AssignSelection(part, SilhouetteTypes::Normal, false);
    isPerfect ? CProgressStep->Controller().ChangeCurrentStateTaskToPerfect()
              : CProgressStep->Controller().ChangeCurrentStateTaskToGood();
    SetSelectButtons(false);
    auto& popup = CPopup->Controller();
    popup.ShowTimerPopupAboutWellDone(WhileRunning([this, next] {
                                          SetSelectButtons(true);
                                          next();
                                      }),
                                      "", 0);
    Speak(popup.GetResultDescription());
}

// The progress strip is left unchanged, since the task is still open. No part is tinted either,
// and the popup is told how many attempts are left.
void QuizPartState::SelectWrongAnswerAnswer(PartRef, int attemptsLeft, TaskController::Next next) {
    Panel().ResetAllModels();
    SetSelectButtons(false);
    auto& popup = CPopup->Controller();
    popup.ShowTimerPopupAboutWrongAnswer(WhileRunning([this, next] {
                                             SetSelectButtons(true);
                                             next();
                                         }),
                                         "", attemptsLeft);
    Speak(popup.GetResultDescription());
}

// The attempts are used up, so the answer is revealed: the part is tinted, the camera goes to it
// and the strip marks the task as bad.
void QuizPartState::SelectCorrectAnswer(PartRef part, TaskController::Next next) {
    Panel().ResetAllModels();
    AssignSelection(part, SilhouetteTypes::Correct, true);
    CProgressStep->Controller().ChangeCurrentStateTaskToBad();
    SetSelectButtons(false);
    // Read after AssignSelection, which may have switched models, so the name in the popup is that
    // of the model that holds the part.
    const ModelProgressController* shown = Panel().SelectedModelProgressController;
    const std::string modelName = IsMulti() && shown ? shown->ModelQuizController.Data().ModelName() : "";
    auto& popup = CPopup->Controller();
    popup.ShowPopupAboutCorrectAnswer(WhileRunning([this, next] {
                                          SetSelectButtons(true);
                                          // The focus on the part is released before the whole
                                          // model is focused, and both happen before the task
                                          // continues, so the next question starts from the full
                                          // view.
                                          if (SmoothOrbitCam) SmoothOrbitCam->ResetFocus();
                                          FocusModel();
                                          next();
                                      }),
                                      modelName, 0);
    Speak(popup.GetResultDescription());
    MoveVerdictAsideOf(part);
}

void QuizPartState::MoveVerdictAsideOf(const PartRef& part) {
    if (!MainCamera) return;
    // The camera glides to the part as the card grows in; both have settled when the camera stands still.
    struct Glide {
        Vector3 position;
        Quaternion rotation;
        float seconds = 0;
    };
    constexpr float CardGrowth = 0.4f;
    constexpr float LongestGlide = 3;
    // Shared, because the test may be copied when it is passed on, and every copy has to see the
    // pose and the time of the last look.
    auto glide = std::make_shared<Glide>();
    const auto hasSettled = [this, glide] {
        const SceneObject& camera = MainCamera->Object();
        // Still means that two looks in a row found exactly the same position and rotation.
        const bool isStill = camera.Position() == glide->position && camera.Rotation() == glide->rotation;
        glide->position = camera.Position();
        glide->rotation = camera.Rotation();
        glide->seconds += Time::Delta();
        // A camera that stops after 0.2 seconds is still waited for until 0.4, when the card has
        // grown; one that is still moving after 3 seconds is no longer waited for.
        const bool isDone = glide->seconds >= LongestGlide || (glide->seconds >= CardGrowth && isStill);
        // A loop at rest would never look again.
        if (!isDone) Runtime::Current().WakeIn(0);
        return isDone;
    };
    Defer(this, Until(hasSettled), WhileRunning([this, part] {
              const ModelProgressController* shown = Panel().SelectedModelProgressController;
              const auto* quiz = shown ? shown->ModelQuizController.TryGetValue(part) : nullptr;
              if (!quiz || !MainCamera) return;
              // Measured only now, since the part's place on the screen is final once the camera
              // has stopped. If the whole part lies behind the camera, the card stays where it is.
              if (const auto area = ScreenBounds(*MainCamera, quiz->View().RendererArray))
                  CPopup->Controller().PlaceResultClearOf(*area);
          }));
}

void QuizPartState::SelectEndGame(PartArray excellent, PartArray good, PartArray wrong) {
    // The clock is stopped before ShowCompleted reads the result time.
    CTimer->Controller().StopTime();
    if (SmoothOrbitCam) SmoothOrbitCam->ResetFocus();
    FocusModel();
    Panel().ResetAllModels();
    ShowCompleted(excellent, good, wrong);
    if (DeviceInfo::IsMobile()) ShowModelBesideSummary();
}

void QuizPartState::ShowModelBesideSummary() {
    const Vector2 screen(Service<Screen>().Size());
    const bool isSideways = screen.x > screen.y;
    // A card that would leave too little of the screen stays where it is, over the model.
    const std::optional<float> taken = CPopup->Controller().PlaceCompletedAtEdge(isSideways, 0.75f);
    // Also runs again after a change of orientation, when the card's share of the new shape can
    // differ.
    if (!taken) return;
    ShowInBand(isSideways ? Rect{*taken, 0, 1 - *taken, 1} : Rect{0, *taken, 1, 1 - *taken});
    // Unlike beside the confirm card, the model is focused again, so that it fits the space left
    // as a whole. If the summary takes 0.5 of an upright screen, it is fitted into the upper half.
    FocusModel();
}

} // namespace VRK::Quiz
