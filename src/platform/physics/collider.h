#pragma once

#include <optional>

#include "platform/math/shapes.h"
#include "platform/scene/component.h"

namespace VRK {

class Collider;

/// Where a ray met a collider, in world space.
struct RaycastHit {
    Ref<Collider> collider;
    float distance = 0;
    Vector3 point;
    Vector3 normal;
    /// For a mesh: the triangle's number among all of its triangles, and the texture coordinate there.
    int triangle = -1;
    Vector2 uv;
};

/// A shape that rays can hit while it is active and enabled. It follows its object at once. Only its outside is hit, so
/// a ray that starts within a closed shape leaves it unnoticed.
class Collider : public Component {
public:
    /// Tests this collider alone, whatever its layer.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);
    /// The box around it, in world space.
    virtual Bounds GetBounds() const = 0;

protected:
    /// A ray in the object's space. Its direction is scaled, so that distances along it are those of the world.
    struct LocalRay {
        Vector3 NormalToWorld(Vector3 normal) const;

        Ray ray;
        Matrix4 worldToLocal;
    };

    /// None for an object that is scaled down to a line or a point.
    std::optional<LocalRay> ToLocal(const Ray& ray) const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// Fills in the distance and the normal, and what else the shape knows.
    virtual std::optional<RaycastHit> Intersect(const Ray& ray, float maxDistance) = 0;

    VRK_FIELDS(Collider, Component)
};

class BoxCollider final : public Collider {
public:
    /// Both in the object's space. A box may be flat.
    Vector3 Center() const { return _center; }
    Vector3 Size() const { return _size; }
    void SetCenter(Vector3 center) { _center = center; }
    void SetSize(Vector3 size) { _size = size; }

    Bounds GetBounds() const override;

private:
    std::optional<RaycastHit> Intersect(const Ray& ray, float maxDistance) override;
    Bounds LocalBounds() const { return Bounds::FromCenter(_center, glm::abs(_size)); }

    Vector3 _center;
    Vector3 _size{1};

    VRK_COMPONENT(BoxCollider, Collider, _center, _size)
};

/// Stays round on an object that is scaled unevenly: the largest scale counts.
class SphereCollider final : public Collider {
public:
    /// Both in the object's space.
    Vector3 Center() const { return _center; }
    float Radius() const { return _radius; }
    void SetCenter(Vector3 center) { _center = center; }
    void SetRadius(float radius) { _radius = radius; }

    Bounds GetBounds() const override;

private:
    std::optional<RaycastHit> Intersect(const Ray& ray, float maxDistance) override;
    float WorldRadius() const;

    Vector3 _center;
    float _radius = 0.5f;

    VRK_COMPONENT(SphereCollider, Collider, _center, _radius)
};

} // namespace VRK
