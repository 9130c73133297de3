/*
 * Works controls with simulated keys and compares the names of those that take the focus. A test
 * calls Load first, which sets up a scene with the navigation mediator and keeps its container,
 * and then Show, which builds the controls from YAML. Walk and Use press keys and let time pass,
 * while FocusPanel fires its signal through the kept container and so depends on Load. The focus
 * carries over from one step of a test to the next, so the order of the calls matters.
 */
#include "core/signals/accessibility_signals.h"
#include "platform/di/container.h"
#include "platform/scene/world.h"
#include "platform/ui/controls/dropdown.h"
#include "platform/ui/ui_test.h"
#include "ui/navigation/keyboard_navigation_mediator.h"
#include "ui/navigation/selectable_layers.h"

namespace VRK::Testing {
namespace {

class Navigating : public UiTest {
protected:
    void Load(const std::string& sceneName) {
        Service<World>().DefineScene(sceneName, [this](Scene& scene) {
            Compose(scene, [this](Container& container) {
                container.BindExisting(Service<Input>());
                container.Declare<FocusKeyboardNavigationSignal>();
                container.Bind<Views::KeyboardNavigationMediator>();
                _container = container;
            });
        });
        Service<World>().LoadSceneNow(sceneName);
    }

    /// The names of the controls that get the focus.
    std::string Walk(int steps, std::string_view chord = "Tab") {
        std::vector<std::string> names;
        for (int step = 0; step < steps; ++step) {
            _user.Press(chord);
            _user.RunFrames(2);
            names.push_back(Focused());
        }
        return Join(names, ", ");
    }

    void Use() {
        _user.Press("Return");
        _user.Wait(0.2);
    }

    // Gives "none" without a selection, so a lost focus shows in the list that Walk returns.
    static std::string Focused() {
        const Ref<SceneObject> selected = Service<EventSystem>().Selected();
        return selected ? selected->Name() : "none";
    }

    void FocusPanel(std::string_view path, bool isOnFocus) {
        _container->Resolve<SignalBus>().Fire(
            FocusKeyboardNavigationSignal{.FocusCanvasGroup = Get<CanvasGroup>(path), .IsOnFocus = isOnFocus});
    }

    Ref<IResolver> _container;
};

TEST_F(Navigating, TabWrapsAroundAndPassesWhatCannotTakeTheFocus) {
    Load("Main");
    Show(R"([{name: A, button: {}}, {name: Off, button: {interactable: false}}, {name: B, button: {}},
             {name: Ignored, button: {}, tabIgnore: {}}, {name: Late, button: {}, active: false},
             {name: Locked, group: {interactable: false}, children: [{name: In, button: {}}]}, {name: C, focusable: {}}])");
    EXPECT_EQ(Walk(4), "A, B, C, A");
    // Starts from A, where the walk before it ended, so the first step back wraps to C.
    EXPECT_EQ(Walk(2, "Shift+Tab"), "C, B");

    Service<EventSystem>().Select({});
    _root->Child("Late")->SetActive(true);
    // With the selection cleared the walk goes on from B, the last to have the focus, and meets
    // Late, now active, before C.
    EXPECT_EQ(Walk(2), "Late, C");
}

TEST_F(Navigating, APopupKeepsTheFocusUntilItLetsGoOrIsDestroyed) {
    Load("Main");
    Show(R"([{name: Page, group: {}, children: [{name: A, button: {}}, {name: B, button: {}}]},
             {name: Faded, group: {alpha: 0.05}},
             {name: Over, group: {}, children: [
               {name: Popup, active: false, group: {}, children: [{name: Yes, button: {}}, {name: No, button: {}}]}]}])");
    EXPECT_EQ(Walk(1), "A");

    _root->Child("Over/Popup")->SetActive(true);
    FocusPanel("Over/Popup", true);
    // Asking twice for the same panel needs no second release: the one below frees the page.
    FocusPanel("Over/Popup", true);
    EXPECT_EQ(Walk(3), "Yes, No, Yes");
    EXPECT_TRUE(Get<CanvasGroup>("Faded")->IsInteractable());
    FocusPanel("Over/Popup", false);
    EXPECT_TRUE(Get<CanvasGroup>("Page")->IsInteractable());

    FocusPanel("Over/Popup", true);
    _root->Child("Over/Popup")->DestroyImmediately();
    // Destroying the popup frees the page too, and the walk resumes after A, which had the focus
    // before the popup.
    EXPECT_EQ(Walk(2), "B, A");
}

TEST_F(Navigating, TagsInsertSwapAndConfine) {
    Load("Module_Quiz");
    Show(R"([{name: Open, toggle: {whenOn: [/Panel]},
              tabInsert: {isInvokeOnOutLayer: true, onOutLayerEvent: {target: ., call: SetOn, with: false}}},
             {name: Jump, button: {}, tabSwap: {swapTo: /Confine}}, {name: Skipped, button: {}},
             {name: Confine, button: {}, tabLayer: {layer: [., /Jump]}},
             {name: Panel, active: false, children: [{name: Inside, button: {}}]}])");
    EXPECT_EQ(Walk(1), "Open");
    Use();
    // Inside comes right after Open although it stands last in the tree. Going on to Jump leaves
    // the inserted layer, and the event for that switches Open off.
    EXPECT_EQ(Walk(2), "Inside, Jump");
    EXPECT_FALSE(Get<Toggle>("Open")->IsOn());

    Use();
    EXPECT_EQ(Focused(), "Confine");
    Use();
    EXPECT_EQ(Walk(2), "Jump, Confine");
    Use();
    // The second Return on Confine lifts its layer of two. Panel is hidden again, so Confine is
    // the last stop and Tab wraps to Open.
    EXPECT_EQ(Walk(1), "Open");
}

TEST_F(Navigating, ADropDownIsWorkedByKeysAlone) {
    Load("Main");
    Show(
        "[{name: Choice, use: TextDropdown, options: [a, b], rect: {anchor: top, size: [200, 72]}}, {name: Z, button: "
        "{}}]");
    EXPECT_EQ(Walk(1), "Choice");
    Use();
    EXPECT_EQ(Walk(2), "Item 0: a, Item 1: b");
    Use();
    EXPECT_EQ(Get<Dropdown>("Choice")->GetValue(), 1);
    EXPECT_EQ(Focused(), "Choice");

    Use();
    // Closes the list that the Return before it opened, so the next Tab reaches Z and not an item.
    Use();
    EXPECT_FALSE(Get<Dropdown>("Choice")->IsExpanded());
    EXPECT_EQ(Walk(1), "Z");
}

TEST_F(Navigating, ASwitchWalksItsTopLayerInASceneThatIsNotServed) {
    Load("Module_Astronomy");
    Show(R"(
      - name: Panel
        SelectableLayer: {selectablesLayer: {selectables: [A, Hidden, Menu]}}
        SelectableLayerSwitch: {}
        children:
          - {name: A, button: {}}
          - {name: Hidden, button: {}, active: false}
          - {name: Menu, button: {}, SelectableLayerEvents: {selectableLayerSwitch: .., selectableLayer: ../List}}
          - name: List
            SelectableLayerMixed: {startIndex: 1, selectableLayerSwitch: ..}
            children: [{name: One, button: {}}, {name: Two, button: {}}])");
    // The first Tab gives Menu, one step past A, and the inactive Hidden is passed over.
    EXPECT_EQ(Walk(3), "Menu, A, Menu");
    Use();
    // The start index counts from zero, so 1 is Two.
    EXPECT_EQ(Focused(), "Two");
    EXPECT_EQ(Walk(2), "One, Two");
    Use();
    // Return on Two, which has no layer events of its own, leads back to the control that opened
    // the list.
    EXPECT_EQ(Focused(), "Menu");
}

} // namespace
} // namespace VRK::Testing
