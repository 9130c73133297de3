/*
 * Shows the home screen through the base command, then signals the overlay off.
 */
#include "core/screens/screen_commands.h"

#include "core/signals/popup_signals.h"

namespace VRK::Commands {

void ShowHomeScreenCommand::Execute() {
    ShowWindowCommand::Execute();
    _signals.Fire(PopupOverlaySignal{.Active = false});
}

} // namespace VRK::Commands
