#include "platform/render/simplify.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <tuple>
#include <unordered_map>

namespace VRK {
namespace {

constexpr int Attempts = 5;
constexpr int MaxCells = 4096;

/// The pieces of a mesh that hang together: vertices that a triangle joins, or that lie at the very same place, as the
/// two sides of a seam or of a sharp edge do, are of one piece. A coarse grid must not merge two pieces: the shells and
/// tubes that lie close together in a model would be walled to each other along its cells.
std::vector<std::uint32_t> PiecesOf(const MeshData& data) {
    std::vector<std::uint32_t> root(data.positions.size());
    std::iota(root.begin(), root.end(), 0u);
    const auto find = [&](std::uint32_t vertex) {
        while (root[vertex] != vertex) vertex = root[vertex] = root[root[vertex]];
        return vertex;
    };
    const auto join = [&](std::uint32_t a, std::uint32_t b) {
        a = find(a);
        b = find(b);
        if (a != b) root[std::max(a, b)] = std::min(a, b);
    };
    for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        join(data.indices[i], data.indices[i + 1]);
        join(data.indices[i], data.indices[i + 2]);
    }
    // Sorted rather than hashed: a map of every place would hold many times the memory of the mesh's indices.
    std::vector<std::uint32_t> byPlace(data.positions.size());
    std::iota(byPlace.begin(), byPlace.end(), 0u);
    // By their bits, which order any numbers, not a number included.
    const auto place = [&](std::uint32_t vertex) {
        const Vector3& position = data.positions[vertex];
        return std::tuple(std::bit_cast<std::uint32_t>(position.x), std::bit_cast<std::uint32_t>(position.y),
                          std::bit_cast<std::uint32_t>(position.z));
    };
    std::ranges::sort(byPlace, [&](std::uint32_t a, std::uint32_t b) { return place(a) < place(b); });
    for (std::size_t i = 1; i < byPlace.size(); ++i) {
        if (place(byPlace[i]) == place(byPlace[i - 1])) join(byPlace[i], byPlace[i - 1]);
    }
    for (std::uint32_t vertex = 0; vertex < root.size(); ++vertex) root[vertex] = find(vertex);
    return root;
}

/// The vertices of a mesh, grouped by the piece that they belong to, by the cell of a grid that they lie in and by the
/// cell of as fine a grid over the texture that their texture coordinates fall in: the two sides of a seam, where one
/// place has two coordinates, stay apart, or a triangle would stretch over the whole picture. Within such a group, a
/// vertex joins the first cluster whose first vertex faces less than 60 degrees away from it: the two sides of a thin
/// sheet stay apart and a small ball keeps its faces, while a crumpled surface, whose normals turn every way within a
/// cell, still merges into a few clusters there rather than into one for every octant that they point into.
class Clusters {
public:
    Clusters(const MeshData& data, const std::vector<std::uint32_t>& pieces, int cellsAlongLongest)
        : _data(data), _uvScale(static_cast<float>(cellsAlongLongest)) {
        Bounds bounds{data.positions.front(), data.positions.front()};
        for (const Vector3& position : data.positions) bounds.Encapsulate(position);
        _origin = bounds.min;
        const float longest = std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z});
        _scale = longest > 0 ? static_cast<float>(cellsAlongLongest) / longest : 0;

        _clusterOf.resize(data.positions.size());
        std::unordered_map<Key, std::uint32_t, KeyHash> firstInCell;
        firstInCell.reserve(data.positions.size() / 4);
        for (std::uint32_t vertex = 0; vertex < data.positions.size(); ++vertex) {
            const auto [entry, isNew] = firstInCell.try_emplace(Key{KeyOf(vertex), pieces[vertex]}, None);
            std::uint32_t cluster = entry->second;
            std::uint32_t last = None;
            while (cluster != None && !FacesAlike(_first[cluster], vertex)) cluster = _nextInCell[last = cluster];
            if (cluster == None) {
                cluster = static_cast<std::uint32_t>(_first.size());
                (last == None ? entry->second : _nextInCell[last]) = cluster;
                _first.push_back(vertex);
                _nextInCell.push_back(None);
            }
            _clusterOf[vertex] = cluster;
        }
    }

    std::uint32_t Of(std::uint32_t vertex) const { return _clusterOf[vertex]; }
    std::size_t Count() const { return _first.size(); }
    /// The vertex whose channels a cluster takes, where they cannot be averaged.
    std::uint32_t First(std::uint32_t cluster) const { return _first[cluster]; }
    /// How wide a cell is.
    float CellSize() const { return _scale > 0 ? 1 / _scale : 0; }

private:
    static constexpr std::uint32_t None = std::numeric_limits<std::uint32_t>::max();

    struct Key {
        std::uint64_t place;
        std::uint32_t piece;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<std::uint64_t>()(key.place ^ static_cast<std::uint64_t>(key.piece) * 0x9E3779B97F4A7C15u);
        }
    };

    bool FacesAlike(std::uint32_t a, std::uint32_t b) const {
        if (_data.normals.empty()) return true;
        const Vector3 first = _data.normals[a], other = _data.normals[b];
        return glm::dot(first, other) > 0.5f * glm::length(first) * glm::length(other);
    }

    std::uint64_t KeyOf(std::size_t vertex) const {
        const Vector3 cell = glm::floor((_data.positions[vertex] - _origin) * _scale);
        const auto along = [](float value) { return static_cast<std::uint64_t>(Clamp(value, 0, MaxCells)); };
        std::uint64_t uvCell = 0;
        if (!_data.uvs.empty()) {
            // Coordinates that repeat the picture are told apart within each repeat, which is enough for a seam.
            constexpr std::uint64_t UvMask = (1u << 12) - 1;
            const Vector2 uv = glm::floor(_data.uvs[vertex] * _uvScale);
            uvCell = (static_cast<std::uint64_t>(static_cast<std::int64_t>(uv.x)) & UvMask) |
                     (static_cast<std::uint64_t>(static_cast<std::int64_t>(uv.y)) & UvMask) << 12;
        }
        return along(cell.x) | along(cell.y) << 13 | along(cell.z) << 26 | uvCell << 39;
    }

    const MeshData& _data;
    Vector3 _origin;
    float _scale = 0;
    float _uvScale;
    std::vector<std::uint32_t> _clusterOf;
    std::vector<std::uint32_t> _first;
    std::vector<std::uint32_t> _nextInCell;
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

/// The mean of a channel over each cluster, so that a draft's place, colour and texture agree with each other: a
/// vertex taken at random from a cell would give the whole cell its colour, as a patchwork of cells.
template <class T>
std::vector<T> Averaged(const std::vector<T>& channel, const Clusters& clusters, const std::vector<int>& counts) {
    if (channel.empty()) return {};
    // Not `T{}`: a colour is opaque unless told otherwise.
    std::vector<T> sums(clusters.Count(), T{} * 0.0f);
    for (std::uint32_t vertex = 0; vertex < channel.size(); ++vertex) {
        T& sum = sums[clusters.Of(vertex)];
        sum = sum + channel[vertex];
    }
    for (std::uint32_t cluster = 0; cluster < sums.size(); ++cluster)
        sums[cluster] = sums[cluster] * (1.0f / static_cast<float>(counts[cluster]));
    return sums;
}

/// Mean directions, of the length of the first vertex's where they cancel out.
std::vector<Vector3> Directions(const std::vector<Vector3>& channel, const Clusters& clusters) {
    if (channel.empty()) return {};
    std::vector<Vector3> sums(clusters.Count());
    for (std::uint32_t vertex = 0; vertex < channel.size(); ++vertex) sums[clusters.Of(vertex)] += channel[vertex];
    for (std::uint32_t cluster = 0; cluster < sums.size(); ++cluster) {
        const float length = glm::length(sums[cluster]);
        sums[cluster] = length > 0 ? sums[cluster] / length : channel[clusters.First(cluster)];
    }
    return sums;
}

/// Where each cluster's vertex goes: the point nearest the planes that its vertices face along, drawn towards their
/// mean. The mean alone lies inside a curved surface by as much as a coarse cell bulges, and a draft made of means
/// sinks below the surfaces that lie close above it, as the layers of a model do, which then show through it in
/// patches.
std::vector<Vector3> Places(const MeshData& data, const Clusters& clusters, std::vector<Vector3> means,
                            const std::vector<int>& counts) {
    if (data.normals.empty()) return means;
    // Weighed against the planes, enough to hold a point along a flat or gently curved surface near the mean.
    constexpr double Pull = 0.1;
    std::vector<glm::dmat3> planes(clusters.Count(), glm::dmat3(0));
    std::vector<glm::dvec3> towards(clusters.Count(), glm::dvec3(0));
    for (std::uint32_t vertex = 0; vertex < data.positions.size(); ++vertex) {
        const float length = glm::length(data.normals[vertex]);
        if (length == 0) continue;
        const glm::dvec3 normal(data.normals[vertex] / length);
        const std::uint32_t cluster = clusters.Of(vertex);
        planes[cluster] += glm::outerProduct(normal, normal);
        towards[cluster] += normal * glm::dot(normal, glm::dvec3(data.positions[vertex]));
    }
    const double farthest = clusters.CellSize();
    for (std::uint32_t cluster = 0; cluster < means.size(); ++cluster) {
        const double pull = Pull * counts[cluster];
        const glm::dvec3 mean(means[cluster]);
        const glm::dvec3 place = glm::inverse(planes[cluster] + glm::dmat3(pull)) * (towards[cluster] + pull * mean);
        // A cell's point stays within about a cell of its vertices, whatever the planes say.
        if (glm::distance(place, mean) < farthest) means[cluster] = Vector3(place);
    }
    return means;
}

MeshData Build(const MeshData& data, const Clusters& clusters) {
    MeshData simpler;
    auto [indices, subMeshes] = Merge(data, clusters);
    simpler.indices = std::move(indices);
    if (!data.subMeshes.empty()) simpler.subMeshes = std::move(subMeshes);

    std::vector<int> counts(clusters.Count());
    for (std::uint32_t vertex = 0; vertex < data.positions.size(); ++vertex) ++counts[clusters.Of(vertex)];
    simpler.positions = Places(data, clusters, Averaged(data.positions, clusters, counts), counts);
    simpler.normals = Directions(data.normals, clusters);
    // A cluster lies within one cell of the texture, so the mean of its coordinates is a point of the picture near
    // them all.
    simpler.uvs = Averaged(data.uvs, clusters, counts);
    simpler.colors = Averaged(data.colors, clusters, counts);
    simpler.tangents = Picked(data.tangents, clusters);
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
    // A smooth surface keeps about twice as many triangles as vertices. A crumpled one, as a brain's, keeps many more,
    // however coarse the grid: chasing their number would crush it into a few shards, so it is given as many vertices
    // as a smooth one of its triangles would have.
    const double vertices = triangles / 2.0;
    const std::vector<std::uint32_t> pieces = PiecesOf(data);
    std::optional<MeshData> best;
    double bestMiss = 0;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const int along = std::clamp(static_cast<int>(std::lround(cells)), 1, MaxCells);
        MeshData simpler = Build(data, Clusters(data, pieces, along));
        const double has = static_cast<double>(simpler.indices.size()) / 3;
        const auto clusters = static_cast<double>(simpler.positions.size());
        // How much finer the grid may become; below 1, how much coarser it must.
        const double room = std::max(triangles / std::max(has, 1.0), vertices / clusters);
        const double miss = std::abs(std::log(room));
        if ((!best || miss < bestMiss) && has < had) {
            best = std::move(simpler);
            bestMiss = miss;
        }
        if (miss < std::log(1.15)) break;
        cells *= std::sqrt(room);
    }
    // Not a conditional expression: its one type would be the const one of `data`, and `best` would be copied.
    if (best) return std::move(*best);
    return data;
}

} // namespace VRK
