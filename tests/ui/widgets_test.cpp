/*
 * Builds small widgets from YAML with Show, works them with a simulated pointer, keys and screen
 * size, and checks where they stand, what state they are in and what they report. PlaceOf gives a
 * place as "x y width height" from the top left corner, and the expected numbers rest on a screen
 * of 400 by 300 until a test resizes it. Events are compared as text: Hear names an event, and
 * TakeHeard returns what came since it was last called.
 */
#include "platform/device/device_services.h"
#include "platform/ui/text/input_field.h"
#include "platform/ui/ui_test.h"
#include "ui/speech/spoken_text.h"
#include "ui/tooltips/tooltip_panel.h"
#include "ui/widgets/click_outside.h"
#include "ui/widgets/component_button_triggers.h"
#include "ui/widgets/hsv_color_picker.h"
#include "ui/widgets/text_dropdown.h"

namespace VRK::Testing {
namespace {

using namespace Views;

class Widgets : public UiTest {
protected:
    // Puts the simulated device in place before a test body can build a widget.
    Widgets() { ProvideSimulatedDevice(_runtime); }
};

TEST_F(Widgets, ATooltipFollowsItsSourceAndStaysOnTheScreen) {
    Show(R"([{name: Left, rect: {anchor: left, size: 50}, toggle: {}, toggleTooltip: {trueHint: Stop, falseHint: Go}},
             {name: Right, rect: {anchor: bottomRight, size: 20}, label: {text: Long}, textTooltip: {}},
             {name: Panel, TooltipPanel: {}, rect: {anchor: topLeft, size: [100, 30]}, label: {takesPointer: false}}])");
    const Ref<TooltipPanel> panel = TooltipPanel::Instance();
    _user.Hover("Left");
    EXPECT_TRUE(panel->IsShowing("Go"));
    // Left is 50 square and centred on the left edge, so it ends at 50, 175; the panel starts 5
    // beyond that corner.
    EXPECT_EQ(PlaceOf("Panel"), "55 180 100 30");
    _user.Click("Left");
    _user.RunFrames();
    EXPECT_FALSE(panel->Object().IsActiveSelf()) << "a hint over what the click opened";
    // The click has hidden the hint, so the pointer leaves and comes back to bring it up again,
    // now with the text for the switched-on state.
    _user.Hover("Right");
    _user.Hover("Left");
    _user.RunFrames();
    EXPECT_TRUE(panel->IsShowing("Stop"));

    _user.Hover("Right");
    _user.RunFrames();
    EXPECT_TRUE(panel->IsShowing("Long"));
    // With the same offset from Right the panel would start at 405, 305, off the screen. It is
    // placed to end at 385, 300 instead.
    EXPECT_EQ(PlaceOf("Panel"), "285 270 100 30");
    _root->Child("Right")->SetActive(false);
    EXPECT_FALSE(panel->Object().IsActiveSelf());

    Service<Input>().SetMouseActsAsFinger(true);
    _user.Click("Left");
    _user.RunFrames(3);
    // A finger has no hover, so the tap leaves the panel hidden even after some frames.
    EXPECT_FALSE(panel->Object().IsActiveSelf());
}

TEST_F(Widgets, ADropDownHiddenWhileClosingOpensAgain) {
    Show("[{name: Choice, use: TextDropdown, options: [a, b, c], rect: {anchor: top, size: [200, 72]}}]");
    const Ref<TextDropdownV2> dropdown = Get<TextDropdownV2>("Choice");
    Hear(dropdown->OnShowDropdown, "shown");
    Hear(dropdown->ValueChanged, "value");

    dropdown->Show();
    dropdown->Hide();
    dropdown->Show();
    // The second Show comes while the list is still closing and reports nothing.
    EXPECT_EQ(TakeHeard(), "shown=true shown=false ");

    // Switching the object off in the middle of closing must not leave it stuck in that state, or
    // the next Show would be ignored as well.
    dropdown->Object().SetActive(false);
    dropdown->Object().SetActive(true);
    dropdown->Show();
    dropdown->SetValue(7);
    // There are three options, so 7 is brought down to the last index, 2.
    EXPECT_EQ(TakeHeard(), "shown=true value=2 ");
}

TEST_F(Widgets, APressOutsideClosesEveryPanelThatIsNotPinned) {
    Show(R"([{name: A, rect: {anchor: topLeft, size: 50}, toggle: {}, clickOutside: {}},
             {name: B, rect: {anchor: topRight, size: 50}, toggle: {}, clickOutside: {}}])");
    _user.Click("A");
    _user.Click("B");
    Get<ClickOutside>("B")->SetTemporaryPinStatus(true);
    // This point lies outside both panels, which take the top corners.
    _user.ClickAt({200, 200});
    EXPECT_FALSE(Get<Toggle>("A")->IsOn());
    EXPECT_TRUE(Get<Toggle>("B")->IsOn());
    // The object that catches outside presses is inactive while the pinned B is the one panel left
    // open.
    EXPECT_FALSE(_root->Child("Root_ClickOutsideTrigger")->IsActiveSelf());

    Get<ClickOutside>("B")->SetTemporaryPinStatus(false);
    _user.ClickAt({200, 200});
    EXPECT_FALSE(Get<Toggle>("B")->IsOn());
}

TEST_F(Widgets, AHeldButtonRepeatsAndAFieldRefusesPathCharacters) {
    Show(R"([{name: Hold, rect: {anchor: top, size: 50}, holdButton: {}},
             {name: Name, use: Field, rect: {anchor: fillBottom}, fileNameFilter: {}}])");
    int clicks = 0;
    Get<Module::Core::UIComponent::ComponentButtonTriggers>("Hold")->OnPointerClickEvent.Add(this, [&] { ++clicks; });
    _user.Click("Hold");
    // Sets the count back to zero, so the held press below is counted alone.
    EXPECT_EQ(std::exchange(clicks, 0), 1);
    _user.Send({KeyPressed{Key::MouseLeft}});
    _user.Wait(0.5);
    _user.Send({KeyReleased{Key::MouseLeft}});
    // Leaves time after the release, in which a repeat that did not stop would push the count too
    // high.
    _user.Wait(0.5);
    EXPECT_NEAR(clicks, 11, 1);

    _user.Click("Name");
    _user.Type("a/b:{ø}\\");
    // Slash, colon, braces and backslash are dropped, while a letter outside ASCII stays.
    EXPECT_EQ(Get<InputField>("Name")->Text(), "abø");
}

TEST_F(Widgets, ThePickerReportsColoursOnlyWhileItIsOn) {
    Show(R"([{name: Picker, HsvColorPicker: {}, children: [
              {name: Use, rect: {anchor: bottomRight, size: 40}, toggle: {}},
              {name: SaturationValue, rect: {anchor: topLeft, size: 100}, image: {}, children: [{name: Knob, rect: {size: 8}}]},
              {name: Hue, rect: {anchor: top, size: [20, 120]}, image: {}, children: [{name: Knob, rect: {size: 8}}]}]}])");
    const Ref<HsvColorPicker> picker = Get<HsvColorPicker>("Picker");
    std::string reported;
    picker->OnValueChanged.Add(this, [&](Color color) { reported = color.ToHex(); });

    // Ends beyond the square, which is 100 wide, so the knob stops at its top right corner: full
    // saturation and full value. The toggle is still off, so nothing is reported yet.
    _user.Drag({50, 50}, {150, 0});
    EXPECT_EQ(reported, "");
    _user.Click("Use");
    // Switching on reports the colour chosen before: hue 0 at full saturation and value is red.
    EXPECT_EQ(reported, "#FF0000FF");
    _user.ClickAt({200, 40});
    // The hue bar is 120 high and runs from the bottom up: 40 from the top is 1 - 40 / 120, two
    // thirds of the circle or 240 degrees, which is blue.
    EXPECT_EQ(reported, "#0000FFFF");

    _user.Click("Use");
    EXPECT_EQ(reported, "#0000FFFF");
    // Switching off sends no event, yet the value now reads as white and not as the last blue.
    EXPECT_EQ(picker->ColorValue(), Color::White);
}

TEST_F(Widgets, LayoutsCurveFlipAndFollowTheScreen) {
    Show(R"([{name: Arc, curvedRow: {padding: 10}, children: [
               {name: A, rect: {size: 20}}, {name: B, rect: {size: 20}}, {active: false}, {name: C, rect: {size: 20}}]},
             {name: Corner, rect: {anchor: bottomRight, size: 40}, children: [
               {name: List, active: false, flipOutside: {}, rect: {anchor: bottomLeft, pivot: [0, 1], size: 100}}]},
             {name: Bar, edgeBar: {}}])");
    // The inactive child takes no place in the row, so B is the middle one: 190 plus half its
    // width is 200, half the screen.
    EXPECT_EQ(PlaceOf("Arc/A") + ", " + PlaceOf("Arc/B") + ", " + PlaceOf("Arc/C"),
              "0 280 20 20, 190 140 20 20, 380 280 20 20");

    _root->Child("Corner/List")->SetActive(true);
    // Corner starts at 360, 260. Hung below it, the list would run off the screen to the right and
    // at the bottom, so it flips on both axes: it ends at Corner's right edge, 400, and at its
    // top, 260.
    EXPECT_EQ(PlaceOf("Corner/List"), "300 160 100 100");
    _root->Child("Corner/List")->SetActive(false);
    Get<RectTransform>("Corner")->SetAnchor(Anchor::TopLeft);
    _root->Child("Corner/List")->SetActive(true);
    // The flip is worked out anew on activation: under the top left corner there is room, so the
    // list hangs below Corner as its anchor and pivot say.
    EXPECT_EQ(PlaceOf("Corner/List"), "0 40 100 100");

    EXPECT_EQ(PlaceOf("Bar"), "150 110 250 190");
    _user.Resize({300, 400});
    _user.RunFrames(2);
    // On a screen higher than wide the bar takes the full width and the lower half, where before
    // it filled the bottom right corner.
    EXPECT_EQ(PlaceOf("Bar"), "0 200 300 200");
}

TEST_F(Widgets, EachKindOfObjectHasItsSpokenText) {
    Models::LocalizationModel localization;
    localization.AllSystemTranslations["en-US"] = {{"AccessibilityIsEnabled", " is on"},
                                                   {"AccessibilityIsDisabled", " is off"}};
    // Between them the cases fix what wins: an active label over an inactive one, a rich label
    // over a plain one, an own label over a hint, and a placeholder over a typed password. A
    // toggle adds its state, turned round by the inverted flag, but without a name it says nothing
    // at all.
    const std::pair<std::string, std::string> cases[] = {
        {"toggle: {isOn: true}, children: [{label: {text: Off}, active: false}, {label: {text: Grey}}]", "Grey is on"},
        {"toggle: {}, tooltip: {hint: Hide, toggleToSpeechInvertedResult: true}", "Hide is on"},
        {"toggle: {}, silentState: {}, children: [{plainLabel: {text: Plain}}, {label: {text: Rich}}]", "Rich"},
        {"label: {text: Own}, tooltip: {hint: Hint}", "Own"},
        {"label: {text: Own}, silent: {}", ""},
        {"toggle: {}", ""},
        {"children: [{use: Field, placeholder: Password, inputField: {password: true, text: secret}}]", "Password"},
    };
    for (const auto& [fields, expected] : cases) {
        Show("[{name: It, " + fields + "}]");
        EXPECT_EQ(FindSpokenText(*_root->Child("It"), localization).text, expected) << fields;
    }
}

} // namespace
} // namespace VRK::Testing
