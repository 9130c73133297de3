#pragma once

#include "modules/framework/kit/color_panel.h"
#include "modules/framework/kit/control_bar.h"
#include "modules/framework/kit/model_view_state.h"
#include "modules/framework/kit/popups.h"
#include "modules/framework/kit/progress_steps.h"
#include "modules/framework/kit/swipe.h"
#include "modules/framework/kit/timer.h"
#include "modules/fwd.h"
#include "modules/quiz/quiz_panels.h"
#include "modules/quiz/scroll_parts.h"
#include "platform/render/camera.h"
#include "platform/ui/events/handlers.h"
#include "viewer/camera/smooth_orbit_cam.h"

namespace VRK::Quiz {

using Module::Swipe::SwipeController;

/// What the play and review states share: their panel and its models, the camera on the shown model, the control bar,
/// the background colour and the input surface. Each state wires its handlers when it is entered and removes the same
/// ones, by identity, when it is left. A state is for one model, or for several, by its class.
class QuizStateBase : public Module::Kit::ModelViewStateBase {
public:
    void Initialize() override;

protected:
    /// Whether the state runs over every model of the quiz, one shown at a time.
    virtual bool IsMulti() const = 0;
    virtual Ref<QuizPanelBase> FindPanel() const = 0;

    QuizPanelController& Panel() const { return _panel->Controller(); }
    Core::ModuleController& Root() const;
    /// The models of the state, paired by index.
    void InitializePanelModels();
    /// Tints one part and, with `isFocus`, turns the camera to it. A multi-model state first shows the model that asks
    /// it; a part that no model asks is tinted in the model shown.
    void AssignSelection(const PartRef& part, SilhouetteTypes type, bool isFocus);
    void Speak(const std::string& text) const;

    /// The silhouette of the model shown.
    Ref<SceneObject> FocusRoot() const override;
    /// Back to the menu.
    void CloseState() override;
    void SetSilhouetteBackground(Color color) override;
    float ZoomStep() const override;
    /// Whether the landscape bar, and the colour panel that its toggle opens, stay in portrait too.
    void SetBarUniversal(bool isUniversal) const;
    /// The 3D view beside the shown layout of the name list.
    void FitViewportBeside(const Ref<ComponentScrollParts>& parts, bool isLandscape, bool isCameraReset);

    Ref<QuizPanelBase> _panel;

private:
    VRK_FIELDS(QuizStateBase, ModelViewStateBase)
};

/// A run of a quiz: a task over the asked parts, the progress strip, the timer and the result popups.
class QuizPlayStateBase : public QuizStateBase {
public:
    void Initialize() override;

protected:
    void AddTaskHandlers();
    void RemoveTaskHandlers();

    virtual void SelectNextTask(PartRef part) = 0;
    virtual void SelectWellDoneAnswer(PartRef part, bool isPerfect, TaskController::Next next) = 0;
    virtual void SelectWrongAnswerAnswer(PartRef picked, int attemptsLeft, TaskController::Next next) = 0;
    virtual void SelectCorrectAnswer(PartRef part, TaskController::Next next) = 0;
    virtual void SelectEndGame(PartArray excellent, PartArray good, PartArray wrong) = 0;

    /// The completed popup, whose OK opens the review of the wrong answers, or else the menu.
    void ShowCompleted(const PartArray& excellent, const PartArray& good, const PartArray& wrong);
    /// Runs `step` only while the run that it was made for is still the current one.
    std::function<void()> WhileRunning(std::function<void()> step);

    Ref<ComponentProgressStep> CProgressStep;
    Ref<ComponentPopup> CPopup;
    Ref<ComponentTimer> CTimer;

    VRK_FIELDS(QuizPlayStateBase, QuizStateBase)
};

/// Find the part: the asked part is named in a banner; a tap on the model, once confirmed, is the answer.
class QuizPartState : public QuizPlayStateBase {
public:
    void Initialize() override;
    void EnterState() override;
    void ExitState() override;

    void HitPart(const PointerEvent& eventData);

    // Set in the scene; a multi-model state switches models by swipes where there is one. The backdrop draws the
    // stage behind the whole screen while the model has only a band of it.
    Ref<SwipeController> ControllerSwipe;
    Ref<VRK::Camera> Backdrop;

protected:
    void SelectNextTask(PartRef part) override;
    void SelectWellDoneAnswer(PartRef part, bool isPerfect, TaskController::Next next) override;
    void SelectWrongAnswerAnswer(PartRef picked, int attemptsLeft, TaskController::Next next) override;
    void SelectCorrectAnswer(PartRef part, TaskController::Next next) override;
    void SelectEndGame(PartArray excellent, PartArray good, PartArray wrong) override;

private:
    /// A tap again within this share of the screen's shorter side is at the same place.
    static constexpr float SamePlace = 0.03f;

    /// The parts that a tap found, nearest first, and the one that it picked.
    struct LastPick {
        Vector2 point;
        std::vector<PartRef> parts;
        std::size_t index = 0;
    };

    /// The part that a tap at a screen point picks, and the object hit on it: the nearest there that the quiz can
    /// ask, so that one that it never asks, such as a capsule over an organ, takes no tap; and a tap again at the
    /// same place, over the same parts, picks the one under the part that it picked before, and then the nearest
    /// again. None where no part that can be asked lies there.
    std::pair<PartRef, Ref<SceneObject>> PartAt(Vector2 point);
    void SetSelectButtons(bool isEnabled) const;
    void SwipePrevious();
    void SwipeNext();
    /// Puts the camera back on the model, in the whole screen, or on a phone on its side in the band between the
    /// banner above and the progress strip below, which would stand over the model on so short a screen.
    void FitModelBetweenBars();
    /// The camera draws on the whole screen, or only in `band` with the backdrop behind the whole screen.
    void ShowInBand(std::optional<Rect> band);
    /// A multi-model run's selector stands at the bottom, above the progress strip; on a phone on its side, where
    /// that would leave the model too little, it goes up between the back button and the timer.
    void PlaceModelSelect(bool isOnTop);
    /// Once the camera has come to rest on a revealed part, the verdict's card moves where it leaves the part seen.
    void MoveVerdictAsideOf(const PartRef& part);
    /// On a phone the summary at the end of a run would hide the model under its card: the card goes to the bottom of
    /// an upright screen, or to the left of one on its side, and the model is framed in the rest, as in the menu.
    void ShowModelBesideSummary();
    /// On a phone the question before an answer would stand over the model: its card goes to the bottom of an upright
    /// screen, or to the left of one on its side, and the model is shown in the rest until the question is answered.
    void ShowModelBesideConfirm();
    /// The part of the screen between the bars of a phone on its side, where the model is shown; none for the whole.
    std::optional<Rect> BandBetweenBars() const;

    std::optional<RectTransform::Placement> _selectAtBottom;
    std::optional<LastPick> _lastPick;

    VRK_FIELDS(QuizPartState, QuizPlayStateBase, ControllerSwipe, Backdrop)
};

/// Find the name: the asked part is tinted and looked at; a name of the list is the answer.
class QuizLabelState : public QuizPlayStateBase {
public:
    void Initialize() override;
    void EnterState() override;
    void ExitState() override;

    void HitLabeling(const PartRef& part);
    void RecalculateViewPortToLandscape();
    void RecalculateViewPortToPortrait();

protected:
    void SelectNextTask(PartRef part) override;
    void SelectWellDoneAnswer(PartRef part, bool isPerfect, TaskController::Next next) override;
    void SelectWrongAnswerAnswer(PartRef picked, int attemptsLeft, TaskController::Next next) override;
    void SelectCorrectAnswer(PartRef part, TaskController::Next next) override;
    void SelectEndGame(PartArray excellent, PartArray good, PartArray wrong) override;

private:
    void ResetSelection();
    void SetKeyboardNavigationToFirstTab() const;
    /// Said only while the run that scheduled it is still on; leaving the state drops it.
    void PlayTextToSpeechWithDelay(std::string description, float delay);

    Ref<ComponentScrollParts> CScrollParts;

    VRK_FIELDS(QuizLabelState, QuizPlayStateBase)
};

/// The review of the parts answered wrongly: a name shows its part, and the same name again hides it.
class QuizLearnState : public QuizStateBase {
public:
    void Initialize() override;
    void EnterState() override;
    void ExitState() override;

    /// The parts to review, in the order of the list; set by the run before it opens the review.
    PartArray DataArray;
    void ReloadData(PartArray parts) { DataArray = std::move(parts); }

    void HitLabeling(const PartRef& part);
    bool IsSelected(const PartRef& part) const;
    void ResetSelection();
    void RecalculateViewPortToLandscape();
    void RecalculateViewPortToPortrait();

private:
    Ref<ComponentScrollParts> CScrollParts;

    VRK_FIELDS(QuizLearnState, QuizStateBase)
};

// The named states: each is its kind of state, for one model or for several.

class SingleQuizPartState final : public QuizPartState {
    bool IsMulti() const override { return false; }
    Ref<QuizPanelBase> FindPanel() const override;
    VRK_COMPONENT(SingleQuizPartState, QuizPartState)
};
class MultiQuizPartState final : public QuizPartState {
    bool IsMulti() const override { return true; }
    Ref<QuizPanelBase> FindPanel() const override;
    VRK_COMPONENT(MultiQuizPartState, QuizPartState)
};
class SingleQuizLabelState final : public QuizLabelState {
    bool IsMulti() const override { return false; }
    Ref<QuizPanelBase> FindPanel() const override;
    VRK_COMPONENT(SingleQuizLabelState, QuizLabelState)
};
class MultiQuizLabelState final : public QuizLabelState {
    bool IsMulti() const override { return true; }
    Ref<QuizPanelBase> FindPanel() const override;
    VRK_COMPONENT(MultiQuizLabelState, QuizLabelState)
};
class SingleQuizLearnState final : public QuizLearnState {
    bool IsMulti() const override { return false; }
    Ref<QuizPanelBase> FindPanel() const override;
    VRK_COMPONENT(SingleQuizLearnState, QuizLearnState)
};
class MultiQuizLearnState final : public QuizLearnState {
    bool IsMulti() const override { return true; }
    Ref<QuizPanelBase> FindPanel() const override;
    VRK_COMPONENT(MultiQuizLearnState, QuizLearnState)
};

} // namespace VRK::Quiz
