#include <gtest/gtest.h>

#include "modules/drawing/draw_script.h"

namespace VRK::DrawingTool {
namespace {

TEST(DrawingStroke, StampsAStepApartAlongASegmentOnceAStepFits) {
    struct Case {
        float length;
        std::size_t stamps;
    };
    // A brush 16 high at a spacing of a quarter steps 4 units; forty units stamp nine times, as the running sum of the
    // tenth step lies just above the end.
    for (const Case& each : {Case{3.9f, 0}, Case{4, 1}, Case{32, 8}, Case{40, 9}}) {
        const auto stamps = DrawScript::SegmentStamps({0, 0}, {each.length, 0}, DrawScript::DefaultSpacing * 16);
        EXPECT_EQ(stamps.size(), each.stamps) << each.length;
        if (!stamps.empty()) EXPECT_NEAR(stamps.front().x, 4, 1e-4f) << each.length;
    }
    EXPECT_NEAR(DrawScript::SegmentStamps({0, 0}, {32, 0}, 4).back().x, 32, 1e-4f);
}

} // namespace
} // namespace VRK::DrawingTool
