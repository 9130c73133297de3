#include "platform/device/sensors.h"

#include <gtest/gtest.h>

namespace VRK {
namespace {

TEST(Sensors, ADesktopStandsWhereItsSettingPutsItOrWhereTheUserSaysAndFailsWithNeither) {
    DesktopLocationService unplaced;
    EXPECT_FALSE(unplaced.IsEnabledByUser());
    unplaced.Start(2, 2);
    EXPECT_EQ(unplaced.GetStatus(), ILocationService::Status::Failed);
    unplaced.Tell({59.91, 10.75});
    EXPECT_EQ(unplaced.GetStatus(), ILocationService::Status::Running);
    EXPECT_EQ(unplaced.LastData(), (GeoPosition{59.91, 10.75}));

    DesktopLocationService placed(GeoPosition{-33.87, 151.21});
    EXPECT_EQ(placed.GetStatus(), ILocationService::Status::Stopped);
    placed.Start(2, 2);
    EXPECT_EQ(placed.GetStatus(), ILocationService::Status::Running);
    EXPECT_EQ(placed.LastData(), (GeoPosition{-33.87, 151.21}));
    placed.Stop();
    EXPECT_EQ(placed.GetStatus(), ILocationService::Status::Stopped);
}

// A phone's attitude is read back into the application's space as frame × attitude × half turn; the drag stand-in
// must come out as the view that was dragged to.
TEST(Sensors, ADraggedAttitudeReadsBackAsTheHeadingAndElevationDraggedTo) {
    const Quaternion frame = FromEuler({90, 180, 0});
    const Quaternion halfTurn(0, 0, 0, 1);
    DragGyroscope gyroscope;
    for (const auto& [heading, elevation] :
         {std::pair{0.0f, 0.0f}, {90.0f, 30.0f}, {200.0f, -45.0f}, {359.0f, 80.0f}}) {
        gyroscope.Look(heading, elevation);
        const Vector3 forward = frame * gyroscope.Attitude() * halfTurn * Axis::Forward;
        const Vector3 up = frame * gyroscope.Attitude() * halfTurn * Axis::Up;
        const float h = glm::radians(heading), e = glm::radians(elevation);
        EXPECT_NEAR(glm::distance(forward, Vector3(std::sin(h) * std::cos(e), std::sin(e), std::cos(h) * std::cos(e))),
                    0, 1e-4f)
            << heading << " " << elevation;
        EXPECT_GT(up.y, 0) << "upright at " << heading << " " << elevation;
    }

    // Dragging pulls the sky: to the right turns the view left, and the view stops short of straight up.
    gyroscope.Look(10, 0);
    gyroscope.Turn({30, -200});
    EXPECT_FLOAT_EQ(gyroscope.Heading(), 340);
    EXPECT_FLOAT_EQ(gyroscope.Elevation(), 89);
    EXPECT_FLOAT_EQ(gyroscope.TrueHeading(), 340);
}

} // namespace
} // namespace VRK
