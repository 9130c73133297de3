#include "platform/render/simplify.h"

#include <algorithm>
#include <limits>
#include <span>

#include <meshoptimizer.h>

namespace VRK {
namespace {

/// How far a draft's surface may stray from the mesh's, as shares of the mesh's longest side: the least first, and more
/// where a mesh keeps too many triangles at that.
constexpr float Errors[] = {0.004f, 0.01f, 0.025f, 0.06f};
/// Of the mesh's longest side.
constexpr float SnappingStep = 1e-5f;
/// A draft may keep this much more than it is asked for before a larger error is allowed.
constexpr double Slack = 1.5;
/// The simplifier is handed a large mesh in pieces of so many triangles: it holds some hundred bytes for each triangle
/// that it is handed, which for a whole mesh of a few hundred thousand came on top of the most that the viewer held.
constexpr std::size_t PieceTriangles = 20'000;

std::vector<SubMesh> RangesOf(const MeshData& data) {
    if (!data.subMeshes.empty()) return data.subMeshes;
    return {{0, static_cast<std::uint32_t>(data.indices.size())}};
}

Bounds BoundsOf(const MeshData& data) {
    Bounds bounds{data.positions.front(), data.positions.front()};
    for (const Vector3& position : data.positions) bounds.Encapsulate(position);
    return bounds;
}

/// One run of triangles with vertices of its own, so that the simplifier is handed only what the run uses.
struct Run {
    std::vector<std::uint32_t> vertices; ///< The mesh's vertex of each of the run's.
    std::vector<Vector3> positions;
    std::vector<std::uint32_t> indices; ///< Into `positions`.
};

/// Places to a step of a hundred-thousandth of the mesh's size, as the simplifier sees them: the two sides of a seam,
/// which exporters and deformations leave apart by rounding, are then one place, and it keeps them together rather
/// than let each side go its own way as an edge of a hole would.
Vector3 Snapped(Vector3 position, float step) {
    return step > 0 ? glm::round(position / step) * step : position;
}

/// The first corners of the range's triangles that cover something.
std::vector<std::uint32_t> TrianglesOf(const MeshData& data, SubMesh range, float step) {
    std::vector<std::uint32_t> triangles;
    triangles.reserve(range.indexCount / 3);
    for (std::uint32_t i = range.firstIndex; i + 2 < range.firstIndex + range.indexCount; i += 3) {
        const auto corners = std::span(data.indices).subspan(i, 3);
        const auto at = [&](int corner) { return Snapped(data.positions[corners[corner]], step); };
        // One with two corners at one place covers nothing, as those of a sphere's poles, and only holds its
        // neighbours in place.
        if (at(0) == at(1) || at(1) == at(2) || at(2) == at(0)) continue;
        triangles.push_back(i);
    }
    return triangles;
}

/// Spreads the ten lowest bits of a number to every third bit.
std::uint32_t Spread(std::uint32_t bits) {
    bits &= 0x3FF;
    bits = (bits | (bits << 16)) & 0x30000FF;
    bits = (bits | (bits << 8)) & 0x300F00F;
    bits = (bits | (bits << 4)) & 0x30C30C3;
    return (bits | (bits << 2)) & 0x9249249;
}

/// The triangles in pieces of at most `PieceTriangles`, each a compact part of the surface: sorted along a curve that
/// fills the mesh's box, on which places near each other mostly come near each other.
std::vector<std::span<const std::uint32_t>> PiecesOf(const MeshData& data, const Bounds& bounds,
                                                     std::vector<std::uint32_t>& triangles) {
    if (triangles.size() <= PieceTriangles) return {std::span<const std::uint32_t>(triangles)};

    const Vector3 cells = 1023.0f / glm::max(bounds.Size(), Vector3(1e-20f));
    std::vector<std::pair<std::uint32_t, std::uint32_t>> keyed;
    keyed.reserve(triangles.size());
    for (const std::uint32_t first : triangles) {
        const Vector3 middle = (data.positions[data.indices[first]] + data.positions[data.indices[first + 1]] +
                                data.positions[data.indices[first + 2]]) /
                               3.0f;
        const glm::uvec3 cell((middle - bounds.min) * cells);
        keyed.emplace_back(Spread(cell.x) | Spread(cell.y) << 1 | Spread(cell.z) << 2, first);
    }
    std::ranges::sort(keyed);
    for (std::size_t i = 0; i < keyed.size(); ++i) triangles[i] = keyed[i].second;

    std::vector<std::span<const std::uint32_t>> pieces;
    for (std::size_t first = 0; first < triangles.size(); first += PieceTriangles) {
        pieces.push_back(std::span(triangles).subspan(first, std::min(PieceTriangles, triangles.size() - first)));
    }
    return pieces;
}

/// The vertices of the triangles that begin at those indices.
std::vector<std::uint32_t> CornersOf(const MeshData& data, std::span<const std::uint32_t> triangles) {
    std::vector<std::uint32_t> corners;
    corners.reserve(triangles.size() * 3);
    for (const std::uint32_t first : triangles) {
        const auto triangle = std::span(data.indices).subspan(first, 3);
        corners.insert(corners.end(), triangle.begin(), triangle.end());
    }
    return corners;
}

/// The run of the triangles of `corners`, the mesh's vertices of each.
Run RunOf(const MeshData& data, std::span<const std::uint32_t> corners, float step, std::vector<std::uint32_t>& local) {
    constexpr std::uint32_t None = std::numeric_limits<std::uint32_t>::max();
    Run run;
    run.indices.reserve(corners.size());
    for (const std::uint32_t vertex : corners) {
        if (local[vertex] == None) {
            local[vertex] = static_cast<std::uint32_t>(run.vertices.size());
            run.vertices.push_back(vertex);
            run.positions.push_back(Snapped(data.positions[vertex], step));
        }
        run.indices.push_back(local[vertex]);
    }
    for (const std::uint32_t vertex : run.vertices) local[vertex] = None;
    return run;
}

/// The run's triangles, fewer, as indices of the mesh. The simplifier collapses edges only where the surface stays
/// closed and no face turns over, and keeps the edges of holes that the mesh has and its seams, where one place has
/// two texture coordinates or normals: so the draft is a surface with the mesh's own openings, never one with new ones.
std::vector<std::uint32_t> Fewer(const Run& run, std::size_t wantedIndices, float error, unsigned options) {
    std::vector<std::uint32_t> fewer(run.indices.size());
    const float scale = meshopt_simplifyScale(&run.positions[0].x, run.positions.size(), sizeof(Vector3));
    const std::size_t count = meshopt_simplify(fewer.data(), run.indices.data(), run.indices.size(),
                                               &run.positions[0].x, run.positions.size(), sizeof(Vector3),
                                               wantedIndices, scale > 0 ? error / scale : 0, options, nullptr);
    fewer.resize(count);
    for (std::uint32_t& index : fewer) index = run.vertices[index];
    return fewer;
}

template <class T>
std::vector<T> Kept(const std::vector<T>& channel, const std::vector<std::uint32_t>& kept) {
    if (channel.empty()) return {};
    std::vector<T> result;
    result.reserve(kept.size());
    for (const std::uint32_t vertex : kept) result.push_back(channel[vertex]);
    return result;
}

/// The mesh with only the vertices that `indices` use, in the order of their first use.
MeshData Compacted(const MeshData& data, std::vector<std::uint32_t> indices, std::vector<SubMesh> subMeshes) {
    std::vector<std::uint32_t> remap(data.positions.size());
    const std::size_t count =
        meshopt_optimizeVertexFetchRemap(remap.data(), indices.data(), indices.size(), data.positions.size());
    std::vector<std::uint32_t> kept(count);
    for (std::uint32_t vertex = 0; vertex < remap.size(); ++vertex) {
        if (remap[vertex] != std::numeric_limits<std::uint32_t>::max()) kept[remap[vertex]] = vertex;
    }
    for (std::uint32_t& index : indices) index = remap[index];

    MeshData simpler;
    simpler.positions = Kept(data.positions, kept);
    simpler.normals = Kept(data.normals, kept);
    simpler.tangents = Kept(data.tangents, kept);
    simpler.uvs = Kept(data.uvs, kept);
    simpler.colors = Kept(data.colors, kept);
    for (std::size_t extra = 0; extra < data.extras.size(); ++extra)
        simpler.extras[extra] = Kept(data.extras[extra], kept);
    simpler.boneWeights = Kept(data.boneWeights, kept);
    simpler.bindPoses = data.bindPoses;
    simpler.indices = std::move(indices);
    if (!data.subMeshes.empty()) simpler.subMeshes = std::move(subMeshes);
    return simpler;
}

} // namespace

MeshData Simplified(const MeshData& data, int triangles) {
    const std::size_t had = data.indices.size() / 3;
    if (had <= static_cast<std::size_t>(std::max(triangles, 0)) || triangles <= 0 || data.positions.empty() ||
        !data.IsConsistent()) {
        return data;
    }

    const Bounds bounds = BoundsOf(data);
    const float longest = std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z});
    const double share = static_cast<double>(triangles) / static_cast<double>(had);
    std::vector<std::uint32_t> local(data.positions.size(), std::numeric_limits<std::uint32_t>::max());
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    for (const SubMesh& range : RangesOf(data)) {
        const auto first = static_cast<std::uint32_t>(indices.size());
        std::vector<std::uint32_t> covering = TrianglesOf(data, range, longest * SnappingStep);
        const std::size_t wanted = static_cast<std::size_t>(static_cast<double>(covering.size()) * share) * 3;
        const auto fewer = [&](std::span<const std::uint32_t> corners, std::size_t wantedIndices, unsigned options) {
            std::vector<std::uint32_t> kept(corners.begin(), corners.end());
            if (kept.size() <= wantedIndices) return kept;
            const Run run = RunOf(data, corners, longest * SnappingStep, local);
            for (const float error : Errors) {
                kept = Fewer(run, wantedIndices, error * longest, options);
                if (static_cast<double>(kept.size()) <= Slack * static_cast<double>(wantedIndices)) break;
            }
            return kept;
        };
        const std::vector<std::span<const std::uint32_t>> pieces = PiecesOf(data, bounds, covering);
        std::vector<std::uint32_t> corners;
        if (pieces.size() == 1) {
            corners = CornersOf(data, pieces.front());
        } else {
            // Where pieces meet, their edges stay as they are, so that the pieces' drafts meet again; those edges
            // then go in the last round, over the whole, which is a few times smaller by then.
            for (const std::span<const std::uint32_t> piece : pieces) {
                const auto pieceWanted = static_cast<std::size_t>(static_cast<double>(piece.size()) * share) * 3;
                const std::vector<std::uint32_t> kept =
                    fewer(CornersOf(data, piece), pieceWanted, meshopt_SimplifyLockBorder);
                corners.insert(corners.end(), kept.begin(), kept.end());
            }
        }
        const std::vector<std::uint32_t> kept = fewer(corners, wanted, 0);
        indices.insert(indices.end(), kept.begin(), kept.end());
        subMeshes.push_back({first, static_cast<std::uint32_t>(indices.size()) - first});
    }
    if (indices.size() >= data.indices.size()) return data;
    return Compacted(data, std::move(indices), std::move(subMeshes));
}

} // namespace VRK
