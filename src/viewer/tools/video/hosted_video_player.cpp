/*
 * Resolves a hosted video in two steps: `Load` requests its description, and `OpenStream` opens
 * the stream address found there.
 */
#include "viewer/tools/video/hosted_video_player.h"

#include "content/server/records/services.h"
#include "content/server/reply.h"
#include "platform/scene/component_type.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(HostedVideoPlayer);

void HostedVideoPlayer::Inject(HttpClient& http, VideoSettings& settings) {
    _http = http;
    _host = settings.Host;
}

void HostedVideoPlayer::Load(const Url& address) {
    // Only the latest video may open: if B is loaded while A is pending, A's reply must not
    // replace B.
    if (_request) _request->Abort();
    _request = _http->Create(HttpMethod::Get, address);
    _request->OnFinished = {this, &HostedVideoPlayer::OpenStream};
    _request->Send();
}

void HostedVideoPlayer::OnDisabled() {
    if (_request) _request->Abort();
}

void HostedVideoPlayer::OpenStream(const HttpRequest& reply) const {
    // An abort comes from a newer `Load` or from disabling, so it is not reported as a failure.
    if (reply.GetState() == HttpRequest::State::Aborted) return;

    VideoPlayer& player = *Object().Get<VideoPlayer>();
    if (!reply.IsSuccess())
        return player.Failed.Fire(reply.Response() ? reply.Response()->reason : reply.ErrorMessage());
    const auto video = Server::ReadReply<Server::HostedVideo>(reply.Response()->body);
    if (!video) return player.Failed.Fire("The host's reply cannot be read");
    player.Open(VideoSource::Web(video->StreamUrl));
}

} // namespace VRK::Views
