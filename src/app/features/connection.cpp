#include "app/features/features.h"
#include "core/signals/connection_signals.h"

namespace VRK::Core {

void InstallConnection(GameInstaller& app) {
    app.Declare<PopupInternetConnectionRetryViewSignal, PopupInternetConnectionExitViewSignal>();

    app.On<CheckInternetConnectionCommandSignal>();
    app.On<ShowPopupInternetConnectionCommandSignal>();
    app.On<HidePopupInternetConnectionCommandSignal>();
}

} // namespace VRK::Core
