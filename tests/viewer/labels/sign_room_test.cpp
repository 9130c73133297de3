/*
 * Checks, with plain rectangles, the room that bars leave on a screen and the shifts that bring a
 * sign into that room or clear of other signs. A rectangle is x, y, width and height with y
 * running upwards, so a top bar has the high y.
 */
#include "viewer/labels/sign_room.h"

#include <gtest/gtest.h>

namespace VRK::Testing {
namespace {

using Views::RoomBesideBars;
using Views::ShiftInto;

const Rect Screen{0, 0, 1280, 720};

TEST(SignRoom, IsWhatTheBarsLeaveOfTheScreen) {
    struct Case {
        const char* what;
        std::vector<Rect> bars;
        Rect room;
    };
    // The tool column cuts off the whole right side though it is shorter than the room, while the
    // list over nearly everything is not counted as a bar.
    const Case cases[] = {
        {"no bars", {}, Screen},
        {"a top bar", {{0, 640, 1280, 80}}, {0, 0, 1280, 640}},
        {"a tool column below it", {{0, 640, 1280, 80}, {1200, 100, 80, 500}}, {0, 0, 1200, 640}},
        {"a bar off the screen", {{1300, 0, 50, 720}}, Screen},
        {"a bar that hides nothing of what is left", {{0, 640, 1280, 80}, {0, 660, 200, 60}}, {0, 0, 1280, 640}},
        {"a phone's bars, above and below", {{0, 2200, 1080, 200}, {0, 0, 1080, 240}}, {0, 240, 1080, 1960}},
        {"a list over nearly all that is left", {{0, 640, 1280, 80}, {20, 20, 1240, 600}}, {0, 0, 1280, 640}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // The screen is chosen by how the case's text begins, so rewording the phone case would
        // change its result.
        const Rect screen = std::string_view(each.what).starts_with("a phone") ? Rect{0, 0, 1080, 2400} : Screen;
        EXPECT_EQ(RoomBesideBars(screen, each.bars), each.room);
    }
}

TEST(SignRoom, MovesASignInOnlyAsFarAsItMust) {
    const Rect room{0, 0, 1200, 640};
    EXPECT_EQ(ShiftInto({100, 100, 300, 50}, room), Vector2(0, 0));
    EXPECT_EQ(ShiftInto({1000, 100, 300, 50}, room), Vector2(-100, 0));
    // Both axes are worked out on their own: 40 is missing on the left, and 620 + 50 is 30 over
    // 640.
    EXPECT_EQ(ShiftInto({-40, 620, 300, 50}, room), Vector2(40, -30));
    // One wider than the room starts at its left edge, where its text begins.
    EXPECT_EQ(ShiftInto({600, 100, 1500, 50}, room), Vector2(-600, 0));
}

TEST(SignRoom, MovesASignOffOthersToTheNearestPlaceBesideThemThatIsInTheRoom) {
    using Views::ShiftClearOf;
    const Rect room{0, 0, 400, 300};
    const std::vector<Rect> others{{100, 100, 40, 40}, {140, 100, 40, 40}};
    struct Case {
        const char* what;
        Rect sign;
        Vector2 shift;
    };
    // The two others form a block from 100 to 180 across and 100 to 140 up. At the room's edge, 5
    // down would be nearest but leaves the room, so the sign goes 40 to the left.
    const Case cases[] = {
        {"clear already", {10, 10, 40, 40}, {0, 0}},
        {"a little over the first, below it", {105, 70, 40, 40}, {0, -10}},
        {"on the first, up past it", {100, 110, 40, 40}, {0, 30}},
        {"at the room's edge, to a side", {100, 0, 40, 105}, {-40, 0}},
        {"beside the second, to its right", {170, 100, 40, 40}, {10, 0}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(ShiftClearOf(each.sign, others, room, 0), each.shift);
    }
    // With a gap kept, and nowhere to go in a room full of others.
    EXPECT_EQ(ShiftClearOf({100, 141, 40, 40}, others, room, 2), Vector2(0, 1));
    // The room leaves margins of 10 around the others, too narrow for a sign of 40, so it stays
    // where it is.
    EXPECT_EQ(ShiftClearOf({100, 100, 40, 40}, others, {90, 90, 100, 60}, 0), Vector2(0));
}

} // namespace
} // namespace VRK::Testing
