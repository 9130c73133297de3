#pragma once

#include <span>

#include "platform/math/shapes.h"

namespace VRK::Views {

/// What is left of `screen` for a sign beside the bars that lie over it: for each bar in turn, the largest of the four
/// strips beside it. Bars that cover none of the room leave it as it is, and so do those that leave less than a quarter
/// of it, such as a list over the whole view.
Rect RoomBesideBars(const Rect& screen, std::span<const Rect> bars);

/// How far to move `sign` so that it lies whole in `room`, or as far in as it can where it is the larger.
Vector2 ShiftInto(const Rect& sign, const Rect& room);

/// How far to move `sign`, which lies in `room`, so that it keeps `gap` from each of `others` and stays in the room: to
/// the nearest place beside one of them, on one of its sides, level with its edges, where it meets none. Nowhere where
/// the room has no such place.
Vector2 ShiftClearOf(const Rect& sign, std::span<const Rect> others, const Rect& room, float gap);

} // namespace VRK::Views
