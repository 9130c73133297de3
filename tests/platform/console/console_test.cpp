/*
 * Tests the developer console at two levels: command lines executed directly, and the console
 * worked through posted mouse, key and text events on an offscreen screen. Both test commands
 * share one callback that writes its parsed arguments to _calls, so a line that is refused shows
 * up as a missing entry.
 */
#include "platform/console/developer_console.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "support/runtime_test.h"

namespace VRK {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class ConsoleTest : public Testing::RuntimeTest {
protected:
    ConsoleTest() {
        const auto note = [this](int number, bool flag, const std::string& text) {
            _calls.push_back(fmt::format("{} {} {}", number, flag, text));
        };
        _commands.Add<int, bool, std::string>("set", "Set", this, note);
        _commands.Add<int, bool, std::string>("unlock", "Unlock", this, note, CommandLine::Arguments::Secret);
    }

    void Press(Key key) {
        _input.Post(KeyPressed{key});
        _input.Post(KeyReleased{key});
        // A press and its release posted together are spread over several frames, so one frame
        // would not be enough.
        RunFrames(4);
    }

    void Click(Vector2 position) {
        _input.Post(MouseMoved{position});
        RunFrames(2);
        Press(Key::MouseLeft);
    }

    // Members are initialised in this order: the screen is provided before the console is asked
    // for, and _commands needs _console.
    Screen& _screen = _runtime.Provide<Screen>(ScreenOptions{.size = {640, 400}, .isOffscreen = true});
    DeveloperConsole& _console = Service<DeveloperConsole>();
    CommandLine& _commands = _console.Commands();
    Input& _input = Service<Input>();
    std::vector<std::string> _calls;
};

TEST_F(ConsoleTest, ACommandRunsOnlyWithArgumentsThatFit) {
    // Only the last line fits: spaces are skipped, False may be capitalised, and quotes make two
    // words one argument. 99999999999 is too large for an int.
    for (const char* line : {"", "set", "set 1 true", "set 1 true a b", "set x true a", "set 1 maybe a",
                             "set 99999999999 true a", "  set  -7 False \"two words\" "}) {
        _commands.Execute(line);
    }
    EXPECT_THAT(_calls, ElementsAre("-7 false two words"));
}

TEST_F(ConsoleTest, ASecretIsNeitherLoggedNorRememberedEvenWhenMistyped) {
    for (const char* line : {"unlock 1 true hunter2", "unlock hunter2", "unlokc 1 true hunter2", "hunter2"}) {
        _commands.Execute(line);
    }
    EXPECT_THAT(_calls, ElementsAre("1 true hunter2"));
    // The arguments are dropped from what is remembered, and the unknown commands are left out,
    // since a mistyped line may still hold the secret.
    EXPECT_THAT(_commands.History(), ElementsAre("unlock"));
    EXPECT_THAT(_log.Text(), Not(HasSubstr("hunter2")));
}

TEST_F(ConsoleTest, ItsButtonOpensItAndItKeepsItsInputToItself) {
    int leaks = 0;
    // Adds one for each frame in which the rest of the application would see a press or a
    // keystroke.
    _runtime.On(Phase::Update).Add(this, [&] { leaks += _input.WasAnyPressed() || !_input.Keystrokes().empty(); });
    RunFrames();
    const Picture empty = _screen.ReadPicture();

    _console.SetPopupVisible(true);
    RunFrames(2);
    Click({590, 200});
    ASSERT_TRUE(_console.IsOpen());
    EXPECT_NE(_screen.ReadPicture(), empty);

    _input.Post(TextTyped{"set 3 true blåbær"});
    RunFrames(2);
    Press(Key::Return);
    Press(Key::Up);
    Press(Key::Return);
    EXPECT_THAT(_calls, ElementsAre("3 true blåbær", "3 true blåbær"));

    Click({24, 384});
    EXPECT_FALSE(_console.IsOpen());
    EXPECT_EQ(leaks, 0);

    Click({100, 100});
    // With the console closed the same kind of click is counted, which proves that the zero above
    // was not a dead counter.
    EXPECT_EQ(leaks, 1);
    _console.SetPopupVisible(false);
    RunFrames();
    EXPECT_EQ(_screen.ReadPicture(), empty);
}

} // namespace
} // namespace VRK
