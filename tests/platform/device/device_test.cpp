/*
 * Tests what the device layer leaves outside the process: preferences on disk, addresses handed to
 * a browser, copied files, a lasting identifier and the size of the screen. Several tests build a
 * second object over the same storage, because the first would answer from its own memory. The
 * opener test replaces a desktop command through PATH and waits for a real child process.
 */
#include "platform/device/device.h"

#include "platform/device/browser.h"
#include "platform/device/new_file.h"
#include "platform/device/preferences.h"
#include "platform/render/screen.h"
#include "support/runtime_test.h"

namespace VRK {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class DeviceTest : public Testing::RuntimeTest {
protected:
    TemporaryFolder _folder;
    Path _file = _folder / "preferences.json";
};

TEST_F(DeviceTest, PreferencesReachTheDiskWhenSavedAndAtTheEnd) {
    {
        Preferences preferences(_file);
        preferences.SetString("Name", "Blåbær \"7\"");
        preferences.SetInt("Gone", 1);
        preferences.Save();
        preferences.SetInt("Size", -2);
        preferences.DeleteKey("Gone");

        // Reads the file while the first object still holds unsaved changes, so it sees the state
        // at Save: Name is there, Size is not.
        const Preferences meanwhile(_file);
        EXPECT_EQ(meanwhile.GetString("Name"), "Blåbær \"7\"");
        EXPECT_FALSE(meanwhile.HasKey("Size"));
    }
    const Preferences reopened(_file);
    EXPECT_EQ(reopened.GetInt("Size"), -2);
    EXPECT_FALSE(reopened.HasKey("Gone"));
    // A value of another type counts as absent: Name holds text, so the fallback 5 comes back.
    EXPECT_EQ(reopened.GetInt("Name", 5), 5);
    EXPECT_EQ(reopened.GetString("Size", "none"), "none");
}

TEST_F(DeviceTest, DamagedPreferencesAreSetAside) {
    // A cut-off object, valid JSON that is not an object, and an empty file. Nothing is rescued
    // from the first, though it names Size, and each round replaces the .damaged file of the one
    // before.
    for (const std::string damage : {"{\"Size\": 2", "[1]", ""}) {
        WriteFileAtomically(_file, damage);
        Preferences preferences(_file);
        EXPECT_FALSE(preferences.HasKey("Size"));
        EXPECT_EQ(ReadFile(_file.string() + ".damaged"), damage);

        preferences.SetInt("Size", 1);
        preferences.Save();
        EXPECT_EQ(Preferences(_file).GetInt("Size"), 1);
    }
}

TEST_F(DeviceTest, OnlyWebAddressesAreOpened) {
    SimulatedBrowser browser;
    for (const char* address : {"file:///etc/passwd?secret", "--help", "javascript:alert(1)", "/bin/sh", ""}) {
        EXPECT_FALSE(browser.Open(Url(address))) << address;
    }
    EXPECT_TRUE(browser.Open(Url("https://example.org/a?b=c")));
    EXPECT_THAT(browser.Opened, ElementsAre("https://example.org/a?b=c"));
    // The refused file address carries this word in its query, so a refusal must not log the whole
    // address.
    EXPECT_THAT(_log.Text(), Not(HasSubstr("secret")));
}

/// Puts an opener in place of the desktop's, which ends with `status`, and takes it away again. It leaves a file
/// "ended" beside itself just before it ends.
class FakeOpener {
public:
    FakeOpener(const Path& folder, int status) : _path(std::getenv("PATH") ? std::getenv("PATH") : "") {
        const Path opener = folder / "xdg-open";
        WriteFileAtomically(
            opener, fmt::format("#!/bin/sh\nsleep 0.2\ntouch '{}'\nexit {}\n", (folder / "ended").string(), status));
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        // The folder goes first so that this xdg-open is the one found. The old path stays behind
        // it because the script itself needs sleep and touch.
        setenv("PATH", (folder.string() + ":" + _path).c_str(), 1);
    }
    ~FakeOpener() { setenv("PATH", _path.c_str(), 1); }

private:
    std::string _path;
};

TEST_F(DeviceTest, AnOpenerThatFindsNoBrowserIsHeardOfLater) {
    for (const int status : {0, 3}) {
        // Declared before the opener, so PATH is restored before the folder is deleted.
        const TemporaryFolder bin;
        const FakeOpener opener(bin.GetPath(), status);
        DesktopBrowser browser;
        bool hasFailed = false;
        EXPECT_TRUE(browser.Open(Url("https://example.org/"), {this, [&] { hasFailed = true; }}));
        RunUntil([&] { return exists(bin / "ended"); });
        // The script writes "ended" before it exits, so the file alone does not prove that the
        // process is gone. The pause covers that gap, and the frames after it let the callback
        // run.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        RunFrames(2);
        EXPECT_EQ(hasFailed, status != 0) << status;
    }
}

TEST_F(DeviceTest, AFailedCopyLeavesNoFile) {
    EXPECT_ANY_THROW(AddNewFile(_folder.GetPath(), FileName("a.mp4"), _folder / "missing"));
    EXPECT_TRUE(std::filesystem::is_empty(_folder.GetPath()));
}

TEST_F(DeviceTest, TheIdentifierOutlastsTheDevice) {
    const std::string identifier = Device().Identifier();
    EXPECT_EQ(identifier.size(), 36);
    // Each Device here is a temporary that is gone after its statement, so the identifier must be
    // kept outside the object.
    EXPECT_EQ(Device().Identifier(), identifier);
}

TEST_F(DeviceTest, AFixedOrientationTurnsTheScreen) {
    Screen& screen = Service<Screen>();
    screen.Resize({360, 640});
    Device device;
    device.SetOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(screen.Size(), Vector2Int(360, 640));
    device.SetOrientation(ScreenOrientation::LandscapeLeft);
    device.SetOrientation(ScreenOrientation::AutoRotation);
    EXPECT_EQ(screen.Size(), Vector2Int(640, 360));
}

} // namespace
} // namespace VRK
