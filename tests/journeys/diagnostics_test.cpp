/*
 * Opens the developer console by tapping the logo, then checks the performance overlay and the
 * answers to typed commands. TapLogo() brings up the console's button, ClickConsoleButton() opens
 * the console, and Run() types a line and returns the part of the log it caused. The command test
 * is one long session in which later steps rely on the server, login and cache state left by
 * earlier ones.
 */
#include "core/diagnostics/overlay/debugging_overlay.h"
#include "core/diagnostics/overlay/performance_panels.h"
#include "core/screens/window_service.h"
#include "core/services/device_info.h"
#include "core/settings/server_settings.h"
#include "journeys/journey.h"
#include "platform/console/developer_console.h"
#include "platform/device/browser.h"
#include "platform/templates/templates.h"

namespace VRK::Testing {
namespace {

using namespace Module::DeveloperDebugging;
using testing::HasSubstr;
using testing::Not;

class Diagnostics : public Journey {
protected:
    void TapLogo(int count) {
        for (int i = 0; i < count; ++i) User().Click("Logo");
    }

    void ClickConsoleButton() {
        User().RunFrames(2);
        // The button is clicked by its place, 50 in from the right edge at half height: (1230,
        // 360) on a screen of 1280 by 720.
        const Vector2 size = User().Look().Size();
        User().ClickAt({size.x - 50, size.y / 2});
        User().RunFrames(3);
    }

    /// Types a command into the open console, and returns what was logged until all that follows had happened.
    std::string Run(std::string_view line) {
        // Remembering where the log ended keeps an earlier command's output from passing as the
        // answer to this one.
        const std::size_t start = _log.Text().size();
        User().Type(line);
        User().RunFrames(2);
        User().Press("Return");
        // After "quit" the application is ending, so there is no settling to wait for.
        if (!Runtime::Current().IsQuitting()) User().Settle();
        return _log.Text().substr(start);
    }
};
VRK_JOURNEYS(Diagnostics, Pc, Phone);

TEST_P(Diagnostics, SevenQuickTapsBringTheConsoleAndItSwitchesTheOverlayOn) {
    Start();
    const DeveloperConsole& console = Service<DeveloperConsole>();
    User().Expect("Button_Varnek");
    TapLogo(6);
    // The pause breaks the run: the six taps before it do not count towards those after it, where
    // the popup is expected at the eighth tap and not yet at the seventh.
    User().Wait(1);
    TapLogo(7);
    EXPECT_FALSE(console.IsPopupVisible());
    TapLogo(1);
    ASSERT_TRUE(console.IsPopupVisible());

    ClickConsoleButton();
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
    // The frames let the second overlay give way: its object remains but its DD component is gone,
    // and the first is still the instance.
    User().RunFrames();
    EXPECT_EQ(DD::Instance(), first->Get<DD>());
    EXPECT_FALSE(second->Find<DD>());

    auto& counter = first->FindInChildren<ComponentFPSCounter>()->Controller();
    // The values sit on both sides of each limit, 20 against 21 and 49 against 50. Zero takes the
    // colour of the high rates, not that of the low ones.
    const std::vector<std::pair<int, std::string>> cases{
        {20, "f95b5b"}, {21, "ece058"}, {49, "ece058"}, {50, "7299ff"}, {0, "7299ff"}};
    for (const auto& [fps, color] : cases) {
        counter.UpdateValue(fps);
        EXPECT_EQ(counter.View.DisplayText->Text(), fmt::format("<color=#{}ff>FPS: {}</color>", color, fps));
    }
}

TEST_P(Diagnostics, EveryCommandWorksFromThePrompt) {
    // The stage address has to be among the settings files before Start(). Names under .invalid
    // are reserved and never resolve, so no real server can be reached through it.
    const Path stage = _dataFolder.GetPath() / "stage.yaml";
    WriteFileAtomically(stage, "Server: {ApiTestUrl: http://stage.invalid}\n");
    _options.settingsFiles.push_back(stage);
    Start();
    User().Expect("Button_Varnek");
    TapLogo(7);
    ClickConsoleButton();

    const Path cache = _dataFolder / "CacheData";
    // The order matters, which is why this is a list and not a map. "stage_server false" must
    // restore the test's own server before "login" needs it, and "vte" comes twice, to see the
    // term before and after "ate".
    const std::vector<std::pair<std::string, std::string>> answers{
        {"stage_server true", "Server set to: http://stage.invalid"},
        {"server", "Current Server: http://stage.invalid"},
        {"stage_server false", "Server set to: " + _server.Origin()},
        {"cache", cache.string()},
        {"duid", "DeviceUID: " + DeviceInfo::GetDeviceUID()},
        {"gmic", "Get Audio Devices"},
        {"smic -1", "Set Default Microphone > Error > Wrong ID: -1"},
        {"rmic", "Reset Default Microphone > Successful"},
        {"tmic 99", "Test Microphone > Wrong ID: 99"},
        {"start_mic 99", "> start_mic 99"},
        {"stop_mic", "> stop_mic"},
        {"sdr true", "> sdr true"},
        {"login pupil pupil", "GetLogin :: Request Finished Successfully!"},
        {"dte", "AcceptTerm = False"},
        {"vte", "Term Is Accept = False"},
        {"ate", "AcceptTerm = True"},
        {"vte", "Term Is Accept = True"},
    };
    for (const auto& [line, answer] : answers) EXPECT_THAT(Run(line), HasSubstr(answer)) << line;
    // Other commands are echoed to the log as typed, like "> sdr true"; the login line must not
    // be, as it holds the password.
    EXPECT_THAT(_log.Text(), Not(HasSubstr("pupil pupil")));

    Run("oc");
    EXPECT_THAT(BrowserPages(), testing::ElementsAre(cache.string()));
    for (const char* file : {"Loose", "Assets/1_1", "UserContent/Image/Kept"}) WriteFileAtomically(cache / file, "x");
    Run("cc");
    // Clearing removes loose files and empties Assets but keeps that folder itself, and leaves the
    // user's content alone.
    EXPECT_FALSE(exists(cache / "Loose"));
    EXPECT_TRUE(is_empty(cache / "Assets"));
    EXPECT_TRUE(exists(cache / "UserContent/Image/Kept"));

    // Both commands must undo "dt 3", so it is set anew before each.
    for (const char* reset : {"dt 0", "cp"}) {
        Run("dt 3");
        EXPECT_TRUE(DeviceInfo::IsChromebook());
        Run(reset);
        EXPECT_FALSE(DeviceInfo::IsChromebook()) << reset;
    }

    // This logs the whole translation table, which the window then has to draw.
    Run("sdr true");
    EXPECT_THAT(Run("gar"), HasSubstr("GetAvailableLanguages :: Request Finished Successfully!"));
    EXPECT_TRUE(User().IsVisible("TopMenu"));

    // Has to come last, as no command can be expected to work once the runtime is quitting.
    Run("quit");
    EXPECT_TRUE(Runtime::Current().IsQuitting());
}

} // namespace
} // namespace VRK::Testing
