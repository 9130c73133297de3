/*
 * Checks which object a pointer or key reaches and which events follow from it. HitAt and Selected
 * ask the event system directly, while other tests connect events through Hear, act as the user
 * and compare what TakeHeard gives back, a string in the order the events came. The positions
 * given to HitAt, ClickAt and Drag count from the top left of a 400 by 300 picture, so 200, 150 is
 * its middle.
 */
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/events/triggers.h"
#include "platform/ui/ui_test.h"

namespace VRK {
namespace {

class UiEventTest : public Testing::UiTest {
protected:
    /// At a point of the picture.
    std::string HitAt(Vector2 point) const {
        // HitTest counts y from the bottom, so the point is turned over: 120 from the top becomes
        // 180. Where nothing takes the pointer the name is empty.
        const auto hit = Service<EventSystem>().HitTest({point.x, _screen.Size().y - point.y});
        return hit ? hit->Name() : "";
    }

    static std::string Selected() {
        const auto selected = Service<EventSystem>().Selected();
        return selected ? selected->Name() : "";
    }
};

TEST_F(UiEventTest, HitsTheTopmostRectangleThatTakesThePointer) {
    // The point tested below is 30 left of and 30 above the middle. The bar turned by -45 degrees
    // runs through it, and the one turned by 45 passes it by. A mask of 10 pixels does not reach
    // it, so A is hit there only when its own canvas with overrideSorting frees it from the mask.
    const std::pair<std::string, std::string> cases[] = {
        {"{name: A, image: {color: $clear}}", "A"},
        {"{name: A, button: {}, group: {alpha: 0, interactable: false}}", "A"},
        {"{name: A, image: {takesPointer: false}}", "Back"},
        {"{group: {blocksPointer: false}, children: [{name: A, image: {}}]}", "Back"},
        {"{canvas: {enabled: false}, children: [{name: A, image: {}}]}", "Back"},
        {"{name: A, image: {}, canvas: {overrideSorting: true, sortingOrder: -1}}", "Back"},
        {"{rect: {size: 10}, mask: {}, children: [{name: A, rect: {size: 200}, image: {}}]}", "Back"},
        {"{rect: {size: 10}, mask: {}, children: [{name: A, rect: {size: 200}, image: {}, canvas: {overrideSorting: "
         "true}}]}",
         "A"},
        {"{name: A, rect: {size: [200, 10]}, rotation: [0, 0, -45], image: {}}", "A"},
        {"{name: A, rect: {size: [200, 10]}, rotation: [0, 0, 45], image: {}}", "Back"},
        {"{name: A, scale: 0, image: {}}", "Back"},
    };
    for (const auto& [node, name] : cases) {
        // Back fills the screen behind each case, so a miss gives its name and not an empty one.
        Show("[{name: Back, image: {}}, " + node + "]");
        EXPECT_EQ(HitAt({170, 120}), name) << node;
    }
}

TEST_F(UiEventTest, AnInnerCanvasFollowsTheCanvasesAboveItAsTheyComeGoAndMove) {
    Show("[{name: Holder, children: [{name: Inner, canvas: {}, children: [{name: A, image: {}}]}]}, {name: Aside}]");
    const auto inner = Get<Canvas>("Holder/Inner");
    const auto root = _root->Get<Canvas>();
    EXPECT_EQ(&inner->Root(), root.Get());

    // Switched off, the outer one hides it, and on again shows it.
    root->SetEnabled(false);
    EXPECT_TRUE(inner->IsInDisabledCanvas());
    root->SetEnabled(true);
    EXPECT_FALSE(inner->IsInDisabledCanvas());
    EXPECT_EQ(HitAt({170, 120}), "A");

    // One added between them is not the outermost; moved out from under both, it is its own.
    const auto middle = _root->Child("Holder")->Add<Canvas>();
    EXPECT_EQ(&inner->Root(), root.Get());
    middle->SetEnabled(false);
    EXPECT_TRUE(inner->IsInDisabledCanvas());
    EXPECT_EQ(HitAt({170, 120}), "");
    // Destroyed while still switched off, so the inner canvas must stop counting it and go by the
    // root, which is on.
    middle->DestroyImmediately();
    EXPECT_FALSE(inner->IsInDisabledCanvas());
    inner->Object().SetParent(Ref<SceneObject>());
    EXPECT_TRUE(inner->IsRoot());
    inner->Object().SetParent(_root->Child("Aside"));
    EXPECT_EQ(&inner->Root(), root.Get());
}

TEST_F(UiEventTest, HitsCameraAndWorldCanvasesThroughTheirCamera) {
    _root = Service<Templates>().Build(R"(
children:
  - {name: Eye, position: [5, 0, -10], camera: {viewport: [0.5, 0, 0.5, 1], orthographic: true, orthographicSize: 3}}
  - name: Tools
    canvas: {mode: camera, camera: ../Eye, sortingOrder: 1}
    children: [{name: Tool, rect: {anchor: topLeft, size: 40}, button: {}}]
  - {name: Sign, position: [6, 0, 0], scale: 0.01, rect: {size: 100}, canvas: {mode: world}, button: {}})");
    _user.RunFrames();
    // The camera draws to the right half, 200 to 399, and shows 6 units over 300 pixels, or 50 to
    // a unit. The sign is one unit wide and one unit right of the camera's middle at 300, so it
    // spans 325 to 375, and 320 misses it.
    EXPECT_EQ(PlaceOf("Tools/Tool"), "200 0 40 40");
    EXPECT_EQ(PlaceOf("Sign"), "325 125 50 50");
    EXPECT_EQ(HitAt({220, 20}), "Tool");
    EXPECT_EQ(HitAt({330, 130}), "Sign");
    EXPECT_EQ(HitAt({320, 130}), "");
}

TEST_F(UiEventTest, HoverReachesAncestorsAndAClickOnlyTheFirstHandler) {
    Show(R"([{name: Outer, rect: {size: 200}, pointer: {}, image: {}, children: [
        {name: Inner, rect: {size: 100}, pointer: {}, children: [{name: Face, image: {}}]}]}])");
    for (const std::string path : {"Outer", "Outer/Inner"}) {
        const auto trigger = Get<PointerTrigger>(path);
        const std::string name = trigger->Object().Name();
        Hear(trigger->Entered, "enter" + name);
        Hear(trigger->Exited, "exit" + name);
        Hear(trigger->Released, "up" + name);
        Hear(trigger->Clicked, "click" + name);
    }
    _user.ClickAt({200, 150});
    EXPECT_EQ(TakeHeard(), "enterInner enterOuter upInner clickInner ");
    // Inner spans 150 to 249 and Outer 100 to 299, so the pointer leaves Inner and stays in Outer.
    // The release still goes to Inner, where the press was, but makes no click.
    _user.Drag({200, 150}, {110, 150});
    EXPECT_EQ(TakeHeard(), "exitInner upInner ");
}

TEST_F(UiEventTest, ADragEndsAClickOnlyWhenAnotherObjectTakesIt) {
    Show(R"([{name: List, use: ScrollList, children: [
        {name: Plain, rect: {height: 100}, button: {}},
        {name: Draggable, rect: {height: 900}, button: {}, drag: {}}]}])");
    Hear(Get<Button>("List/Viewport/Content/Plain")->Clicked, "plain");
    Hear(Get<Button>("List/Viewport/Content/Draggable")->Clicked, "draggable");

    // Draggable takes this drag itself, so its click stands and the list stays at 1, its top. The
    // next drag starts on Plain, which has no drag of its own, so the list takes it, scrolls, and
    // the click is lost.
    _user.Drag({100, 250}, {100, 200});
    EXPECT_EQ(TakeHeard(), "draggable ");
    EXPECT_EQ(Get<ScrollView>("List")->VerticalPosition(), 1);

    _user.Drag({100, 90}, {100, 50});
    EXPECT_EQ(TakeHeard(), "");
    EXPECT_LT(Get<ScrollView>("List")->VerticalPosition(), 1);
}

TEST_F(UiEventTest, AControlAnswersOnlyWhileUsableAndMayDestroyItself) {
    Show("[{name: Panel, group: {}, children: [{name: A, button: {}}]}]");
    Hear(Get<Button>("Panel/A")->Clicked, "click");

    Get<CanvasGroup>("Panel")->SetInteractable(false);
    _user.ClickAt({200, 150});
    Get<CanvasGroup>("Panel")->SetInteractable(true);
    _user.ClickAt({200, 150}, Key::MouseRight);
    EXPECT_EQ(TakeHeard(), "");

    // The button is destroyed in the middle of its own event. The Return after it must find
    // nothing left to use, so one click is heard and not two.
    Get<Button>("Panel/A")->Clicked.Add(this, [&] { _root->DestroyImmediately(); });
    _user.ClickAt({200, 150});
    _user.Press("Return");
    EXPECT_EQ(TakeHeard(), "click ");
}

// A control used on the press is used once, before what the press leads to can move it away, and what the release
// then finds under the pointer is not clicked.
TEST_F(UiEventTest, AControlUsedOnThePressIsUsedOnceAndLeavesTheReleaseToNothing) {
    Show("[{name: Behind, button: {}}, {name: Cancel, button: {usedOnPress: true}}]");
    Hear(Get<Button>("Behind")->Clicked, "behind");
    Hear(Get<Button>("Cancel")->Clicked, "cancel");
    _user.Send({MouseMoved{{200, 150}}, KeyPressed{Key::MouseLeft}});
    EXPECT_EQ(TakeHeard(), "cancel ");

    // With Cancel gone while the mouse button is still down, the release falls on Behind, which
    // must not take it for a click.
    Get<Button>("Cancel")->Object().SetActive(false);
    _user.Send({KeyReleased{Key::MouseLeft}});
    EXPECT_EQ(TakeHeard(), "");

    Get<Button>("Cancel")->Object().SetActive(true);
    _user.ClickAt({200, 150});
    Get<Button>("Cancel")->Select();
    _user.Press("Return");
    EXPECT_EQ(TakeHeard(), "cancel cancel ");
}

TEST_F(UiEventTest, KeysMoveTheSelectionAndScrollItIntoView) {
    // Cells of at least 150 fit twice into 400 and are widened to 200. Two rows of 200 make 400 in
    // a view of 300, so D, in the second row, is partly out of sight at first.
    Show(R"([{name: List, use: ScrollGrid, cell: 150, spacing: 0, padding: 0, children: [
        {name: A, rect: {height: 200}, button: {}}, {name: B, button: {}},
        {name: C, rect: {height: 200}, button: {interactable: false}}, {name: D, button: {}}]}])");
    Hear(Get<Button>("List/Viewport/Content/D")->Clicked, "D");

    // The second Right finds nothing further and stays on B, Tab skips C, which is not
    // interactable, and Shift+Tab goes round from the first to the last.
    const std::pair<const char*, const char*> steps[] = {{"Tab", "A"}, {"Right", "B"}, {"Right", "B"},    {"Tab", "D"},
                                                         {"Up", "B"},  {"Left", "A"},  {"Shift+Tab", "D"}};
    for (const auto& [key, name] : steps) {
        _user.Press(key);
        EXPECT_EQ(Selected(), name) << key;
    }
    // D starts 200 down, so the list has scrolled by 100, just enough to bring its lower edge to
    // 300.
    EXPECT_EQ(PlaceOf("List/Viewport/Content/D"), "200 100 200 200");

    _user.Press("Space");
    _user.Press("Return");
    EXPECT_EQ(TakeHeard(), "D D ");
}

} // namespace
} // namespace VRK
