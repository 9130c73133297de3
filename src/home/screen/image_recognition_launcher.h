#pragma once

#include "content/catalogue/content_model.h"
#include "content/popups/notifier.h"
#include "core/signals/tool_signals.h"

namespace VRK::Views {

/// Starts image recognition, and opens the asset that it finds or says why it cannot.
class ImageRecognitionLauncher : public Owner {
public:
    ImageRecognitionLauncher(SignalBus& signals, Models::ContentModel& content, Services::Notifier& notifier)
        : _signals(signals), _content(content), _notifier(notifier) {}

    /// One start takes one response.
    void Start();

private:
    void OnResponse(const ImageRecognitionResponseSignal& response);

    SignalBus& _signals;
    Models::ContentModel& _content;
    Services::Notifier& _notifier;
};

} // namespace VRK::Views
