/*
 * Checks rotations, scalar helpers, colours, bounds and units against values worked out by hand.
 * The tests share no state and need no runtime. Rotated vectors and box corners are compared with
 * a tolerance, while hex text and rounded numbers must match exactly.
 */
#include "platform/math/color.h"
#include "platform/math/rotation.h"
#include "platform/math/shapes.h"
#include "platform/math/units.h"
#include "support/matchers.h"

namespace VRK::Testing {
namespace {

TEST(Rotation, IsLeftHandedAndTurnsAboutZThenXThenY) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * Axis::Forward, IsNear(Axis::Right));
    EXPECT_THAT(FromEuler({90, 0, 0}) * Axis::Forward, IsNear(-Axis::Up));
    // Z takes Right to Up, X takes Up to Forward, and Y takes Forward back to Right. The order Y,
    // X, Z would end at -Right.
    EXPECT_THAT(FromEuler({90, 90, 90}) * Axis::Right, IsNear(Axis::Right));
}

TEST(Rotation, ReadsEulerAnglesBackInAFullTurn) {
    // At a pitch of 90, yaw and roll turn about one axis, so only their difference survives: 50 -
    // 20 reads back as yaw 30 and roll 0.
    const std::pair<Vector3, Vector3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -170, 0}, {350, 190, 0}}, {{90, 50, 20}, {90, 30, 0}}, {{}, {}}};
    for (const auto& [given, read] : cases) EXPECT_THAT(ToEuler(FromEuler(given)), IsNear(read, 0.05f));
}

TEST(Rotation, SurvivesParallelDirections) {
    for (const Vector3& direction : {Axis::Up, -Axis::Up, -Axis::Forward, Normalized(Vector3{1, 2, 3})}) {
        EXPECT_THAT(LookRotation(direction) * Axis::Forward, IsNear(direction));
        EXPECT_THAT(FromToRotation(Axis::Up, direction) * Axis::Up, IsNear(direction));
    }
    EXPECT_EQ(LookRotation({}), Quaternion{});
}

TEST(Scalar, RoundsHalvesToEvenAndClampsLerp) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(Lerp(1.0f, 3, 7), 3);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
}

TEST(Color, ParsesHexAndRoundTripsThroughHsv) {
    for (const char* hex : {"#FFC857FF", "#1B2140FF", "#1F7A4DFF", "#808080FF"}) {
        EXPECT_EQ(Color::FromHsv(Color::Parse(hex)->ToHsv()).ToHex(), hex);
    }
    EXPECT_EQ(Color::Parse("#F008")->ToHex(), "#FF000088");
    // The last text has a valid length, but a sign is no hex digit.
    for (const char* bad : {"", "FFFFFF", "#12345", "#GG0000", "#-10000"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
}

TEST(Bounds, EncloseTheTransformedBox) {
    // The scale turns y into -2..0, the rotation sends z to x and x to -z, and the move adds 5 to
    // x, which gives 5..8.
    const Bounds box =
        Bounds{{0, 0, 0}, {1, 2, 3}}.Transformed(ComposeMatrix({5, 0, 0}, FromEuler({0, 90, 0}), {1, -1, 1}));
    EXPECT_THAT(box.min, IsNear(Vector3{5, -2, -1}));
    EXPECT_THAT(box.max, IsNear(Vector3{8, 0, 0}));
}

TEST(Units, KeepTheirUnitThroughArithmetic) {
    constexpr PlaneAngle quarter = PlaneAngle::InDegrees(90);
    static_assert(quarter * 2 == PlaneAngle::InDegrees(180));
    EXPECT_NEAR(quarter.Radians(), Pi / 2, 1e-6);
    EXPECT_NEAR(PlaneAngle::InRadians(Pi).Degrees(), 180, 1e-4);

    constexpr Duration flight = Duration::InSeconds(1.5f);
    static_assert(flight - Duration::InMilliseconds(500) == Duration::InSeconds(1));
    EXPECT_EQ(flight.Milliseconds(), 1500);
    EXPECT_EQ(flight / Duration::InSeconds(0.5f), 3);
}

} // namespace
} // namespace VRK::Testing
