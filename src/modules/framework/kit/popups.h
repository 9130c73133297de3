#pragma once

#include "modules/framework/component/component_base.h"
#include "modules/framework/kit/texts.h"
#include "modules/framework/kit/ui_states.h"

/// The activity popups: a result after each answer, a confirmation, and an information box. The quiz has all three; the
/// puzzle and the spot game the information box alone. Each shows and hides its canvas group, over the others.
namespace VRK::Module::Kit {

/// An inner popup: shown, hidden and asked whether it shows through its canvas group.
class ItemPopupViewBase : public Component {
public:
    bool IsVisibility() const;
    void SetVisibility(bool isActive) const;
    Ref<CanvasGroup> Group() const { return Object().Find<CanvasGroup>(); }

    VRK_FIELDS(ItemPopupViewBase, Component)
};

/// An inner popup whose card can move aside from what it is about.
class ItemPopupCardViewBase : public ItemPopupViewBase {
public:
    /// Puts the card where it leaves `inSight`, a rectangle of the screen in pixels, to be seen: at its own place when
    /// that is clear of it, else beside it on the side with more room, or above or below it where the screen is too
    /// narrow for that. Without a rectangle the card goes back to its own place.
    void PlaceCardClearOf(std::optional<Rect> inSight) const;
    /// Where the rectangle `card` goes so that it keeps `gap` from `inSight` and from the edges of `area`, all three
    /// in one space: unmoved when it is clear already or when no place beside or above or below is.
    static Rect PlaceClearOf(const Rect& card, const Rect& inSight, const Rect& area, float gap);
    /// Puts the card against the left edge of the popup's rectangle (`isBeside`) or against its bottom edge, in the
    /// middle along that edge, and tells which share of that rectangle's width or height the card takes with its gaps:
    /// the rest is clear of it. None, with the card at its own place, when the popup has no card or the card would take
    /// more than `most`.
    std::optional<float> PlaceCardAtEdge(bool isBeside, float most) const;

    /// What moves aside, on the popup's full-screen rectangle.
    Ref<RectTransform> Card;

private:
    /// The card's own place, taken the first time that it moves.
    mutable std::optional<Vector2> _cardHome;

    VRK_FIELDS(ItemPopupCardViewBase, ItemPopupViewBase, Card)
};

/// A verdict. The reveal of a missed part moves its card aside from the part, once the camera has turned to it.
class ItemPopupResultView final : public ItemPopupCardViewBase {
public:
    void SetState(Core::SelectStateType state) const;
    void SelectStateTypeOfNone() const { SetState(Core::SelectStateType::None); }
    void SelectStateTypeOfWarning() const { SetState(Core::SelectStateType::Warning); }
    void SelectStateTypeOfError() const { SetState(Core::SelectStateType::Error); }
    void SelectStateTypeOfAccept() const { SetState(Core::SelectStateType::Accept); }
    void HideAllCanvasGroup() const;

    Ref<Label> DescriptionText;
    Core::UIComponent::ComponentButton CloseButton;
    Ref<CanvasGroup> StateBgNoneCanvasGroup;
    Ref<CanvasGroup> StateBgWarningCanvasGroup;
    Ref<CanvasGroup> StateBgErrorCanvasGroup;
    Ref<CanvasGroup> StateBgAcceptCanvasGroup;
    Ref<Views::SelectableButtonTextEvent> CloseTextEvent;

    VRK_COMPONENT(ItemPopupResultView, ItemPopupCardViewBase, DescriptionText, CloseButton, StateBgNoneCanvasGroup,
                  StateBgWarningCanvasGroup, StateBgErrorCanvasGroup, StateBgAcceptCanvasGroup, CloseTextEvent)
};

/// The question before an answer counts. Its card stands aside from what the answer picked, so that the user sees
/// what they are confirming.
class ItemPopupConfirmView final : public ItemPopupCardViewBase {
public:
    Core::UIComponent::ComponentButton CancelButton;
    Core::UIComponent::ComponentButton ApplyButton;
    Ref<Label> ConfirmSelectionText;
    Ref<Label> ConfirmCancelText;
    Ref<Label> ConfirmApplyText;

    VRK_COMPONENT(ItemPopupConfirmView, ItemPopupCardViewBase, CancelButton, ApplyButton, ConfirmSelectionText,
                  ConfirmCancelText, ConfirmApplyText)
};

/// The same for all three families. The quiz's summary at the end of a run moves its card aside from the model.
class ItemPopupInfoView final : public ItemPopupCardViewBase {
public:
    void SetDescription(const std::string& description) const {
        if (InfoDescriptionText) InfoDescriptionText->SetText(description);
    }

    Core::UIComponent::ComponentButton OkButton;
    Ref<Label> InfoDescriptionText;
    Ref<Label> InfoTitleText;
    Ref<Label> InfoOkText;

    VRK_COMPONENT(ItemPopupInfoView, ItemPopupCardViewBase, OkButton, InfoDescriptionText, InfoTitleText, InfoOkText)
};

enum class PopupResultType { Completed = 0, WellDone = 1, WrongAnswer = 2, CorrectAnswer = 3 };

/// What runs when a popup is closed; none may be given.
using PopupAction = std::function<void()>;

struct InfoPopupView {
    Ref<ItemPopupInfoView> InfoView;
    VRK_RECORD(InfoPopupView, (), InfoView)
};

struct QuizPopupView {
    Ref<ItemPopupConfirmView> ConfirmView;
    Ref<ItemPopupResultView> ResultView;
    Ref<ItemPopupInfoView> InfoView;
    VRK_RECORD(QuizPopupView, (), ConfirmView, ResultView, InfoView)
};

/// The information box, which every family has. `Title` and `Ok` are the keys that `ShowInfo` uses, where the family
/// sets them on every call; the puzzle's are set once, at `Localize`.
template <class TView>
class InfoPopupController : public Core::ComponentControllerBase<TView> {
public:
    void Localize(const SystemTranslations& translations) { _systemTranslations = translations; }
    void ShowInfo(const std::string& description, PopupAction okAction) {
        ShowInfoTitled(std::nullopt, description, std::move(okAction));
    }
    void HideInfo(const PopupAction& resultAction);
    void Reset() { HideInfo(nullptr); }

protected:
    /// With no title, the one that the box has keeps.
    void ShowInfoTitled(std::optional<std::string_view> titleKey, const std::string& description, PopupAction okAction);
    std::string Text(std::string_view key) const { return TextOf(_systemTranslations, key); }
    const ItemPopupInfoView* Info() const { return this->View().InfoView.Get(); }

    SystemTranslations _systemTranslations;
};

} // namespace VRK::Module::Kit

namespace VRK::Quiz {

using Module::Kit::ItemPopupConfirmView;
using Module::Kit::ItemPopupInfoView;
using Module::Kit::ItemPopupResultView;

class ComponentPopupController final : public Module::Kit::InfoPopupController<Module::Kit::QuizPopupView> {
public:
    using PopupResultType = Module::Kit::PopupResultType;
    using PopupAction = Module::Kit::PopupAction;
    static constexpr float PopupTimerDefault = 3.0f;

    void Localize(const Module::Kit::SystemTranslations& translations);
    void Reset();

    void ShowResult(PopupResultType type, PopupAction closeAction, bool isTimer, std::string_view modelName,
                    int attempts);
    void ShowPopupAboutCompleted(PopupAction close, std::string_view model = {}, int attempts = 0) {
        ShowResult(PopupResultType::Completed, std::move(close), false, model, attempts);
    }
    void ShowPopupAboutWellDone(PopupAction close, std::string_view model = {}, int attempts = 0) {
        ShowResult(PopupResultType::WellDone, std::move(close), false, model, attempts);
    }
    void ShowPopupAboutWrongAnswer(PopupAction close, std::string_view model = {}, int attempts = 0) {
        ShowResult(PopupResultType::WrongAnswer, std::move(close), false, model, attempts);
    }
    void ShowPopupAboutCorrectAnswer(PopupAction close, std::string_view model = {}, int attempts = 0) {
        ShowResult(PopupResultType::CorrectAnswer, std::move(close), false, model, attempts);
    }
    void ShowTimerPopupAboutCompleted(PopupAction close, std::string_view model = {}, int attempts = 0) {
        ShowResult(PopupResultType::Completed, std::move(close), true, model, attempts);
    }
    void ShowTimerPopupAboutWellDone(PopupAction close, std::string_view model = {}, int attempts = 0) {
        ShowResult(PopupResultType::WellDone, std::move(close), true, model, attempts);
    }
    void ShowTimerPopupAboutWrongAnswer(PopupAction close, std::string_view model = {}, int attempts = 0) {
        ShowResult(PopupResultType::WrongAnswer, std::move(close), true, model, attempts);
    }
    void ShowTimerPopupAboutCorrectAnswer(PopupAction close, std::string_view model = {}, int attempts = 0) {
        ShowResult(PopupResultType::CorrectAnswer, std::move(close), true, model, attempts);
    }
    std::string GetResultDescription() const;
    /// While the verdict shows: its card leaves `inSight`, a rectangle of the screen in pixels, to be seen.
    void PlaceResultClearOf(const Rect& inSight) const;

    /// With `inSight`, the part of the screen that the question is about, in pixels, which the card leaves clear.
    void ShowConfirm(PopupAction cancelAction, PopupAction applyAction, std::optional<Rect> inSight = std::nullopt);
    void ShowInfo(const std::string& description, PopupAction okAction);
    void ShowCompleted(const std::string& description, PopupAction okAction);
    /// While the summary shows: its card goes to the left edge (`isBeside`) or to the bottom edge, and the share of
    /// the screen's width or height that it takes is returned; none while it does not show, or where it would take
    /// more than `most`.
    std::optional<float> PlaceCompletedAtEdge(bool isBeside, float most) const;
    bool IsInfoShown() const { return Info() && Info()->IsVisibility(); }
    /// The same for the question before an answer, and its card's way back aside from the rectangle that it was shown
    /// with.
    std::optional<float> PlaceConfirmAtEdge(bool isBeside, float most) const;
    void PlaceConfirmAside() const;
    bool IsConfirmShown() const { return View().ConfirmView && View().ConfirmView->IsVisibility(); }
    void ShowError(PopupAction okAction);
    std::string GetCompletedDescription(const std::string& time, int excellentAnswers, int goodAnswers,
                                        int wrongAnswers) const;

    void HideResult(const PopupAction& resultAction);
    void HideConfirm(const PopupAction& resultAction);

    /// While one of its popups shows.
    bool IsShowInnerPopup() const;
    /// While a popup shows, or a verdict has only just closed at the end of its countdown: the states ignore taps on
    /// the model meanwhile, as a tap then was aimed at the verdict.
    bool KeepsTapsOffTheModel() const;
    /// The countdown, and Escape.
    void Update(float deltaSeconds);

private:
    /// How long a verdict that closed itself still keeps taps off the model, in seconds.
    static constexpr float AfterCountdownGrace = 0.5f;

    float _timer = 0;
    bool _isStartTimer = false;
    float _sinceCountdownEnded = AfterCountdownGrace;
    /// What the question before an answer was shown to stand aside from, in pixels of the screen.
    std::optional<Rect> _confirmInSight;
};

/// The quiz's popup panel, which runs its controller's countdown every frame.
class ComponentPopup final
    : public Module::Core::ComponentVCBase<Module::Kit::QuizPopupView, ComponentPopupController> {
private:
    void OnUpdate() override;

    VRK_COMPONENT(ComponentPopup, ComponentVCBase)
};

} // namespace VRK::Quiz

namespace VRK::Puzzle {

using Module::Kit::ItemPopupInfoView;

class ComponentPopupController final : public Module::Kit::InfoPopupController<Module::Kit::InfoPopupView> {
public:
    /// Titles the box and names its button once.
    void Localize(const Module::Kit::SystemTranslations& translations);
};

class ComponentPopup final
    : public Module::Core::ComponentVCBase<Module::Kit::InfoPopupView, ComponentPopupController> {
    VRK_COMPONENT(ComponentPopup, ComponentVCBase)
};

} // namespace VRK::Puzzle

namespace VRK::Universal {

using Module::Kit::ItemPopupInfoView;

class ComponentPopupController final : public Module::Kit::InfoPopupController<Module::Kit::InfoPopupView> {
public:
    /// Titles the box and names its button at every call.
    void ShowInfo(const std::string& description, Module::Kit::PopupAction okAction);
};

class ComponentPopup final
    : public Module::Core::ComponentVCBase<Module::Kit::InfoPopupView, ComponentPopupController> {
    VRK_COMPONENT(ComponentPopup, ComponentVCBase)
};

} // namespace VRK::Universal
