#include "core/diagnostics/overlay/debugging_overlay.h"
#include "core/diagnostics/overlay/performance_panels.h"
#include "core/services/device_info.h"
#include "journeys/journey.h"
#include "platform/console/developer_console.h"
#include "platform/templates/templates.h"

namespace VRK::Testing {
namespace {

using namespace Module::DeveloperDebugging;
using testing::HasSubstr;
using testing::Not;

class Diagnostics : public Journey {
protected:
    void Run(std::string_view line) { App().Get<DeveloperConsole>().Commands().Execute(line); }
};
VRK_JOURNEYS(Diagnostics, Pc, Phone);

TEST_P(Diagnostics, SevenQuickTapsBringTheConsoleAndItSwitchesTheOverlayOn) {
    Start();
    Service<Templates>().Build(
        "{use: Screen, order: 5000, children: [{name: Corner, rect: {anchor: topLeft, size: 100}, image: {}, "
        "DebugLogOpener: {}}]}");
    const DeveloperConsole& console = App().Get<DeveloperConsole>();
    const auto tap = [&](int count) {
        for (int i = 0; i < count; ++i) User().Click("Corner");
    };
    tap(6);
    User().Wait(1);
    tap(7);
    EXPECT_FALSE(console.IsPopupVisible());
    tap(1);
    ASSERT_TRUE(console.IsPopupVisible());

    const Vector2 size = User().Look().Size();
    User().ClickAt({size.x - 50, size.y / 2});
    User().RunFrames(3);
    User().ClickAt({125, 17});
    User().Wait(1);
    EXPECT_THAT(User().TextOf("Performance/FPS"), testing::AnyOf("FPS: 59", "FPS: 60"));
    EXPECT_THAT(User().TextOf("Performance/Memory"), testing::StartsWith("MEM TOTAL: "));

    DD::Console::Log("A line");
    EXPECT_THAT(User().TextOf("Console/Lines"), HasSubstr("A line"));
    User().Click("Console/Button_Clear");
    EXPECT_THAT(User().Tree(), Not(HasSubstr("A line")));
}

TEST_P(Diagnostics, TheFirstOverlayStaysInChargeAndColoursTheFrameRate) {
    Start();
    const Ref<SceneObject> first = Service<Templates>().Build("use: DebuggingOverlay");
    const Ref<SceneObject> second = Service<Templates>().Build("use: DebuggingOverlay");
    User().RunFrames();
    EXPECT_EQ(DD::Instance(), first->Get<DD>());
    EXPECT_FALSE(second->Find<DD>());

    auto& counter = first->FindInChildren<ComponentFPSCounter>()->Controller();
    const std::vector<std::pair<int, std::string>> cases{
        {20, "f95b5b"}, {21, "ece058"}, {49, "ece058"}, {50, "7299ff"}, {0, "7299ff"}};
    for (const auto& [fps, color] : cases) {
        counter.UpdateValue(fps);
        EXPECT_EQ(counter.View.DisplayText->Text(), fmt::format("<color=#{}ff>FPS: {}</color>", color, fps));
    }
}

TEST_P(Diagnostics, CommandsReachTheServerTheCacheAndThePreferences) {
    Start();
    const Path cache = _dataFolder / "CacheData";
    for (const char* file : {"Loose", "Assets/1_1", "UserContent/Image/Kept"}) WriteFileAtomically(cache / file, "x");
    Run("cc");
    EXPECT_FALSE(exists(cache / "Loose"));
    EXPECT_TRUE(is_empty(cache / "Assets"));
    EXPECT_TRUE(exists(cache / "UserContent/Image/Kept"));

    Run("dt 3");
    EXPECT_TRUE(DeviceInfo::IsChromebook());
    Run("dt 0");
    EXPECT_EQ(DeviceInfo::IsMobile(), IsPhone());

    Run("login pupil not-the-password");
    User().Settle();
    EXPECT_EQ(_server.Requests(ServerPaths::Login).size(), 1);
    EXPECT_THAT(_log.Text(), Not(HasSubstr("not-the-password")));
}

} // namespace
} // namespace VRK::Testing
