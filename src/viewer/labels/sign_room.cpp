#include "viewer/labels/sign_room.h"

#include <algorithm>
#include <optional>

namespace VRK::Views {

namespace {

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.width * rect.height;
}

/// Along one axis: the move that brings [low, high] into [min, max], its low end first where it cannot fit.
float ShiftAlong(float low, float high, float min, float max) {
    if (low < min || high - low > max - min) return min - low;
    if (high > max) return max - high;
    return 0;
}

} // namespace

Rect RoomBesideBars(const Rect& screen, std::span<const Rect> bars) {
    Rect room = screen;
    for (const Rect& bar : bars) {
        const Rect covered = bar.Intersection(room);
        if (covered.IsEmpty()) continue;
        const Rect strips[] = {
            Rect::FromCorners(room.Min(), {covered.x, room.Max().y}),
            Rect::FromCorners({covered.Max().x, room.y}, room.Max()),
            Rect::FromCorners(room.Min(), {room.Max().x, covered.y}),
            Rect::FromCorners({room.x, covered.Max().y}, room.Max()),
        };
        const Rect& largest = *std::ranges::max_element(strips, {}, Area);
        // What such a bar covers cannot be seen anyway; squeezed beside it, the signs would pile up at an edge.
        if (Area(largest) < Area(room) / 4) continue;
        room = largest;
    }
    return room;
}

Vector2 ShiftInto(const Rect& sign, const Rect& room) {
    return {ShiftAlong(sign.x, sign.Max().x, room.x, room.Max().x),
            ShiftAlong(sign.y, sign.Max().y, room.y, room.Max().y)};
}

Vector2 ShiftClearOf(const Rect& sign, std::span<const Rect> others, const Rect& room, float gap) {
    const auto isClear = [&](Vector2 shift) {
        const Rect moved{sign.x + shift.x, sign.y + shift.y, sign.width, sign.height};
        return ShiftInto(moved, room) == Vector2(0) &&
               std::ranges::none_of(others, [&](const Rect& other) { return moved.Overlaps(other.Expanded(gap)); });
    };
    if (isClear(Vector2(0))) return Vector2(0);
    // Beside one of the others, on one of its four sides, as near as can be to where it stands.
    std::optional<Vector2> best;
    for (const Rect& each : others) {
        const Rect other = each.Expanded(gap);
        for (const Vector2& shift :
             {Vector2(other.Max().x - sign.x, 0), Vector2(other.x - sign.Max().x, 0),
              Vector2(0, other.Max().y - sign.y), Vector2(0, other.y - sign.Max().y),
              Vector2(other.Max().x - sign.x, other.y - sign.y), Vector2(other.x - sign.Max().x, other.y - sign.y),
              Vector2(other.x - sign.x, other.Max().y - sign.y), Vector2(other.x - sign.x, other.y - sign.Max().y)}) {
            if ((!best || glm::length(shift) < glm::length(*best)) && isClear(shift)) best = shift;
        }
    }
    return best.value_or(Vector2(0));
}

} // namespace VRK::Views
