#pragma once

#include "content/popups/failure_keys.h"
#include "content/popups/notifier.h"
#include "core/signals/application_signals.h"
#include "platform/base/log.h"
#include "platform/device/browser.h"
#include "platform/di/command.h"
#include "platform/scene/runtime.h"

/// The small commands that serve the whole application.
namespace VRK::Commands {

/// Logs the message as a report of a handled failure, which the crash reporter collects.
class SendCrashAnalyticsCommand final : public ICommandWithParameters<SendCrashAnalyticsCommandSignal> {
public:
    void Execute(const SendCrashAnalyticsCommandSignal& signal) override { Log::Report(signal.Message); }
};

/// Diagnostic messages go nowhere. This is the place for a breakpoint.
class ShowDebugLogCommand final : public ICommandWithParameters<ShowDebugLogCommandSignal> {
public:
    void Execute(const ShowDebugLogCommandSignal&) override {}
};

/// Tells the user when no browser shows the page, at once or once the opener has looked for one.
class OpenUrlCommand final : public ICommandWithParameters<OpenUrlCommandSignal> {
public:
    OpenUrlCommand(IBrowser& browser, Services::Notifier& notifier) : _browser(browser), _notifier(notifier) {}
    void Execute(const OpenUrlCommandSignal& signal) override {
        if (!_browser.Open(Url(signal.Url), {this, &OpenUrlCommand::TellUnopened})) TellUnopened();
    }

private:
    void TellUnopened() const { _notifier.ShowMessage(FailureKeys::Page); }

    IBrowser& _browser;
    const Services::Notifier& _notifier;
};

class CloseAppCommand final : public ICommand {
public:
    explicit CloseAppCommand(Runtime& runtime) : _runtime(runtime) {}
    void Execute() override { _runtime.Quit(); }

private:
    Runtime& _runtime;
};

} // namespace VRK::Commands
