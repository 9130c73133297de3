/*
 * Shows the popup's panels and turns clicks into signals; it decides nothing about sending. Cancel
 * and OK clicks are relayed without data, while a send click carries the title and the message.
 */
#include "ui/feedback/feedback_popup_view.h"

#include "core/signals/feedback_signals.h"
#include "platform/base/strings.h"
#include "platform/scene/component_type.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(FeedbackPopupView);

void FeedbackPopupView::InitUiComponents() {
    _feedbackMessage->ValueChanged.Add(this, &FeedbackPopupView::SetSendButtonStatus);
    _sendButton->Clicked.Add(this, &FeedbackPopupView::OnSendClick);
    Relay<CancelFeedbackViewSignal>(_cancelButton->Clicked);
    Relay<CancelSendingFeedbackViewSignal>(_sendingCancelButton->Clicked);
    Relay<FeedbackSentOkClickViewSignal>(_sentOkButton->Clicked);
    // ValueChanged reports later edits, so the button's first state is set here.
    SetSendButtonStatus();
}

void FeedbackPopupView::ShowPopup(bool isShown) const {
    if (isShown) Object().SetAsLastSibling();
    Object().SetActive(isShown);
}

void FeedbackPopupView::ShowMainFeedbackPanel() const {
    ShowOnly(_mainPanel);
    _feedbackMessage->Focus();
    // A message kept after a failed send can be continued where it ended.
    _feedbackMessage->MoveCaretToEnd();
}

void FeedbackPopupView::ShowSentFeedbackPanel() const {
    ShowOnly(_sentPanel);
    _sentOkButton->Select();
}

void FeedbackPopupView::ClearFeedbackInput() const {
    _feedbackTitle->SetText("");
    _feedbackMessage->SetText("");
}

void FeedbackPopupView::ShowOnly(const Ref<SceneObject>& shown) const {
    // Compares by reference, so `shown` has to be one of these three, or all of them go dark.
    for (const auto& panel : {_mainPanel, _sendingPanel, _sentPanel}) panel->SetActive(panel == shown);
}

void FeedbackPopupView::SetSendButtonStatus() const {
    // A message of three spaces trims to nothing and keeps the button off. OnSendClick sends the
    // text untrimmed.
    _sendButton->SetInteractable(!Trim(_feedbackMessage->Text()).empty());
}

void FeedbackPopupView::OnSendClick() const {
    Signals().Fire(
        SendFeedbackViewSignal{.FeedbackTitle = _feedbackTitle->Text(), .FeedbackMessage = _feedbackMessage->Text()});
}

} // namespace VRK::Views
