/*
 * Turns requests to inform the user, or to report a problem, into signals on the bus. Methods that
 * take a key look up its text in the current culture and pass it to their counterpart for finished
 * text. Overlays and boxes share one signal type, while reports use another. Inside `Quietly` the
 * message and text boxes are dropped, but overlays and reports still go out.
 */
#include "content/popups/notifier.h"

#include "core/signals/application_signals.h"
#include "core/signals/popup_signals.h"

namespace VRK::Services {

void Notifier::ShowOverlay(std::string_view key) const {
    ShowOverlayText(_localization.GetCurrentSystemTranslations(key));
}

void Notifier::ShowOverlay(std::string_view key, Callback<> cancel) const {
    ShowOverlayText(_localization.GetCurrentSystemTranslations(key), std::move(cancel));
}

void Notifier::ShowOverlayText(std::string text) const {
    _signals.Fire(PopupOverlaySignal{.Active = true, .Message = std::move(text)});
}

void Notifier::ShowOverlayText(std::string text, Callback<> cancel) const {
    _signals.Fire(PopupOverlaySignal{.Active = true, .Message = std::move(text), .Cancel = std::move(cancel)});
}

void Notifier::ShowProgressOverlay() const {
    _signals.Fire(PopupOverlaySignal{
        .Active = true,
        .Message = _localization.GetCurrentSystemTranslations(LocalizationConstants::LoadingKey),
        .ShowProgress = true,
    });
}

void Notifier::HideOverlay() const {
    _signals.Fire(PopupOverlaySignal{.Active = false});
}

void Notifier::ShowMessage(std::string_view key) const {
    ShowMessageText(_localization.GetCurrentSystemTranslations(key));
}

void Notifier::ShowMessageText(std::string text) const {
    if (_isQuiet) return;
    _signals.Fire(
        PopupOverlaySignal{.Active = true, .Message = std::move(text), .Type = Views::PopupOverlayType::MessageBox});
}

void Notifier::ShowTextBox(std::string title, std::string text) const {
    if (_isQuiet) return;
    _signals.Fire(PopupOverlaySignal{.Active = true,
                                     .Message = std::move(text),
                                     .Type = Views::PopupOverlayType::TextBox,
                                     .PanelName = std::move(title)});
}

void Notifier::ShowFailure(std::string_view key) const {
    // Hiding comes first because both steps use the same signal type, and a hide sent last could
    // take the message away again. In quiet mode the overlay still goes, though no message
    // follows.
    HideOverlay();
    ShowMessage(key);
}

// Covers only what `action` does before it returns; a message from a callback that runs later is
// shown as usual.
void Notifier::Quietly(const std::function<void()>& action) const {
    // The earlier value is kept so that calls can nest: an inner call puts back true, and only the
    // outermost puts back false.
    const bool wasQuiet = std::exchange(_isQuiet, true);
    try {
        action();
    } catch (...) {
        // Without this, an exception would leave message and text boxes suppressed from then on.
        _isQuiet = wasQuiet;
        throw;
    }
    _isQuiet = wasQuiet;
}

void Notifier::Report(std::string message) const {
    _signals.Fire(SendCrashAnalyticsCommandSignal{.Message = std::move(message)});
}

void Notifier::ReportUnexpected(std::string_view description) const {
    Report(fmt::format("!!! ERROR !!! => {}", description));
}

// Shows the user no message; a caller that wants one, or an offer to retry, adds it. The report
// reads like "SaveAvailableLanguagesCommand server response | The list holds no language".
void Notifier::ReportRefusal(std::string_view command, std::string_view errorMessage) const {
    HideOverlay();
    Report(fmt::format("{} server response | {}", command, errorMessage));
}

} // namespace VRK::Services
