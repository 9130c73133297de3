/*
 * Holds the commands that write the state of the side menus to the home model, and a helper that
 * closes both menus through the same signals. The commands touch no view: whoever shows the menus
 * listens to the model's flags.
 */
#pragma once

#include "core/signals/home_signals.h"
#include "home/home_command.h"
#include "platform/di/signal_bus.h"

namespace VRK {

// Fires signals instead of writing the flags, so a caller needs only the bus and not the home
// model.
inline void HideSideMenus(const SignalBus& signals) {
    signals.Fire(ShowLeftMenuCommandSignal{.IsEnabled = false});
    signals.Fire(ShowRightMenuCommandSignal{.IsEnabled = false});
}

} // namespace VRK

namespace VRK::Commands {

class ShowLeftMenuCommand : public HomeCommandWith<ShowLeftMenuCommandSignal> {
public:
    using HomeCommandWith::HomeCommandWith;
    void Execute(const ShowLeftMenuCommandSignal& signal) override { _home.IsLeftMenuActive.Set(signal.IsEnabled); }
};

class ShowRightMenuCommand : public HomeCommandWith<ShowRightMenuCommandSignal> {
public:
    using HomeCommandWith::HomeCommandWith;
    void Execute(const ShowRightMenuCommandSignal& signal) override { _home.IsRightMenuActive.Set(signal.IsEnabled); }
};

/// Search results belong to no entry and no tab.
class RightMenuUnselectAllItemsCommand : public HomeCommand {
public:
    using HomeCommand::HomeCommand;

    void Execute() override {
        _home.MenuItems.Deselect();
        _home.DeactivateTabs();
    }
};

} // namespace VRK::Commands
