/*
 * Wires the internet connection popup, with separate signals to check the connection, show the
 * popup and hide it.
 */
#include "app/features/features.h"
#include "content/popups/connection_commands.h"
#include "content/popups/popup_model.h"
#include "core/signals/connection_signals.h"
#include "ui/popups/popup_internet_connection.h"

namespace VRK::Core {

void InstallConnection(GameInstaller& app) {
    app.BindPopup<PopupInternetConnectionView>(
        app.Either(app.Screens.PopupInternetConnectionPC, app.Screens.PopupInternetConnectionMobile));
    app.Bind<PopupModel, PopupInternetConnectionMediator>();

    // Retry and exit are only declared here. No command is tied to them in this function, unlike
    // the three signals below.
    app.Declare<PopupInternetConnectionRetryViewSignal, PopupInternetConnectionExitViewSignal>();

    app.On<CheckInternetConnectionCommandSignal, CheckInternetConnectionCommand>();
    app.On<ShowPopupInternetConnectionCommandSignal, ShowPopupInternetConnectionCommand>();
    app.On<HidePopupInternetConnectionCommandSignal, HidePopupInternetConnectionCommand>();
}

} // namespace VRK::Core
