#pragma once

#include <limits>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

/// Ray casts against the colliders of all loaded scenes.
namespace VRK::Physics {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();
inline constexpr LayerMask DefaultLayers = ~Layers::MaskOf(Layers::IgnoreRays);

/// The nearest hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Unlimited, LayerMask layers = DefaultLayers);
/// The nearest hit on each collider along the ray, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Unlimited, LayerMask layers = DefaultLayers);
/// The first hit on the way from one point to another.
std::optional<RaycastHit> Linecast(Vector3 from, Vector3 to, LayerMask layers = DefaultLayers);

} // namespace VRK::Physics
