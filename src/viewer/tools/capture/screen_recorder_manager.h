#pragma once

#include "core/signals/tool_signals.h"
#include "platform/audio/microphone.h"
#include "platform/base/files.h"
#include "platform/device/user_folders.h"
#include "platform/di/signal_bus.h"
#include "platform/math/vector.h"
#include "platform/render/fwd.h"
#include "platform/scene/component.h"
#include "platform/scene/task.h"

namespace VRK::Services {

/// Records what the cameras see and the microphone hears, into a temporary MP4 file in the application's data folder.
/// Without a microphone the video is silent. It fires `VideoRecordingStateSignal` when it starts and stops.
class ScreenRecorderManager final : public Component {
public:
    ScreenRecorderManager();
    ~ScreenRecorderManager() override;

    /// A little after the stop, with the finished file. It lasts until it is deleted, or the application ends.
    Event<const Path&> VideoRecorded;
    /// In place of that, when the file could not be written. The recording stops by itself.
    Event<> RecordingFailed;

    void Inject(SignalBus& signals, Screen& screen, IMicrophones& microphones, UserFolders& folders);

    /// Stops a running recording first.
    void StartRecording();
    void StopRecording();
    bool IsRecording() const { return _recording != nullptr; }
    RecordingState GetCurrentState() const { return _recordingState; }

    /// The screen's shape, 1280 along its longer side, with both sides even.
    static Vector2Int RecordingSizeFor(Vector2Int screen);

private:
    struct Recording;

    void OnStart() override { StartRoutine(this, AskForMicrophone()); }
    /// Listens for a moment, so that the system asks for leave now and not in the middle of a recording.
    Routine AskForMicrophone();
    std::unique_ptr<IMicrophoneRecording> StartMicrophone() const;

    Routine RecordFrames();
    void OnReplay(const Path& file, Outcome<void>& outcome);
    void SetState(RecordingState state);

    Ref<SignalBus> _signals;
    Ref<Screen> _screen;
    IMicrophones* _microphones = nullptr;
    UserFolders* _folders = nullptr;

    std::optional<TemporaryFolder> _folder;
    int _recordingCount = 0;
    std::unique_ptr<Recording> _recording;
    RoutineHandle _frames;
    RecordingState _recordingState = RecordingState::None;

    VRK_COMPONENT(ScreenRecorderManager, Component)
};

} // namespace VRK::Services
