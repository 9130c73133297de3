#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/math/vector.h"

/// Angles are degrees. A default rotation is the identity.
namespace VRK {

using Quaternion = glm::quat;

/// Turns about Z, then X, then Y.
Quaternion FromEuler(Vector3 angles);
/// Each angle in 0..360.
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float angle, Vector3 axis);
/// Points +Z along `forward`, with +Y as near to `up` as can be. The identity when `forward` is zero.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);
/// The shortest turn from one direction to another.
Quaternion FromToRotation(Vector3 from, Vector3 to);

float Angle(Quaternion a, Quaternion b);
/// Takes the short way round, and clamps `t`.
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle);

/// Scales, then rotates, then moves.
Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale);

} // namespace VRK
