#pragma once

#include <optional>
#include <vector>

#include "platform/math/shapes.h"
#include "platform/scene/scene_object.h"

/// What a user could see and reach at this moment. Places are screen pixels from the bottom left.
namespace VRK::Drive {

/// The objects of all loaded scenes that are active, each before its children.
std::vector<Ref<SceneObject>> ActiveObjects();

/// The part of the screen that a rectangle, or a mesh or collider in space, takes up. None when it is faded out,
/// clipped away or off the screen; whether something else covers it plays no part.
std::optional<Rect> VisibleArea(const SceneObject& object);

/// A point, as near to its middle as may be, where the pointer reaches the object. None when it is covered.
std::optional<Vector2> ReachablePoint(const SceneObject& object);

/// Whether it is, or lies in, a control that does not answer the user.
bool IsDisabled(const SceneObject& object);

} // namespace VRK::Drive
