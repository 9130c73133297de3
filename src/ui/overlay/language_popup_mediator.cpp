/*
 * Keeps one language panel for the whole run and shows it when a `PopupOverlaySignal` asks for the
 * language box. Its texts and toggles are set when the localization model reports a language, and
 * picking a toggle sends a command instead of changing the model here.
 */
#include "ui/overlay/language_popup_mediator.h"

#include "core/constants/localization_constants.h"
#include "core/signals/language_signals.h"
#include "platform/ui/controls/toggle.h"
#include "ui/panels/content_panel.h"

namespace VRK::Views {

void LanguagePopupMediator::Initialize() {
    _view = _factory.Create();
    _signals.Subscribe<PopupOverlaySignal>(this, &LanguagePopupMediator::Show);
    _localization.OnLanguageChanged.Add(this, &LanguagePopupMediator::CreateLanguagesPopup);
}

void LanguagePopupMediator::Show(const PopupOverlaySignal& request) const {
    if (request.Type != PopupOverlayType::LanguageBox) return;
    _view->Object().SetAsLastSibling();
    _view->Object().SetActive(true);
    _view->rightButton->Select();
}

void LanguagePopupMediator::CreateLanguagesPopup() {
    _view->SetPanelName(_localization.GetCurrentSystemTranslations(LocalizationConstants::LanguageTitleKey));

    const auto& toggles = _view->contentPanel->Buttons();
    // The buttons are made once, in the order of `AvailableLanguages`, so a button's position is
    // also its language's index. The loop below relies on that: with 1 as the current index, the
    // second toggle is on and the others are off.
    if (toggles.empty()) {
        for (int index = 0; index < std::ssize(_localization.AvailableLanguages); ++index) AddLanguage(index);
    }
    // Each time, since the language that was picked may have been refused.
    const int current = _localization.IndexOfLanguage(_localization.CurrentLanguageCultureCode());
    for (int index = 0; index < std::ssize(toggles); ++index) {
        // Set silently, or marking the current language would send the command of `AddLanguage`
        // again.
        toggles[index]->Object().Get<Toggle>()->SetOnSilently(index == current);
    }
}

void LanguagePopupMediator::AddLanguage(int index) {
    const auto button = _view->contentPanel->CreateButton(_localization.AvailableLanguages[index].Name);
    button->Object().Get<Toggle>()->ValueChanged.Add(this, [this, index](bool isOn) {
        // The event also comes when a toggle goes off, which must not ask for the language being
        // left.
        if (isOn) _signals.Fire(ChangeLanguageCommandSignal{.LanguageIndex = index});
    });
}

} // namespace VRK::Views
