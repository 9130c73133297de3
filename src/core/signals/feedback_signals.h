#pragma once

#include <string>

#include "platform/di/signal.h"

namespace VRK {

namespace Models {
/// Where the feedback panel was opened.
enum class FeedbackType { Home, Module };
} // namespace Models

} // namespace VRK

/// Feedback on an asset, which `Id` names.
namespace VRK::inline Signals {

struct ShowFeedbackPopupFromAssetViewSignal : ISignal {
    int Id = 0;
};

struct ShowFeedbackPopupFromQuizViewSignal : ISignal {
    int Id = 0;
};

struct ShowFeedbackPopupFromPuzzleViewSignal : ISignal {
    int Id = 0;
};

struct ShowMainFeedbackPanelCommandSignal : ISignal {
    int Id = 0;
    Models::FeedbackType Type = Models::FeedbackType::Home;
};

struct SendFeedbackViewSignal : ISignal {
    std::string FeedbackTitle;
    std::string FeedbackMessage;
};

struct SendFeedbackCommandSignal : ISignal {
    int Id = 0;
    std::string Message;
};

struct ShowSentFeedbackPanelCommandSignal : ISignal {
    Models::FeedbackType Type = Models::FeedbackType::Home;
};

struct ShowMainFeedbackPanelViewSignal : ISignal {};
struct FeedbackSentOkResponseCommandSignal : ISignal {};
struct FeedbackSentFailResponseCommandSignal : ISignal {};
struct FeedbackSentOkClickViewSignal : ISignal {};
struct HideFeedbackPopupCommandSignal : ISignal {};
struct CancelFeedbackViewSignal : ISignal {};

/// Gives up waiting for the server, and goes back to the message.
struct CancelSendingFeedbackViewSignal : ISignal {};
struct SubscribeOnFeedbackPopupViewSignal : ISignal {};
struct UnsubscribeFromFeedbackPopupViewSignal : ISignal {};

} // namespace VRK::inline Signals
