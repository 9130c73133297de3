#pragma once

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

class OpenUrlCommand final : public ICommandWithParameters<OpenUrlCommandSignal> {
public:
    explicit OpenUrlCommand(IBrowser& browser) : _browser(browser) {}
    void Execute(const OpenUrlCommandSignal& signal) override { _browser.Open(Url(signal.Url)); }

private:
    IBrowser& _browser;
};

class CloseAppCommand final : public ICommand {
public:
    explicit CloseAppCommand(Runtime& runtime) : _runtime(runtime) {}
    void Execute() override { _runtime.Quit(); }

private:
    Runtime& _runtime;
};

} // namespace VRK::Commands
