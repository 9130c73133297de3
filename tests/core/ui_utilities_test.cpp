/*
 * Checks the interface helpers for scrolling, toggles, cameras under the mouse, timers and the
 * module log. Objects are mostly built from short YAML templates, and the fixture runs frames
 * after building or moving the mouse, so that layout and input have taken effect before anything
 * is measured.
 */
#include "core/behaviours/timers.h"
#include "core/diagnostics/debug.h"
#include "core/util/mouse_extension.h"
#include "core/util/ui_extensions.h"
#include "platform/base/error.h"
#include "platform/templates/templates.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/text/label.h"
#include "support/runtime_test.h"

namespace VRK {
namespace {

using testing::ElementsAre;

class UiUtilitiesTest : public Testing::RuntimeTest {
protected:
    Ref<SceneObject> Build(const std::string& yaml) {
        const Ref<SceneObject> root = Service<Templates>().Build(yaml);
        RunFrames();
        return root;
    }

    void MoveMouse(Vector2 position) {
        Service<Input>().Post(MouseMoved{position});
        RunFrames();
    }
};

// The items add up to 900 in a list 200 high, which leaves 700 to scroll. The centre of Middle is
// 450 from the top, so the content moves by 450 - 100 = 350, exactly half way.
TEST_F(UiUtilitiesTest, ScrollingCentresAnItemAsFarAsTheContentAllows) {
    const auto root = Build(R"(
        canvas: {}
        children:
          - name: List
            use: ScrollList
            spacing: 0
            rect: {anchor: center, size: [200, 200]}
            children:
              - {name: First, rect: {height: 50}}
              - {name: Gap, rect: {height: 350}}
              - {name: Middle, rect: {height: 100}}
              - {name: Rest, rect: {height: 400}})");
    const auto list = root->Get<ScrollView>("List");
    const auto item = [&](const char* name) { return list->Content()->Object().Get<RectTransform>(name); };

    UIExtensions::ScrollToCeneter(*list, *item("Middle"));
    EXPECT_NEAR(item("Middle")->ScreenRect().Center().y, list->GetRect().ScreenRect().Center().y, 0.5);
    // Centring First would need the content to move by 25 - 100 = -75, so the result stops at the
    // top, which is 1.
    EXPECT_EQ(UIExtensions::GetScrollToCeneter(*list, *item("First")), 1);

    // The list is now as high as its content. There is nothing left to scroll, and the answer is 1
    // even for the last item.
    list->GetRect().SetHeight(900);
    RunFrames();
    EXPECT_EQ(UIExtensions::GetScrollToCeneter(*list, *item("Rest")), 1);
}

TEST_F(UiUtilitiesTest, AToggleSetWithoutItsEventStillLetsItsGroupTellTheOthers) {
    const auto root = Build(R"(
        canvas: {}
        ToggleGroup: {}
        children:
          - {name: A, toggle: {group: .., isOn: true}}
          - {name: B, toggle: {group: ..}})");
    std::vector<std::string> events;
    for (const auto& toggle : root->FindAllInChildren<Toggle>()) {
        // The toggle is captured by value because the loop variable is gone by the time the
        // listener runs.
        toggle->ValueChanged.Add(
            this, [&, toggle](bool isOn) { events.push_back(fmt::format("{} {}", toggle->Object().Name(), isOn)); });
    }
    Toggle& b = *root->Get<Toggle>("B");

    // B changes without its own event, but the group switches A off and A does report it, hence "A
    // false".
    UIExtensions::SetValue(b, true, false);
    // B is already on, so asking for the event adds nothing.
    UIExtensions::SetValue(b, true, true);
    // Listeners hear "B false" although the toggle itself stays on.
    UIExtensions::InvokeValue(b, false, true);
    EXPECT_THAT(events, ElementsAre("A false", "B false"));
    EXPECT_TRUE(b.IsOn());
}

TEST_F(UiUtilitiesTest, TheTopCameraUnderTheMouseCanLeaveOutALayer) {
    const auto root = Build(R"(
        children:
          - {name: Left, camera: {viewport: [0, 0, 0.5, 1]}}
          - {name: Right, camera: {viewport: [0.5, 0, 0.5, 1]}}
          - {name: Interface, layer: 5, camera: {depth: 10}})");
    using namespace MouseExtension;

    // The screen is 1280 wide, so x = 640 is the edge that both halves share, and it goes to Left.
    MoveMouse({640, 400});
    EXPECT_EQ(GetDepthCameraForMousePosition(), root->Get<Camera>("Interface"));
    // Interface has the greatest depth and lies on the layer left out here, so the camera below it
    // is found.
    EXPECT_EQ(GetDepthCameraForMousePosition(Layers::UI), root->Get<Camera>("Left"));
    MoveMouse({900, 400});
    EXPECT_EQ(GetDepthCameraForMousePosition(Layers::UI), root->Get<Camera>("Right"));
    // The position is in pixels from the corner of Right's viewport: 900 - 640 = 260.
    EXPECT_EQ(GetMousePositionViewport(), Vector3(260, 400, 0));

    root->SetActive(false);
    // With no active camera one helper returns an empty reference, while the other has nothing to
    // measure from and throws.
    EXPECT_FALSE(GetDepthCameraForMousePosition());
    EXPECT_THROW(GetMousePositionViewport(), Error);
}

TEST_F(UiUtilitiesTest, ATimerWrapsAtTheHourAndRestartsWhenEnabled) {
    const auto root = Build("{canvas: {}, label: {}, Timer: {}}");
    const auto after = [&](double seconds) {
        // The clock jumps in one step, so an hour passes without an hour of frames.
        _clock.Advance(seconds);
        RunFrames();
        return root->Get<Label>()->Text();
    };
    EXPECT_EQ(after(3599), "59:59");
    // 3599 + 126 = 3725 seconds, and 3725 - 3600 = 125 shows as 02:05.
    EXPECT_EQ(after(126), "02:05");
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(after(0), "00:00");
}

TEST_F(UiUtilitiesTest, TheModuleLogNamesTheClassAndColoursOnlyWhatIsAsked) {
    using namespace Module;
    const Timer timer;
    // The cast hides the static type, so the name in the log has to come from the object's real
    // class.
    Debug::LogGreen(static_cast<const Component*>(&timer), "Initialize");
    Debug::LogError(typeid(Debug::Channel), "Title", "Message", {}, Debug::Yellow);

    const std::string lines =
        "<color=#00FF00>[Timer]</color>: Initialize\n[Module.Debug.Channel]: <color=#FFEB04>Title</color> -> Message\n";
    // Where the module log is disabled, nothing at all may be written.
    EXPECT_EQ(_log.Text(), Debug::IsEnabled ? lines : "");
}

} // namespace
} // namespace VRK
