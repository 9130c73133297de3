#pragma once

#include <glm/glm.hpp>

#include "platform/math/scalar.h"

/// Space is left-handed: +X right, +Y up, +Z forward. A default vector is zero and a default matrix the identity.
namespace VRK {

using Vector2 = glm::vec2;
using Vector2Int = glm::ivec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Matrix4 = glm::mat4;

namespace Axis {
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
} // namespace Axis

/// The direction of a vector; zero for one too short to have any.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    const float length = glm::length(vector);
    return length > 1e-12f ? vector / length : glm::vec<N, float>(0);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);
/// In 0..180 degrees.
float Angle(Vector3 a, Vector3 b);
/// In -180..180 degrees: positive where a positive rotation about `axis` takes `from` towards `to`.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);

inline Vector3 TransformPoint(const Matrix4& matrix, Vector3 point) {
    return matrix * Vector4(point, 1);
}

inline Vector3 TransformVector(const Matrix4& matrix, Vector3 vector) {
    return matrix * Vector4(vector, 0);
}

} // namespace VRK
