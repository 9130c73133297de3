#include "platform/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/error.h"

namespace VRK {

bool MeshData::IsConsistent() const {
    const auto fits = [&](const auto& channel) { return channel.empty() || channel.size() == positions.size(); };
    const auto isInside = [&](SubMesh part) {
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
    _trueBounds.reset();
    _leastUvStretch.reset();
    // Only this mesh can add holders, so a count of one stays one.
    if (_data.use_count() > 1) _data = std::make_shared<MeshData>(*_data);
    return *_data;
}

void Mesh::SetData(MeshData data) {
    if (data == *_data) return;

    ++_revision;
    _trueBounds.reset();
    _leastUvStretch.reset();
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

    const Vector3 first = _data->positions.empty() ? Vector3() : _data->positions.front();
    Bounds box{first, first};
    for (const Vector3& position : _data->positions) box.Encapsulate(position);
    return _trueBounds.emplace(box);
}

float Mesh::LeastUvStretch() const {
    if (_leastUvStretch) return *_leastUvStretch;

    const MeshData& data = *_data;
    double least = std::numeric_limits<double>::infinity();
    if (data.uvs.size() != data.positions.size()) least = 0;
    for (std::size_t i = 0; least > 0 && i + 2 < data.indices.size(); i += 3) {
        const std::uint32_t a = data.indices[i], b = data.indices[i + 1], c = data.indices[i + 2];
        if (std::max({a, b, c}) >= data.positions.size()) break;
        // In a frame of the triangle's plane whose first axis is its first edge.
        const glm::dvec3 edge1 = glm::dvec3(data.positions[b]) - glm::dvec3(data.positions[a]);
        const glm::dvec3 edge2 = glm::dvec3(data.positions[c]) - glm::dvec3(data.positions[a]);
        const double length1 = glm::length(edge1);
        const double height = glm::length(glm::cross(edge1, edge2)) / length1;
        if (!(height > 0)) continue;
        const double along = glm::dot(edge1, edge2) / length1;
        const glm::dvec2 uv1 = glm::dvec2(data.uvs[b]) - glm::dvec2(data.uvs[a]);
        const glm::dvec2 uv2 = glm::dvec2(data.uvs[c]) - glm::dvec2(data.uvs[a]);
        // The change of the coordinates along each axis of that frame, and the largest of the map's two stretches.
        const glm::dvec2 x = uv1 / length1;
        const glm::dvec2 y = (uv2 - x * along) / height;
        const double sum = glm::dot(x, x) + glm::dot(y, y);
        const double determinant = x.x * y.y - x.y * y.x;
        const double most = std::sqrt((sum + std::sqrt(std::max(0.0, sum * sum - 4 * determinant * determinant))) / 2);
        least = std::min(least, most);
    }
    if (std::isinf(least)) least = 0;
    return *(_leastUvStretch = static_cast<float>(least));
}

} // namespace VRK
