/*
 * Picks the cached copy of the selected asset or its address, and hands it to the view. A cached
 * file is renamed for playing, and Dispose gives it its cache name back.
 */
#include "viewer/tools/video/video_player_mediator.h"

#include "platform/base/log.h"

namespace VRK::Modules::Model3D {

void VideoPlayerMediator::Initialize() {
    _notifier.HideOverlay();
    _signals.Subscribe<VideoRecordingStateSignal>(&_view, &Views::VideoPlayerBase::OnChangeRecordingState);
    // Added before PlayVideo, since the view can report a failure while it is still opening.
    _view.Failed.Add(this, [this] { _hasFailed = true; });
    _view.SetStudentNoteVisibility(!_login.IsTeacher());
    _view.SetVideoRecordingToggleVisibility(!_recorder.IsRecording());

    const auto selected = _content.SelectedAsset();
    PlayVideo(selected && selected->Asset ? *selected->Asset : Server::Asset());
}

void VideoPlayerMediator::PlayVideo(const Server::Asset& asset) {
    _view.SetAssetID(asset.Id);
    if (!_cache.IsAssetExistsAndDeleteOldVersion(asset.Id, asset.Version)) {
        return _view.InitializeModule(Url(asset.VimeoUrl));
    }

    // The cache name is kept before decrypting, because Dispose needs that name and not the one
    // that is played.
    Path file = *(_cachedFile = _cache.GetPathToAsset(asset.Id, asset.Version));
    try {
        // If this throws, the assignment never happens and file still holds the cache name.
        file = _cache.DecryptVideoAsset(file);
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Warning("The video plays under its cache name: {}", error.what());
    }
    _view.InitializeModule(file);
}

void VideoPlayerMediator::Dispose() {
    if (!_cachedFile) return;
    // Encrypting comes first, so that a failed file is back under the name that is removed below.
    _cache.EncryptVideoAsset(*_cachedFile);
    std::error_code ignored;
    if (_hasFailed) std::filesystem::remove(*_cachedFile, ignored);
}

} // namespace VRK::Modules::Model3D
