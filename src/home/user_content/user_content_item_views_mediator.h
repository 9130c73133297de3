#pragma once

#include "content/popups/notifier.h"
#include "content/server/server_service.h"
#include "content/user_content/user_content_app_model.h"
#include "home/tiles/tile_context.h"

namespace VRK::Views {

/// Opens user content, and deletes it: here only once the server has done so.
class UserContentItemViewsMediator final : public TileMediator {
public:
    UserContentItemViewsMediator(TileContext& tiles, Services::ServerService& server, Services::Notifier& notifier,
                                 Models::UserContentAppModel& userContent)
        : TileMediator(tiles), _server(server), _notifier(notifier), _userContent(userContent) {}

    void Initialize() override;

private:
    void Delete(int id);
    void Forget(int id);

    Services::ServerService& _server;
    Services::Notifier& _notifier;
    Models::UserContentAppModel& _userContent;
    /// Owns the wait for the server to delete, which a Cancel ends.
    std::unique_ptr<Owner> _deleting = std::make_unique<Owner>();
};

} // namespace VRK::Views
