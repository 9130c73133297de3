/*
 * Feeds the application a random but repeatable stream of input. One generator, seeded by the
 * caller, makes the choices, so the order of the draws is part of what a seed means. Each step
 * draws a point and a roll from 0 to 99, and the roll selects the kind of input. Some kinds aim at
 * an object that answers a click and can be reached; those searches also count how often in a row
 * nothing was found, and end the run when that goes on too long.
 */
#include <cstdlib>
#include <random>

#include "drive/driver.h"
#include "drive/sight.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/render/screen.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/events/handlers.h"

namespace VRK::Drive {
namespace {

// Tab stands here twice, so it comes up in 2 of 17 draws and the other chords in 1 of 17.
constexpr std::array Chords{"Tab",   "Tab", "Shift+Tab", "Return", "Space", "Escape", "Backspace", "Delete", "Left",
                            "Right", "Up",  "Down",      "Home",   "End",   "Ctrl+A", "Ctrl+C",    "Ctrl+V"};
/// Tries in a row to find something to press, after which the screen is taken for one that nobody can leave.
constexpr int DeadEndTries = 300;
constexpr std::array Texts{"a", "eye", "Blåbær og ØL", "-12,5", "<b><size=900>", "../%s{0}\"'", "漢字 😀", "  "};

class Dice {
public:
    explicit Dice(int seed) : _engine(seed) {}

    // The standard fixes the sequence of mt19937 but not the results of its distributions, so
    // taking the remainder gives the same draws with every standard library. `count` must not be
    // zero.
    int Below(std::size_t count) { return static_cast<int>(_engine() % count); }
    // A braced list is evaluated from left to right, so x is drawn before y. As arguments in
    // parentheses the order would be up to the compiler, and a seed could lead elsewhere.
    Vector2 PointIn(Vector2Int size) { return {Below(size.x), Below(size.y)}; }

    template <class Items>
    const auto& OneOf(const Items& items) {
        return items[Below(items.size())];
    }

private:
    std::mt19937 _engine;
};

/// With `VRK_MONKEY_TRACE` set, each step is logged, to replay what led to a finding.
bool IsTraced() {
    static const bool isTraced = std::getenv("VRK_MONKEY_TRACE") != nullptr;
    return isTraced;
}

std::string PathOf(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    return parent ? PathOf(*parent) + "/" + object.Name() : object.Name();
}

/// Where to press something that answers a click, chosen at random.
std::optional<Vector2> PickControl(Dice& dice) {
    auto controls = ActiveObjects();
    std::erase_if(controls, [](const Ref<SceneObject>& object) {
        return !object->Find<IClickHandler>() && !object->Find<IPressHandler>();
    });
    // Draws without putting back: a candidate that is disabled or covered is removed and another
    // is drawn, so the loop ends after at most as many draws as there are candidates. The search
    // for a reachable point runs just for those drawn.
    while (!controls.empty()) {
        const auto control = controls.begin() + dice.Below(controls.size());
        if (const auto point = IsDisabled(**control) ? std::nullopt : ReachablePoint(**control)) {
            if (IsTraced()) Log::Info("monkey picks {}", PathOf(**control));
            return point;
        }
        controls.erase(control);
    }
    return std::nullopt;
}

} // namespace

void Driver::Monkey(int seed, int steps) {
    const Runtime::QuitVeto veto = _runtime.VetoQuitting();
    Dice dice(seed);
    int triesInVain = 0;
    const auto pickControl = [&] {
        const auto control = PickControl(dice);
        // Counts searches and not steps: a key or a drag in between neither raises nor resets the
        // number, while one success sets it back to 0.
        triesInVain = control ? 0 : triesInVain + 1;
        if (triesInVain == DeadEndTries)
            throw Error("Nothing on the screen could be pressed {} times in a row", triesInVain);
        return control;
    };

    for (int step = 0; step < steps; ++step) {
        const Vector2Int size = _runtime.Get<Screen>().Size();
        const Vector2 point = dice.PointIn(size);
        const int roll = dice.Below(100);
        if (IsTraced()) Log::Info("monkey {} {}: roll {} at {},{}", seed, step, roll, point.x, point.y);
        if (roll < 50) {
            // PickControl counts from the bottom left, so its place is flipped for ClickAt; the
            // hover further down sends it in an event as it is. With nothing to press, the random
            // point takes its place.
            ClickAt(Flipped(pickControl().value_or(point)));
        } else if (roll < 58) {
            ClickAt(point);
        } else if (roll < 68) {
            const Key button = dice.Below(4) == 0 ? Key::MouseRight : Key::MouseLeft;
            Drag(point, dice.PointIn(size), button);
        } else if (roll < 70) {
            Pinch(point, 100, 20 + dice.Below(200));
        } else if (roll < 76) {
            Send({MouseMoved{point}, WheelTurned{{0, dice.Below(11) - 5}}});
        } else if (roll < 88) {
            const char* chord = dice.OneOf(Chords);
            if (IsTraced()) {
                const Ref<SceneObject> selected = Service<EventSystem>().Selected();
                Log::Info("monkey presses {} on {}", chord, selected ? PathOf(*selected) : "nothing");
            }
            Press(chord);
        } else if (roll < 93) {
            Type(dice.OneOf(Texts));
        } else if (roll < 97) {
            Send({MouseMoved{pickControl().value_or(point)}});
            Wait(dice.Below(15) / 10.0);
        } else {
            // Goes to another program, or puts the application aside, and comes back.
            const bool isPutAside = dice.Below(3) == 0;
            // The pause, in one case of three, lies within the loss of focus: focus goes first and
            // comes back last.
            Send({FocusChanged{false}});
            if (isPutAside) Send({PauseChanged{true}});
            Wait(dice.Below(30) / 10.0);
            if (isPutAside) Send({PauseChanged{false}});
            Send({FocusChanged{true}});
        }
    }
}

} // namespace VRK::Drive
