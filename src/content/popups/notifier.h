#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "content/localization/localization_model.h"
#include "core/constants/localization_constants.h"
#include "platform/di/signal_bus.h"

namespace VRK::Services {

/// How any screen or command covers the application while it is busy, tells the user something, or reports an error.
/// A `key` is translated into the current culture; a `text` is shown as it is.
class Notifier {
public:
    Notifier(SignalBus& signals, Models::LocalizationModel& localization)
        : _signals(signals), _localization(localization) {}

    void ShowOverlay(std::string_view key = LocalizationConstants::LoadingKey) const;
    /// With a Cancel, which hides the overlay and calls `cancel`.
    void ShowOverlay(std::string_view key, Callback<> cancel) const;
    void ShowOverlayText(std::string text) const;
    void ShowOverlayText(std::string text, Callback<> cancel) const;
    /// With the progress of the selected asset's download, and a way to cancel it.
    void ShowProgressOverlay() const;
    void HideOverlay() const;

    /// A box with a close button.
    void ShowMessage(std::string_view key) const;
    void ShowMessageText(std::string text) const;
    /// A box with a title over a longer text.
    void ShowTextBox(std::string title, std::string text) const;
    /// Hides the overlay and says why the wait is over.
    void ShowFailure(std::string_view key) const;
    /// Runs `action` without the messages that it shows, for a failure that another message explains. The overlay
    /// still hides.
    void Quietly(const std::function<void()>& action) const;

    /// To the crash reporter. No report may hold a token, a password or a user name.
    void Report(std::string message) const;
    /// For something that should never happen.
    void ReportUnexpected(std::string_view description) const;
    /// For a reply that says no or cannot be read: hides the overlay, and reports it under the command's name.
    void ReportRefusal(std::string_view command, std::string_view errorMessage) const;

private:
    SignalBus& _signals;
    const Models::LocalizationModel& _localization;
    mutable bool _isQuiet = false;
};

} // namespace VRK::Services
