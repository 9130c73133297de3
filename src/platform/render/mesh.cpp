/*
 * Holds mesh data behind a shared pointer and copies it before a write if anyone else holds it.
 * Edit and SetData raise the revision and drop the cached true bounds. SetData also renews the
 * mesh's stated bounds, while after Edit that is left to a call of RecalculateBounds.
 */
#include "platform/render/mesh.h"

#include <algorithm>

#include "platform/base/error.h"

namespace VRK {

bool MeshData::IsConsistent() const {
    const auto fits = [&](const auto& channel) { return channel.empty() || channel.size() == positions.size(); };
    const auto isInside = [&](SubMesh part) {
        // Added as size_t, because a 32-bit sum could wrap: 4294967295 + 2 would become 1 and
        // pass.
        return std::size_t{part.firstIndex} + part.indexCount <= indices.size();
    };
    return fits(normals) && fits(tangents) && fits(uvs) && fits(colors) && fits(boneWeights) &&
           std::ranges::all_of(extras, fits) && std::ranges::all_of(subMeshes, isInside) &&
           (indices.empty() || std::ranges::max(indices) < positions.size());
}

void MeshData::RecalculateNormals() {
    normals.assign(positions.size(), {});
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3 corner = positions.at(indices[i]);
        // The cross product is as long as twice the triangle's area, so large triangles weigh more
        // in a shared corner's normal. A bad index throws here, before the unchecked write below.
        const Vector3 facing = glm::cross(positions.at(indices[i + 1]) - corner, positions.at(indices[i + 2]) - corner);
        for (std::size_t k = i; k < i + 3; ++k) normals[indices[k]] += facing;
    }
    for (Vector3& normal : normals) normal = Normalized(normal);
}

Mesh::Mesh(MeshData data) : _data(std::make_shared<MeshData>(std::move(data))) {
    RecalculateBounds();
}

MeshData& Mesh::Edit() {
    ++_revision;
    // Finish writing through the returned reference before TrueBounds is called again, since later
    // writes do not clear its cache.
    _trueBounds.reset();
    // Only this mesh can add holders, so a count of one stays one.
    if (_data.use_count() > 1) _data = std::make_shared<MeshData>(*_data);
    return *_data;
}

void Mesh::SetData(MeshData data) {
    if (data == *_data) return;

    ++_revision;
    _trueBounds.reset();
    if (_data.use_count() > 1) {
        _data = std::make_shared<MeshData>(std::move(data));
    } else {
        *_data = std::move(data);
    }
    RecalculateBounds();
}

int Mesh::SubMeshCount() const {
    return std::max(1, static_cast<int>(_data->subMeshes.size()));
}

SubMesh Mesh::GetSubMesh(int index) const {
    if (index < 0 || index >= SubMeshCount()) throw Error("The mesh has no sub-mesh {}", index);
    // A mesh without sub-meshes counts as one that spans all indices.
    return _data->subMeshes.empty() ? SubMesh{0, static_cast<std::uint32_t>(_data->indices.size())}
                                    : _data->subMeshes[index];
}

std::span<const std::uint32_t> Mesh::IndicesOf(int subMesh) const {
    const SubMesh part = GetSubMesh(subMesh);
    return std::span(_data->indices).subspan(part.firstIndex, part.indexCount);
}

void Mesh::RecalculateBounds() {
    _bounds = TrueBounds();
}

const Bounds& Mesh::TrueBounds() const {
    if (_trueBounds) return *_trueBounds;

    // Starting from a real point keeps the origin out of the box unless the mesh reaches it.
    const Vector3 first = _data->positions.empty() ? Vector3() : _data->positions.front();
    Bounds box{first, first};
    for (const Vector3& position : _data->positions) box.Encapsulate(position);
    return _trueBounds.emplace(box);
}

} // namespace VRK
