#pragma once

#include "core/settings/service_settings.h"
#include "platform/media/video_player.h"
#include "platform/net/http_client.h"

namespace VRK::Views {

/// Asks the video host where a video's stream is, and opens that in the `VideoPlayer` on its object. Its failures are
/// raised as that player's.
class HostedVideoPlayer final : public Component {
public:
    void Inject(HttpClient& http, VideoSettings& settings);

    bool IsHosted(const Url& address) const { return address.Host() == _host; }
    void Load(const Url& address);

private:
    void OnDisabled() override;
    void OpenStream(const HttpRequest& reply) const;

    Ref<HttpClient> _http;
    std::string _host;
    std::shared_ptr<HttpRequest> _request;

    VRK_COMPONENT(HostedVideoPlayer, Component)
};

} // namespace VRK::Views
