#include "app/features/features.h"
#include "core/signals/feedback_signals.h"

namespace VRK::Core {

void InstallFeedback(GameInstaller& app) {
    app.Declare<ShowFeedbackPopupFromAssetViewSignal, ShowFeedbackPopupFromQuizViewSignal,
                ShowFeedbackPopupFromPuzzleViewSignal, ShowMainFeedbackPanelViewSignal, SendFeedbackViewSignal,
                CancelFeedbackViewSignal, FeedbackSentOkClickViewSignal, SubscribeOnFeedbackPopupViewSignal,
                UnsubscribeFromFeedbackPopupViewSignal>();

    app.On<ShowMainFeedbackPanelCommandSignal>();
    app.On<ShowSentFeedbackPanelCommandSignal>();
    app.On<HideFeedbackPopupCommandSignal>();
    app.On<SendFeedbackCommandSignal>();
    app.On<FeedbackSentOkResponseCommandSignal>();
    app.On<FeedbackSentFailResponseCommandSignal>();
}

} // namespace VRK::Core
