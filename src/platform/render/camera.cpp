/*
 * Turns a camera's settings into matrices, pixel rectangles and conversions between world,
 * viewport and screen points. HalfHeightAt gives the size of the field for a distance, and through
 * ViewSizeAt it also feeds the point conversions, so a change there moves projection and picking
 * together. PixelArea supplies the rectangle for Aspect and the screen conversions. While enabled,
 * a camera is in the Rendering list that Main searches.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/rendering.h"
#include "platform/render/screen.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"

namespace VRK {
namespace {

/// Keeps a divisor from being zero.
constexpr float Tiny = 1e-6f;

} // namespace

VRK_REGISTER_COMPONENT(Camera, "camera");

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : Service<Rendering>().Cameras()) {
        if (camera->Object().Tag() == MainTag) return camera;
    }
    return {};
}

PixelRect Camera::ViewportOn(Vector2Int targetSize) const {
    // Each edge is rounded by itself, so that neighbouring viewports leave no gap.
    const auto toPixel = [&](Vector2 share) {
        const Vector2 pixel = glm::clamp(share, 0.0f, 1.0f) * Vector2(targetSize);
        return Vector2Int(RoundToInt(pixel.x), RoundToInt(pixel.y));
    };
    const Vector2Int min = toPixel(_viewport.Min());
    // A viewport with negative size becomes empty here. With edges at thirds of 100 pixels, the
    // cuts fall at 33 and 67, giving widths of 33, 34 and 33.
    const Vector2Int size = glm::max(toPixel(_viewport.Max()) - min, 0);
    return {min.x, min.y, size.x, size.y};
}

Rect Camera::PixelArea() const {
    const PixelRect area = ViewportOn(_target ? _target->Size() : Service<Screen>().Size());
    const Vector2 min(area.x, area.y);
    return Rect::FromCorners(min, min + Vector2(area.Size()));
}

float Camera::Aspect() const {
    const Rect area = PixelArea();
    return area.IsEmpty() ? 1 : area.width / area.height;
}

// Stored as given, even in the wrong order; Projection puts them right when it uses them.
void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    _nearPlane = nearPlane;
    _farPlane = farPlane;
}

Vector2 Camera::ViewSizeAt(float distance) const {
    return Vector2(Aspect(), 1) * (2 * HalfHeightAt(distance));
}

Matrix4 Camera::WorldToView() const {
    const Quaternion inverse = glm::inverse(Object().Rotation());
    // A point goes to inverse * (point - position), so the translation has to be rotated as well.
    return ComposeMatrix(inverse * -Object().Position(), inverse, Vector3(1));
}

Matrix4 Camera::Projection(float aspect) const {
    const float nearPlane = _orthographic ? _nearPlane : std::max(_nearPlane, Tiny);
    // Planes that meet would divide by zero. The hundredth counts for large near planes, where
    // Tiny would be rounded away: 1000 and 10 become 1000 and 1010. Tiny counts for an
    // orthographic near plane of 0.
    const float farPlane = std::max(_farPlane, nearPlane + std::abs(nearPlane) / 100 + Tiny);
    const Vector2 half = Vector2(aspect, 1) * HalfHeightAt(nearPlane);
    // The left-handed frustum puts what lies ahead at (low + high) / (high - low) in device units, twice the shift:
    // at 0.5 + shift of the viewport.
    const Vector2 low = -half * (1.0f - 2.0f * _lensShift);
    const Vector2 high = half * (1.0f + 2.0f * _lensShift);
    return _orthographic ? glm::orthoLH_NO(low.x, high.x, low.y, high.y, nearPlane, farPlane)
                         : glm::frustumLH_NO(low.x, high.x, low.y, high.y, nearPlane, farPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 seen = TransformPoint(WorldToView(), world);
    // At a field of view of 90 and an aspect of 1, the view is 20 wide at distance 10, so x = 5
    // lands at 0.75. A point level with the eye divides by a tiny size instead of zero, but still
    // returns its true Z.
    return {Vector2(seen) / ViewSizeAt(seen.z == 0 ? Tiny : seen.z) + 0.5f + _lensShift, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Vector3 seen((Vector2(point) - 0.5f - _lensShift) * ViewSizeAt(point.z), point.z);
    return Object().Position() + Object().Rotation() * seen;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Rect area = PixelArea();
    // An empty area divides by 1, not by 0.
    return {(Vector2(point) - area.Min()) / glm::max(area.Size(), 1.0f), point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    const Rect area = PixelArea();
    return {area.Min() + Vector2(point) * area.Size(), point.z};
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    // The view size at distance 1 is the sideways step for each unit ahead. Orthographic rays all
    // run parallel.
    const Vector2 slope = _orthographic ? Vector2() : (point - 0.5f - _lensShift) * ViewSizeAt(1);
    return {ViewportToWorldPoint({point, _nearPlane}), Object().Rotation() * glm::normalize(Vector3(slope, 1))};
}

void Camera::RenderInto(const std::shared_ptr<RenderTexture>& target) const {
    Screen& screen = Service<Screen>();
    if (screen.CanDraw()) screen.DrawInto(target, SplitByDepth(Service<Rendering>().ViewOf(*this, target->Size())));
}

Picture Camera::TakePicture(Vector2Int size) const {
    const auto target = std::make_shared<RenderTexture>(size);
    RenderInto(target);
    return Service<Screen>().ReadPicture(target);
}

void Camera::OnEnabled() {
    Service<Rendering>().AddCamera(this);
}

void Camera::OnDisabled() {
    Service<Rendering>().RemoveCamera(this);
}

float Camera::HalfHeightAt(float distance) const {
    // The clamp keeps the tangent above zero and finite: at 180 degrees it would have no bound.
    return _orthographic ? std::max(_orthographicSize, Tiny)
                         : distance * std::tan(Radians(Clamp(_fieldOfView, 0.01f, 179)) / 2);
}

} // namespace VRK
