/*
 * Tests rays against boxes and spheres and keeps the list of enabled colliders. `Raycast`
 * normalizes the direction, lets the shape's `Intersect` find a distance and normal, and then
 * checks the range and fills in the rest. Boxes are tested in the object's space through
 * `ToLocal`, spheres directly in world space.
 */
#include "platform/physics/collider.h"

#include "platform/physics/collider_list.h"
#include "platform/physics/intersections.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"

namespace VRK {

VRK_REGISTER_COMPONENT(BoxCollider);
VRK_REGISTER_COMPONENT(SphereCollider);

namespace {

/// Lends an object that is scaled flat a little thickness, so that its matrix can be inverted.
Matrix4 Thickened(Matrix4 matrix) {
    constexpr float Thickness = 1e-4f;
    for (int axis = 0; axis < 3; ++axis) {
        if (Vector3(matrix[axis]) != Vector3()) continue;
        const Vector3 across = matrix[(axis + 1) % 3];
        const Vector3 along = matrix[(axis + 2) % 3];
        // With scales (2, 0, 3) the y axis becomes 3e-4 long, at right angles to the others. With
        // two flat axes the cross product is zero and the matrix stays singular, which `ToLocal`
        // notices.
        matrix[axis] = Vector4(Normalized(glm::cross(across, along)) * glm::length(across) * Thickness, 0);
    }
    return matrix;
}

} // namespace

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    const Ray unitRay{ray.origin, Normalized(ray.direction)};
    if (!IsActiveAndEnabled() || unitRay.direction == Vector3()) return {};

    std::optional<RaycastHit> hit = Intersect(unitRay, maxDistance);
    // Drops the negative distances that shapes give for a ray starting inside. Written this way
    // round, the test also refuses NaN.
    if (!hit || !(hit->distance >= 0 && hit->distance <= maxDistance)) return {};
    hit->collider = this;
    hit->point = unitRay.At(hit->distance);
    return hit;
}

Vector3 Collider::LocalRay::NormalToWorld(Vector3 normal) const {
    // Normals need the inverse transpose to stay perpendicular under uneven scale, and
    // `worldToLocal` is already the inverse.
    return Normalized(TransformVector(glm::transpose(worldToLocal), normal));
}

std::optional<Collider::LocalRay> Collider::ToLocal(const Ray& ray) const {
    const Matrix4 worldToLocal = glm::inverse(Thickened(Object().LocalToWorld()));
    // The direction is deliberately left unnormalized. At scale 2 it is 0.5 long, so distance 10
    // covers 5 local units, which are 10 in the world.
    const Ray local{TransformPoint(worldToLocal, ray.origin), TransformVector(worldToLocal, ray.direction)};
    // Inverting a singular matrix gives infinities or NaN, and the dot product picks up either.
    if (!std::isfinite(glm::dot(local.origin, local.direction))) return {};
    return LocalRay{local, worldToLocal};
}

void Collider::OnEnabled() {
    Service<ColliderList>().colliders.emplace_back(this);
}

void Collider::OnDisabled() {
    std::erase(Service<ColliderList>().colliders, Ref<Collider>(this));
}

Bounds BoxCollider::GetBounds() const {
    return LocalBounds().Transformed(Object().LocalToWorld());
}

std::optional<RaycastHit> BoxCollider::Intersect(const Ray& ray, float) {
    const auto local = ToLocal(ray);
    const auto passage = local ? PassageThrough(LocalBounds(), local->ray) : std::nullopt;
    if (!passage) return {};
    return RaycastHit{.distance = passage->entry, .normal = local->NormalToWorld(passage->entryNormal)};
}

Bounds SphereCollider::GetBounds() const {
    // `FromCenter` takes the full size, hence twice the radius.
    return Bounds::FromCenter(Object().TransformPoint(_center), Vector3(2 * WorldRadius()));
}

std::optional<RaycastHit> SphereCollider::Intersect(const Ray& ray, float) {
    const Vector3 center = Object().TransformPoint(_center);
    const float radius = WorldRadius();

    // Measuring from the nearest point keeps the precision for a small sphere far away.
    const float nearest = glm::dot(center - ray.origin, ray.direction);
    const float miss = glm::distance(ray.At(nearest), center);
    if (miss >= radius) return {};

    // With radius 5, miss 3 and nearest 10, the ray enters at 10 - 4 = 6.
    const float distance = nearest - std::sqrt(radius * radius - miss * miss);
    return RaycastHit{.distance = distance, .normal = Normalized(ray.At(distance) - center)};
}

float SphereCollider::WorldRadius() const {
    const Vector3 scale = glm::abs(Object().WorldScale());
    return std::abs(_radius) * std::max({scale.x, scale.y, scale.z});
}

} // namespace VRK
