#include "app/features/features.h"
#include "core/screens/screen_commands.h"
#include "core/signals/sign_in_signals.h"

namespace VRK::Core {

void InstallSignIn(GameInstaller& app) {
    app.Declare<LoginStateSignal, LoginClickViewSignal, ChangePasswordClickViewSignal, SignOutClickViewSignal>();

    app.On<LoginClickCommandSignal>();
    app.On<GetTermTextCommandSignal>();
    app.On<OpenTermCommandSignal>();
    app.On<ValidateTermCommandSignal>();
    app.On<AcceptTermCommandSignal>();
    app.On<LoginFeideClickCommandSignal>();
    app.On<CreateUserLoginModelSignal>();
    app.On<OnLoginSuccessCommandSignal>();
    app.On<SignOutClickCommandSignal, ShowLoginScreenCommand>();
}

} // namespace VRK::Core
