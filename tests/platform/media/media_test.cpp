/*
 * Writes small videos whose pictures encode their own time, then reads them back through the
 * reader, the feed and the player. The red of the lower half grows with time, so a decoded picture
 * tells when it belongs, and a tone between silences does the same for sound. Decoding and
 * recording are awaited by running frames until a condition holds. The fixture's player reports
 * errors through a callback into a string, which the tests read after opening a source.
 */
#include "platform/base/error.h"
#include "platform/media/video_feed.h"
#include "platform/media/video_player.h"
#include "platform/media/video_recorder.h"
#include "platform/media/video_writer.h"
#include "support/runtime_test.h"

namespace VRK::Testing {
namespace {

constexpr Vector2Int Size{70, 50};
constexpr AudioFormat Stereo = SoundChunk::Format;

/// Its lower half is red in proportion to the time, and its upper half is blue.
Picture PictureAt(double time) {
    Picture picture(Size, Color{0, 0, 1});
    // Red reaches 1 at four seconds, so a picture for second 1 has red 0.25, and TimeShownBy
    // multiplies that by 4 again. Times beyond 4 would leave the colour range.
    picture.Paste(Picture({Size.x, Size.y / 2}, Color{static_cast<float>(time / 4), 0, 0}), {0, 0});
    return picture;
}

double TimeShownBy(const Picture& picture) {
    return picture.At(Size.x / 2, 4).r * 4;
}

Samples Tone(double seconds) {
    Samples samples(Stereo.SamplesIn(seconds));
    for (std::size_t index = 0; index < samples.size(); ++index) {
        // The samples of the two channels alternate, so the halved index gives both the same
        // value: indices 0 and 1 are both sin(0).
        samples[index] = static_cast<std::int16_t>(10000 * std::sin(static_cast<double>(index / 2) * 0.06));
    }
    return samples;
}

int Loudness(const VideoFeed& feed, double from, double to) {
    // This is the highest signed sample, not an average. The stretch must hold at least one
    // sample, because the maximum of an empty range is undefined.
    return std::ranges::max(feed.Sound(Stereo.SamplesIn(from), Stereo.SamplesIn(to)));
}

class MediaTest : public RuntimeTest {
protected:
    /// Four seconds, with a tone in the third.
    Path WriteVideo() const {
        const Path file = _folder / "video.mp4";
        VideoWriter writer(file, {.size = Size, .sound = Stereo});
        for (int frame = 0; frame < 100; ++frame) {
            writer.Add(PictureAt(frame / 25.0), frame / 25.0);
            // Frame 50 brings the whole second of tone at once, so frames 51 to 74 add nothing.
            // The other 75 frames add 0.04 seconds of silence each, which puts the tone at 2 to 3
            // seconds.
            writer.AddSound(frame == 50 ? Tone(1) : Samples(frame > 50 && frame < 75 ? 0 : Stereo.SamplesIn(0.04)));
        }
        writer.Finish();
        return file;
    }

    void Open(VideoSource source) {
        // Cleared before the call, so that an old failure does not end the wait and a new one
        // raised during the call is kept.
        _failure.clear();
        _player->Open(std::move(source));
        RunUntil([&] { return _player->IsPrepared() || !_failure.empty(); });
    }

    void SetUp() override {
        _player->SetSkipsFrames(false);
        _player->Failed.Add(this, [this](const std::string& reason) { _failure = reason; });
    }

    double ShownTime() const { return TimeShownBy(_player->GetTexture()->GetPicture()); }

    TemporaryFolder _folder;
    Ref<VideoPlayer> _player = SceneObject::Create("Player")->Add<VideoPlayer>();
    std::string _failure;
};

TEST_F(MediaTest, ReadsBackWhatWasWrittenAndSeeksBetweenKeyFrames) {
    VideoReader reader(WriteVideo());
    EXPECT_EQ(reader.Info().size, Size);
    EXPECT_NEAR(reader.Info().duration, 4, 0.05);
    EXPECT_EQ(reader.Info().frameRate, 25);

    int count = 0;
    for (; const auto frame = reader.Next(); ++count) {
        EXPECT_NEAR(frame->time, count / 25.0, 1e-3);
        // An error of 0.08 seconds is 0.02 of red, or two frames, which leaves room for loss in
        // the encoding.
        EXPECT_NEAR(TimeShownBy(frame->picture), frame->time, 0.08);
        EXPECT_GT(frame->picture.At(Size.x - 1, Size.y - 1).b, 0.9f);
    }
    EXPECT_EQ(count, 100);

    // A seek finds the frame on show at that time: 2.5 lies between frame 62 at 2.48 and frame 63
    // at 2.52. The end of the video gives the last frame, 99 / 25 = 3.96.
    for (const auto& [sought, found] : {std::pair{2.5, 2.48}, {0.0, 0.0}, {1.0, 1.0}, {4.0, 3.96}}) {
        reader.Seek(sought);
        EXPECT_NEAR(reader.Next().value().time, found, 1e-3);
    }
}

TEST_F(MediaTest, PlaysPausesSeeksAndStartsAgainAfterTheEnd) {
    int ends = 0;
    _player->Ended.Add(this, [&] { ++ends; });
    Open(VideoSource::File(WriteVideo()));
    _player->Play();
    RunUntil([&] { return _player->Position() >= 1; });
    EXPECT_NEAR(ShownTime(), 1, 0.25);

    _player->Pause();
    _player->SetFrame(60);
    Settle();
    // A further second passes while paused, and the position must still be frame 60, or 60 / 25 =
    // 2.4 seconds.
    RunFor(1);
    EXPECT_EQ(_player->Frame(), 60);
    EXPECT_NEAR(ShownTime(), 2.4, 0.08);

    _player->SetSpeed(2);
    _player->Play();
    RunFrames(3);
    // Three frames at double speed advance the video by six frame times.
    EXPECT_NEAR(_player->Position(), 2.4 + 6 * FrameTime, 1e-3);

    RunUntil([&] { return ends == 1; });
    EXPECT_FALSE(_player->IsPlaying());
    // At the end the frame number equals the count, one past the last picture. Playing from there
    // starts at zero.
    EXPECT_EQ(_player->Frame(), _player->Info().FrameCount());
    _player->Play();
    EXPECT_EQ(_player->Position(), 0);
}

TEST_F(MediaTest, SoundLiesWhereItsPicturesAreAlsoAfterASeek) {
    VideoFeed feed(VideoSource::File(WriteVideo()), false);
    feed.Seek(1.7);
    RunUntil([&] { return feed.GetStatus().readyUntil.has_value(); });

    // The tone begins at 2.0. The windows stop 0.03 seconds before it and start 0.01 after it, so
    // the edge itself is not judged.
    EXPECT_LT(Loudness(feed, 1.7, 1.97), 500);
    EXPECT_GT(Loudness(feed, 2.01, 2.03), 8000);
}

TEST_F(MediaTest, RefusesDamagedVideosAndAnythingThatLeadsElsewhere) {
    const Path video = WriteVideo();
    const auto fileOf = [&](const std::string& name, const Bytes& content) {
        WriteFileAtomically(_folder / name, content);
        return VideoSource::File(_folder / name);
    };
    // Both lists name video.mp4, which does exist beside them, so a player that followed them
    // would succeed and the test would notice. The last three sources reach the same good video
    // through a prefix or as a web address.
    const VideoSource refused[] = {
        VideoSource::File(_folder / "missing.mp4"),
        fileOf("empty.mp4", ""),
        fileOf("half.mp4", ReadFile(video).substr(0, file_size(video) / 2)),
        fileOf("list.mp4", "ffconcat version 1.0\nfile video.mp4\n"),
        fileOf("list.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:4\n#EXTINF:4,\nvideo.mp4\n#EXT-X-ENDLIST\n"),
        VideoSource::File("concat:" + video.string()),
        VideoSource::Web(video.string()),
        VideoSource::Web("file://" + video.string()),
    };
    for (const VideoSource& source : refused) {
        Open(source);
        EXPECT_NE(_failure, "") << source.location;
        EXPECT_FALSE(_runtime.IsBusy());
    }
}

TEST_F(MediaTest, RecordingKeepsToTheClockWithFewPicturesAndNoMicrophone) {
    const Path file = _folder / "recording.mp4";
    VideoRecorder recorder(file, {.size = Size, .sound = Stereo});
    for (const double time : {0.1, 0.5, 2.0}) {
        recorder.AddPicture(PictureAt(time), time);
        // A millisecond after a picture the recorder wants no other, though the caller may still
        // leave long gaps.
        EXPECT_FALSE(recorder.WantsPicture(time + 0.001));
        recorder.AddSound({}, time);
    }
    recorder.Finish(3);

    Open(VideoSource::File(file));
    EXPECT_NEAR(_player->Info().duration, 3, 0.05);
    EXPECT_TRUE(_player->Info().hasSound);
    _player->Play();
    RunUntil([&] { return _player->Position() > 1.8; });
    // The next picture comes at 2.0, so at 1.8 the one from 0.5 must still be on show.
    EXPECT_NEAR(ShownTime(), 0.5, 0.08);
}

TEST_F(MediaTest, AMicrophoneThatStartsLateIsHeardAtTheRightTime) {
    const Path file = _folder / "recording.mp4";
    VideoRecorder recorder(file, {.size = Size, .sound = Stereo});
    // The time given is that of the chunk's end: 0.2 seconds of tone handed over at 0.8 must be
    // heard from 0.6, with silence before it.
    recorder.AddSound(Tone(0.2), 0.8);
    recorder.Finish(1);

    const VideoFeed feed(VideoSource::File(file), false);
    RunUntil([&] { return feed.GetStatus().readyUntil.has_value(); });
    EXPECT_LT(Loudness(feed, 0, 0.57), 500);
    EXPECT_GT(Loudness(feed, 0.61, 0.63), 8000);
}

TEST_F(MediaTest, RecordingSaysWhenItsFileCannotBeWritten) {
    VideoRecorder recorder(_folder / "missing" / "recording.mp4", {.size = Size});
    // The failure shows up while frames run, without another call to the recorder, and Finish then
    // throws it.
    RunUntil([&] { return recorder.HasFailed(); });
    EXPECT_THROW(recorder.Finish(1), Error);
}

} // namespace
} // namespace VRK::Testing
