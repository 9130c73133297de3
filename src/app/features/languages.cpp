#include "app/features/features.h"
#include "core/signals/language_signals.h"

namespace VRK::Core {

void InstallLanguages(GameInstaller& app) {
    app.Declare<OnChangeLanguageClickViewSignal>();

    app.On<ChangeLanguageCommandSignal>();
    app.On<GetAvailableResourcesCommandSignal>();
    app.On<DownloadAvailableResourcesCommandSignal>();
    app.On<SaveAvailableResourcesCommandSignal>();
    app.On<GetAvailableLanguagesCommandSignal>();
    app.On<SaveAvailableLanguagesCommandSignal>();
}

} // namespace VRK::Core
