/*
 * Wires the feedback popup from opening, through sending, to the result. The view and its mediator
 * are bound on PC only, while the model, signals and commands are installed on both platforms.
 */
#include "app/features/features.h"
#include "content/feedback/feedback_commands.h"
#include "core/signals/feedback_signals.h"
#include "ui/feedback/feedback_popup_mediator.h"

namespace VRK::Core {

void InstallFeedback(GameInstaller& app) {
    app.Bind<FeedbackModel>();
    if (app.IsPC) {
        app.BindPopup<FeedbackPopupView>(app.Elements.FeedbackHomePCPopup, "FeedbackPopup");
        app.Bind<FeedbackPopupMediator>();
    }

    app.Declare<ShowFeedbackPopupFromAssetViewSignal, ShowFeedbackPopupFromQuizViewSignal,
                ShowFeedbackPopupFromPuzzleViewSignal, ShowMainFeedbackPanelViewSignal, SendFeedbackViewSignal,
                CancelFeedbackViewSignal, CancelSendingFeedbackViewSignal, FeedbackSentOkClickViewSignal,
                SubscribeOnFeedbackPopupViewSignal, UnsubscribeFromFeedbackPopupViewSignal>();

    app.On<ShowMainFeedbackPanelCommandSignal, ShowMainFeedbackPanelCommand>();
    app.On<ShowSentFeedbackPanelCommandSignal, ShowSentFeedbackPanelCommand>();
    app.On<HideFeedbackPopupCommandSignal, HideFeedbackPopupCommand>();
    app.On<SendFeedbackCommandSignal, SendFeedbackCommand>();
    // Success swaps the main panel for the sent panel, hiding the first before showing the second.
    app.On<FeedbackSentOkResponseCommandSignal, HideMainFeedbackPanelCommand, ShowSentFeedbackPanelCommand>();
    // Failure hides the popup and shows no sent panel, so the two results end differently for the
    // user.
    app.On<FeedbackSentFailResponseCommandSignal, HideFeedbackPopupCommand>();
}

} // namespace VRK::Core
