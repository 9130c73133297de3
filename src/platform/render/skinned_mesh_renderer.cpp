/*
 * Bends a mesh by its bones on the CPU and keeps the result between calls. `ShownMesh` copies the
 * mesh at rest whenever its revision changes, asks `CurrentPose` for one matrix per bind pose, and
 * has `Bend` rewrite the copy when those matrices differ from the last ones. A mesh without a bone
 * weight entry per vertex is shown as it is.
 */
#include "platform/render/skinned_mesh_renderer.h"

#include "platform/scene/component_type.h"

namespace VRK {
namespace {

void Bend(const MeshData& rest, const std::vector<Matrix4>& pose, MeshData& bent) {
    const bool hasNormals = rest.normals.size() == rest.positions.size();
    for (std::size_t vertex = 0; vertex < rest.positions.size(); ++vertex) {
        const auto& [bones, weights] = rest.boneWeights[vertex];
        Vector3 position;
        Vector3 normal;
        float total = 0;
        for (int k = 0; k < 4; ++k) {
            if (weights[k] <= 0 || bones[k] >= pose.size()) continue;
            position += TransformPoint(pose[bones[k]], rest.positions[vertex]) * weights[k];
            if (hasNormals) normal += TransformVector(pose[bones[k]], rest.normals[vertex]) * weights[k];
            total += weights[k];
        }
        // No usable bone: the vertex keeps its place at rest from the copy, and the division below
        // never meets zero.
        if (total == 0) continue;

        // Skipped bones can leave the weights short of one: with 0.5 and 0.25 the sum is divided
        // by 0.75, or the vertex would be drawn towards the origin.
        bent.positions[vertex] = position / total;
        if (hasNormals) bent.normals[vertex] = Normalized(normal);
    }
}

} // namespace

VRK_REGISTER_COMPONENT(SkinnedMeshRenderer);

void SkinnedMeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    // Another mesh may have the same revision number, which `ShownMesh` would take for no change.
    _posed.reset();
}

std::shared_ptr<const Mesh> SkinnedMeshRenderer::ShownMesh() const {
    if (!_mesh || _mesh->Data().boneWeights.size() != _mesh->Data().positions.size()) return _mesh;

    if (!_posed || _posedRevision != _mesh->Revision()) {
        _posed = std::make_shared<Mesh>(*_mesh);
        _posed->Edit().boneWeights = {};
        _posed->Edit().bindPoses = {};
        _posedRevision = _mesh->Revision();
        // The new copy is at rest, so the last pose must not pass for its own though no bone has
        // moved.
        _pose.clear();
    }
    if (std::vector<Matrix4> pose = CurrentPose(); pose != _pose) {
        _pose = std::move(pose);
        Bend(_mesh->Data(), _pose, _posed->Edit());
        _posed->RecalculateBounds();
    }
    return _posed;
}

std::shared_ptr<Mesh> SkinnedMeshRenderer::Bake() const {
    const auto shown = ShownMesh();
    return shown ? std::make_shared<Mesh>(*shown) : std::make_shared<Mesh>();
}

std::vector<Matrix4> SkinnedMeshRenderer::CurrentPose() const {
    const std::vector<Matrix4>& bindPoses = _mesh->Data().bindPoses;
    const Matrix4 worldToLocal = Object().WorldToLocal();
    std::vector<Matrix4> pose(bindPoses.size());
    for (std::size_t i = 0; i < std::min(pose.size(), _bones.size()); ++i) {
        if (_bones[i]) pose[i] = worldToLocal * _bones[i]->LocalToWorld() * bindPoses[i];
    }
    return pose;
}

} // namespace VRK
