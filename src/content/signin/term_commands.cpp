/*
 * Fetches the terms of use behind an overlay and shows them in a popup. A request to accept them
 * adds a toggle, and the answer leads to a signal that either accepts the terms or signs the user
 * out.
 */
#include "content/signin/term_commands.h"

#include "content/popups/failure_keys.h"
#include "core/signals/popup_signals.h"
#include "platform/di/signal_bus.h"
#include "platform/scene/routine.h"

namespace VRK::Commands {

void OpenTermCommand::Execute(const OpenTermCommandSignal& signal) {
    // Copies the flag, because the signal is only borrowed and the fetch runs at the end of the
    // frame.
    Defer(this, EndOfFrame{}, [this, isAcceptable = signal.IsAcceptable] { Fetch(isAcceptable); });
}

void OpenTermCommand::Fetch(bool isAcceptable) {
    if (isAcceptable && (_login.TermAccepted() || !_login.IsLogged())) return;
    // Cancel replaces the owner to which the callback below is bound, so a text that arrives later
    // opens no popup.
    _notifier.ShowOverlay(LocalizationConstants::LoadingKey, {this, [this] { _wait = std::make_unique<Owner>(); }});
    _signals.Fire(GetTermTextCommandSignal{
        .CultureCode = _localization.CurrentLanguageCultureCode(),
        .Callback = {_wait.get(), [this, isAcceptable](const std::string& terms) { Show(terms, isAcceptable); }},
    });
}

void OpenTermCommand::Show(const std::string& terms, bool isAcceptable) {
    if (terms.empty()) return _notifier.ShowFailure(FailureKeys::Terms);
    _notifier.HideOverlay();

    PopupInfoViewSignal popup{
        .InfoText = terms,
        .OkButtonText = _localization.GetCurrentSystemTranslations(LocalizationConstants::OkKey),
    };
    // Terms opened just to read get no callback, so closing them neither accepts nor signs out.
    if (isAcceptable) {
        popup.ToggleText = _localization.GetCurrentSystemTranslations(LocalizationConstants::CheckboxPrivacyTermKey);
        popup.OkCallback = {this, &OpenTermCommand::Answer};
    }
    _signals.Fire(std::move(popup));
}

void OpenTermCommand::Answer(bool isAccepted) const {
    if (isAccepted) {
        _signals.Fire(AcceptTermCommandSignal{});
    } else {
        _signals.Fire(SignOutClickCommandSignal{});
    }
}

} // namespace VRK::Commands
