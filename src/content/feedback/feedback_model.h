#pragma once

#include <string>
#include <utility>

#include "core/signals/feedback_signals.h"
#include "platform/base/event.h"
#include "platform/net/http_request.h"

namespace VRK::Models {

/// What the user is giving feedback on, and how far it has come. The home screen and the viewer each show it for their
/// own `Type` only.
class FeedbackModel {
public:
    /// Whether the panel for writing is open.
    bool IsMainFeedbackActive() const { return _isMainFeedbackActive; }
    void SetMainFeedbackActive(bool isActive) {
        if (std::exchange(_isMainFeedbackActive, isActive) != isActive) OnShowMainFeedback.Fire(isActive);
    }

    /// Whether the receipt is.
    bool IsSentFeedbackActive() const { return _isSentFeedbackActive; }
    void SetSentFeedbackActive(bool isActive) {
        if (std::exchange(_isSentFeedbackActive, isActive) != isActive) OnShowSentFeedback.Fire(isActive);
    }

    Event<bool> OnShowMainFeedback;
    Event<bool> OnShowSentFeedback;

    int AssetId = 0;
    /// The id of the asset's file; -1 for an asset that is not in the catalogue.
    int AssetContentId = 0;
    std::string Title;
    FeedbackType Type = FeedbackType::Home;
    /// What was last sent from the open panel, and under which key: sending the same text again is another try of it.
    std::string SentMessage;
    std::string SentKey;
    /// The request that is sending it, for a Cancel.
    std::shared_ptr<HttpRequest> Sending;

private:
    bool _isMainFeedbackActive = false;
    bool _isSentFeedbackActive = false;
};

} // namespace VRK::Models
