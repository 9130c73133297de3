#include "modules/framework/kit/popups.h"

#include "modules/framework/kit/family.h"
#include "modules/framework/utilities/utilities.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"

namespace VRK::Module::Kit {

VRK_REGISTER_COMPONENT(ItemPopupResultView);
VRK_REGISTER_COMPONENT(ItemPopupConfirmView);
VRK_REGISTER_COMPONENT(ItemPopupInfoView);

bool ItemPopupViewBase::IsVisibility() const {
    return Core::Utilities::Component::IsActiveCanvasGroup(Group());
}

void ItemPopupViewBase::SetVisibility(bool isActive) const {
    Core::Utilities::Component::SetActiveCanvasGroup(Group(), isActive);
}

void ItemPopupCardViewBase::PlaceCardClearOf(std::optional<Rect> inSight) const {
    if (!Card) return;
    const Ref<RectTransform> area = Card->Object().Parent() ? Card->Object().Parent()->Find<RectTransform>() : nullptr;
    if (!area) return;
    if (!_cardHome) _cardHome = Card->AnchoredPosition();
    Card->SetAnchoredPosition(*_cardHome);
    if (!inSight) return;
    const std::optional<Vector2> min = area->ScreenToLocal(inSight->Min());
    const std::optional<Vector2> max = area->ScreenToLocal(inSight->Max());
    if (!min || !max) return;

    Card->LayOutNow();
    const Rect home = Card->LocalRect();
    const Vector2 at(Card->Object().LocalPosition());
    const Rect card{home.x + at.x, home.y + at.y, home.width, home.height};
    const Rect clear = Rect::FromCorners(glm::min(*min, *max), glm::max(*min, *max));
    // A popup that has grown past the screen as it came in keeps the card on what the screen shows of it.
    Rect room = area->LocalRect();
    const std::optional<Vector2> low = area->ScreenToLocal({0, 0});
    const std::optional<Vector2> high = area->ScreenToLocal(Vector2(Service<Screen>().Size()));
    if (low && high) room = room.Intersection(Rect::FromCorners(glm::min(*low, *high), glm::max(*low, *high)));
    // A step of the spacing of the reference layout, whatever the screen.
    constexpr float Gap = 24;
    const Rect placed = PlaceClearOf(card, clear, room, Gap);
    Card->SetAnchoredPosition(*_cardHome + (placed.Min() - card.Min()));
}

std::optional<float> ItemPopupCardViewBase::PlaceCardAtEdge(bool isBeside, float most) const {
    if (!Card) return std::nullopt;
    const Ref<RectTransform> area = Card->Object().Parent() ? Card->Object().Parent()->Find<RectTransform>() : nullptr;
    if (!area) return std::nullopt;
    if (!_cardHome) _cardHome = Card->AnchoredPosition();
    Card->SetAnchoredPosition(*_cardHome);
    Card->LayOutNow();
    // In the popup's own units, which its growth as it comes in leaves alone.
    const Rect home = Card->LocalRect();
    const Vector2 at(Card->Object().LocalPosition());
    const Rect card{home.x + at.x, home.y + at.y, home.width, home.height};
    const Rect room = area->LocalRect();
    if (room.width <= 0 || room.height <= 0) return std::nullopt;
    constexpr float Gap = 24;
    const float taken = isBeside ? (card.width + 2 * Gap) / room.width : (card.height + 2 * Gap) / room.height;
    if (taken > most) return std::nullopt;
    // At the edge, and in the middle along it.
    Vector2 shift = room.Center() - card.Center();
    if (isBeside) {
        shift.x = room.x + Gap - card.x;
    } else {
        shift.y = room.y + Gap - card.y;
    }
    Card->SetAnchoredPosition(*_cardHome + shift);
    return taken;
}

Rect ItemPopupCardViewBase::PlaceClearOf(const Rect& card, const Rect& inSight, const Rect& area, float gap) {
    if (!card.Overlaps(inSight.Expanded(gap))) return card;
    // Inside the area as far as it goes; a card wider or taller than the area keeps to its lower left.
    const auto within = [&](Rect placed) {
        placed.x = std::max(area.x + gap, std::min(placed.x, area.Max().x - gap - placed.width));
        placed.y = std::max(area.y + gap, std::min(placed.y, area.Max().y - gap - placed.height));
        return placed;
    };
    Rect placed = card;
    const float left = inSight.x - area.x, right = area.Max().x - inSight.Max().x;
    if (std::max(left, right) >= card.width + 2 * gap) {
        placed.x = right >= left ? inSight.Max().x + gap : inSight.x - gap - card.width;
        return within(placed);
    }
    const float below = inSight.y - area.y, above = area.Max().y - inSight.Max().y;
    if (std::max(below, above) >= card.height + 2 * gap) {
        placed.y = above >= below ? inSight.Max().y + gap : inSight.y - gap - card.height;
        return within(placed);
    }
    return card;
}

void ItemPopupResultView::SetState(Core::SelectStateType state) const {
    Core::ShowOnly(
        {StateBgNoneCanvasGroup, StateBgWarningCanvasGroup, StateBgErrorCanvasGroup, StateBgAcceptCanvasGroup},
        static_cast<std::size_t>(state));
}

void ItemPopupResultView::HideAllCanvasGroup() const {
    Core::ShowOnly(
        {StateBgNoneCanvasGroup, StateBgWarningCanvasGroup, StateBgErrorCanvasGroup, StateBgAcceptCanvasGroup},
        std::nullopt);
}

template <class TView>
void InfoPopupController<TView>::ShowInfoTitled(std::optional<std::string_view> titleKey,
                                                const std::string& description, PopupAction okAction) {
    const ItemPopupInfoView* info = Info();
    if (!info) return;
    if (titleKey && info->InfoTitleText) info->InfoTitleText->SetText(Text(*titleKey));
    info->SetDescription(description);
    info->PlaceCardClearOf(std::nullopt);
    info->OkButton.RemoveAllListeners();
    info->OkButton.AddListener(this, [this, okAction = std::move(okAction)] { HideInfo(okAction); });
    info->SetVisibility(true);
}

template <class TView>
void InfoPopupController<TView>::HideInfo(const PopupAction& resultAction) {
    if (const ItemPopupInfoView* info = Info()) {
        info->OkButton.RemoveAllListeners();
        info->SetVisibility(false);
    }
    // A copy: the action may show the box again, which replaces the one that runs.
    if (const PopupAction action = resultAction) action();
}

template class InfoPopupController<InfoPopupView>;
template class InfoPopupController<QuizPopupView>;

} // namespace VRK::Module::Kit

#define VRK_FAMILY "Quiz"
namespace VRK::Quiz {

VRK_REGISTER_COMPONENT_FAMILY(ComponentPopup);

void ComponentPopupController::Localize(const Module::Kit::SystemTranslations& translations) {
    InfoPopupController::Localize(translations);
    const auto& view = View();
    if (view.ResultView && view.ResultView->CloseTextEvent)
        view.ResultView->CloseTextEvent->DisplayText = Text("Close");
    if (const auto& confirm = view.ConfirmView) {
        if (confirm->ConfirmSelectionText) confirm->ConfirmSelectionText->SetText(Text("Quiz.Popup.ConfirmSelection"));
        if (confirm->ConfirmCancelText) confirm->ConfirmCancelText->SetText(Text("Quiz.Popup.ConfirmCancel"));
        if (confirm->ConfirmApplyText) confirm->ConfirmApplyText->SetText(Text("Quiz.Popup.ConfirmApply"));
    }
    if (view.InfoView && view.InfoView->InfoOkText) view.InfoView->InfoOkText->SetText(Text("Quiz.Popup.InfoOk"));
}

void ComponentPopupController::Reset() {
    _isStartTimer = false;
    _sinceCountdownEnded = AfterCountdownGrace;
    if (const auto& result = View().ResultView) result->SetVisibility(false);
    if (const auto& confirm = View().ConfirmView) confirm->SetVisibility(false);
    if (const auto& info = View().InfoView) info->SetVisibility(false);
}

void ComponentPopupController::ShowResult(PopupResultType type, PopupAction closeAction, bool isTimer,
                                          std::string_view modelName, int attempts) {
    const auto& result = View().ResultView;
    if (!result) return;
    _timer = PopupTimerDefault;

    std::string description;
    Module::Core::SelectStateType state = Module::Core::SelectStateType::None;
    switch (type) {
        case PopupResultType::Completed: description = Text("Quiz.Popup.QuizCompleted"); break;
        case PopupResultType::WellDone:
            description = Text("Quiz.Popup.WellDone");
            state = Module::Core::SelectStateType::Accept;
            break;
        case PopupResultType::WrongAnswer:
            description = Text("Quiz.Popup.WrongAnswer") + "\n" +
                          (attempts != 0 ? Module::Kit::FormatText(Text("Quiz.Popup.AttemptsRemaining"), attempts)
                                         : Text("Quiz.Popup.NoMoreAttemptsLeft"));
            state = Module::Core::SelectStateType::Error;
            break;
        case PopupResultType::CorrectAnswer:
            description = Text("Quiz.Popup.CorrectAnswer");
            if (!modelName.empty()) {
                description += "\n" + Module::Kit::FormatText(Text("Quiz.Common.SelectedModel"), modelName);
            }
            state = Module::Core::SelectStateType::Warning;
            break;
    }

    // Grows to a little over its size as it fades in.
    if (const auto group = result->Group()) {
        group->SetAlpha(0);
        result->Object().SetLocalScale(Vector3(0));
        Sequence(this)
            .Append(TweenScale(Ref<SceneObject>(&result->Object()), Vector3(1.2f), 0.3f))
            .Join(TweenAlpha(group, 1.0f, 0.4f));
    }
    if (result->DescriptionText) result->DescriptionText->SetText(description);
    result->PlaceCardClearOf(std::nullopt);
    result->SetState(state);
    result->CloseButton.RemoveAllListeners();
    result->CloseButton.AddListener(this, [this, closeAction = std::move(closeAction)] { HideResult(closeAction); });
    result->SetVisibility(true);
    _isStartTimer = isTimer;
}

void ComponentPopupController::PlaceResultClearOf(const Rect& inSight) const {
    if (const auto& result = View().ResultView; result && result->IsVisibility()) result->PlaceCardClearOf(inSight);
}

std::string ComponentPopupController::GetResultDescription() const {
    const auto& result = View().ResultView;
    return result && result->DescriptionText ? result->DescriptionText->Text() : std::string();
}

void ComponentPopupController::ShowConfirm(PopupAction cancelAction, PopupAction applyAction,
                                           std::optional<Rect> inSight) {
    const auto& confirm = View().ConfirmView;
    if (!confirm) return;
    _confirmInSight = inSight;
    confirm->PlaceCardClearOf(inSight);
    confirm->CancelButton.RemoveAllListeners();
    confirm->ApplyButton.RemoveAllListeners();
    confirm->CancelButton.AddListener(this,
                                      [this, cancelAction = std::move(cancelAction)] { HideConfirm(cancelAction); });
    confirm->ApplyButton.AddListener(this, [this, applyAction = std::move(applyAction)] { HideConfirm(applyAction); });
    confirm->SetVisibility(true);
}

void ComponentPopupController::ShowInfo(const std::string& description, PopupAction okAction) {
    ShowInfoTitled("Quiz.Popup.InfoTitle", description, std::move(okAction));
}

void ComponentPopupController::ShowCompleted(const std::string& description, PopupAction okAction) {
    ShowInfoTitled("Quiz.Popup.QuizCompleted", description, std::move(okAction));
}

std::optional<float> ComponentPopupController::PlaceCompletedAtEdge(bool isBeside, float most) const {
    const ItemPopupInfoView* info = Info();
    return info && info->IsVisibility() ? info->PlaceCardAtEdge(isBeside, most) : std::nullopt;
}

std::optional<float> ComponentPopupController::PlaceConfirmAtEdge(bool isBeside, float most) const {
    return IsConfirmShown() ? View().ConfirmView->PlaceCardAtEdge(isBeside, most) : std::nullopt;
}

void ComponentPopupController::PlaceConfirmAside() const {
    if (IsConfirmShown()) View().ConfirmView->PlaceCardClearOf(_confirmInSight);
}

void ComponentPopupController::ShowError(PopupAction okAction) {
    ShowInfoTitled("Quiz.Popup.ErrorTitle", Text("Quiz.Popup.ErrorDescription"), std::move(okAction));
}

std::string ComponentPopupController::GetCompletedDescription(const std::string& time, int excellentAnswers,
                                                              int goodAnswers, int wrongAnswers) const {
    std::string text = time + "\n";
    const std::pair<int, const char*> counts[] = {{excellentAnswers, "Quiz.Popup.Completed.ExcellentAnswers"},
                                                  {goodAnswers, "Quiz.Popup.Completed.GoodAnswers"},
                                                  {wrongAnswers, "Quiz.Popup.Completed.WrongAnswers"}};
    for (const auto& [count, key] : counts) {
        if (count != 0) text += fmt::format("{} {}\n", count, Text(key));
    }
    text.pop_back();
    return text;
}

void ComponentPopupController::HideResult(const PopupAction& resultAction) {
    _isStartTimer = false;
    if (const auto& result = View().ResultView) {
        result->CloseButton.RemoveAllListeners();
        // A fade that is still running would show it again.
        KillTweens(this);
        result->SetVisibility(false);
    }
    if (const PopupAction action = resultAction) action();
}

void ComponentPopupController::HideConfirm(const PopupAction& resultAction) {
    if (const auto& confirm = View().ConfirmView) {
        confirm->CancelButton.RemoveAllListeners();
        confirm->ApplyButton.RemoveAllListeners();
        confirm->SetVisibility(false);
    }
    if (const PopupAction action = resultAction) action();
}

bool ComponentPopupController::IsShowInnerPopup() const {
    const auto& view = View();
    return (view.ResultView && view.ResultView->IsVisibility()) ||
           (view.ConfirmView && view.ConfirmView->IsVisibility()) || (view.InfoView && view.InfoView->IsVisibility());
}

bool ComponentPopupController::KeepsTapsOffTheModel() const {
    return _sinceCountdownEnded < AfterCountdownGrace || IsShowInnerPopup();
}

void ComponentPopupController::Update(float deltaSeconds) {
    const auto& result = View().ResultView;
    if (_isStartTimer) {
        _timer -= deltaSeconds;
        Runtime::Current().WakeIn(std::max(_timer, 0.0f));
    }
    // Awake until the grace is over, so that a tap long after it is not taken for one within it.
    _sinceCountdownEnded += deltaSeconds;
    if (_sinceCountdownEnded < AfterCountdownGrace)
        Runtime::Current().WakeIn(AfterCountdownGrace - _sinceCountdownEnded);
    if (_isStartTimer && _timer < 0 && result) {
        _sinceCountdownEnded = 0;
        Runtime::Current().WakeIn(AfterCountdownGrace);
        result->CloseButton.Invoke();
    }
    if (result && result->IsVisibility() && Service<Input>().WasPressed(Key::Escape)) result->CloseButton.Invoke();
}

void ComponentPopup::OnUpdate() {
    if (_controller) _controller->Update(Time::Delta());
}

} // namespace VRK::Quiz

#undef VRK_FAMILY
#define VRK_FAMILY "Puzzle"
namespace VRK::Puzzle {

VRK_REGISTER_COMPONENT_FAMILY(ComponentPopup);

void ComponentPopupController::Localize(const Module::Kit::SystemTranslations& translations) {
    InfoPopupController::Localize(translations);
    if (const ItemPopupInfoView* info = Info()) {
        if (info->InfoTitleText) info->InfoTitleText->SetText(Text("Puzzle.Popup.InfoTitle"));
        if (info->InfoOkText) info->InfoOkText->SetText(Text("Puzzle.Popup.InfoOk"));
    }
}

} // namespace VRK::Puzzle

#undef VRK_FAMILY
#define VRK_FAMILY "Universal"
namespace VRK::Universal {

VRK_REGISTER_COMPONENT_FAMILY(ComponentPopup);

void ComponentPopupController::ShowInfo(const std::string& description, Module::Kit::PopupAction okAction) {
    if (const auto* info = Info(); info && info->InfoOkText) info->InfoOkText->SetText(Text("Quiz.Popup.InfoOk"));
    ShowInfoTitled("Quiz.Popup.InfoTitle", description, std::move(okAction));
}

} // namespace VRK::Universal
#undef VRK_FAMILY
