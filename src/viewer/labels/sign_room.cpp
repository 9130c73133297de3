#include "viewer/labels/sign_room.h"

#include <algorithm>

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

} // namespace VRK::Views
