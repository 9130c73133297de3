#include "app/features/features.h"
#include "core/signals/user_content_signals.h"

namespace VRK::Core {

void InstallUserContent(GameInstaller& app) {
    app.Declare<UserContentItemClickViewSignal, UserContentItemDeleteClickViewSignal,
                SaveUserContentServerResponseSignal>();

    app.On<SaveUserContentServerCommandSignal>();
    app.On<SaveUserContentServerResponseCommandSignal>();
    app.On<GetUserContentCommandSignal>();
    app.On<CreateUserContentModelCommandSignal>();
}

} // namespace VRK::Core
