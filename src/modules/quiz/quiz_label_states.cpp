/*
 * Runs the two quiz screens that put a list of part names beside the model: one asks the player to
 * name a marked part, the other lets them step through a given set of parts. On entry each state
 * prepares the panel and its models first, then the list, the controls and the orientation
 * listeners; on exit it takes them down again. During play a tapped name goes to the panel's task,
 * and the Select methods show the outcome and pass the popup the callback that moves the quiz on.
 * The review has no task, so a tap there just switches a part's mark on or off.
 */
#include "modules/framework/orientation/screen_orientation_controller.h"
#include "modules/framework/utilities/utilities.h"
#include "modules/quiz/module_controller.h"
#include "modules/quiz/quiz_states.h"
#include "ui/navigation/keyboard_navigation_mediator.h"
#include "ui/speech/selectable_text_to_speech_mediator.h"

// The find-the-name and learning states of the quiz, whose names are listed beside the model.

namespace VRK::Quiz {

using Module::Core::ScreenOrientationController;
namespace ViewPort = Module::Core::Utilities::Camera;

// Stops at once when the scene has no list, because the other methods of this state use
// CScrollParts without checking it.
void QuizLabelState::Initialize() {
    QuizPlayStateBase::Initialize();
    CScrollParts = Module().Get<ComponentScrollParts>();
    if (!CScrollParts) throw Error("The quiz scene has no list of names");
}

// The order matters here. The task is built from the panel's models, the list and the step bar are
// filled from the task, and the first question comes at the very end, when everything that shows
// it is ready.
void QuizLabelState::EnterState() {
    QuizPlayStateBase::EnterState();
    Show({_panel.Get(), CScrollParts.Get(), CControlInputs.Get(), CControlElements.Get(), CProgressStep.Get(),
          CPopup.Get(), CTimer.Get()},
         true);

    const Translations& translations = Root().SystemTranslations();
    Panel().Localize(translations);
    InitializePanelModels();
    // Reads the asked parts from the panel's model pairs, so the models must be in place before
    // it, and AddTaskHandlers must follow because the task is created here. The false leaves out
    // the banner, which would show the asked part's name and so give the answer away.
    Panel().InitializeTask(Root().ActivityData.NumberOfAttempts, false);
    AddTaskHandlers();

    CTimer->Controller().Localize(translations);
    CScrollParts->Controller().Localize(translations, "Quiz.Label.SelectCorrectName");
    // Takes the part array of the task made above, so list and task work on the same records. A
    // tapped name comes back through the lambda into HitLabeling.
    CScrollParts->Controller().Initialize(ModelManager::Instance().Quiz, Panel().Task->TaskArray,
                                          [this](const PartRef& part) { HitLabeling(part); });
    // Set before the step bar is initialised with the number of tasks; ExitState puts the flag
    // back to true, so the change lasts only as long as this state.
    CProgressStep->IsUniversal = false;
    CProgressStep->Controller().Initialize(Panel().Task->NumberTasks);
    CPopup->Controller().Reset();
    CPopup->Controller().Localize(translations);
    AddColorListeners();
    SetBarUniversal(false);
    AddControlHandlers(Root().SystemTranslations(), &QuizStateBase::ResetOrbitValues);
    AddCameraInputs();
    // There may be no orientation controller, in which case the viewport is not refitted on a turn
    // of the screen. ExitState must remove exactly these two listeners.
    if (const auto orientation = ScreenOrientationController::Instance()) {
        orientation->AddLandscapeListener(this, &QuizLabelState::RecalculateViewPortToLandscape);
        orientation->AddPortraitListener(this, &QuizLabelState::RecalculateViewPortToPortrait);
    }

    CColorPicker->Controller().Reset();
    FocusModel();
    if (SmoothOrbitCam) SmoothOrbitCam->ResetFocus();
    CTimer->Controller().StartTime();
    // Stays last: it makes the task raise its event, and the answer to that marks a part, advances
    // the step bar and moves the keyboard focus, all of which need the setup above.
    Panel().StartGame();
}

void QuizLabelState::ExitState() {
    // The colour picker is hidden here although EnterState does not show it, in case it was opened
    // while the state was running.
    Show({_panel.Get(), CScrollParts.Get(), CControlInputs.Get(), CControlElements.Get(), CProgressStep.Get(),
          CPopup.Get(), CTimer.Get(), CColorPicker.Get()},
         false);
    // Comes before the panel is disposed of, since Dispose sets Task to null and the handlers
    // could then no longer be taken off it.
    RemoveTaskHandlers();
    Panel().Dispose();
    CScrollParts->Controller().Dispose();
    CPopup->Controller().Reset();
    CProgressStep->IsUniversal = true;
    CProgressStep->Controller().Dispose();
    RemoveColorListeners();
    SetBarUniversal(true);
    RemoveControlHandlers(&QuizStateBase::ResetOrbitValues);
    RemoveCameraInputs();
    if (const auto orientation = ScreenOrientationController::Instance()) {
        orientation->RemoveLandscapeListener(this, &QuizLabelState::RecalculateViewPortToLandscape);
        orientation->RemovePortraitListener(this, &QuizLabelState::RecalculateViewPortToPortrait);
    }
    if (SmoothOrbitCam) SmoothOrbitCam->ResetFocus();
    // The viewport was narrowed to leave room for the list, so it is restored for whatever is
    // shown next.
    if (MainCamera) ViewPort::ResetViewPort(*MainCamera);
    QuizPlayStateBase::ExitState();
}

// Clears camera focus, silhouettes and list marks together, so that nothing of the previous
// question stays visible in one of the three places.
void QuizLabelState::ResetSelection() {
    if (SmoothOrbitCam) SmoothOrbitCam->ResetFocus();
    Panel().ResetAllModels();
    CScrollParts->Controller().ResetState();
}

// Offers the first entry of both the landscape and the portrait list. A layout that is absent, or
// a list without a first entry, is passed over.
void QuizLabelState::SetKeyboardNavigationToFirstTab() const {
    auto* navigation = Root().KeyboardNavigation();
    if (!navigation) return;
    for (const auto& list : {CScrollParts->View().Landscape, CScrollParts->View().Portrait}) {
        if (list) {
            if (const auto first = list->Controller().GetFirstTabControl())
                navigation->SetForceSelectable(first, false);
        }
    }
}

// Taps are dropped when there is no task, as after the panel's Dispose, and while the popup holds
// them back, so that a second tap cannot answer during a verdict.
void QuizLabelState::HitLabeling(const PartRef& part) {
    if (!Panel().Task || CPopup->Controller().KeepsTapsOffTheModel()) return;
    Panel().Task->ProgressCorrectAnswer(part);
}

void QuizLabelState::SelectNextTask(PartRef part) {
    // Must precede the marking below: it sets the silhouettes of all models to None and would wipe
    // out the new mark if it ran afterwards.
    ResetSelection();
    AssignSelection(part, SilhouetteTypes::Normal, Constants::Data::IS_FOCUS_PART_OF_LABEL);
    CProgressStep->Controller().NextTaskStep();
    SetKeyboardNavigationToFirstTab();
}

// The quiz does not advance here. The callback goes to the popup, and the next question waits
// until the popup calls it.
void QuizLabelState::SelectWellDoneAnswer(PartRef part, bool isPerfect, TaskController::Next next) {
    CScrollParts->Controller().SelectStateTypeOfAccept(part);
    isPerfect ? CProgressStep->Controller().ChangeCurrentStateTaskToPerfect()
              : CProgressStep->Controller().ChangeCurrentStateTaskToGood();
    auto& popup = CPopup->Controller();
    popup.ShowTimerPopupAboutWellDone(WhileRunning([next] { next(); }), "", 0);
    // The text is asked from the popup after it has been opened with this result, so what is
    // spoken matches what is shown.
    PlayTextToSpeechWithDelay(popup.GetResultDescription(), Constants::Data::SPEECH_DELAY);
}

// Marks the picked name, not the right one, and leaves the step bar alone, as no final grade for
// the question is known yet. The popup is told how many attempts remain.
void QuizLabelState::SelectWrongAnswerAnswer(PartRef picked, int attemptsLeft, TaskController::Next next) {
    CScrollParts->Controller().SelectStateTypeOfError(picked);
    auto& popup = CPopup->Controller();
    popup.ShowTimerPopupAboutWrongAnswer(WhileRunning([next] { next(); }), "", attemptsLeft);
    PlayTextToSpeechWithDelay(popup.GetResultDescription(), Constants::Data::SPEECH_DELAY);
}

// Reveals the answer: the right name is marked and brought into view in the list, and the step is
// graded bad. Unlike the other two verdicts, this one uses the popup without a timer and speaks at
// once.
void QuizLabelState::SelectCorrectAnswer(PartRef part, TaskController::Next next) {
    CScrollParts->Controller().SelectStateTypeOfAccept(part);
    CScrollParts->Controller().ShowInTabControl(part);
    CProgressStep->Controller().ChangeCurrentStateTaskToBad();
    auto& popup = CPopup->Controller();
    popup.ShowPopupAboutCorrectAnswer(WhileRunning([this, next] {
                                          // The camera lets go of the old part before next runs;
                                          // the other way round, it would drop the focus that the
                                          // new question has just set.
                                          if (SmoothOrbitCam) SmoothOrbitCam->ResetFocus();
                                          next();
                                      }),
                                      "", 0);
    Speak(popup.GetResultDescription());
}

void QuizLabelState::SelectEndGame(PartArray excellent, PartArray good, PartArray wrong) {
    // The clock stops before the results are put on the screen, so the time spent reading them is
    // not counted.
    CTimer->Controller().StopTime();
    ResetSelection();
    ShowCompleted(excellent, good, wrong);
}

// The text is taken by value and moved into the callback, which runs long after the caller's
// string may be gone. The speech service is looked up only when the delay is over; if there is
// none, nothing is said.
void QuizLabelState::PlayTextToSpeechWithDelay(std::string description, float delay) {
    // A verdict that is said after the user has left its run would speak of a question no longer on the screen.
    Defer(this, Seconds{delay}, WhileRunning([this, description = std::move(description)] {
              if (const auto* speech = Root().TextToSpeech()) speech->PlayTTS(description);
          }));
}

void QuizLabelState::RecalculateViewPortToLandscape() {
    FitViewportBeside(CScrollParts, true, false);
}

void QuizLabelState::RecalculateViewPortToPortrait() {
    FitViewportBeside(CScrollParts, false, false);
}

// The review

void QuizLearnState::Initialize() {
    QuizStateBase::Initialize();
    CScrollParts = Module().Get<ComponentScrollParts>();
    if (!CScrollParts) throw Error("The quiz scene has no list of names");
}

// Fills the list from DataArray instead of a task, so there is no timer, step bar or popup to set
// up, and no first question to start.
void QuizLearnState::EnterState() {
    QuizStateBase::EnterState();
    Show({_panel.Get(), CScrollParts.Get(), CControlInputs.Get(), CControlElements.Get()}, true);

    const Translations& translations = Root().SystemTranslations();
    Panel().Localize(translations);
    InitializePanelModels();
    // With several models, paging to another one also clears the marks and refocuses the camera.
    // ExitState tests the same condition, so the listeners come off just when they were added.
    if (IsMulti()) {
        Panel().ModelSelectPrevButton.AddListener(this, &QuizLearnState::ResetSelection);
        Panel().ModelSelectNextButton.AddListener(this, &QuizLearnState::ResetSelection);
    }
    CScrollParts->Controller().Localize(translations, "Quiz.Learn.ReviewWrongAnswers");
    CScrollParts->Controller().Initialize(ModelManager::Instance().Quiz, DataArray,
                                          [this](const PartRef& part) { HitLabeling(part); });
    AddColorListeners();
    SetBarUniversal(false);
    AddControlHandlers(Root().SystemTranslations(), &QuizStateBase::ResetOrbitValues);
    AddCameraInputs();
    if (const auto orientation = ScreenOrientationController::Instance()) {
        orientation->AddLandscapeListener(this, &QuizLearnState::RecalculateViewPortToLandscape);
        orientation->AddPortraitListener(this, &QuizLearnState::RecalculateViewPortToPortrait);
    }
    CColorPicker->Controller().Reset();
    FocusModel();
}

void QuizLearnState::ExitState() {
    Show({_panel.Get(), CScrollParts.Get(), CControlInputs.Get(), CControlElements.Get(), CColorPicker.Get()}, false);
    if (IsMulti()) {
        Panel().ModelSelectPrevButton.RemoveListener(this, &QuizLearnState::ResetSelection);
        Panel().ModelSelectNextButton.RemoveListener(this, &QuizLearnState::ResetSelection);
    }
    Panel().Dispose();
    CScrollParts->Controller().Dispose();
    RemoveColorListeners();
    SetBarUniversal(true);
    RemoveControlHandlers(&QuizStateBase::ResetOrbitValues);
    RemoveCameraInputs();
    if (const auto orientation = ScreenOrientationController::Instance()) {
        orientation->RemoveLandscapeListener(this, &QuizLearnState::RecalculateViewPortToLandscape);
        orientation->RemovePortraitListener(this, &QuizLearnState::RecalculateViewPortToPortrait);
    }
    if (SmoothOrbitCam) SmoothOrbitCam->ResetFocus();
    if (MainCamera) ViewPort::ResetViewPort(*MainCamera);
    QuizStateBase::ExitState();
}

// Looks only at the model now shown and reads the mark from its silhouette, so no separate record
// of the selection has to be kept in step. No shown model, or a part that this model lacks, counts
// as not selected.
bool QuizLearnState::IsSelected(const PartRef& part) const {
    const ModelProgressController* shown = Panel().SelectedModelProgressController;
    const auto* silhouette = shown ? shown->ModelSilhouetteController.TryGetValue(part) : nullptr;
    return silhouette && silhouette->CurrentSilhouetteType != SilhouetteTypes::None;
}

void QuizLearnState::ResetSelection() {
    if (SmoothOrbitCam) SmoothOrbitCam->ResetFocus();
    // Every model, so that no tint of a model shown before stays behind.
    Panel().ResetAllModels();
    CScrollParts->Controller().ResetState();
    FocusModel();
}

void QuizLearnState::HitLabeling(const PartRef& part) {
    // Has to be read before ResetSelection, which sets every silhouette to None and would make the
    // answer always false.
    const bool wasSelected = IsSelected(part);
    ResetSelection();
    // A second tap on the same name ends here with the mark cleared. Tapping A, A, B thus marks A,
    // clears it, then marks B.
    if (wasSelected) return;
    AssignSelection(part, SilhouetteTypes::Correct, Constants::Data::IS_FOCUS_PART_OF_LEARN);
    CScrollParts->Controller().SelectStateTypeOfWarning(part);
}

void QuizLearnState::RecalculateViewPortToLandscape() {
    FitViewportBeside(CScrollParts, true, true);
}

void QuizLearnState::RecalculateViewPortToPortrait() {
    FitViewportBeside(CScrollParts, false, true);
}

} // namespace VRK::Quiz
