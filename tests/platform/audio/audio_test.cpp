/*
 * Checks how clips are decoded and how a source plays them. The decoding tests need only bytes.
 * The playback tests run frames on a fixture and choose the SDL audio driver through the
 * environment: one writes the output to a file, one names a driver that does not exist, and one
 * uses the dummy driver for recording. The driver must be set before the code that opens a device
 * runs.
 */
#include <cstdlib>

#include "platform/audio/audio_source.h"
#include "platform/audio/microphone.h"
#include "platform/base/files.h"
#include "support/runtime_test.h"

namespace VRK::Testing {
namespace {

using namespace std::string_literals;

/// Two frames of stereo at 8000 Hz, after a chunk of odd size, with the data size of a file written as a stream.
const Bytes Wav =
    "RIFF\0\0\0\0WAVE"
    "fmt \x10\0\0\0\x01\0\x02\0\x40\x1F\0\0\0\x7D\0\0\x04\0\x10\0"
    "LIST\x01\0\0\0x\0"
    "data\xFF\xFF\xFF\x7F\x01\0\xFF\xFF\0\x01\0\x80"s;

/// Half a second of 440 Hz, at half the full level.
Bytes Ogg() {
    return ReadFile(Path(FIXTURES) / "tone.ogg");
}

TEST(AudioClipTest, ReadsOggAndWav) {
    const auto tone = AudioClip::Decode(Ogg());
    EXPECT_FLOAT_EQ(tone->Length(), 0.5f);
    // Half of the full level is about 16000. The wide margin allows for what lossy coding does to
    // the peak.
    EXPECT_NEAR(std::ranges::max(tone->GetSamples()), 16000, 3000);

    const auto wav = AudioClip::Decode(Wav);
    EXPECT_EQ(wav->Format().sampleRate, 8000);
    EXPECT_THAT(Samples(wav->GetSamples().begin(), wav->GetSamples().end()), testing::ElementsAre(1, -1, 256, -32768));
}

TEST(AudioClipTest, RefusesWhatItCannotPlay) {
    // The last two cases change a single byte of the good file, at 22 for the channels and at 34
    // for the bits of a sample. The suffix on the zero matters, since without it the byte would be
    // removed instead of replaced.
    const std::pair<Bytes, std::string> cases[] = {
        {"", "neither"},
        {"<html>Not found</html>", "neither"},
        {Ogg().substr(0, 200), "damaged"},
        {Wav.substr(0, 30), "cut short"},
        {Bytes(Wav).replace(22, 1, "\0"s), "0 channels"},
        {Bytes(Wav).replace(34, 1, "\x08"), "16-bit"},
    };
    for (const auto& sample : cases) EXPECT_THAT([&] { AudioClip::Decode(sample.first); }, FailsWith(sample.second));
}

class AudioTest : public RuntimeTest {
protected:
    AudioTest() { RunFrames(); }
    ~AudioTest() override {
        // The environment belongs to the whole process, so a driver left set would carry over into
        // later tests.
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    // Every sample has the same level, so a test can count the samples that arrived without regard
    // to phase.
    static std::shared_ptr<AudioClip> Hum(double seconds, std::int16_t level = 1000) {
        constexpr AudioFormat Format{.sampleRate = 16000};
        return std::make_shared<AudioClip>(Samples(Format.SamplesIn(seconds), level), Format);
    }

    Ref<AudioSource> _source = SceneObject::Create("Voice")->Add<AudioSource>();
};

TEST_F(AudioTest, ASourcePlaysPausesAndEndsByTheClock) {
    int ends = 0;
    _source->Ended.Add(this, [&] { ++ends; });
    // Without a clip, Play does nothing.
    _source->Play();
    EXPECT_FALSE(_source->IsPlaying());

    // Sound does not follow the time scale: with game time standing still, the position still
    // advances.
    Time::SetScale(0);
    _source->SetClip(Hum(2));
    _source->Play();
    RunFor(0.5);
    _source->Pause();
    // Five seconds of pause add nothing to the position.
    RunFor(5);
    EXPECT_NEAR(_source->Position(), 0.5, 0.03);

    _source->Play();
    // 0.5 + 1.4 is 1.9 of 2 seconds, so it still plays. One second more passes the end, and the
    // position stops at exactly 2.
    RunFor(1.4);
    EXPECT_TRUE(_source->IsPlaying());
    RunFor(1);
    EXPECT_TRUE(_source->HasEnded());
    EXPECT_EQ(_source->Position(), 2);

    // Play after the end starts again from 0. Switching the object off stops and rewinds the
    // source, but does not fire Ended, so the count stays at 1.
    _source->Play();
    RunFor(0.25);
    EXPECT_NEAR(_source->Position(), 0.25, 0.03);
    _source->Object().SetActive(false);
    EXPECT_FALSE(_source->IsPlaying());
    EXPECT_EQ(_source->Position(), 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(AudioTest, TheWholeClipReachesTheDevice) {
    const TemporaryFolder folder;
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", (folder / "heard").c_str(), true);
    // The device works in real time, so the test needs the real clock too.
    _runtime.Provide<IClock, SteadyClock>();
    RunFrames();

    _source->SetClip(Hum(1.2));
    _source->Play();
    RunUntil([&] {
        constexpr AudioFormat Device{.sampleRate = 48000, .channels = 2};
        const auto heard = AudioClip::FromPcm(ReadFile(folder / "heard"), Device);
        // The samples are at 1000, so 500 parts them from silence. The limit of 1.19 out of 1.2
        // seconds leaves a little for the edges when the rate is converted.
        return Device.SecondsOf(std::ranges::count_if(heard->GetSamples(), [](int x) { return x > 500; })) > 1.19;
    });
}

TEST_F(AudioTest, AMissingDeviceIsNoFailure) {
    setenv("SDL_AUDIODRIVER", "absent", true);
    _runtime.Provide<IClock, SteadyClock>();
    RunFrames();

    _source->SetClip(Hum(0.05));
    _source->Play();
    // Playback goes by the clock, so the clip ends even though nothing is heard.
    RunUntil([&] { return _source->HasEnded(); });

    SystemMicrophones microphones;
    EXPECT_THAT(microphones.Names(), testing::IsEmpty());
    EXPECT_FALSE(microphones.Record("", {}));
}

TEST_F(AudioTest, AMicrophoneGivesWhatItHeard) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    SystemMicrophones microphones;
    const auto recording = microphones.Record(microphones.Names().at(0), {});
    ASSERT_TRUE(recording);
    // Only the arrival of samples is checked, not what they contain.
    RunUntil([&] { return !recording->Take().empty(); });
}

} // namespace
} // namespace VRK::Testing
