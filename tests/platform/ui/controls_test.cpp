/*
 * Shows controls from YAML, drives them with a simulated user and compares their places and the
 * events they raise. Hear notes an event under a short name and TakeHeard returns and empties
 * those notes, so a test can check order as well as count. TakenOutItem stands in for an item that
 * shares its drags with the list around it.
 */
#include "platform/scene/component_type.h"
#include "platform/ui/controls/date_time_picker.h"
#include "platform/ui/controls/dropdown.h"
#include "platform/ui/controls/scroll_drag_relay.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/ui_test.h"

namespace VRK {

/// An item that is taken out of its list, as a part of a puzzle is, by a drag across the list.
class TakenOutItem final : public ScrollDragRelay, public IClickHandler {
public:
    int across = 0;
    int clicks = 0;
    // Makes the item switch itself off in the middle of a drag.
    bool goesAway = false;

private:
    void OnDragAcross(const PointerEvent&) override {
        ++across;
        if (goesAway) Object().SetActive(false);
    }
    void OnPointerClick(const PointerEvent&) override { ++clicks; }

    VRK_COMPONENT(TakenOutItem, ScrollDragRelay)
};
// Registered without a name of its own, so the YAML below refers to it by its type's name.
VRK_REGISTER_COMPONENT(TakenOutItem);

namespace {

using ControlsTest = Testing::UiTest;

TEST_F(ControlsTest, AToggleRaisesItsEventAsAsked) {
    Show("[{name: A, use: CheckBox}]");
    const auto toggle = Get<Toggle>("A");
    Hear(toggle->ValueChanged, "a");

    // The box is off already, so this raises nothing. The next call is a change, and the third
    // raises its event without one, which makes two.
    toggle->SetOn(false);
    toggle->SetOn(true);
    toggle->SetOnAndRaise(true);
    EXPECT_EQ(TakeHeard(), "a=true a=true ");
    EXPECT_TRUE(_user.IsVisible("Box/On"));

    // Updates the picture without an event, so what is heard next comes from the click alone.
    toggle->SetOnSilently(false);
    EXPECT_FALSE(_user.IsVisible("Box/On"));
    _user.Click("A");
    EXPECT_EQ(TakeHeard(), "a=true ");
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    Show(R"([{name: Tabs, toggleGroup: {}, row: {equal: true}, children: [
        {name: A, toggle: {group: .., isOn: true}}, {name: B, toggle: {group: ..}}]}])");
    Hear(Get<Toggle>("Tabs/A")->ValueChanged, "a");
    Hear(Get<Toggle>("Tabs/B")->ValueChanged, "b");

    _user.Click("B");
    // The toggle that goes off is heard before the one that comes on.
    EXPECT_EQ(TakeHeard(), "a=false b=true ");
    // The group refuses to let its last toggle go off, and nothing is heard. A click on it leaves
    // it on as well, but is answered with an event.
    Get<Toggle>("Tabs/B")->SetOn(false);
    EXPECT_EQ(TakeHeard(), "");
    _user.Click("B");
    EXPECT_EQ(TakeHeard(), "b=true ");

    // The one way here to leave the group with nothing on.
    Get<ToggleGroup>("Tabs")->SwitchAllOff();
    EXPECT_EQ(TakeHeard(), "b=false ");
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndTheKeys) {
    Show("[{name: S, use: Slider, rect: {width: 232}, slider: {min: 10, max: 20, wholeNumbers: true}}]");
    const auto slider = Get<Slider>("S");
    Hear(slider->ValueChanged, "s");
    // The handle's centre is at x = 100 for the value 10. It travels 200 units for 10 steps, 20
    // for each whole number.
    EXPECT_EQ(PlaceOf("S/Track/Handle"), "86 136 28 28");

    // (242 - 100) / 20 = 7.1, which rounds to 17. The key then takes one step down.
    _user.ClickAt({242, 150});
    _user.Press("Left");
    // Rounds to 16, the value it has, so no event follows. The 99 after it is held to the maximum,
    // 20.
    slider->SetValue(16.2f);
    slider->SetValue(99);
    EXPECT_EQ(TakeHeard(), "s=17 s=16 s=20 ");

    // The handle's centre is at 300 and it is taken 12 to the left of that. Moving 100 to the left
    // is 5 steps down from 20. Had the handle jumped to the pointer, 188 would have given 14.
    _user.Drag({288, 150}, {188, 40});
    EXPECT_EQ(slider->GetValue(), 15) << "The handle stays held where it was taken";
    EXPECT_EQ(PlaceOf("S/Track/Fill"), "100 146 100 8");
}

TEST_F(ControlsTest, AListScrollsByWheelBarAndFlickWithinItsContent) {
    Show("[{name: List, use: ScrollList, children: [{name: Item, rect: {height: 1500}, image: {}}]}]");
    const auto list = Get<ScrollView>("List");

    _user.Scroll("List", -2);
    // The position is 1 at the top and 0 at the bottom, and the bar follows it.
    EXPECT_NEAR(list->VerticalPosition(), 0.8, 1e-4);
    EXPECT_NEAR(list->Bar(Dimension::Vertical)->GetValue(), 0.8, 1e-4);
    // Far more than is left to scroll: the list stops exactly at its top.
    _user.Scroll("List", 9);
    EXPECT_EQ(PlaceOf("List/Viewport/Content"), "0 0 400 1500");

    _user.Drag({100, 250}, {100, 50});
    // Read right at release, to show that the flick carries the list on afterwards and then comes
    // to a full stop.
    const float released = list->VerticalPosition();
    _user.Wait(3);
    EXPECT_LT(list->VerticalPosition(), released - 0.02f);
    EXPECT_EQ(list->Velocity(), Vector2{});

    list->SetVerticalPosition(1);
    // This drag takes the bar at the right edge, not the content, so moving down goes towards the
    // end of the list.
    _user.Drag({390, 20}, {390, 299});
    EXPECT_NEAR(list->VerticalPosition(), 0, 1e-4);

    // The list stands at its end here, far from where the short content would be seen.
    Get<RectTransform>("List/Viewport/Content/Item")->SetHeight(100);
    _user.RunFrames();
    EXPECT_EQ(PlaceOf("List/Viewport/Content"), "0 0 400 100") << "Content that shrinks comes back into view";
}

TEST_F(ControlsTest, AnItemScrollsItsListAlongAndIsTakenOutAcross) {
    // Without inertia the list stands still after a release, and positions can be compared between
    // drags.
    Show(R"([{name: List, use: ScrollList, scroll: {inertia: false}, children: [
        {name: Item, rect: {height: 1500}, image: {}, TakenOutItem: {}}]}])");
    const auto list = Get<ScrollView>("List");
    const auto item = Get<TakenOutItem>("List/Viewport/Content/Item");

    // Goes 100 along the list and 10 across it, so the list takes the drag and the item hears none
    // of it.
    _user.Drag({100, 250}, {110, 150});
    EXPECT_NEAR(list->VerticalPosition(), 0.93, 0.02) << "along the list";
    EXPECT_EQ(item->across, 0);
    EXPECT_EQ(item->clicks, 1) << "the item hears a click after its drag, and tells it from a tap itself";

    const float before = list->VerticalPosition();
    // Both drags go mainly across, one to each side. The item gets them, and their small movement
    // along the list must not scroll it.
    _user.Drag({100, 150}, {15, 160});
    _user.Drag({100, 150}, {300, 130});
    EXPECT_EQ(item->across, 2);
    EXPECT_NEAR(list->VerticalPosition(), before, 0.01) << "the list lets go of a drag across it";

    // Taken out for good in the middle of a drag: the list is free again for the next one.
    item->goesAway = true;
    _user.Drag({100, 150}, {300, 150});
    EXPECT_FALSE(item->Object().IsActiveSelf());
    item->Object().SetActive(true);
    // Gives the layout a frame to make room for the item again before the position is read.
    _user.RunFrames();
    const float back = list->VerticalPosition();
    _user.Drag({100, 250}, {100, 150});
    EXPECT_LT(list->VerticalPosition(), back - 0.05f);
}

TEST_F(ControlsTest, ARowInAListHandsOverWhatGoesAcrossIt) {
    // The row scrolls sideways inside a list that scrolls up and down, so the direction of a drag
    // decides which of the two moves.
    Show(R"([{name: List, use: ScrollList, scroll: {inertia: false}, children: [
        {name: Row, use: ScrollRow, scroll: {inertia: false}, children: [{rect: {size: [900, 600]}}]}]}])");
    _user.Drag({300, 200}, {300, 100});
    EXPECT_NEAR(Get<ScrollView>("List")->VerticalPosition(), 0.68, 0.04);
    _user.Drag({300, 200}, {50, 200});
    // The content is 900 wide in a view of 400 and can move 500, so a drag of 250 takes it about
    // half-way.
    EXPECT_NEAR(Get<ScrollView>("List/Viewport/Content/Row")->HorizontalPosition(), 0.48, 0.04);
}

TEST_F(ControlsTest, ADropdownOpensOnTheScreenAndClosesInEveryWay) {
    Show(R"([{name: Behind, button: {}},
             {name: D, use: Dropdown, options: [One, Two, Three], rect: {anchor: bottomLeft, width: 250}}])");
    const auto dropdown = Get<Dropdown>("D");
    Hear(dropdown->ValueChanged, "value");
    Hear(dropdown->ExpandedChanged, "open");
    Hear(Get<Button>("Behind")->Clicked, "behind");

    _user.Click("D");
    // The control sits at the bottom edge, so the list has to open where it stays on the screen.
    EXPECT_EQ(PlaceOf("D/Dropdown List"), "0 24 250 196");
    _user.Click(Drive::Text("Three"));
    // The list closes before the new value is raised. The value is the index of the option, 2 for
    // "Three".
    EXPECT_EQ(TakeHeard(), "open=true open=false value=2 ");
    EXPECT_EQ(dropdown->Caption()->Text(), "Three");

    // Return opens the list, Up goes from 2 to 1 and Return takes it. The second time Escape
    // closes the list, and the move to another option is dropped without an event.
    for (const char* key : {"Return", "Up", "Return", "Space", "Up", "Escape"}) _user.Press(key);
    EXPECT_EQ(TakeHeard(), "open=true open=false value=1 open=true open=false ");

    _user.Click("D");
    // A click elsewhere closes the list and goes no further: the button behind is not heard.
    _user.ClickAt({350, 20});
    EXPECT_EQ(TakeHeard(), "open=true open=false ");
}

TEST_F(ControlsTest, ADateAndTimePickerStepsItsPartsAsAClockCarriesAndKeepsTheDayInTheMonth) {
    // A zone of its own, with summer time, whatever the machine's is.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // Makes the C library read the zone again. From here local time is UTC+1 in winter and UTC+2
    // in summer.
    tzset();
    // The application's widget names its buttons through the system's texts; this one is the same control alone.
    Show(R"([{name: Picker, rect: {anchor: top}, column: {}, children: [
        {name: Parts, row: {}, children: [{name: D, use: Text}, {name: M, use: Text}, {name: Y, use: Text},
                                          {name: H, use: Text}, {name: Mi, use: Text}, {name: S, use: Text}]},
        {name: Buttons, row: {}, children: [
            {name: DayUp, use: IconButton, icon: add, button: {clicked: {target: ../.., call: StepUp, with: 2}}},
            {name: SecondUp, use: IconButton, icon: add, button: {clicked: {target: ../.., call: StepUp, with: 5}}},
            {name: SecondDown, use: IconButton, icon: remove, button: {clicked: {target: ../.., call: StepDown, with: 5}}},
            {name: Now, use: IconButton, icon: schedule, button: {clicked: {target: ../.., call: SetNow}}}]}],
        DateTimePicker: {labels: [Parts/Y, Parts/M, Parts/D, Parts/H, Parts/Mi, Parts/S]}}])");
    // The buttons pass the place of a part in the list of labels, counted from 0: 2 is the day and
    // 5 the second.
    const auto picker = Get<DateTimePicker>("Picker");
    const auto shown = [&] {
        std::string text;
        for (const char* part : {"D", "M", "Y", "H", "Mi", "S"})
            text += _user.TextOf(fmt::format("Picker/Parts/{}", part)) + " ";
        return text;
    };
    const auto at = [](const char* text) { return DateTime::Parse(text).value(); };
    int changes = 0;
    picker->ValueChanged.Add(this, [&](DateTime) { ++changes; });

    // The picker starts at the current time, with two seconds allowed for a slow run.
    EXPECT_LT(std::chrono::abs(picker->Value().time - DateTime::Now().time), std::chrono::seconds(2));
    picker->SetValue(at("2024-01-31T12:00:00Z"));
    EXPECT_EQ(shown(), "31 01 2024 13 00 00 ");
    // There is no 31 February, so the day is held to the last one, 29 in the leap year 2024. A
    // year on, it is held to 28.
    picker->StepUp(DateTimePicker::Month);
    EXPECT_EQ(shown(), "29 02 2024 13 00 00 ");
    picker->StepUp(DateTimePicker::Year);
    EXPECT_EQ(picker->Value(), at("2025-02-28T12:00:00Z"));
    // The day carries into the month: 28 February 2025 is followed by 1 March.
    _user.Click("Picker/Buttons/DayUp");
    EXPECT_EQ(shown(), "01 03 2025 13 00 00 ");
    // Into summer time the local clock keeps its hour, and UTC moves.
    picker->StepUp(DateTimePicker::Month);
    // 13:00 local time is 11:00 UTC in April, where it was 12:00 in March.
    EXPECT_EQ(picker->Value(), at("2025-04-01T11:00:00Z"));

    // This is 23:59:59 local time, so one second more carries through to the year, and one second
    // less brings it back.
    picker->SetValue(at("2025-12-31T22:59:59Z"));
    _user.Click("Picker/Buttons/SecondUp");
    EXPECT_EQ(shown(), "01 01 2026 00 00 00 ");
    _user.Click("Picker/Buttons/SecondDown");
    EXPECT_EQ(shown(), "31 12 2025 23 59 59 ");
    // Two calls of SetValue, three direct steps and three clicks: setting a value from code raises
    // the event as well.
    EXPECT_EQ(changes, 8);

    _user.Click("Picker/Buttons/Now");
    EXPECT_LT(std::chrono::abs(picker->Value().time - DateTime::Now().time), std::chrono::seconds(2));
}

} // namespace
} // namespace VRK
