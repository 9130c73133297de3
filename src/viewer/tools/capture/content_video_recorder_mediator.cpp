/*
 * Starts and stops the screen recorder on request, and shows a finished recording in the shared
 * preview. The recorder answers by events: VideoRecorded takes over the file, and RecordingFailed
 * tells the user. State signals switch the recording frame and release the toggle that made the
 * request. The capture stays in its file, whose path is held here until DiscardCapture deletes it.
 */
#include "viewer/tools/capture/content_video_recorder_mediator.h"

#include "content/popups/failure_keys.h"
#include "core/constants/content_constants.h"
#include "core/signals/popup_signals.h"
#include "viewer/tools/video/video_player_base.h"

namespace VRK::Views {

using Services::ScreenRecorderManager;

ContentVideoRecorderMediator::ContentVideoRecorderMediator(CaptureContext& context, VideoView::Factory& factory,
                                                           ScreenRecorderManager& recorder)
    : CaptureMediator(context, UserContentTypeIDConstants::Video, FileExtension::DefaultVideoExtension),
      _factory(factory),
      _recorder(recorder) {}

void ContentVideoRecorderMediator::Initialize() {
    _view = _factory.Create();
    Attach(_view);
    _app.signals.Subscribe<StartVideoRecordingSignal>(this, &ContentVideoRecorderMediator::StartRecordingSignal);
    _app.signals.Subscribe<VideoRecordingStateSignal>(this, &ContentVideoRecorderMediator::OnChangeRecordingState);
    _recorder.VideoRecorded.Add(this, &ContentVideoRecorderMediator::VideoRecorded);
    _recorder.RecordingFailed.Add(this, &ContentVideoRecorderMediator::RecordingFailed);
}

void ContentVideoRecorderMediator::StartRecordingSignal(const StartVideoRecordingSignal& signal) {
    // A start that still waits for the end of the frame is dropped first, so switching on and off
    // within one frame records nothing.
    _pendingStart.Stop();
    if (!signal.IsRecording && !_recorder.IsRecording()) return;

    SetSubject(signal.AssetID, signal.CultureCore);
    _requestingToggle = signal.ToggleVideoRecording;
    // While a recording runs, a signal stops it whatever its IsRecording says. The subject has
    // been set by then, so the preview belongs to the latest request.
    if (_recorder.IsRecording()) return _recorder.StopRecording();
    _pendingStart = Defer(&_recorder, EndOfFrame{}, &ScreenRecorderManager::StartRecording);
}

void ContentVideoRecorderMediator::OnChangeRecordingState(const VideoRecordingStateSignal& signal) {
    const bool isRecording = signal.State == RecordingState::StartRecording;
    _app.signals.Fire(PopupOverlaySignal{.Active = isRecording, .Type = PopupOverlayType::RecordingFrame});
    if (!isRecording) ReleaseToggle();
}

void ContentVideoRecorderMediator::VideoRecorded(const Path& file) {
    // The file of the recording before has to go while its path is still known; once the path is
    // overwritten, nothing here could delete it.
    DiscardCapture();
    _videoPath = file;
    ShowPreview();
    _view->videoPlayer->InitializeModule(file);
}

void ContentVideoRecorderMediator::RecordingFailed() {
    // If the recorder is still running after the failure, the toggle stays on, so that it matches
    // the recording.
    if (!_recorder.IsRecording()) ReleaseToggle();
    _app.notifier.ShowMessageText(Translated(FailureKeys::Recording));
}

void ContentVideoRecorderMediator::ReleaseToggle() const {
    if (_requestingToggle) _requestingToggle->SetOnSilently(false);
}

std::optional<std::string> ContentVideoRecorderMediator::SaveAs(const std::string& name, const std::string& extension) {
    return _app.files.CopyFileToMyContentFolder(_videoPath, name, extension);
}

void ContentVideoRecorderMediator::DiscardCapture() {
    // This is also reached before the first recording, when there is no file to delete.
    if (_videoPath.empty()) return;
    _view->videoPlayer->Stop(); // It lets go of the file before the file goes.
    std::error_code ignored;
    // The path is emptied as it is handed over, so a second call does nothing. With the error
    // code, a file that cannot be removed raises no exception.
    std::filesystem::remove(std::exchange(_videoPath, {}), ignored);
}

void ContentVideoRecorderMediator::HoldStill() {
    _view->videoPlayer->Play(false);
}

} // namespace VRK::Views
