#include "platform/render/simplify.h"

#include <cmath>
#include <numbers>
#include <unordered_map>

namespace VRK {
namespace {

constexpr int Attempts = 5;
constexpr int MaxCells = 4096;

/// The vertices of a mesh, grouped by the cell of a grid that they lie in, by the octant that they face and by the
/// cell of as fine a grid over the texture that their texture coordinates fall in: the two sides of a seam, where one
/// place has two coordinates, stay apart, or a triangle would stretch over the whole picture.
class Clusters {
public:
    Clusters(const MeshData& data, int cellsAlongLongest)
        : _data(data), _uvScale(static_cast<float>(cellsAlongLongest)) {
        Bounds bounds{data.positions.front(), data.positions.front()};
        for (const Vector3& position : data.positions) bounds.Encapsulate(position);
        _origin = bounds.min;
        const float longest = std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z});
        _scale = longest > 0 ? static_cast<float>(cellsAlongLongest) / longest : 0;

        _clusterOf.resize(data.positions.size());
        std::unordered_map<std::uint64_t, std::uint32_t> byKey;
        byKey.reserve(data.positions.size() / 4);
        for (std::size_t vertex = 0; vertex < data.positions.size(); ++vertex) {
            const auto [entry, isNew] = byKey.try_emplace(KeyOf(vertex), static_cast<std::uint32_t>(byKey.size()));
            if (isNew) _first.push_back(static_cast<std::uint32_t>(vertex));
            _clusterOf[vertex] = entry->second;
        }
    }

    std::uint32_t Of(std::uint32_t vertex) const { return _clusterOf[vertex]; }
    std::size_t Count() const { return _first.size(); }
    /// The vertex whose channels a cluster takes.
    std::uint32_t First(std::uint32_t cluster) const { return _first[cluster]; }

private:
    std::uint64_t KeyOf(std::size_t vertex) const {
        const Vector3 cell = glm::floor((_data.positions[vertex] - _origin) * _scale);
        const auto along = [](float value) { return static_cast<std::uint64_t>(Clamp(value, 0, MaxCells)); };
        std::uint64_t octant = 0;
        if (!_data.normals.empty()) {
            const Vector3 normal = _data.normals[vertex];
            octant = (normal.x < 0 ? 1 : 0) | (normal.y < 0 ? 2 : 0) | (normal.z < 0 ? 4 : 0);
        }
        std::uint64_t uvCell = 0;
        if (!_data.uvs.empty()) {
            // Coordinates that repeat the picture are told apart within each repeat, which is enough for a seam.
            constexpr std::uint64_t UvMask = (1u << 11) - 1;
            const Vector2 uv = glm::floor(_data.uvs[vertex] * _uvScale);
            uvCell = (static_cast<std::uint64_t>(static_cast<std::int64_t>(uv.x)) & UvMask) |
                     (static_cast<std::uint64_t>(static_cast<std::int64_t>(uv.y)) & UvMask) << 11;
        }
        return along(cell.x) | along(cell.y) << 13 | along(cell.z) << 26 | octant << 39 | uvCell << 42;
    }

    const MeshData& _data;
    Vector3 _origin;
    float _scale = 0;
    float _uvScale;
    std::vector<std::uint32_t> _clusterOf;
    std::vector<std::uint32_t> _first;
};

std::vector<SubMesh> RangesOf(const MeshData& data) {
    if (!data.subMeshes.empty()) return data.subMeshes;
    return {{0, static_cast<std::uint32_t>(data.indices.size())}};
}

/// The triangles that stay, cluster by cluster, each sub-mesh in its own run.
std::pair<std::vector<std::uint32_t>, std::vector<SubMesh>> Merge(const MeshData& data, const Clusters& clusters) {
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    for (const SubMesh& range : RangesOf(data)) {
        const auto first = static_cast<std::uint32_t>(indices.size());
        for (std::uint32_t i = range.firstIndex; i + 2 < range.firstIndex + range.indexCount; i += 3) {
            const std::uint32_t a = clusters.Of(data.indices[i]);
            const std::uint32_t b = clusters.Of(data.indices[i + 1]);
            const std::uint32_t c = clusters.Of(data.indices[i + 2]);
            if (a != b && b != c && c != a) indices.insert(indices.end(), {a, b, c});
        }
        subMeshes.push_back({first, static_cast<std::uint32_t>(indices.size()) - first});
    }
    return {std::move(indices), std::move(subMeshes)};
}

template <class T>
std::vector<T> Picked(const std::vector<T>& channel, const Clusters& clusters) {
    if (channel.empty()) return {};
    std::vector<T> picked(clusters.Count());
    for (std::uint32_t cluster = 0; cluster < picked.size(); ++cluster)
        picked[cluster] = channel[clusters.First(cluster)];
    return picked;
}

MeshData Build(const MeshData& data, const Clusters& clusters) {
    MeshData simpler;
    auto [indices, subMeshes] = Merge(data, clusters);
    simpler.indices = std::move(indices);
    if (!data.subMeshes.empty()) simpler.subMeshes = std::move(subMeshes);

    std::vector<Vector3> positions(clusters.Count());
    std::vector<Vector3> normals(data.normals.empty() ? 0 : clusters.Count());
    std::vector<int> counts(clusters.Count());
    for (std::uint32_t vertex = 0; vertex < data.positions.size(); ++vertex) {
        const std::uint32_t cluster = clusters.Of(vertex);
        positions[cluster] += data.positions[vertex];
        if (!normals.empty()) normals[cluster] += data.normals[vertex];
        ++counts[cluster];
    }
    for (std::uint32_t cluster = 0; cluster < positions.size(); ++cluster) {
        positions[cluster] /= static_cast<float>(counts[cluster]);
        if (normals.empty()) continue;
        const float length = glm::length(normals[cluster]);
        normals[cluster] = length > 0 ? normals[cluster] / length : data.normals[clusters.First(cluster)];
    }
    simpler.positions = std::move(positions);
    simpler.normals = std::move(normals);
    simpler.tangents = Picked(data.tangents, clusters);
    simpler.uvs = Picked(data.uvs, clusters);
    simpler.colors = Picked(data.colors, clusters);
    for (std::size_t extra = 0; extra < data.extras.size(); ++extra)
        simpler.extras[extra] = Picked(data.extras[extra], clusters);
    simpler.boneWeights = Picked(data.boneWeights, clusters);
    simpler.bindPoses = data.bindPoses;
    return simpler;
}

} // namespace

MeshData Simplified(const MeshData& data, int triangles) {
    const std::size_t triangleCount = data.indices.size() / 3;
    const auto had = static_cast<double>(triangleCount);
    if (had <= triangles || triangles <= 0 || data.positions.empty() || !data.IsConsistent()) return data;

    // A surface in a grid of n cells along its longest side meets about pi n^2 of them, with two triangles each.
    double cells = std::sqrt(triangles / (2 * std::numbers::pi));
    std::optional<MeshData> best;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const int along = std::clamp(static_cast<int>(std::lround(cells)), 1, MaxCells);
        MeshData simpler = Build(data, Clusters(data, along));
        const std::size_t simplerCount = simpler.indices.size() / 3;
        const auto has = static_cast<double>(simplerCount);
        const bool isNearer = !best || std::abs(has - triangles) < std::abs(best->indices.size() / 3.0 - triangles);
        if (isNearer && has < had) best = std::move(simpler);
        if (std::abs(has - triangles) < 0.15 * triangles || has == 0) break;
        cells *= std::sqrt(triangles / std::max(has, 1.0));
    }
    // Not a conditional expression: its one type would be the const one of `data`, and `best` would be copied.
    if (best) return std::move(*best);
    return data;
}

} // namespace VRK
