/*
 * Lets rays hit the triangles of a mesh through a search tree from the `MeshTrees` service. The
 * tree is prepared as soon as a mesh is set on an enabled collider or one with a mesh is enabled,
 * and `Intersect` then asks it in the object's space.
 */
#include "platform/physics/mesh_collider.h"

#include "platform/physics/mesh_tree.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"

namespace VRK {

VRK_REGISTER_COMPONENT(MeshCollider);

namespace {

Vector2 UvAt(const MeshData& mesh, const MeshTree::Hit& hit) {
    Vector2 uv;
    if (mesh.uvs.empty()) return uv;
    for (int corner = 0; corner < 3; ++corner) {
        // Triangle 4 has its corners at indices 12 to 14, and the hit's weights blend their
        // coordinates.
        uv += mesh.uvs[mesh.indices[3 * hit.triangle + corner]] * hit.weights[corner];
    }
    return uv;
}

} // namespace

void MeshCollider::SetMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    if (_mesh && IsActiveAndEnabled()) Service<MeshTrees>().Prepare(_mesh);
}

Bounds MeshCollider::GetBounds() const {
    return (_mesh ? _mesh->GetBounds() : Bounds()).Transformed(Object().LocalToWorld());
}

void MeshCollider::OnEnabled() {
    // The base class enters the collider in the list, without which it would be missing there.
    Collider::OnEnabled();
    if (_mesh) Service<MeshTrees>().Prepare(_mesh);
}

std::optional<RaycastHit> MeshCollider::Intersect(const Ray& ray, float maxDistance) {
    const auto local = _mesh ? ToLocal(ray) : std::nullopt;
    // Local distances equal those of the world, so `maxDistance` needs no conversion.
    const auto hit =
        local ? Service<MeshTrees>().Of(_mesh)->Raycast(_mesh->Data(), local->ray, maxDistance) : std::nullopt;
    if (!hit) return {};
    return RaycastHit{.distance = hit->distance,
                      .normal = local->NormalToWorld(hit->normal),
                      .triangle = hit->triangle,
                      .uv = UvAt(_mesh->Data(), *hit)};
}

} // namespace VRK
