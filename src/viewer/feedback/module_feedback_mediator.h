#pragma once

#include "content/feedback/feedback_model.h"
#include "platform/di/life_cycle.h"
#include "viewer/feedback/module_feedback_view.h"
#include "viewer/mediator/viewer_context.h"

namespace VRK::Views {

/// Lets a teacher send feedback on the main asset from the PC's screen. It leaves the home screen's feedback alone.
class ModuleFeedbackMediator final : public Owner, public IInitializable {
public:
    ModuleFeedbackMediator(ViewerContext& viewer, Models::FeedbackModel& feedback)
        : _viewer(viewer), _feedback(feedback) {}

    void Initialize() override;

private:
    void OnShowMainFeedbackPanel() const;
    void ShowMainFeedback(bool isShown) const;
    void ShowSentFeedback(bool isShown) const;
    void SendFeedback(const SendFeedbackViewSignal& signal) const;
    /// Returns to the message as it was written.
    void OnSendFailed() const;
    void CloseFeedbackPopup() const;

    const ViewerContext& _viewer;
    Models::FeedbackModel& _feedback;
    Ref<ModuleFeedbackView> _view;
};

} // namespace VRK::Views
