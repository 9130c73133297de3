#pragma once

#include "content/feedback/feedback_model.h"
#include "platform/di/life_cycle.h"
#include "ui/feedback/feedback_popup_view.h"

namespace VRK::Views {

/// Shows the feedback that a tile opens, and leaves the viewer's alone. A failed or cancelled send returns to the
/// message.
class FeedbackPopupMediator final : public Owner, public IInitializable {
public:
    FeedbackPopupMediator(SignalBus& signals, FeedbackPopupView::Factory& factory, Models::FeedbackModel& feedback)
        : _signals(signals), _factory(factory), _feedback(feedback) {}

    void Initialize() override;

private:
    bool IsFromHome() const { return _feedback.Type == Models::FeedbackType::Home; }

    void ShowMainFeedback(bool isShown) const;
    void ShowSentFeedback(bool isShown) const;
    void SendFeedback(const SendFeedbackViewSignal& signal) const;
    void OnSendFailed() const;
    void CancelSending() const;
    void CloseFeedbackPopup() const;

    SignalBus& _signals;
    const FeedbackPopupView::Factory& _factory;
    Models::FeedbackModel& _feedback;
    Ref<FeedbackPopupView> _view;
};

} // namespace VRK::Views
