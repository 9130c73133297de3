#pragma once

#include <string>

#include "platform/base/callback.h"
#include "platform/di/signal.h"

/// Signing in and out, and the terms of use.
namespace VRK::inline Signals {

enum class LoginState { Authenticating, UploadContentAssetsRequest, UploadRecentlyViewedAssetsRequest };

struct LoginClickCommandSignal : ISignal {
    std::string UserName;
    std::string UserPassword;
    bool RememberUser = false;
};

struct CreateUserLoginModelSignal : ISignal {
    std::string LoginResponse;
};

struct LoginStateSignal : ISignal {
    LoginState loginState = LoginState::Authenticating;
    /// Where set, the user may call the wait off.
    Callback<> Cancel;
};

/// Shows the terms: to be accepted, or only to be read.
struct OpenTermCommandSignal : ISignal {
    bool IsAcceptable = false;
};

struct GetTermTextCommandSignal : ISignal {
    std::string CultureCode;
    VRK::Callback<const std::string&> Callback;
};

struct ValidateTermCommandSignal : ISignal {
    Callback<bool> ValidateTermAction;
};

struct LoginClickViewSignal : ISignal {};
struct LoginFeideClickCommandSignal : ISignal {};
struct OnLoginSuccessCommandSignal : ISignal {};
struct ChangePasswordClickViewSignal : ISignal {};
struct SignOutClickViewSignal : ISignal {};
struct SignOutClickCommandSignal : ISignal {};
/// A request of the signed-in user was refused because the server no longer knows the sign-in.
struct SignInEndedSignal : ISignal {};
/// The user has signed in again after a sign-in ended, and goes back to where they were.
struct ResumeSignInCommandSignal : ISignal {};
struct AcceptTermCommandSignal : ISignal {};

} // namespace VRK::inline Signals
