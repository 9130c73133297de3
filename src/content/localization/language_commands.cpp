#include "content/localization/language_commands.h"

namespace VRK::Commands {

namespace {

void Choose(const std::string& culture, Models::LocalizationModel& localization, Preferences& preferences) {
    // At once, since a run may end without a normal quit.
    preferences.SetString(LocalizationConstants::ChosenLanguage, culture);
    preferences.Save();
    localization.SetCurrentLanguageCultureCode(culture);
}

} // namespace

void SetChosenLanguageCommand::Execute() {
    const std::string stored = _preferences.GetString(LocalizationConstants::ChosenLanguage);
    Choose(_localization.AllSystemTranslations.contains(stored) ? stored : _localization.FallbackCultureCode,
           _localization, _preferences);
}

void ChangeLanguageCommand::Execute(const ChangeLanguageCommandSignal& signal) {
    const auto& languages = _localization.AvailableLanguages;
    if (signal.LanguageIndex < 0 || signal.LanguageIndex >= std::ssize(languages)) return;

    const std::string culture = languages[signal.LanguageIndex].Culture;
    if (_localization.AllSystemTranslations.contains(culture)) return Choose(culture, _localization, _preferences);
    // The list that was clicked goes back to the language that stays.
    _localization.ForceChangeLanguage();
    _notifier.ShowMessage(LocalizationConstants::LanguageNotSupportedKey);
}

} // namespace VRK::Commands
