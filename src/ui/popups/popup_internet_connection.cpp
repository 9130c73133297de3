/*
 * Connects the popup for a lost connection with the model and the signal bus. The view turns its
 * two clicks into signals, and the mediator answers them by quitting or by retrying. The mediator
 * doesn't touch the view on a retry: it fires a hide command, and the view goes when the model
 * reports the change.
 */
#include "ui/popups/popup_internet_connection.h"

#include "core/constants/localization_constants.h"
#include "core/services/preferences_extension.h"
#include "core/signals/accessibility_signals.h"
#include "core/signals/connection_signals.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/ui/canvas/canvas_group.h"
#include "ui/texts/caption.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(PopupInternetConnectionView);

void PopupInternetConnectionView::SetTexts(const Models::NoConnectionTexts& texts) const {
    _title->SetText(std::string(texts.Title));
    _message->SetText(std::string(texts.Message));
    SetCaption(*_retryButton, std::string(texts.Retry));
    SetCaption(*_exitButton, std::string(texts.Exit));
}

void PopupInternetConnectionView::InitUiComponents() {
    Relay<PopupInternetConnectionRetryViewSignal>(_retryButton->Clicked);
    Relay<PopupInternetConnectionExitViewSignal>(_exitButton->Clicked);
}

void PopupInternetConnectionView::HoldFocus(bool isHeld) const {
    // The same group is named for taking and for releasing the focus, so the two calls must stay
    // paired.
    Signals().Fire(FocusKeyboardNavigationSignal{.FocusCanvasGroup = Object().Get<CanvasGroup>(), .IsOnFocus = isHeld});
    // Retry is preselected, so that a confirming key tries again rather than quits.
    if (isHeld) _retryButton->Select();
}

void PopupInternetConnectionMediator::Initialize() {
    // The model alone decides when the popup is there; the other two subscriptions only deal with
    // its buttons.
    _popups.OnShowInternetConnectionChanged.Add(this, &PopupInternetConnectionMediator::ShowInternetConnectionChanged);
    _signals.Subscribe<PopupInternetConnectionRetryViewSignal>(this, &PopupInternetConnectionMediator::OnRetryClick);
    _signals.Subscribe<PopupInternetConnectionExitViewSignal>(this, [] { Runtime::Current().Quit(); });
}

void PopupInternetConnectionMediator::ShowInternetConnectionChanged(bool isShown) {
    if (isShown) {
        // Each showing makes a new view, so its texts fit the language and the problem of that
        // moment.
        _view = _factory.Create();
        // At the start no language is current yet.
        _view->SetTexts(Models::NoConnectionTexts::In(
            PreferencesExtension::GetString(LocalizationConstants::ChosenLanguage), _popups.Problem));
    } else if (_view) {
        // At once, so that the screen has its input back before the step is repeated.
        _view->Object().DestroyImmediately();
    }
}

void PopupInternetConnectionMediator::OnRetryClick() const {
    // The popup has to go before the failed step is repeated, since that step may fail again and
    // ask for a new one.
    _signals.Fire(HidePopupInternetConnectionCommandSignal{});
    // Without a remembered source, Retry just closes the popup.
    if (_popups.InternetConnectionRetrySource) _signals.Fire(_popups.InternetConnectionRetrySource);
}

} // namespace VRK::Views
