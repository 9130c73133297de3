/*
 * Brings a whole application up against the test server and as far as its login screen, then lets
 * tests act through signals. Every action is followed by settling, so its effects can be checked
 * at once. Popups are caught on the way and kept as messages or as the overlay's state.
 */
#include "content/content_test.h"

#include "core/signals/application_signals.h"
#include "core/signals/language_signals.h"
#include "core/signals/popup_signals.h"
#include "core/signals/sign_in_signals.h"

namespace VRK::Testing {

void ContentTest::Start() {
    _server.WriteSettings(_folder / "settings.yaml");
    _application.emplace(_runtime, ApplicationOptions{.settingsFiles = {_folder / "settings.yaml"},
                                                      .dataFolder = _folder / "data",
                                                      .display = ApplicationOptions::Display::None});
    WatchPopups();
    Login().OnLoginScreenReady.Add(this, [this] { _isLoginScreenReady = true; });
    // A reference to a growing record, so the check below sees any login screen shown in the
    // meantime.
    const auto& shown = Record<ShowLoginScreenCommandSignal>();
    if (!_runtime.IsBusy()) Fire(GetAvailableResourcesCommandSignal{});
    Settle();
    RunFor(2);
    // Asks for the screen only if the application is ready for it and has not shown it by itself.
    if (_isLoginScreenReady && shown.empty()) Fire(ShowLoginScreenCommandSignal{});
    Settle();

    const auto& successes = Record<OnLoginSuccessCommandSignal>();
    // Makes sure that each success is followed by its signal exactly as often as needed: at the
    // first success the count is 1, so the signal is fired if none was recorded and left alone if
    // one was. The handler reads the record after Start has returned, so the record must outlive
    // this call.
    Login().OnLoginSuccess.Add(this, [this, &successes, count = 0U]() mutable {
        if (successes.size() < ++count) Fire(OnLoginSuccessCommandSignal{});
    });
}

void ContentTest::WatchPopups() {
    _application->Signals().Subscribe<PopupOverlaySignal>(this, [this](const PopupOverlaySignal& popup) {
        // A message box is only collected and leaves the overlay's state alone.
        if (popup.Type == Views::PopupOverlayType::MessageBox) return _messages.push_back(popup.Message);
        _isOverlayShown = popup.Active;
        Downloads().IsPopupProgressVisible = popup.Active;
    });
}

void ContentTest::SignIn(const std::string& user, bool remember) {
    // The first sign-in starts the application; later ones reuse it.
    if (!_application) Start();
    Do(LoginClickCommandSignal{.UserName = user, .UserPassword = user, .RememberUser = remember});
}

void ContentTest::Do(const AnySignal& signal) {
    Fire(signal);
    RunFrames();
    Settle();
}

// Turns each text back into its translation key, so that tests do not depend on the language. A
// text without a key stays as it is, and the list is emptied for the next call.
std::vector<std::string> ContentTest::TakeMessages() {
    const auto& texts = Get<Models::LocalizationModel>().CurrentSystemTranslations();
    for (std::string& message : _messages) {
        const auto entry = std::ranges::find(texts, message, [](const auto& text) { return text.second; });
        if (entry != texts.end()) message = entry->first;
    }
    return std::exchange(_messages, {});
}

} // namespace VRK::Testing
