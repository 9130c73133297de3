#pragma once

#include "content/catalogue/content_model.h"
#include "content/popups/notifier.h"
#include "content/popups/popup_model.h"
#include "content/server/server_command.h"
#include "content/signin/user_login_model.h"
#include "core/screens/window_service.h"
#include "core/signals/sign_in_signals.h"
#include "platform/device/keyring.h"
#include "platform/device/preferences.h"

/// Signing in and out. Nothing here logs a user name, a password or a token.
namespace VRK::Commands {

class LoginClickCommand final : public ServerCommand<LoginClickCommandSignal> {
public:
    LoginClickCommand(Services::ServerService& server, Models::UserLoginModel& login, SignalBus& signals)
        : ServerCommand(server), _login(login), _signals(signals) {}

    void Execute(const LoginClickCommandSignal& signal) override;

private:
    Models::UserLoginModel& _login;
    SignalBus& _signals;
};

class LoginFeideClickCommand final : public ServerCommand<> {
public:
    LoginFeideClickCommand(Services::ServerService& server, SignalBus& signals)
        : ServerCommand(server), _signals(signals) {}

    void Execute() override;

private:
    SignalBus& _signals;
};

/// Reads the reply to either kind of login.
class CreateUserLoginModelCommand final : public ICommandWithParameters<CreateUserLoginModelSignal> {
public:
    CreateUserLoginModelCommand(Models::UserLoginModel& login, Services::Notifier& notifier)
        : _login(login), _notifier(notifier) {}

    void Execute(const CreateUserLoginModelSignal& signal) override;

private:
    Models::UserLoginModel& _login;
    Services::Notifier& _notifier;
};

/// The remembered user: the name is a preference, and the password is in the keyring.
class RememberedUserCommand : public ICommand {
public:
    RememberedUserCommand(Models::UserLoginModel& login, Preferences& preferences, IKeyring& keyring)
        : _login(login), _preferences(preferences), _keyring(keyring) {}

protected:
    Models::UserLoginModel& _login;
    Preferences& _preferences;
    IKeyring& _keyring;
};

/// Stores the model's user, or forgets the stored one.
class RememberUserCommand final : public RememberedUserCommand {
public:
    using RememberedUserCommand::RememberedUserCommand;
    void Execute() override;
};

class SetUserInfoIfRememberedCommand final : public RememberedUserCommand {
public:
    using RememberedUserCommand::RememberedUserCommand;
    void Execute() override;
};

/// The home screen's model resets itself in between, on `UserLoginModel::OnUserLogout`.
class ClearModelsCommand final : public ICommand {
public:
    ClearModelsCommand(Models::UserLoginModel& login, Models::ContentModel& content)
        : _login(login), _content(content) {}

    void Execute() override {
        _login.Reset();
        _content.Reset();
    }

private:
    Models::UserLoginModel& _login;
    Models::ContentModel& _content;
};

/// What the trip to the login screen and back, when a sign-in ends under the user, works with.
class SignInTripCommand : public ICommand {
public:
    SignInTripCommand(Models::UserLoginModel& login, Services::IWindowService& windows, Services::Notifier& notifier)
        : _login(login), _windows(windows), _notifier(notifier) {}

protected:
    Models::UserLoginModel& _login;
    Services::IWindowService& _windows;
    Services::Notifier& _notifier;
};

/// A sign-in that the server no longer knows: the login screen comes up in front of whatever the user was doing, which
/// stays as it was under it, with a word of why. It is said once, however many requests were refused.
class EndSignInCommand final : public SignInTripCommand {
public:
    using SignInTripCommand::SignInTripCommand;
    void Execute() override;
};

/// After the user has signed in again: back to the home screen or the module where the sign-in ended, as it was.
class ResumeSignInCommand final : public SignInTripCommand {
public:
    using SignInTripCommand::SignInTripCommand;
    void Execute() override;
};

class ResetPopupOverlayCommand final : public ICommand {
public:
    explicit ResetPopupOverlayCommand(Models::PopupModel& popups) : _popups(popups) {}
    void Execute() override { _popups.Reset(); }

private:
    Models::PopupModel& _popups;
};

} // namespace VRK::Commands
