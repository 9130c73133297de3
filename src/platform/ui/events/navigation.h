#pragma once

#include "platform/ui/controls/selectable.h"

/// Finding the way between controls by keyboard. Each search gives an empty handle when there is nowhere to go.
namespace VRK {

/// The controls that are usable, not faded out and not closed to navigation: canvas by canvas, in the order of the
/// tree.
std::vector<Ref<Selectable>> ReachableControls();
/// Wraps around. From an object that is not among them, it is the first or the last.
Ref<Selectable> NextInTabOrder(const Ref<SceneObject>& from, bool backwards);
/// On the screen, preferring what lies straight ahead.
Ref<Selectable> NearestInDirection(const Selectable& from, MoveDirection direction);

} // namespace VRK
