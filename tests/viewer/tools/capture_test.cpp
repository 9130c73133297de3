/*
 * Checks that a recording's longer side becomes 1280 and that the other follows the screen's
 * proportions as an even number.
 */
#include "support/matchers.h"
#include "viewer/tools/capture/screen_recorder_manager.h"

namespace VRK::Testing {
namespace {

TEST(ScreenRecorder, KeepsTheScreensShapeWithEvenSides) {
    // 2400x1080 scales by 1280/2400 to 1280x576. 4000x1 would come to 0.32 high and still gets 2.
    const std::pair<Vector2Int, Vector2Int> sizes[] = {
        {{1920, 1080}, {1280, 720}}, {{2400, 1080}, {1280, 576}}, {{2048, 1536}, {1280, 960}},
        {{1366, 768}, {1280, 720}},  {{1080, 1920}, {720, 1280}}, {{1000, 1000}, {1280, 1280}},
        {{1280, 721}, {1280, 722}},  {{4000, 1}, {1280, 2}},
    };
    for (const auto& [screen, video] : sizes) {
        EXPECT_EQ(Services::ScreenRecorderManager::RecordingSizeFor(screen), video) << screen.x << "x" << screen.y;
    }
}

} // namespace
} // namespace VRK::Testing
