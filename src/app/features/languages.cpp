/*
 * Binds the localization model and gives each of six signals one command, for changing the
 * language and for fetching, downloading and saving resources and languages.
 */
#include "app/features/features.h"
#include "content/localization/language_commands.h"
#include "content/localization/localization_model.h"
#include "content/localization/resource_commands.h"
#include "core/signals/language_signals.h"

namespace VRK::Core {

void InstallLanguages(GameInstaller& app) {
    app.Bind<LocalizationModel>();

    // Runs no command, so a click on a language has an effect only through what subscribes to it.
    app.Declare<OnChangeLanguageClickViewSignal>();

    app.On<ChangeLanguageCommandSignal, ChangeLanguageCommand>();
    app.On<GetAvailableResourcesCommandSignal, GetAvailableResourcesCommand>();
    app.On<DownloadAvailableResourcesCommandSignal, DownloadAvailableResourcesCommand>();
    app.On<SaveAvailableResourcesCommandSignal, SaveAvailableResourcesCommand>();
    app.On<GetAvailableLanguagesCommandSignal, GetAvailableLanguagesCommand>();
    app.On<SaveAvailableLanguagesCommandSignal, SaveAvailableLanguagesCommand>();
}

} // namespace VRK::Core
