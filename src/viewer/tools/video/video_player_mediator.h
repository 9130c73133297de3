#pragma once

#include "content/cache/cache_service.h"
#include "content/catalogue/content_model.h"
#include "content/popups/notifier.h"
#include "content/signin/user_login_model.h"
#include "platform/di/life_cycle.h"
#include "viewer/tools/capture/screen_recorder_manager.h"
#include "viewer/tools/video/video_player_base.h"

namespace VRK::Modules::Model3D {

/// Plays the selected asset for as long as a video scene is loaded: from the cache, or else from its address.
class VideoPlayerMediator final : public Owner, public IInitializable, public IDisposable {
public:
    VideoPlayerMediator(Views::VideoPlayerBase& view, Models::ContentModel& content, Models::UserLoginModel& login,
                        Services::ICacheService& cache, Services::ScreenRecorderManager& recorder, SignalBus& signals,
                        Services::Notifier& notifier)
        : _view(view),
          _content(content),
          _login(login),
          _cache(cache),
          _recorder(recorder),
          _signals(signals),
          _notifier(notifier) {}

    void Initialize() override;
    /// A cached file that could not be played is dropped, so that the next attempt downloads it again.
    void Dispose() override;

private:
    void PlayVideo(const Server::Asset& asset);

    Views::VideoPlayerBase& _view;
    const Models::ContentModel& _content;
    const Models::UserLoginModel& _login;
    Services::ICacheService& _cache;
    const Services::ScreenRecorderManager& _recorder;
    SignalBus& _signals;
    Services::Notifier& _notifier;

    /// Under its cache name. None for a video that plays from its address.
    std::optional<Path> _cachedFile;
    bool _hasFailed = false;
};

} // namespace VRK::Modules::Model3D
