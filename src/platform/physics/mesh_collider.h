#pragma once

#include <memory>

#include "platform/physics/collider.h"
#include "platform/render/mesh.h"

namespace VRK {

/// The fronts of a mesh's triangles. It follows changes to the mesh, but not the bones of a skin: give it a baked pose.
class MeshCollider final : public Collider {
public:
    /// Without a mesh, nothing is hit.
    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh);

    Bounds GetBounds() const override;

private:
    void OnEnabled() override;
    std::optional<RaycastHit> Intersect(const Ray& ray, float maxDistance) override;

    std::shared_ptr<Mesh> _mesh;

    VRK_COMPONENT(MeshCollider, Collider, _mesh)
};

} // namespace VRK
