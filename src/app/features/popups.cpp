/*
 * Binds the factories of the general popups and the mediators over them, with most templates
 * picked by interface. No signal declared here runs a command, so each takes effect through its
 * subscribers.
 */
#include "app/features/features.h"
#include "core/signals/popup_signals.h"
#include "ui/overlay/language_popup_mediator.h"
#include "ui/overlay/more_menu_mediator.h"
#include "ui/overlay/popup_overlay_mediator.h"
#include "ui/popups/popup_request_mediator.h"

namespace VRK::Core {

void InstallPopups(GameInstaller& app) {
    const ScreenTemplates& screens = app.Screens;
    app.BindPopup<PopupOverlayBase>(app.Either(screens.PopupOverlayPC, screens.PopupOverlayMobile));
    app.BindPopup<PopupInputView>(app.Either(screens.PopupInputPC, screens.PopupInputMobile));
    app.BindPopup<PopupInfoView>(app.Either(screens.PopupInfoPC, screens.PopupInfoMobile));
    app.BindPopup<PopupHotSpotListView>(app.Either(screens.PopupHotSpotListPC, screens.PopupHotSpotListMobile));
    // One template serves both interfaces.
    app.BindPopup<PopupWarningARView>(screens.PopupWarningAR);
    app.Bind<PopupOverlayMediator, PopupRequestMediator>();
    // The language popup and the more menu are bound for a phone only, so nothing that also runs
    // on a PC may count on this block.
    if (!app.IsPC) {
        app.BindPopup<CanvasPanel>(screens.PopupLanguageMobile);
        app.Bind<LanguagePopupMediator, MoreMenuMediator>();
    }

    app.Declare<OnCancelProgressClickViewSignal, OnCloseProgressClickViewSignal, PopupOverlaySignal,
                PopupInputViewSignal, PopupInfoViewSignal, PopupWarningARViewSignal, PopupHotSpotListViewSignal>();
}

} // namespace VRK::Core
