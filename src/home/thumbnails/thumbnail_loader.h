#pragma once

#include <deque>
#include <map>
#include <set>

#include "content/cache/cache_service.h"
#include "content/server/server_service.h"
#include "content/signin/user_login_model.h"
#include "home/thumbnails/thumbnail_view.h"
#include "platform/base/ref.h"
#include "platform/scene/runtime.h"

namespace VRK::Services {

/// Fetches a picture once, however many tiles wait for it, and keeps and decodes it off the main thread. It works on a
/// few at a time, in the order asked for, so that a long grid holds up neither the frame nor the user's next request.
class ThumbnailLoader : public Owner {
public:
    ThumbnailLoader(ICacheService& cache, ServerService& server, Models::UserLoginModel& user);

    /// Shows the tile's picture when it is ready. After a failure the tile keeps its placeholder.
    void Load(const Ref<Views::IThumbnailView>& tile);
    /// Keeps a picture that has just come from the server in the cache, and hands it to the tiles that wait for it, if
    /// any do. A picture that cannot be decoded is not kept.
    void Store(const FileName& file, Bytes picture);
    /// Forgets who waits. What is on its way is still stored.
    void Clear();

private:
    struct Wish {
        std::string address;
        std::vector<Ref<Views::IThumbnailView>> tiles;
    };

    void Show(const FileName& file);
    void FetchNext();
    void ReadNext();
    void HandOut(const FileName& file, std::shared_ptr<Texture> texture);
    void HandOutReady();
    void Give(const FileName& file, const std::shared_ptr<Texture>& texture);

    ICacheService& _cache;
    ServerService& _server;
    std::map<FileName, Wish> _waiting;
    std::deque<FileName> _toFetch;
    std::deque<FileName> _toRead;
    std::set<FileName> _fetching;
    /// On their way to the disk: a tile that asks for one meanwhile waits for that.
    std::set<FileName> _storing;
    int _readCount = 0;
    /// Decoded, in the order they were, for the frames to come.
    std::deque<std::pair<FileName, std::shared_ptr<Texture>>> _ready;
    bool _isListening = false;
    Runtime::BusyToken _busy;
};

} // namespace VRK::Services
