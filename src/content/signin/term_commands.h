#pragma once

#include "content/localization/localization_model.h"
#include "content/popups/notifier.h"
#include "content/server/server_command.h"
#include "content/signin/user_login_model.h"
#include "core/signals/sign_in_signals.h"

namespace VRK::Commands {

/// Shows the terms of use: to read or, to a user who has not accepted them yet, to accept or be signed out.
class OpenTermCommand final : public ICommandWithParameters<OpenTermCommandSignal> {
public:
    OpenTermCommand(Models::UserLoginModel& login, Models::LocalizationModel& localization, SignalBus& signals,
                    Services::Notifier& notifier)
        : _login(login), _localization(localization), _signals(signals), _notifier(notifier) {}

    void Execute(const OpenTermCommandSignal& signal) override;

private:
    void Fetch(bool isAcceptable);
    void Show(const std::string& terms, bool isAcceptable);
    void Answer(bool isAccepted) const;

    const Models::UserLoginModel& _login;
    const Models::LocalizationModel& _localization;
    SignalBus& _signals;
    Services::Notifier& _notifier;
    /// Owns the wait for the text, which a Cancel ends.
    std::unique_ptr<Owner> _wait = std::make_unique<Owner>();
};

class GetTermTextCommand final : public ServerCommand<GetTermTextCommandSignal> {
public:
    using ServerCommand::ServerCommand;
    void Execute(const GetTermTextCommandSignal& signal) override {
        _server.GetTermText(signal.CultureCode, signal.Callback);
    }
};

class AcceptTermCommand final : public ServerCommand<> {
public:
    using ServerCommand::ServerCommand;
    void Execute() override { _server.AcceptTerm(true, false); }
};

class ValidateTermCommand final : public ServerCommand<ValidateTermCommandSignal> {
public:
    using ServerCommand::ServerCommand;
    void Execute(const ValidateTermCommandSignal& signal) override { _server.ValidateTerm(signal.ValidateTermAction); }
};

} // namespace VRK::Commands
