#include "app/features/features.h"
#include "core/signals/popup_signals.h"

namespace VRK::Core {

void InstallPopups(GameInstaller& app) {
    app.Declare<OnCancelProgressClickViewSignal, OnCloseProgressClickViewSignal, PopupOverlaySignal,
                PopupInputViewSignal, PopupInfoViewSignal, PopupWarningARViewSignal, PopupHotSpotListViewSignal>();
}

} // namespace VRK::Core
