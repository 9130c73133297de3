#pragma once

#include "core/screens/view_base.h"
#include "core/signals/tool_signals.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/label.h"
#include "viewer/tools/paint/paint_view.h"
#include "viewer/tools/video/hosted_video_player.h"

namespace VRK::Views {

/// A video with its controls. The video scenes give it the viewer's tools too; elsewhere those are left out. A video
/// that cannot be played gives way to a message, and the way out stays open.
class VideoPlayerBase final : public ViewBase {
public:
    /// A video has been asked for.
    Event<> Opened;
    Event<> Failed;
    /// Just before its scene is unloaded.
    Event<> Closing;

    void Inject(SiteSettings& sites) { _helpSite = sites.Help; }
    void InitUiComponents() override;

    /// Both play the video as soon as it is prepared. An address is never taken for a file, whatever it says.
    void InitializeModule(const Path& file);
    void InitializeModule(const Url& address);
    const VideoPlayer& Player() const { return *_videoPlayer; }

    void Play(bool isPlay) { _playPauseToggle->SetOnAndRaise(!isPlay); }
    void ToggleVideoPlayback() { Play(_playPauseToggle->IsOn()); }
    /// Lets go of the video, which can then be opened anew.
    void Stop() { _videoPlayer->Close(); }
    void ClearTexture();

    /// The asset that notes and captures belong to.
    void SetAssetID(int id) { _assetId = id; }
    void SetStudentNoteVisibility(bool isVisible) { _notesButton->Object().SetActive(isVisible); }
    void SetVideoRecordingToggleVisibility(bool isVisible) { _videoRecordingToggle->Object().SetActive(isVisible); }
    /// The video cannot be left while it is being recorded.
    void OnChangeRecordingState(const VideoRecordingStateSignal& signal);

private:
    void OnUpdate() override;

    void ConnectTools();
    void InitializePaint();
    void BeginOpening();
    void VideoReady();
    void VideoFailed(const std::string& reason);
    void PlayOn(bool isPaused);
    void SetPlaybackSpeed(float speed);

    void CloseModule();
    void ShowStudentNotes();
    void TakeScreenshot();
    void StartVideoRecording(bool isRecording);
    void HelpVideoRecording();

    Ref<VideoPlayer> _videoPlayer;
    Ref<HostedVideoPlayer> _hostedPlayer;
    Ref<Image> _videoRawImage;
    Ref<SceneObject> _loadingImage;
    Ref<SceneObject> _failureMessage;
    Ref<SceneObject> _transport;
    Ref<Toggle> _playPauseToggle;
    Ref<Slider> _playbackSpeedSlider;
    Ref<Label> _playbackSpeedText;

    // The tools. Any of them may be missing.
    Ref<Button> _closeButton;
    Ref<Button> _notesButton;
    Ref<Button> _screenshotButton;
    Ref<Toggle> _videoRecordingToggle;
    Ref<Button> _helpVideoRecordingButton;
    Ref<PaintView> _paintView;

    std::string _helpSite;
    int _assetId = -1;
    float _stalledFor = 0;

    VRK_COMPONENT(VideoPlayerBase, ViewBase, _videoPlayer, _hostedPlayer, _videoRawImage, _loadingImage,
                  _failureMessage, _transport, _playPauseToggle, _playbackSpeedSlider, _playbackSpeedText, _closeButton,
                  _notesButton, _screenshotButton, _videoRecordingToggle, _helpVideoRecordingButton, _paintView,
                  ToggleVideoPlayback)
};

} // namespace VRK::Views
