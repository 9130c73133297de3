#include "platform/render/batch_renderer.h"

#include "platform/scene/component_type.h"

namespace VRK {

VRK_REGISTER_COMPONENT(BatchRenderer, "batch");

namespace {

template <class T>
void Reserve(std::vector<T>& channel, const std::vector<T>& one, std::size_t copies) {
    if (!one.empty()) channel.reserve(one.size() * copies);
}

} // namespace

MeshData Batched(const MeshData& mesh, const std::vector<Matrix4>& copies) {
    MeshData batch;
    const std::size_t count = copies.size();
    Reserve(batch.positions, mesh.positions, count);
    Reserve(batch.normals, mesh.normals, count);
    Reserve(batch.tangents, mesh.tangents, count);
    Reserve(batch.uvs, mesh.uvs, count);
    Reserve(batch.colors, mesh.colors, count);
    batch.indices.reserve(mesh.indices.size() * count);

    for (const Matrix4& copy : copies) {
        const glm::mat3 turn(copy);
        const glm::mat3 normalTurn = glm::transpose(glm::inverse(turn));
        for (const Vector3& position : mesh.positions) batch.positions.push_back(TransformPoint(copy, position));
        for (const Vector3& normal : mesh.normals) batch.normals.push_back(Normalized(normalTurn * normal));
        for (const Vector4& tangent : mesh.tangents)
            batch.tangents.emplace_back(Normalized(turn * Vector3(tangent)), tangent.w);
        batch.uvs.insert(batch.uvs.end(), mesh.uvs.begin(), mesh.uvs.end());
        batch.colors.insert(batch.colors.end(), mesh.colors.begin(), mesh.colors.end());
    }

    // Sub-mesh by sub-mesh, so that each still has one run of indices for its material.
    const std::vector<SubMesh> runs = mesh.subMeshes.empty()
                                          ? std::vector{SubMesh{0, static_cast<std::uint32_t>(mesh.indices.size())}}
                                          : mesh.subMeshes;
    const auto vertices = static_cast<std::uint32_t>(mesh.positions.size());
    for (const SubMesh& run : runs) {
        const auto first = static_cast<std::uint32_t>(batch.indices.size());
        for (std::uint32_t copy = 0; copy < count; ++copy) {
            for (std::uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; ++i)
                batch.indices.push_back(mesh.indices[i] + copy * vertices);
        }
        if (!mesh.subMeshes.empty())
            batch.subMeshes.push_back({first, static_cast<std::uint32_t>(batch.indices.size()) - first});
    }
    return batch;
}

void BatchRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
    _mesh = std::move(mesh);
    _isStale = true;
}

void BatchRenderer::SetCopies(std::vector<Matrix4> copies) {
    _copies = std::move(copies);
    _isStale = true;
}

std::shared_ptr<const Mesh> BatchRenderer::ShownMesh() const {
    if (!_mesh) return nullptr;
    if (std::exchange(_isStale, false)) _batch->SetData(Batched(_mesh->Data(), _copies));
    return _batch;
}

} // namespace VRK
