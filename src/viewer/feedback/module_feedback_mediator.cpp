/*
 * Links three sides of feedback on the main asset: the view's signals, the commands fired on the
 * viewer's bus, and the feedback model, whose two events show or hide the view's panels. Opening,
 * sending and closing start in the view and leave here as commands. The panels follow when the
 * model raises its events.
 */
#include "viewer/feedback/module_feedback_mediator.h"

#include "viewer/screen/content_view_pc.h"

namespace VRK::Views {

using Models::FeedbackType;

void ModuleFeedbackMediator::Initialize() {
    _view = _viewer.view.contentViewPC->feedback;
    // For anyone but a teacher the toggle is hidden and nothing is subscribed, so none of the
    // handlers below run.
    if (!_viewer.login.IsTeacher()) return _view->WithholdFeedback();

    _feedback.OnShowMainFeedback.Add(this, &ModuleFeedbackMediator::ShowMainFeedback);
    _feedback.OnShowSentFeedback.Add(this, &ModuleFeedbackMediator::ShowSentFeedback);
    SignalBus& signals = _viewer.signals;
    signals.Subscribe<ShowMainFeedbackPanelViewSignal>(this, &ModuleFeedbackMediator::OnShowMainFeedbackPanel);
    signals.Subscribe<SendFeedbackViewSignal>(this, &ModuleFeedbackMediator::SendFeedback);
    signals.Subscribe<FeedbackSentFailResponseCommandSignal>(this, &ModuleFeedbackMediator::OnSendFailed);
    signals.Subscribe<CancelFeedbackViewSignal>(this, &ModuleFeedbackMediator::CloseFeedbackPopup);
    signals.Subscribe<FeedbackSentOkClickViewSignal>(this, &ModuleFeedbackMediator::CloseFeedbackPopup);
}

// The details of the asset on show are known, so the panel need not wait for the server.
void ModuleFeedbackMediator::OnShowMainFeedbackPanel() const {
    _feedback.SetSentFeedbackActive(false);
    _viewer.signals.Fire(
        ShowMainFeedbackPanelCommandSignal{.Id = _viewer.view.mainAssetID, .Type = FeedbackType::Module});
}

void ModuleFeedbackMediator::ShowMainFeedback(bool isShown) const {
    // The model also serves other types of feedback, whose panels are not this view's to open.
    if (_feedback.Type == FeedbackType::Module) _view->ShowMainFeedbackPanel(isShown);
}

void ModuleFeedbackMediator::ShowSentFeedback(bool isShown) const {
    if (_feedback.Type == FeedbackType::Module) _view->ShowSentFeedbackPanel(isShown);
}

void ModuleFeedbackMediator::SendFeedback(const SendFeedbackViewSignal& signal) const {
    _viewer.signals.Fire(SendFeedbackCommandSignal{.Id = _viewer.view.mainAssetID, .Message = signal.FeedbackMessage});
}

void ModuleFeedbackMediator::OnSendFailed() const {
    // If the toggle was switched off while the message was on its way, a late failure must not
    // bring the panel back.
    if (_view->IsOpen()) OnShowMainFeedbackPanel();
}

void ModuleFeedbackMediator::CloseFeedbackPopup() const {
    // Switching the toggle off by hand ends here too, because the view fires the cancel signal for
    // it.
    _viewer.signals.Fire(HideFeedbackPopupCommandSignal{});
    _view->CloseFeedbackWindow();
}

} // namespace VRK::Views
