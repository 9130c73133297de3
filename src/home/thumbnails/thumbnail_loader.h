#pragma once

#include <deque>
#include <map>
#include <set>

#include "content/cache/cache_service.h"
#include "content/server/server_service.h"
#include "content/signin/user_login_model.h"
#include "home/thumbnails/thumbnail_view.h"
#include "platform/base/ref.h"

namespace VRK::Services {

/// Fetches a picture once, however many tiles wait for it, and decodes it off the main thread. It works on a few at a
/// time, in the order asked for, so that a long grid holds up neither the frame nor the user's next request.
class ThumbnailLoader : public Owner {
public:
    ThumbnailLoader(ICacheService& cache, ServerService& server, Models::UserLoginModel& user);

    /// Shows the tile's picture when it is ready. After a failure the tile keeps its placeholder.
    void Load(const Ref<Views::IThumbnailView>& tile);
    /// Hands a file that has just reached the cache to the tiles that wait for it, if any do.
    void Show(const FileName& file);
    /// Forgets who waits. What is on its way is still stored.
    void Clear();

private:
    struct Wish {
        std::string address;
        std::vector<Ref<Views::IThumbnailView>> tiles;
    };

    void FetchNext();
    void ReadNext();
    void HandOut(const FileName& file, const std::shared_ptr<Texture>& texture);

    ICacheService& _cache;
    ServerService& _server;
    std::map<FileName, Wish> _waiting;
    std::deque<FileName> _toFetch;
    std::deque<FileName> _toRead;
    std::set<FileName> _fetching;
    int _readCount = 0;
};

} // namespace VRK::Services
