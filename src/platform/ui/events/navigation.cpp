/*
 * Finds the next control for Tab and for a direction on the screen. Both searches collect the
 * reachable controls afresh at each call, so a control that was hidden or disabled since the last
 * one is left out.
 */
#include "platform/ui/events/navigation.h"

#include <algorithm>

#include "platform/scene/runtime.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/canvas_system.h"

namespace VRK {

std::vector<Ref<Selectable>> ReachableControls() {
    std::vector<Ref<Selectable>> controls;
    for (const Ref<Canvas>& canvas : Service<CanvasSystem>().Roots()) {
        for (const auto& control : canvas->Object().FindAllInChildren<Selectable>()) {
            const CanvasGroup::Effect effect = CanvasGroup::EffectOn(control->Object());
            if (control->IsUsable() && control->GetNavigation() != Navigation::None && effect.alpha > 0) {
                controls.push_back(control);
            }
        }
    }
    return controls;
}

Ref<Selectable> NextInTabOrder(const Ref<SceneObject>& from, bool backwards) {
    auto controls = ReachableControls();
    if (controls.empty()) return {};
    if (backwards) std::ranges::reverse(controls);

    // An object that is not listed gives the end, a difference of 0, and the last control gives 1;
    // both lead to the front. Of three controls, the second gives 2 and so moves on to the third.
    // Reversing the list beforehand makes the same step go backwards.
    const auto current =
        std::ranges::find(controls, from.Get(), [](const auto& control) { return &control->Object(); });
    return controls.end() - current > 1 ? current[1] : controls.front();
}

Ref<Selectable> NearestInDirection(const Selectable& from, MoveDirection direction) {
    constexpr float SidewaysPenalty = 4;
    const int ahead = direction == MoveDirection::Left || direction == MoveDirection::Right ? 0 : 1;
    const float sign = direction == MoveDirection::Right || direction == MoveDirection::Up ? 1 : -1;
    const Rect start = from.GetRect().ScreenRect();

    Ref<Selectable> nearest;
    float leastCost = std::numeric_limits<float>::max();
    for (const Ref<Selectable>& control : ReachableControls()) {
        const Rect rect = control->GetRect().ScreenRect();
        const Vector2 step = rect.Center() - start.Center();
        // The centre must lie beyond the edge of `from`: if that is 100 wide, 50 to the right is
        // skipped and 51 counts. This also leaves out `from` itself, whose step is 0.
        if (step[ahead] * sign <= start.Size()[ahead] / 2) continue;

        // The empty space between the two rectangles on each axis, 0 where they overlap. Among
        // boxes of 100 by 40, one at a step of (200, 0) costs 100 + 0 + 2 = 102, while one at
        // (120, 70) costs 20 + 4 * 30 + 1.4 = 141.4, so the farther one straight ahead wins.
        const Vector2 gap = glm::max(glm::abs(step) - (rect.Size() + start.Size()) / 2.0f, 0.0f);
        const float cost = gap[ahead] + SidewaysPenalty * gap[1 - ahead] + glm::length(step) / 100;
        if (cost >= leastCost) continue;
        leastCost = cost;
        nearest = control;
    }
    return nearest;
}

} // namespace VRK
