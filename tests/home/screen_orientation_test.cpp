/*
 * Loads and unloads module scenes in the test's world and checks the orientation that the mediator
 * gives a phone after each step.
 */
#include "core/constants/scene_constants.h"
#include "home/phone/screen_orientation_mediator.h"
#include "support/runtime_test.h"

namespace VRK::Testing {
namespace {

using enum ScreenOrientation;
using ScreenOrientationTest = RuntimeTest;

TEST_F(ScreenOrientationTest, AVideoLiesOnItsSideAndLeavesWhatItFound) {
    Device device(DeviceClass::Phone);
    Views::ScreenOrientationMediator mediator(_world, device);
    mediator.Initialize();
    EXPECT_EQ(device.Orientation(), Portrait);

    const auto load = [&](const char* name) {
        _world.DefineScene(name, [](Scene&) {});
        _world.LoadSceneNow(name);
        return device.Orientation();
    };
    const auto unload = [&](const char* name) {
        _world.FindScene(name)->Unload();
        // The orientation is read two frames after an unload, but straight after a load.
        RunFrames(2);
        return device.Orientation();
    };

    EXPECT_EQ(load(SceneNameConstants::Module2DVideo), LandscapeLeft);
    EXPECT_EQ(unload(SceneNameConstants::Module2DVideo), Portrait);

    // The video now opens over a model that rotates freely. Closing it has to bring back
    // AutoRotation, not the Portrait of the start.
    EXPECT_EQ(load(SceneNameConstants::Module3DModel), AutoRotation);
    EXPECT_EQ(load(SceneNameConstants::Module3DVideo), LandscapeLeft);
    EXPECT_EQ(unload(SceneNameConstants::Module3DVideo), AutoRotation);
    EXPECT_EQ(unload(SceneNameConstants::Module3DModel), Portrait);
}

} // namespace
} // namespace VRK::Testing
