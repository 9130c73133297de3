#pragma once

#include <span>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"

/// Which camera, and which part of the UI, lies under the mouse or a finger. A viewport includes all its edges. Where
/// no camera does, the answer is empty.
namespace VRK::MouseExtension {

/// The lowest one.
Ref<Camera> GetCameraForMousePosition();
Ref<Camera> GetCameraForTouchPosition(const Touch& touch);

/// The one of greatest depth, and of several such the first.
Ref<Camera> GetDepthCameraForMousePosition();
Ref<Camera> GetDepthCameraForMousePosition(const Scene& scene);
Ref<Camera> GetDepthCameraForMousePosition(std::span<const Ref<Camera>> cameras);
Ref<Camera> GetDepthCameraForMousePosition(int excludeLayer);
Ref<Camera> GetDepthCameraForTouchPosition(const Touch& touch);

/// In pixels from the corner of the lowest camera's viewport, and zero on or beyond the screen's left or bottom edge.
/// Throws when there is no camera under the pointer.
Vector3 GetMousePositionViewport();
Vector3 GetTouchPositionViewport(const Touch& touch);

/// Whether the pointer is over that object, covered or not, and `localPoint` lies in the rectangle's own space.
bool MouseOverRectTransform(Vector2 localPoint, const Ref<SceneObject>& isOverThis, const RectTransform& inRect);
bool TouchOverRectTransform(const Touch& touch, Vector2 localPoint, const Ref<SceneObject>& isOverThis,
                            const RectTransform& inRect);

} // namespace VRK::MouseExtension
