#pragma once

#include "viewer/tools/capture/capture_mediator.h"
#include "viewer/tools/capture/screen_recorder_manager.h"

namespace VRK::Views {

/// Starts and stops the recorder for any view that fires `StartVideoRecordingSignal`, and plays the result in a
/// preview. The recording's file goes when that is closed.
class ContentVideoRecorderMediator final : public CaptureMediator {
public:
    ContentVideoRecorderMediator(CaptureContext& context, VideoView::Factory& factory,
                                 Services::ScreenRecorderManager& recorder);

    void Initialize() override;

private:
    void StartRecordingSignal(const StartVideoRecordingSignal& signal);
    void OnChangeRecordingState(const VideoRecordingStateSignal& signal);
    void VideoRecorded(const Path& file);
    void RecordingFailed();
    void ReleaseToggle() const;

    std::optional<std::string> SaveAs(const std::string& name, const std::string& extension) override;
    Bytes ReadCapture() const override { return ReadFile(_videoPath); }
    void DiscardCapture() override;
    void HoldStill() override;

    VideoView::Factory& _factory;
    Services::ScreenRecorderManager& _recorder;
    Ref<VideoView> _view;
    Ref<Toggle> _requestingToggle;
    RoutineHandle _pendingStart;
    Path _videoPath;
};

} // namespace VRK::Views
