#include "app/features/features.h"
#include "content/popups/connection_commands.h"
#include "content/popups/popup_model.h"
#include "core/signals/connection_signals.h"

namespace VRK::Core {

void InstallConnection(GameInstaller& app) {
    app.Bind<PopupModel>();

    app.Declare<PopupInternetConnectionRetryViewSignal, PopupInternetConnectionExitViewSignal>();

    app.On<CheckInternetConnectionCommandSignal, CheckInternetConnectionCommand>();
    app.On<ShowPopupInternetConnectionCommandSignal, ShowPopupInternetConnectionCommand>();
    app.On<HidePopupInternetConnectionCommandSignal, HidePopupInternetConnectionCommand>();
}

} // namespace VRK::Core
