/*
 * Runs the video screen, with the play/pause toggle as the one record of whether the video should
 * play: on means paused. Opening a file or an address resets the controls, hands the source to one
 * of two players and then fires Opened. A prepared video gets its picture and obeys the toggle,
 * while a failed one swaps the controls for a message. The optional tools mostly turn clicks into
 * signals for the rest of the program.
 */
#include "viewer/tools/video/video_player_base.h"

#include "core/constants/server_constants.h"
#include "core/services/device_info.h"
#include "core/signals/application_signals.h"
#include "core/signals/note_signals.h"
#include "platform/base/log.h"
#include "platform/scene/component_type.h"
#include "platform/scene/time.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(VideoPlayerBase);

void VideoPlayerBase::InitUiComponents() {
    _playPauseToggle->ValueChanged.Add(this, &VideoPlayerBase::PlayOn);
    _playbackSpeedSlider->ValueChanged.Add(this, &VideoPlayerBase::SetPlaybackSpeed);
    _videoPlayer->Prepared.Add(this, &VideoPlayerBase::VideoReady);
    _videoPlayer->Failed.Add(this, &VideoPlayerBase::VideoFailed);
    // The end goes through the toggle rather than straight to the player, so that the button shows
    // the pause too.
    _videoPlayer->Ended.Add(this, [this] { Play(false); });
    // The slider reports only later changes, so its starting value is applied here to both the
    // player and the label.
    SetPlaybackSpeed(_playbackSpeedSlider->GetValue());
    ConnectTools();
}

void VideoPlayerBase::ConnectTools() {
    if (_closeButton) _closeButton->Clicked.Add(this, &VideoPlayerBase::CloseModule);
    if (_notesButton) _notesButton->Clicked.Add(this, &VideoPlayerBase::ShowStudentNotes);
    if (_screenshotButton) _screenshotButton->Clicked.Add(this, &VideoPlayerBase::TakeScreenshot);
    if (_videoRecordingToggle) _videoRecordingToggle->ValueChanged.Add(this, &VideoPlayerBase::StartVideoRecording);
    if (_helpVideoRecordingButton) _helpVideoRecordingButton->Clicked.Add(this, &VideoPlayerBase::HelpVideoRecording);
    // Painting is set up when a video is asked for, not here.
    if (_paintView) Opened.Add(this, &VideoPlayerBase::InitializePaint);
}

void VideoPlayerBase::InitializePaint() {
    _paintView->paintViewType = PaintViewType::VideoView;
    _paintView->camera = Object().FindInChildren<Camera>();
    _paintView->paint3DToggle->ValueChanged.Add(this, [this](bool isPainting) {
        // While painting, strokes must not land on the picture as presses, and the video holds
        // still. Ending it gives the pointer back and plays on.
        _videoRawImage->SetTakesPointer(!isPainting);
        Play(!isPainting);
    });
    // Sent last, so that whoever handles it finds the view's type and camera already set.
    Signals().Fire(InitializePaintSignal{.PaintView = _paintView});
}

void VideoPlayerBase::InitializeModule(const Path& file) {
    Log::Info("Video Path = {}", file.string());
    BeginOpening();
    _videoPlayer->Open(VideoSource::File(file));
    Opened.Fire();
}

void VideoPlayerBase::InitializeModule(const Url& address) {
    // Without a '?' find gives npos, and the whole address is logged.
    Log::Info("Video Path = {}", address.Text().substr(0, address.Text().find('?'))); // A query may hold a token.
    // Must come before the check below: it hides the failure message, which VideoFailed shows.
    BeginOpening();
    if (!address.IsWeb()) {
        VideoFailed("The video's address is not http or https");
    } else if (_hostedPlayer->IsHosted(address)) {
        _hostedPlayer->Load(address);
    } else {
        _videoPlayer->Open(VideoSource::Web(address.Text()));
    }
    Opened.Fire();
}

void VideoPlayerBase::BeginOpening() {
    ClearTexture();
    // Off means that the video should play. It is set silently because nothing is prepared yet,
    // and VideoReady reads it later.
    _playPauseToggle->SetOnSilently(false);
    _loadingImage->SetActive(true);
    _failureMessage->SetActive(false);
    _transport->SetActive(true);
    _videoPlayer->SetSkipsFrames(DeviceInfo::IsAndroid() || DeviceInfo::IsIOS() || DeviceInfo::IsChromebook() ||
                                 DeviceInfo::IsTablet());
}

void VideoPlayerBase::ClearTexture() {
    _videoRawImage->SetTexture(nullptr);
    _videoRawImage->SetColor(Color::Clear);
}

// The toggle is read again here, so a pause pressed during loading is kept. The loading image is
// left to OnUpdate, which hides it once the player is prepared.
void VideoPlayerBase::VideoReady() {
    _videoRawImage->SetTexture(_videoPlayer->GetTexture());
    _videoRawImage->SetColor(Color::White);
    PlayOn(_playPauseToggle->IsOn());
}

void VideoPlayerBase::VideoFailed(const std::string& reason) {
    Log::Error("Play Movie Error: {}", reason);
    ClearTexture();
    _loadingImage->SetActive(false);
    _transport->SetActive(false);
    _failureMessage->SetActive(true);
    Failed.Fire();
}

// Before the video is prepared this leaves the loading image as BeginOpening or VideoFailed set
// it. Afterwards the image shows only for an unbroken wait above 0.4 s: two updates of 0.25 s
// spent waiting add up to 0.5 and show it, but one update without waiting sets the sum back to 0.
void VideoPlayerBase::OnUpdate() {
    if (!_videoPlayer->IsPrepared()) return;
    constexpr float UnnoticedStall = 0.4f;
    _stalledFor = _videoPlayer->IsWaiting() ? _stalledFor + Time::RealDelta() : 0;
    _loadingImage->SetActive(_stalledFor > UnnoticedStall);
}

// Takes the toggle's value, so true pauses.
void VideoPlayerBase::PlayOn(bool isPaused) {
    if (isPaused) return _videoPlayer->Pause();
    _videoPlayer->Play();
}

void VideoPlayerBase::SetPlaybackSpeed(float speed) {
    _videoPlayer->SetSpeed(speed);
    // Only the label is rounded, to one decimal: 1.26 becomes 12.6, then 13, and reads 1.3x, while
    // the player runs at 1.26.
    _playbackSpeedText->SetText(fmt::format("{}x", std::nearbyint(speed * 10) / 10));
}

void VideoPlayerBase::OnChangeRecordingState(const VideoRecordingStateSignal& signal) {
    // Any state other than StartRecording counts as the end: it frees the close button and pauses
    // the video.
    const bool isRecording = signal.State == RecordingState::StartRecording;
    _closeButton->SetInteractable(!isRecording);
    if (!isRecording) Play(false);
}

void VideoPlayerBase::CloseModule() {
    // Painting ends first, so that its tools let go of the picture before the scene does.
    if (_paintView && _paintView->paint3DToggle) _paintView->paint3DToggle->SetOn(false);
    Closing.Fire();
    Object().GetScene().Unload();
}

void VideoPlayerBase::ShowStudentNotes() {
    Signals().Fire(ShowStudentNotesPanelViewSignal{.AssetID = _assetId});
}

void VideoPlayerBase::TakeScreenshot() {
    // Paused first, so that the picture stands still for the capture.
    Play(false);
    Signals().Fire(TakeScreenshotSignal{.AssetID = _assetId});
}

void VideoPlayerBase::StartVideoRecording(bool isRecording) {
    Signals().Fire(StartVideoRecordingSignal{
        .IsRecording = isRecording, .AssetID = _assetId, .ToggleVideoRecording = _videoRecordingToggle});
}

void VideoPlayerBase::HelpVideoRecording() {
    // The two parts are joined as they are, with no separator added.
    Signals().Fire(OpenUrlCommandSignal{.Url = _helpSite + ServerConstants::HelpVideoRecordingUrl});
}

} // namespace VRK::Views
