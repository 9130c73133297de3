/*
 * Checks board tracking, picture recognition and camera leases against films made by the tests
 * themselves. CameraClip films a printed sheet from given shots and saves the clip to a temporary
 * folder, so what is found can be compared with the shot that went in. Photograph reads back one
 * frame for the tests of IVision, while Play makes the clip the runtime's camera for tracking and
 * leases. What happens over several frames is awaited with RunUntil.
 */
#include "platform/render/screen.h"
#include "platform/templates/templates.h"
#include "platform/vision/board_tracker.h"
#include "support/camera_clip.h"
#include "support/runtime_test.h"

namespace VRK::Testing {
namespace {

const CameraShot FromTheFront{{0, 1.5f, -1.3f}, {}};

Picture SamplePicture(const Path& file) {
    return Picture::Decode(ReadFile(InstallFolder() / "samples" / file));
}

class Vision : public RuntimeTest {
protected:
    // Replaces the runtime's camera by one that reads the saved clip. The clip lies in `_folder`,
    // which has to outlive the playing.
    DeviceCamera& Play(const CameraClip& clip) { return _runtime.Provide<DeviceCamera>(clip.Save(_folder.GetPath())); }

    // The camera is set to draw layer 9, the world, and the picture lies on layer 8. The tracker
    // switches layer 9 off and on, while layer 8 stays in view without a board.
    Ref<BoardTracker> MakeTracker() {
        const Ref<SceneObject> rig = Service<Templates>().Build(R"({
            camera: {layers: [9]}, BoardTracker: {picture: Picture}, children: [{name: Picture, layer: 8, image: {}}]})");
        return rig->Get<BoardTracker>();
    }

    /// The first picture of a clip of the sheet, as the application receives it.
    Picture Photograph(const Picture& sheet, const CameraShot& shot) const {
        const auto capture = IVision::Load().OpenCapture(CameraClip().Film(sheet, shot, 0.2f).Save(_folder.GetPath()));
        // The frame must be grabbed first: its result is what the picture is made from, and CopyTo
        // then fills that picture.
        Picture frame(capture->Grab().value());
        capture->CopyTo(frame);
        return frame;
    }

    TemporaryFolder _folder;
};

TEST_F(Vision, LocatesTheCameraFromAnySideOfTheBoard) {
    const Picture board = PrintMarkerBoard();
    const std::vector<CameraShot> shots{
        FromTheFront,
        {{0.1f, 2, -0.05f}, {}},             // straight down
        {{1.6f, 0.9f, 1.1f}, {}, 20},        // low, from behind, askew
        {{-2, 2.4f, -1.5f}, {0.4f, 0, 0}},   // far away
        {{0.5f, 0.7f, -0.4f}, {0.6f, 0, 0}}, // with most of the board outside the picture
    };
    for (const CameraShot& shot : shots) {
        SCOPED_TRACE(shot.position.x);
        const Picture frame = Photograph(board, shot);
        const Viewpoint found = IVision::Load().Locate(frame, DeviceCamera::FocalLength(frame.Size())).value();
        // The tolerance grows with the distance, 2 percent of it: about 0.04 for the shot from the
        // front, which is 1.98 away.
        EXPECT_LT(glm::distance(found.position, shot.position), 0.02f * glm::length(shot.position));
        EXPECT_LT(Angle(LookRotation(found.forward, found.up), shot.Rotation()), 1);
    }
}

TEST_F(Vision, StillTracksThroughALensThatIsNotTheOneAssumed) {
    const Picture frame = Photograph(PrintMarkerBoard(), {{0.3f, 0.8f, -1.1f}, {}});
    for (const float error : {0.65f, 1.6f}) {
        // Asks only that the board is found. With a focal length this far off, the pose is not
        // compared.
        EXPECT_TRUE(IVision::Load().Locate(frame, error * DeviceCamera::FocalLength(frame.Size()))) << error;
    }
}

TEST_F(Vision, ShowsTheWorldOnlyWhileTheBoardIsInSight) {
    const Picture board = PrintMarkerBoard();
    // The second shot has the same position but looks away from the board, which is what makes the
    // tracker lose it.
    Play(CameraClip().Film(board, FromTheFront).Film(board, {{0, 1.5f, -1.3f}, {0, 0, -4}}, 2));
    const Ref<BoardTracker> tracker = MakeTracker();
    const Ref<Camera> camera = tracker->GetCamera();
    EXPECT_FALSE(camera->Sees(9));

    RunUntil([&] { return tracker->IsTracking(); });
    EXPECT_TRUE(camera->Sees(9));
    // The picture is cropped at its top and bottom on a wide screen, and at its sides on a narrow one.
    for (const auto& [size, pixelsPerFramePixel] : {std::pair(Vector2Int(1280, 720), 2.0f), {{360, 720}, 1.5f}}) {
        Service<Screen>().Resize(size);
        RunFrames();
        // Projects a point 0.4 beside the board's centre. It lies square to the line of sight, so
        // its depth is the camera's distance of 1.98: 0.4 / 1.98 * 554 is about 112 frame pixels,
        // or 223 on the wide screen and 168 on the narrow one.
        const float offset = 0.4f / glm::length(FromTheFront.position) * 320 * std::sqrt(3.0f) * pixelsPerFramePixel;
        const Vector3 hit = tracker->HitTest(Vector2(size) / 2.0f + Vector2(offset, 0)).value();
        EXPECT_LT(glm::distance(hit, {0.4f, 0, 0}), 0.01f);
    }

    RunUntil([&] { return !tracker->IsTracking(); });
    EXPECT_FALSE(camera->Sees(9));
    EXPECT_TRUE(camera->Sees(8));
    // Without a board a hit test has no answer, even at the middle of the screen.
    EXPECT_FALSE(tracker->HitTest({180, 360}));
    // Tracking can return only because the clip starts over.
    RunUntil([&] { return tracker->IsTracking(); });
}

TEST_F(Vision, RunsTheCameraOnlyWhileItIsLeased) {
    DeviceCamera& camera = Play(CameraClip().Film(PrintMarkerBoard(), FromTheFront));
    int frames = 0;
    camera.FrameArrived.Add(this, [&](const DeviceCamera::Frame&) { ++frames; });

    DeviceCamera::Lease first = camera.Use();
    DeviceCamera::Lease second = camera.Use();
    RunUntil([&] { return frames == 1; });
    // The second lease alone has to keep the camera running, or the wait for frame 11 would not
    // end.
    first.reset();
    const double start = Time::RealNow();
    RunUntil([&] { return frames == 11; });
    // Ten more frames must take real time. Half a frame is allowed because the clock starts
    // somewhere between two of them.
    EXPECT_GT(Time::RealNow() - start, 9.5 / CameraClip::FrameRate);

    second.reset();
    // Waits for the background work too, so that the new lease starts from a camera that has fully
    // stopped.
    RunUntil([&] { return !camera.IsRunning() && !_runtime.IsBusy(); });
    first = camera.Use();
    RunUntil([&] { return camera.IsRunning(); });
}

TEST_F(Vision, TellsEachUserOnceThatNoCameraIsPresent) {
    WriteFileAtomically(_folder / "video0", "This is no video.");
    // No path, a missing file, a file that is no video and a folder must all fail alike.
    for (const Path& source : {Path(), _folder / "missing.mp4", _folder / "video0", _folder.GetPath()}) {
        DeviceCamera camera(source);
        int failures = 0;
        camera.Failed.Add(this, [&](const std::string&) { ++failures; });
        // The lease ends with each pass, so the second pass is a new user and brings the count to
        // 2. The ten further frames would show a failure reported twice.
        for (const int expected : {1, 2}) {
            const DeviceCamera::Lease lease = camera.Use();
            RunFrames();
            Settle();
            RunFrames(10);
            EXPECT_EQ(failures, expected) << source;
        }
    }
}

TEST_F(Vision, RecognizesItsTargetsAndNothingElse) {
    const Picture eye = SamplePicture("human-eye/target.png");
    const auto index = IVision::Load().MakeIndex();
    // A blank picture has nothing to recognize but still takes number 0, so the eye must be found
    // as 1.
    index->Add(Picture({64, 64}, Color::White));
    index->Add(eye);
    const auto find = [&](const Picture& print, const CameraShot& shot) {
        return index->Find(Photograph(print, shot));
    };

    EXPECT_EQ(find(eye, {{0, 1.3f, -0.6f}, {}}), 1);
    EXPECT_EQ(find(eye, {{0.7f, 1.6f, 0.6f}, {}, 15}), 1);
    Picture mirrored = eye;
    // One flip makes a mirror image, which no camera position can make out of the real print.
    mirrored.FlipVertically();
    for (const Picture& other : {mirrored, SamplePicture("the-four-strokes/thumbnail.png"), PrintMarkerBoard()}) {
        EXPECT_EQ(find(other, {{0, 1.3f, -0.6f}, {}}), std::nullopt);
    }
}

} // namespace
} // namespace VRK::Testing
