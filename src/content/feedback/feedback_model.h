#pragma once

#include <string>
#include <utility>

#include "core/signals/feedback_signals.h"
#include "platform/base/event.h"

namespace VRK::Models {

/// The feedback that is being written, and which of its panels is open.
class FeedbackModel {
public:
    bool IsMainFeedbackActive() const { return _isMainActive; }
    bool IsSentFeedbackActive() const { return _isSentActive; }

    /// These two raise their events only on a change.
    void SetMainFeedbackActive(bool isActive) {
        if (std::exchange(_isMainActive, isActive) != isActive) OnShowMainFeedback.Fire(isActive);
    }

    void SetSentFeedbackActive(bool isActive) {
        if (std::exchange(_isSentActive, isActive) != isActive) OnShowSentFeedback.Fire(isActive);
    }

    Event<bool> OnShowMainFeedback;
    Event<bool> OnShowSentFeedback;

    int AssetId = 0;
    /// The id of the asset's file; -1 when the catalogue lacks the asset.
    int AssetContentId = 0;
    std::string Title;
    FeedbackType Type = FeedbackType::Home;

private:
    bool _isMainActive = false;
    bool _isSentActive = false;
};

} // namespace VRK::Models
