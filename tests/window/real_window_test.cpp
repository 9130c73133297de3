#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "core/screens/window_service.h"
#include "drive/driven_application.h"
#include "platform/base/strings.h"
#include "platform/render/screen.h"
#include "platform/ui/controls/scroll_view.h"
#include "server/media/program.h"
#include "support/log_watch.h"

// Last: its macros would change the names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace VRK::Testing {
namespace {

bool HasProgram(const std::string& name) {
    for (const std::string& folder : Split(std::getenv("PATH") ? std::getenv("PATH") : "", ':'))
        if (access((Path(folder) / name).c_str(), X_OK) == 0) return true;
    return false;
}

/// A program that runs beside the test until it ends or the object goes.
class Child {
public:
    explicit Child(std::vector<std::string> command) {
        std::vector<char*> arguments;
        for (std::string& argument : command) arguments.push_back(argument.data());
        arguments.push_back(nullptr);
        if (posix_spawnp(&_pid, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
            throw Error("Cannot start {}", command.front());
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (_pid == 0) return;
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
    }

    /// Whether it has ended, and how.
    std::optional<bool> Succeeded() {
        int status = 0;
        if (_pid == 0 || waitpid(_pid, &status, WNOHANG) != _pid) return _pid == 0 ? _succeeded : std::nullopt;
        _pid = 0;
        _succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return _succeeded;
    }

private:
    pid_t _pid = 0;
    std::optional<bool> _succeeded;
};

/// The application in a real window on a display of its own, used through the X server as a person would, with real
/// mouse, wheel and keyboard events.
class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        if (!HasProgram("Xvfb") || !HasProgram("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are needed";
        const std::string display = fmt::format(":{}", 90 + getpid() % 100);
        _xServer.emplace(std::vector<std::string>{"Xvfb", display, "-screen", "0", "1600x1000x24", "-nolisten", "tcp"});
        setenv("DISPLAY", display.c_str(), 1);
        unsetenv("SDL_VIDEODRIVER");
        // xdotool types what the keyboard lacks, æ, ø and å among them, on a key that it maps for a moment. Choosing a
        // Norwegian keyboard with setxkbmap beforehand leaves this X server with neither.
        WaitForDisplay();

        _options.dataFolder = _dataFolder.GetPath();
        _options.size = Vector2Int{1280, 800};
        _server.WriteSettings(_dataFolder / "server.yaml");
        _options.settingsFiles = {_dataFolder / "server.yaml"};
        _runtime.Provide<IClock, VirtualClock>();
        _application.emplace(_runtime, _options);
        _user.emplace(_runtime);
        _user->RunFrames(10);
    }

    void TearDown() override {
        if (HasFailure() && _user) _user->Shot(Path(testing::TempDir()) / "real-window.png");
        _user.reset();
        _application.reset();
        unsetenv("DISPLAY");
    }

    static void WaitForDisplay() {
        for (int attempt = 0; attempt < 100; ++attempt) {
            try {
                Serving::RunProgram({"xdotool", "getdisplaygeometry"});
                return;
            } catch (const Error&) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
        throw Error("The X server did not come up");
    }

    /// Runs `xdotool` with these arguments, "%1" being the application's window, then lets the events arrive. The
    /// events go through the X server's test extension, as from a real mouse and keyboard, to the focused window.
    void X(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"xdotool", "search", "--sync", "--onlyvisible", "--name", "Varnek",
                                             "windowfocus", "--sync", "%1"});
        // The application keeps reading its events meanwhile: a key that xdotool maps for a moment must be read
        // before the mapping is undone.
        Child xdotool(std::move(arguments));
        std::optional<bool> succeeded;
        while (!(succeeded = xdotool.Succeeded())) _user->RunFrames();
        if (!*succeeded) throw Error("xdotool failed");
        _user->RunFrames(5);
    }

    void MoveTo(Vector2 point) {
        X({"mousemove", "--window", "%1", std::to_string(int(point.x)), std::to_string(int(point.y))});
    }

    void ClickOn(const Drive::Target& target) {
        _user->Expect(target);
        _user->Settle();
        MoveTo(_user->PointOf(target));
        X({"click", "1"});
    }

    /// The pixels that the X server shows in the application's window, from the bottom left as the screen's are.
    static Picture WindowPicture() {
        const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
        if (!display) throw Error("Cannot open the display");
        ::Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        XQueryTree(display.get(), DefaultRootWindow(display.get()), &root, &parent, &children, &count);
        ::Window window = 0;
        for (unsigned i = 0; i < count && !window; ++i) {
            char* name = nullptr;
            if (XFetchName(display.get(), children[i], &name) && name && std::string_view(name) == "Varnek")
                window = children[i];
            if (name) XFree(name);
        }
        if (children) XFree(children);
        if (!window) throw Error("The window is not there");
        XWindowAttributes attributes;
        XGetWindowAttributes(display.get(), window, &attributes);
        XImage* image = XGetImage(display.get(), window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
        if (!image) throw Error("Cannot read the window");
        Picture picture({attributes.width, attributes.height});
        for (int y = 0; y < attributes.height; ++y) {
            for (int x = 0; x < attributes.width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                picture.Set(x, attributes.height - 1 - y,
                            Color::FromBytes((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF));
            }
        }
        XDestroyImage(image);
        return picture;
    }

    void Type(const std::string& text) { X({"type", "--delay", "100", text}); }
    void Key(const std::string& key) { X({"key", key}); }

    std::optional<Child> _xServer; // It outlives the window, which the runtime holds.
    LogWatch _log;
    TemporaryFolder _dataFolder;
    LocalServer _server;
    ApplicationOptions _options;
    Runtime _runtime;
    std::optional<Application> _application;
    std::optional<Drive::Driver> _user;
};

TEST_F(RealWindow, TakesClicksTypingTabWheelDragAndResizing) {
    ClickOn("Button_Varnek");
    ClickOn("input_Login");
    Type("æøå");
    EXPECT_EQ(_user->TextOf("UserName/input_Login"), "æøå");

    // The word goes, and the name is typed anew; Tab leads on to the password.
    Key("ctrl+a");
    Type("pupil");
    Key("Tab");
    Type("pupil");
    EXPECT_EQ(_user->TextOf("UserName/input_Login"), "pupil");
    Key("Return");
    const auto& windows = _application->Get<Services::IWindowService>();
    _user->WaitUntil([&] { return windows.IsCurrentWindow(WindowConstants::Home); }, "the home screen");
    _user->Settle();

    X({"windowsize", "%1", "900", "500"});
    _user->WaitUntil([&] { return Service<Screen>().Size() == Vector2Int{900, 500}; }, "the new size");
    _user->Settle();

    const Ref<SceneObject> tile = _user->Expect(Drive::Text("Human eye"));
    Ref<ScrollView> grid;
    for (Ref<SceneObject> object = tile; object && !grid; object = object->Parent()) grid = object->Find<ScrollView>();
    ASSERT_TRUE(grid);
    const float top = grid->VerticalPosition();
    MoveTo(_user->PointOf(Drive::Text("Human eye")));
    X({"click", "--repeat", "3", "5"}); // The wheel, turned towards the user.
    _user->Wait(1);
    EXPECT_LT(grid->VerticalPosition(), top);

    // Dragging the grid down brings its top back.
    const Vector2 from = _user->PointOf(Drive::Text("Human eye"));
    MoveTo(from);
    X({"mousedown", "1"});
    for (int step = 1; step <= 10; ++step) MoveTo(from + Vector2{0, 40.0f * step});
    X({"mouseup", "1"});
    _user->Wait(1);
    EXPECT_FLOAT_EQ(grid->VerticalPosition(), top);

    // What is clicked after all that still opens.
    ClickOn(Drive::Text("Human eye"));
    _user->WaitUntil([&] { return _user->IsVisible("btn_Reset") || _user->IsVisible("Explore_Button"); }, "the viewer");
}

TEST_F(RealWindow, ABlinkingCaretSendsTheDisplayOnlyItsOwnPixels) {
    ClickOn("Button_Varnek");
    ClickOn("input_Login");
    _user->Settle();
    Screen& screen = Service<Screen>();
    _user->Look();
    // A blink shows the caret, and the next hides it.
    for (int blink = 0; blink < 2; ++blink) {
        const int drawn = screen.Stats().framesDrawn;
        Picture picture;
        for (int step = 0; step < 10 && screen.Stats().framesDrawn == drawn; ++step) {
            _user->Wait(0.2);
            picture = _user->Look();
        }
        EXPECT_EQ(screen.Stats().framesDrawn, drawn + 1) << blink;
        EXPECT_LT(screen.Stats().shownPixels, 40 * 72) << blink;
        // What the window shows outside the caret is the picture before it: the window must show the whole picture.
        EXPECT_EQ(WindowPicture(), picture) << blink;
    }

    // A picture drawn whole is sent whole.
    X({"windowsize", "%1", "900", "500"});
    _user->WaitUntil([&] { return screen.Size() == Vector2Int{900, 500}; }, "the new size");
    const Picture picture = _user->Look();
    EXPECT_EQ(screen.Stats().shownPixels, 900 * 500);
    EXPECT_EQ(WindowPicture(), picture);
}

} // namespace
} // namespace VRK::Testing
