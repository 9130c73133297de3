/*
 * Records the cameras and the microphone into an MP4 file, one recording at a time. A start builds
 * a Recording and a routine that hands sound and pictures to its recorder frame by frame. A stop
 * takes the Recording away, finishes its file in the background and then fires VideoRecorded or
 * RecordingFailed. Inject must have run before a start, since what it stores is used unchecked.
 */
#include "viewer/tools/capture/screen_recorder_manager.h"

#include "core/constants/preference_constants.h"
#include "core/services/preferences_extension.h"
#include "platform/media/video_recorder.h"
#include "platform/render/screen.h"
#include "platform/scene/component_type.h"
#include "platform/scene/time.h"
#include "viewer/tools/capture/camera_input.h"

namespace VRK::Services {

namespace {

// The microphone is opened and the file's sound is encoded with this same format, so the two must
// change together.
constexpr AudioFormat Sound{.sampleRate = 44100, .channels = 2};

// Cuts off the fraction, then rounds an odd length up; the least is 2. So 959.9 becomes 959 and
// then 960, and 0.4 becomes 1 and then 2.
int Even(float length) {
    const int whole = std::max(static_cast<int>(length), 1);
    return whole + whole % 2;
}

} // namespace

struct ScreenRecorderManager::Recording {
    double Elapsed() const { return Service<IClock>().Now() - startTime; }
    void TakeSound() const { recorder->AddSound(microphone ? microphone->Take() : Samples(), Elapsed()); }

    Path file;
    // Shared with the background task of StopRecording, which still needs it after this struct is
    // gone.
    std::shared_ptr<VideoRecorder> recorder;
    CameraInputVarnek cameras;
    std::unique_ptr<IMicrophoneRecording> microphone;
    // Declared last, so the clock is read after the microphone has been opened, and that wait does
    // not count as recorded time.
    double startTime = Service<IClock>().Now();
};

VRK_REGISTER_COMPONENT(ScreenRecorderManager);

// Defined here, where Recording is complete: its unique_ptr cannot delete a type that is only
// declared.
ScreenRecorderManager::ScreenRecorderManager() = default;
ScreenRecorderManager::~ScreenRecorderManager() = default;

void ScreenRecorderManager::Inject(SignalBus& signals, Screen& screen, IMicrophones& microphones,
                                   UserFolders& folders) {
    _signals = signals;
    _screen = screen;
    _microphones = &microphones;
    _folders = &folders;
}

Vector2Int ScreenRecorderManager::RecordingSizeFor(Vector2Int screen) {
    constexpr int LongSide = 1280;
    constexpr float ShortSide = 720;
    constexpr float Wide = 1.7777778f;
    constexpr float Tall = 0.5625f;
    const float shape = static_cast<float>(screen.x) / static_cast<float>(screen.y);
    // A 1024 by 768 screen has the shape 1.333, so it gets 1280 wide and 1.778 / 1.333 * 720 = 960
    // high. A square one has both sides computed, 1280 each.
    return {screen.x > screen.y ? LongSide : Even(shape / Tall * ShortSide),
            screen.y > screen.x ? LongSide : Even(Wide / shape * ShortSide)};
}

void ScreenRecorderManager::StartRecording() {
    StopRecording();
    try {
        // Made at the first start and kept for later ones. If that throws it stays empty, and the
        // next start tries again.
        if (!_folder) _folder.emplace(_folders->Data() / "Recordings");
    } catch (const std::exception& error) {
        Log::Error("The recording cannot start: {}", error.what());
        return RecordingFailed.Fire();
    }

    // The count keeps the new file apart from one that may still be finishing in the background.
    const Path file = *_folder / fmt::format("recording-{}.mp4", ++_recordingCount);
    const Vector2Int size = RecordingSizeFor(_screen->Size());
    _recording.reset(new Recording{
        .file = file,
        .recorder = std::make_shared<VideoRecorder>(file, VideoEncoding{.size = size, .sound = Sound}),
        .cameras = CameraInputVarnek(size),
        .microphone = StartMicrophone(),
    });
    _frames = StartRoutine(this, RecordFrames());
    SetState(RecordingState::StartRecording);
}

void ScreenRecorderManager::StopRecording() {
    // Emptying the member first makes IsRecording false at once and turns a second stop into a
    // no-op.
    const std::unique_ptr<Recording> recording = std::move(_recording);
    if (!recording) return;

    // The routine dereferences _recording after each wait, so it must not run on once that is
    // empty.
    _frames.Stop();
    // Adds what was heard since the last frame, before the file is finished.
    recording->TakeSound();
    RunInBackground(
        this, [recorder = recording->recorder, length = recording->Elapsed()] { recorder->Finish(length); },
        [this, file = recording->file](Outcome<void>& outcome) { OnReplay(file, outcome); });
    SetState(RecordingState::StopRecording);
}

Routine ScreenRecorderManager::RecordFrames() {
    do {
        co_await EndOfFrame{};
        VideoRecorder& recorder = *_recording->recorder;
        const double time = _recording->Elapsed();
        // Taken in each frame, even when no picture is due.
        _recording->TakeSound();
        if (recorder.WantsPicture(time)) recorder.AddPicture(_recording->cameras.TakeFrame(), time);
    } while (!_recording->recorder->HasFailed());
    StopRecording();
}

void ScreenRecorderManager::OnReplay(const Path& file, Outcome<void>& outcome) {
    if (outcome) {
        Log::Info("Saved recording to: {}", file.string());
        return VideoRecorded.Fire(file);
    }
    Log::Error("The recording failed: {}", outcome.Reason());
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    RecordingFailed.Fire();
}

void ScreenRecorderManager::SetState(RecordingState state) {
    // Stored before the signal goes out, so a listener that calls GetCurrentState gets the new
    // state.
    _recordingState = state;
    _signals->Fire(VideoRecordingStateSignal{.State = state});
}

Routine ScreenRecorderManager::AskForMicrophone() {
    co_await NextFrame{}; // Opening a sound device must not hold up the first picture.
    // Held by this local alone, so the device is released when the routine ends.
    const auto microphone = StartMicrophone();
    co_await RealSeconds{3};
}

std::unique_ptr<IMicrophoneRecording> ScreenRecorderManager::StartMicrophone() const {
    const std::string chosen = PreferencesExtension::GetString(PreferencesKeyConstants::DefaultMicrophone);
    auto microphone = _microphones->Record(chosen, Sound);
    // If the chosen device gives nothing, a second try is made without a name. The result may
    // still be null, for which TakeSound passes empty samples.
    return microphone || chosen.empty() ? std::move(microphone) : _microphones->Record("", Sound);
}

} // namespace VRK::Services
