/*
 * Wraps screen changes in command objects that pass their work to the window service. One command
 * registers a screen from its signal's values, and the others show a window fixed by their type.
 * The services are held by reference and must outlive the commands.
 */
#pragma once

#include "core/screens/window_service.h"
#include "core/signals/application_signals.h"
#include "platform/di/command.h"
#include "platform/di/signal_bus.h"

namespace VRK::Commands {

class RegisterScreenCommand : public ICommandWithParameters<RegisterScreenCommandSignal> {
public:
    explicit RegisterScreenCommand(Services::IWindowService& windows) : _windows(windows) {}

    void Execute(const RegisterScreenCommandSignal& signal) override {
        _windows.AddWindow(signal.ScreenName, signal.ScreenObject);
    }

private:
    Services::IWindowService& _windows;
};

// The window is a template argument, so each screen has a command type of its own and Execute
// needs no parameters.
template <WindowConstants Window>
class ShowWindowCommand : public ICommand {
public:
    explicit ShowWindowCommand(Services::IWindowService& windows) : _windows(windows) {}

    void Execute() override { _windows.ShowWindow(Window); }

private:
    Services::IWindowService& _windows;
};

using ShowLoginScreenCommand = ShowWindowCommand<WindowConstants::Login>;
using ShowContent3DModelScreenCommand = ShowWindowCommand<WindowConstants::Content3DModelScreen>;

/// Also hides the busy overlay.
class ShowHomeScreenCommand : public ShowWindowCommand<WindowConstants::Home> {
public:
    ShowHomeScreenCommand(Services::IWindowService& windows, SignalBus& signals)
        : ShowWindowCommand(windows), _signals(signals) {}

    // Must call the base's Execute to show the window, as the base keeps its window service
    // private.
    void Execute() override;

private:
    SignalBus& _signals;
};

/// Bound to no signal.
class PlayAnimationCommand : public ICommandWithParameters<PlayAnimationCommandSignal> {
public:
    void Execute(const PlayAnimationCommandSignal&) override {}
};

} // namespace VRK::Commands
