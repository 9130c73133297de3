/*
 * Links the feedback model and the signal bus to one popup view. Model events choose the panel to
 * show, and the view's button signals come back here to be turned into commands. The model is
 * shared with other feedback types, so the view is touched only while the type is Home.
 */
#include "ui/feedback/feedback_popup_mediator.h"

namespace VRK::Views {

void FeedbackPopupMediator::Initialize() {
    // The handlers use the view without checking it, so it is created before the first of them is
    // hooked up.
    _view = _factory.Create();
    _feedback.OnShowMainFeedback.Add(this, &FeedbackPopupMediator::ShowMainFeedback);
    _feedback.OnShowSentFeedback.Add(this, &FeedbackPopupMediator::ShowSentFeedback);
    _signals.Subscribe<SendFeedbackViewSignal>(this, &FeedbackPopupMediator::SendFeedback);
    _signals.Subscribe<FeedbackSentFailResponseCommandSignal>(this, &FeedbackPopupMediator::OnSendFailed);
    _signals.Subscribe<CancelSendingFeedbackViewSignal>(this, &FeedbackPopupMediator::CancelSending);
    _signals.Subscribe<CancelFeedbackViewSignal>(this, &FeedbackPopupMediator::CloseFeedbackPopup);
    _signals.Subscribe<FeedbackSentOkClickViewSignal>(this, &FeedbackPopupMediator::CloseFeedbackPopup);
}

void FeedbackPopupMediator::ShowMainFeedback(bool isShown) const {
    if (!isShown || !IsFromHome()) return;
    _view->SetTitle(_feedback.Title);
    _view->ShowPopup(true);
    _view->ShowMainFeedbackPanel();
}

void FeedbackPopupMediator::ShowSentFeedback(bool isShown) const {
    if (isShown && IsFromHome()) _view->ShowSentFeedbackPanel();
}

void FeedbackPopupMediator::SendFeedback(const SendFeedbackViewSignal& signal) const {
    if (!IsFromHome()) return;
    // Goes first: if a failure is reported while Fire still runs, the message panel stays on top.
    _view->ShowSendingFeedbackPanel();
    _signals.Fire(SendFeedbackCommandSignal{.Id = _feedback.AssetId, .Message = signal.FeedbackMessage});
}

void FeedbackPopupMediator::OnSendFailed() const {
    if (IsFromHome()) _view->ShowMainFeedbackPanel();
}

void FeedbackPopupMediator::CancelSending() const {
    // A reply that comes after this changes nothing.
    if (_feedback.Sending) _feedback.Sending->Abort();
    // Same way back as a failed send; the typed text survives, as CloseFeedbackPopup alone clears
    // it.
    OnSendFailed();
}

void FeedbackPopupMediator::CloseFeedbackPopup() const {
    if (!IsFromHome()) return;
    _signals.Fire(HideFeedbackPopupCommandSignal{});
    _view->ClearFeedbackInput();
    _view->ShowPopup(false);
}

} // namespace VRK::Views
