#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drive/target.h"
#include "platform/input/input.h"
#include "platform/render/picture.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"

namespace VRK::Drive {

/// Uses whatever runs on a runtime as a person would, through input events, and runs its frames. A frame is drawn only
/// when a picture is asked for, unless rendering is resumed.
///
/// On a virtual clock each frame takes `FrameTime`. On any other, frames follow one another at once, and time passes as
/// it does, which is what measuring needs.
///
/// A step waits up to ten seconds for its target, not counting what background work takes, and otherwise throws with
/// the reason. Points are pixels from the top left, as in a picture.
class Driver {
public:
    static constexpr double FrameTime = 1.0 / 60;

    /// The runtime must have its clock and its screen already.
    explicit Driver(Runtime& runtime);

    /// Waits until the target stands still, uncovered and enabled.
    void Click(const Target& target);
    void ClickAt(Vector2 point, Key button = Key::MouseLeft);
    void Hover(const Target& target);
    void Drag(Vector2 from, Vector2 to, Key button = Key::MouseLeft);
    /// Two fingers on either side of a point, going from one distance apart to another.
    void Pinch(Vector2 middle, float fromDistance, float toDistance);
    /// Positive notches turn the wheel away from the user, which scrolls up.
    void Scroll(const Target& target, float notches);
    void Type(std::string_view text);
    /// A key by its name, or several to be held together: "Escape", "Shift+Tab", "Ctrl+A".
    void Press(std::string_view chord);
    /// Any events at all, in their own coordinates. Runs frames until they have had their effect.
    void Send(const std::vector<InputEvent>& events);
    void Resize(Vector2Int size);
    /// Random input on what is visible. The same seed gives the same choices, and nothing can quit meanwhile.
    void Monkey(int seed, int steps);

    /// Does nothing once the application has quit.
    void RunFrames(int count = 1);
    void Wait(double seconds);
    /// Lets that much time go by in one frame, as when the machine is held up. Game time does not follow.
    void Pass(double seconds);
    /// Runs the application's own loop, as its window does, for so many seconds of the virtual clock: every frame is
    /// drawn where it changes, and the loop's waits at rest move the clock on. `passing` is told of each stretch of
    /// time, for what follows another clock than the runtime's. Returns the frames run.
    int Live(double seconds, const std::function<void(double seconds)>& passing = {});
    /// `what` completes "Gave up waiting for ...".
    void WaitUntil(const std::function<bool()>& condition, std::string_view what = "a condition");
    /// The same, looking after every frame, for a condition that notes what each frame shows.
    void WatchUntil(const std::function<bool()>& condition, std::string_view what = "a condition");
    /// Until no background work is left, nor is started by what has just ended.
    void Settle();

    /// The first visible object that matches.
    Ref<SceneObject> Expect(const Target& target);
    void ExpectGone(const Target& target);
    /// All that match and are visible at this moment, without waiting.
    std::vector<Ref<SceneObject>> FindAll(const Target& target) const;
    bool IsVisible(const Target& target) const { return !FindAll(target).empty(); }
    /// The first text that is shown on or in the target.
    std::string TextOf(const Target& target);
    /// Where `Click` would land.
    Vector2 PointOf(const Target& target) { return Flipped(Aim(target, false)); }

    Picture Look() const;
    void Shot(const Path& file) const;
    /// The visible objects, a line each and indented by depth, with their rectangles and texts.
    std::string Tree() const;

private:
    /// False when its patience has run out. A long wait looks less often, but for one that looks `everyFrame`.
    bool TryWaitUntil(const std::function<bool()>& condition, bool everyFrame = false);
    Vector2 Aim(const Target& target, bool mustBeEnabled);
    std::string WhyUnreachable(const Target& target) const;
    /// Between a picture's coordinates and the screen's.
    Vector2 Flipped(Vector2 point) const;

    Runtime& _runtime;
    const IClock& _clock;
    /// Null on a real clock.
    VirtualClock* _virtualClock;
};

} // namespace VRK::Drive
