/*
 * Two commands that settle which culture the interface shows. One restores the stored choice and
 * the other takes a pick from the language list. An accepted culture is written to the preferences
 * before the model changes and its event fires.
 */
#pragma once

#include "content/localization/localization_model.h"
#include "content/popups/notifier.h"
#include "core/signals/language_signals.h"
#include "platform/device/preferences.h"
#include "platform/di/command.h"

namespace VRK::Commands {

/// Applies the stored choice of language, or the fallback where that has no translations.
class SetChosenLanguageCommand final : public ICommand {
public:
    SetChosenLanguageCommand(Models::LocalizationModel& localization, Preferences& preferences)
        : _localization(localization), _preferences(preferences) {}

    void Execute() override;

private:
    Models::LocalizationModel& _localization;
    Preferences& _preferences;
};

// The signal's index counts into `AvailableLanguages`, and one outside the list is ignored. A
// culture without a translation table changes nothing that is stored.
class ChangeLanguageCommand final : public ICommandWithParameters<ChangeLanguageCommandSignal> {
public:
    ChangeLanguageCommand(Models::LocalizationModel& localization, Preferences& preferences,
                          Services::Notifier& notifier)
        : _localization(localization), _preferences(preferences), _notifier(notifier) {}

    void Execute(const ChangeLanguageCommandSignal& signal) override;

private:
    Models::LocalizationModel& _localization;
    Preferences& _preferences;
    Services::Notifier& _notifier;
};

} // namespace VRK::Commands
