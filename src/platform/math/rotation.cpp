#include "platform/math/rotation.h"

namespace VRK {

namespace {

Vector3 AnyPerpendicular(Vector3 unit) {
    return Normalized(ProjectOnPlane(std::abs(unit.x) < 0.9f ? Axis::Right : Axis::Forward, unit));
}

/// Rounding must not turn an angle of 0 into one of 360.
float WrappedDegrees(float radians) {
    const float degrees = Repeat(Degrees(radians), 360);
    return degrees > 359.9995f ? 0 : degrees;
}

} // namespace

Quaternion FromEuler(Vector3 angles) {
    return AngleAxis(angles.y, Axis::Up) * AngleAxis(angles.x, Axis::Right) * AngleAxis(angles.z, Axis::Forward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const Vector3& forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float x = std::atan2(-forward.y, level);

    // Looking straight up or down, Y and Z turn about the same axis: Y takes it all.
    if (level < 1e-4f) return {WrappedDegrees(x), WrappedDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {WrappedDegrees(x), WrappedDegrees(std::atan2(forward.x, forward.z)),
            WrappedDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quaternion AngleAxis(float angle, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3{} ? Quaternion{} : glm::angleAxis(Radians(angle), unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3{}) return {};

    const Vector3 side = glm::cross(Normalized(up), z);
    const Vector3 x = glm::length(side) > 1e-5f ? glm::normalize(side) : AnyPerpendicular(z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 axis = glm::cross(Normalized(from), Normalized(to));
    return AngleAxis(Angle(from, to), glm::length(axis) > 1e-6f ? axis : AnyPerpendicular(Normalized(from)));
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = glm::conjugate(a) * b;
    return Degrees(2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle) {
    const float angle = Angle(from, to);
    return angle <= maxAngle ? to : Slerp(from, to, maxAngle / angle);
}

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

} // namespace VRK
