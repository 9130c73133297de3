#pragma once

#include <glm/gtc/matrix_transform.hpp>

#include "platform/math/color.h"
#include "platform/math/rotation.h"

/// From glTF's conventions to ours. Its space is right-handed, and ours is the same with Z turned round, so a model's
/// front faces a camera that looks along +Z.
namespace VRK::Gltf {

inline Vector3 ToOurSpace(Vector3 vector) {
    return {vector.x, vector.y, -vector.z};
}

inline Matrix4 ToOurSpace(const Matrix4& matrix) {
    const Matrix4 mirror = glm::scale(Matrix4(), {1, 1, -1});
    return mirror * matrix * mirror;
}

/// A quaternion, or its rate of change, as x, y, z and w.
inline Vector4 RotationToOurSpace(Vector4 rotation) {
    return {-rotation.x, -rotation.y, rotation.z, rotation.w};
}

/// Its textures begin at the top.
inline Vector2 ToOurUv(Vector2 uv) {
    return {uv.x, 1 - uv.y};
}

/// Its colours are in linear light.
inline Color ToOurColor(Vector4 linear) {
    linear = glm::clamp(linear, 0.0f, 1.0f);
    return {LinearToSrgb(linear.r), LinearToSrgb(linear.g), LinearToSrgb(linear.b), linear.a};
}

} // namespace VRK::Gltf
