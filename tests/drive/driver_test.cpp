/*
 * Runs driver scripts against a small form and checks what gets clicked, what is printed and how a
 * failing step is reported. Each button writes its name to one string when clicked, so a test can
 * compare the order of presses, or see that there were none. Later tests cover errors raised by
 * the application, the driver's patience while work is going on, and the random monkey.
 */
#include "drive/driver.h"

#include <sstream>

#include "drive/script.h"
#include "platform/input/collider_pointer.h"
#include "platform/scene/routine.h"
#include "platform/templates/templates.h"
#include "platform/ui/controls/button.h"
#include "support/runtime_test.h"

namespace VRK::Drive {
namespace {

using Testing::FailsWith;
using testing::HasSubstr;
using testing::Not;

// Apart from Go, each button has its own reason not to be pressed. Lid is drawn over Behind, Faded
// has alpha 0, Late is inactive, and Clipped sits 150 above the bottom of a masked window that is
// only 100 high.
constexpr const char* Form = R"(
name: Form
canvas: {}
children:
  - name: Go
    rect: {anchor: topLeft, size: [200, 50], at: [10, -20]}
    button: {}
    children: [{name: Caption, label: {text: "<b>Sign</b>\nin"}}]
  - {name: Off, rect: {anchor: top, size: [200, 50]}, button: {interactable: false}}
  - {name: Behind, rect: {anchor: center, size: [200, 50]}, button: {}}
  - {name: Lid, rect: {anchor: center, size: [300, 90]}, image: {}}
  - {name: Faded, rect: {anchor: left, size: [200, 50]}, button: {}, CanvasGroup: {alpha: 0}}
  - name: Window
    rect: {anchor: bottom, size: [200, 100]}
    mask: {}
    children: [{name: Clipped, rect: {anchor: bottom, size: [200, 50], at: [0, 150]}, button: {}}]
  - {name: Late, active: false, rect: {anchor: right, size: [200, 50]}, button: {}}
)";

class DriverTest : public Testing::RuntimeTest {
protected:
    DriverTest() {
        // Inactive buttons are included so that Late is already being recorded when a test
        // switches it on.
        for (const Ref<Button>& button : _form->FindAllInChildren<Button>(Inactive::Include)) {
            button->Clicked.Add(this, [this, button] { _clicks += button->Object().Name() + " "; });
        }
    }

    std::string Run(const std::string& text) {
        std::istringstream script(text);
        std::ostringstream out;
        RunScript(_driver, script, out, UnhandledErrors());
        return out.str();
    }

    // Declared first because the constructor body walks the buttons of the finished form.
    Ref<SceneObject> _form = Service<Templates>().Build(Form);
    Driver _driver{_runtime};
    std::string _clicks;
};

TEST_F(DriverTest, ClicksByPathAndByTextOnceTheTargetIsThere) {
    // The script reaches "click Late" before the button is active, so that step has to wait for
    // it.
    Defer(this, Seconds{5}, [&] { _form->Child("Late")->SetActive(true); });
    const std::string tree = Run("# A comment\n\nclick Form/Go\nclick \"Sign in\"\ntree\nclick Late\n");

    // The second Go comes from the text "Sign in", which matches the caption with its bold tags
    // dropped and its line break read as a space.
    EXPECT_EQ(_clicks, "Go Go Late ");
    EXPECT_THAT(tree, HasSubstr("    Caption [10,20 200x50] \"Sign in\"\n"));
    EXPECT_THAT(tree, Not(HasSubstr("Clipped")));
}

TEST_F(DriverTest, AimsAtThePartOfAModelThatShows) {
    // The form would otherwise lie over the model.
    _form->SetActive(false);
    const auto model = Service<Templates>().Build(R"(
name: Model
children:
  - {name: Eye, camera: {}}
  - {name: Shell, position: [0, 0, 5], SphereCollider: {radius: 0.5}}
  - {name: Core, position: [0, 0, 8], SphereCollider: {radius: 1}}
)");
    // Core is straight behind Shell but looks slightly larger from the eye, 1/8 against 0.5/5, so
    // only a thin rim of it shows. Aiming at its centre would hit Shell.
    Run("hover Model/Core");
    EXPECT_EQ(ColliderPointer::Pick(Service<Input>().MousePosition()), model->Child("Core"));
}

TEST_F(DriverTest, AFailedStepSaysWhereAndWhy) {
    // Each text need only occur somewhere in the error. The first case shows that lines count from
    // 1, and "orm/Go" shows that a path has to match whole names.
    const std::pair<std::string, std::string> cases[] = {
        {"wait 0\nclick Behind", "line 2: click Behind: Behind is covered by Form/Lid"},
        {"click Off", "Off is disabled"},
        {"click Clipped", "is not visible"},
        {"click Faded", "is not visible"},
        {"expect orm/Go", "is not visible"},
        {"expect-gone \"Sign in\"", "is still visible"},
        {"key Ctrl+Banana", "no key named \"Banana\""},
        {"drag 1 2 3", "Expected 4 number"},
        {"jump", "no such step"},
    };
    for (const auto& each : cases) EXPECT_THAT([&] { Run(each.first); }, FailsWith(each.second));
    EXPECT_EQ(_clicks, "");
}

TEST_F(DriverTest, AnUnhandledErrorFailsTheStep) {
    _form->Get<Button>("Go")->Clicked.Add(this, [] { throw Error("Broken"); });
    EXPECT_THAT([&] { Run("click Go"); }, FailsWith("unhandled error"));
    // The thrown error also reaches the log, as one entry.
    EXPECT_EQ(_log.TakeExceptions().size(), 1);
}

TEST_F(DriverTest, AFailureThatTheApplicationReportedDoesNot) {
    _form->Get<Button>("Go")->Clicked.Add(this, [] { Log::Report("The model was refused"); });
    EXPECT_NO_THROW(Run("click Go\nclick Go"));
    EXPECT_EQ(_clicks, "Go Go ");
    // Both reports are in the same list as thrown errors, yet neither click failed.
    EXPECT_EQ(_log.TakeExceptions().size(), 2);
}

TEST_F(DriverTest, BackgroundWorkDoesNotUseUpItsPatience) {
    auto busy = _runtime.MarkBusy();
    // Late appears only after 11 seconds, all of them spent marked as busy, and Expect must still
    // be waiting then.
    Defer(this, Seconds{11}, [&] {
        busy.reset();
        _form->Child("Late")->SetActive(true);
    });
    EXPECT_NO_THROW(_driver.Expect("Late"));
}

TEST_F(DriverTest, TheMonkeyClicksButCannotQuit) {
    _form->Get<Button>("Go")->Clicked.Add(this, [&] { _runtime.Quit(); });
    Run("monkey 1 40");
    EXPECT_THAT(_clicks, HasSubstr("Go"));
    // Go asks to quit whenever it is pressed, but a request made during the monkey's run has no
    // effect.
    EXPECT_FALSE(_runtime.IsQuitting());

    // A scripted click does let the application quit. The first one goes through, so it is the
    // second line that fails.
    EXPECT_THAT([&] { Run("click Go\nclick Go"); }, FailsWith("line 2: click Go: The application has quit"));
}

TEST_F(DriverTest, TheMonkeyLeavesTheApplicationAndComesBack) {
    std::vector<bool> focus;
    _runtime.FocusChanged.Add(this, [&](bool hasFocus) { focus.push_back(hasFocus); });
    Run("monkey 1 200");
    ASSERT_FALSE(focus.empty());
    // However often the focus was lost on the way, the run has to end with it regained.
    EXPECT_TRUE(focus.back());
}

TEST_F(DriverTest, TheMonkeyStopsWhereNothingCanBePressed) {
    _form->SetActive(false);
    // A run that finds nothing to press has to fail, or an empty screen would pass as a good
    // result.
    EXPECT_THAT([&] { Run("monkey 1 2000"); }, FailsWith("Nothing on the screen could be pressed"));
}

} // namespace
} // namespace VRK::Drive
