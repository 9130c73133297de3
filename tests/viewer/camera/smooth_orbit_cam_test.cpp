/*
 * Checks the orbit camera by posting input events and stepping the virtual clock until its
 * smoothing has settled. MakeView builds a model and a rig that looks at it from a distance of 8,
 * and Drag plays a whole mouse gesture. The expected angles follow from the settings in that
 * template: a drag of 100 across turns the view by 60 degrees.
 */
#include "viewer/camera/smooth_orbit_cam.h"

#include "platform/input/input.h"
#include "platform/templates/templates.h"
#include "support/runtime_test.h"
#include "viewer/camera/smooth_orbit_cam_viewport_input.h"

namespace VRK::Testing {
namespace {

class OrbitTest : public RuntimeTest {
protected:
    // The viewport is x, y, width and height as parts of the screen, pasted into the template as
    // text.
    Ref<SmoothOrbitCam> MakeView(const std::string& viewport = "[0, 0, 1, 1]") {
        const auto view = Service<Templates>().Build(R"(
children:
  - {name: Model, children: [{scale: [8, 2, 2], mesh: {mesh: Cube}}]}
  - name: Rig
    SmoothOrbitCam: {target: ../Model, orbitKey: MouseLeft, panKey: MouseRight, enablePanning: true, distance: 8,
                     smoothTime: 10, xSpeed: 5, ySpeed: 5, isBlockUserInputOnStart: false}
    SmoothOrbitCamViewportInput: {}
    children: [{camera: {viewport: )" + viewport + "}}]");
        RunFrames();
        return view->Get<SmoothOrbitCam>("Rig");
    }

    // Gives each event a frame of its own, so the press happens at `from` and the move is seen
    // with the button down. The two seconds at the end let the motion come to rest.
    void Drag(Key button, Vector2 from, Vector2 to) {
        for (const InputEvent& event :
             std::vector<InputEvent>{MouseMoved{from}, KeyPressed{button}, MouseMoved{to}, KeyReleased{button}}) {
            _input.Post(event);
            RunFrames();
        }
        RunFor(2);
    }

    Input& _input = Service<Input>();
};

TEST_F(OrbitTest, ADragTurnsWithinThePitchLimitsAndBackspaceUndoesIt) {
    const auto orbit = MakeView();
    Drag(Key::MouseLeft, {600, 700}, {700, 100});
    Drag(Key::MouseRight, {600, 400}, {650, 400});

    // The drag of 600 down would turn far past the limit, so the pitch stops at 80.
    EXPECT_THAT(orbit->Object().EulerAngles(), IsNear(Vector3{80, 60, 0}, 0.1f));
    EXPECT_NEAR(glm::length(orbit->Object().Position()), 8, 1e-3);
    // Panning shifts the camera inside the rig, against the drag, so the rig itself keeps its
    // distance of 8.
    EXPECT_THAT(orbit->GetMyCamera()->Object().LocalPosition(), IsNear(Vector3{-0.8f, 0, 0}));

    _input.Post(KeyPressed{Key::Backspace});
    RunFor(2);
    EXPECT_EQ(orbit->GetMyCamera()->Object().Position(), Vector3(0, 0, -8));
}

TEST_F(OrbitTest, KeysFeelTheSameAtHalfTheFrameRate) {
    const auto orbit = MakeView();
    // Steps the clock itself, since RunFrames is bound to 60 frames a second. The keys are held
    // for one second, and two more let the view settle.
    const auto holdKeys = [&](int rate) {
        orbit->ResetValues();
        for (int frame = 0; frame < 3 * rate; ++frame) {
            for (const Key key : {Key::Right, Key::Plus}) {
                if (frame == 0) _input.Post(KeyPressed{key});
                if (frame == rate) _input.Post(KeyReleased{key});
            }
            _clock.Advance(1.0 / rate);
            _runtime.RunFrame();
        }
        return Vector2(orbit->Object().EulerAngles().y, orbit->distance);
    };

    // One second of Right turns by 72 degrees, and one of Plus brings the distance from 8 to 5.
    EXPECT_THAT(holdKeys(60), IsNear(Vector2{72, 5}, 0.2f));
    EXPECT_THAT(holdKeys(30), IsNear(Vector2{72, 5}, 0.2f));
}

TEST_F(OrbitTest, TheBlockStopsDragsButNotTheWheel) {
    const auto orbit = MakeView();
    SmoothOrbitCam::OnBlockUser();
    _input.Post(WheelTurned{{0, 2}});
    Drag(Key::MouseLeft, {600, 400}, {700, 400});

    // The wheel still moves the view from 8 to 7, and the unturned position shows that the drag
    // did nothing.
    EXPECT_THAT(orbit->Object().Position(), IsNear(Vector3{0, 0, -7}));
}

TEST_F(OrbitTest, OnlyTheViewUnderThePressTurns) {
    const auto left = MakeView("[0, 0, 0.5, 1]");
    const auto right = MakeView("[0.5, 0, 0.5, 1]");
    Drag(Key::MouseLeft, {700, 400}, {600, 400});

    EXPECT_EQ(left->Object().EulerAngles().y, 0);
    // Turned by -60 degrees, which reads as 300.
    EXPECT_NEAR(right->Object().EulerAngles().y, 300, 0.1);
}

TEST_F(OrbitTest, FitsAWideModelAndKeepsAnUpwardStartAngle) {
    const auto orbit = MakeView("[0, 0, 0.5, 1]");
    orbit->SetDefaultValue(8, {}, {350, 0, 0});
    orbit->AutoZoomOnTarget(true);
    RunFrames();

    EXPECT_NEAR(orbit->distance, 11.94, 0.01);
    // 350 stands for -10 degrees. Taken as a plain number it would be over the limit of 80 and be
    // cut.
    EXPECT_NEAR(orbit->Object().EulerAngles().x, 350, 0.01);
}

} // namespace
} // namespace VRK::Testing
