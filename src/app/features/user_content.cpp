/*
 * Binds the model, the tiles and the mediator of user content, and ties saving, listing and model
 * creation to commands.
 */
#include "app/features/features.h"
#include "content/user_content/user_content_app_model.h"
#include "content/user_content/user_content_commands.h"
#include "core/signals/user_content_signals.h"
#include "home/user_content/user_content_item_view.h"
#include "home/user_content/user_content_item_views_mediator.h"

namespace VRK::Core {

void InstallUserContent(GameInstaller& app) {
    app.Bind<UserContentAppModel, UserContentItemViewsMediator>();
    app.BindTilePool<UserContentItemView>(app.Either(app.Elements.UserContentItem, app.Elements.UserContentItemMobile));

    // SaveUserContentServerResponseSignal only reaches subscribers; the signal with Command in its
    // name, declared below, is the one that runs a command. The two are easily confused.
    app.Declare<UserContentItemClickViewSignal, UserContentItemDeleteClickViewSignal,
                SaveUserContentServerResponseSignal, UserContentListFailedSignal>();

    app.On<SaveUserContentServerCommandSignal, SaveUserContentServerCommand>();
    app.On<SaveUserContentServerResponseCommandSignal, SaveUserContentServerResponseCommand>();
    app.On<GetUserContentCommandSignal, GetUserContentCommand>();
    app.On<CreateUserContentModelCommandSignal, CreateUserContentModelCommand>();
}

} // namespace VRK::Core
