#include "platform/render/simplify.h"

#include <algorithm>
#include <limits>
#include <span>

#include <meshoptimizer.h>
#include <sys/mman.h>

namespace VRK {
namespace {

/// How far a draft's surface may stray from the mesh's, as shares of the mesh's longest side: the least first, and more
/// where a mesh keeps too many triangles at that.
constexpr float Errors[] = {0.004f, 0.01f, 0.025f, 0.06f};
/// Of the mesh's longest side.
constexpr float SnappingStep = 1e-5f;
/// A draft may keep this much more than it is asked for before a larger error is allowed.
constexpr double Slack = 1.5;

/// Working memory straight from the system, given back to it whole once freed. The heap keeps the pages that it once
/// grew to (see `TuneAllocator`): a draft made as a model that has just opened is first turned left it larger by the
/// simplifier's working memory for good, some 16 MB for a mesh of 140,000 triangles.
void* TakePages(std::size_t bytes) {
    const std::size_t size = bytes + sizeof(std::max_align_t);
    void* pages = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) throw std::bad_alloc();
    *static_cast<std::size_t*>(pages) = size;
    return static_cast<std::byte*>(pages) + sizeof(std::max_align_t);
}

void GiveBackPages(void* block) {
    void* pages = static_cast<std::byte*>(block) - sizeof(std::max_align_t);
    munmap(pages, *static_cast<std::size_t*>(pages));
}

template <class T>
struct PageAllocator {
    using value_type = T;

    PageAllocator() = default;
    template <class U>
    PageAllocator(const PageAllocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(TakePages(count * sizeof(T))); }
    void deallocate(T* block, std::size_t) { GiveBackPages(block); }
    bool operator==(const PageAllocator&) const = default;
};

template <class T>
using Working = std::vector<T, PageAllocator<T>>;

std::vector<SubMesh> RangesOf(const MeshData& data) {
    if (!data.subMeshes.empty()) return data.subMeshes;
    return {{0, static_cast<std::uint32_t>(data.indices.size())}};
}

float LongestSide(const MeshData& data) {
    Bounds bounds{data.positions.front(), data.positions.front()};
    for (const Vector3& position : data.positions) bounds.Encapsulate(position);
    return std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z});
}

/// One run of triangles with vertices of its own, so that the simplifier is handed only what the run uses.
struct Run {
    Working<std::uint32_t> vertices; ///< The mesh's vertex of each of the run's.
    Working<Vector3> positions;
    Working<std::uint32_t> indices; ///< Into `positions`.
};

/// Places to a step of a hundred-thousandth of the mesh's size, as the simplifier sees them: the two sides of a seam,
/// which exporters and deformations leave apart by rounding, are then one place, and it keeps them together rather
/// than let each side go its own way as an edge of a hole would.
Vector3 Snapped(Vector3 position, float step) {
    return step > 0 ? glm::round(position / step) * step : position;
}

Run RunOf(const MeshData& data, SubMesh range, float step, Working<std::uint32_t>& local) {
    constexpr std::uint32_t None = std::numeric_limits<std::uint32_t>::max();
    Run run;
    run.indices.reserve(range.indexCount);
    for (std::uint32_t i = range.firstIndex; i + 2 < range.firstIndex + range.indexCount; i += 3) {
        const auto corners = std::span(data.indices).subspan(i, 3);
        const auto at = [&](int corner) { return Snapped(data.positions[corners[corner]], step); };
        // One with two corners at one place covers nothing, as those of a sphere's poles, and only holds its
        // neighbours in place.
        if (at(0) == at(1) || at(1) == at(2) || at(2) == at(0)) continue;
        for (const std::uint32_t vertex : corners) {
            if (local[vertex] == None) {
                local[vertex] = static_cast<std::uint32_t>(run.vertices.size());
                run.vertices.push_back(vertex);
                run.positions.push_back(Snapped(data.positions[vertex], step));
            }
            run.indices.push_back(local[vertex]);
        }
    }
    for (const std::uint32_t vertex : run.vertices) local[vertex] = None;
    return run;
}

/// The run's triangles, fewer, as indices of the mesh. The simplifier collapses edges only where the surface stays
/// closed and no face turns over, and keeps the edges of holes that the mesh has and its seams, where one place has
/// two texture coordinates or normals: so the draft is a surface with the mesh's own openings, never one with new ones.
Working<std::uint32_t> Fewer(const Run& run, std::size_t wantedIndices, float error) {
    Working<std::uint32_t> fewer(run.indices.size());
    const float scale = meshopt_simplifyScale(&run.positions[0].x, run.positions.size(), sizeof(Vector3));
    const std::size_t count = meshopt_simplify(fewer.data(), run.indices.data(), run.indices.size(),
                                               &run.positions[0].x, run.positions.size(), sizeof(Vector3),
                                               wantedIndices, scale > 0 ? error / scale : 0, 0, nullptr);
    fewer.resize(count);
    for (std::uint32_t& index : fewer) index = run.vertices[index];
    return fewer;
}

template <class T>
std::vector<T> Kept(const std::vector<T>& channel, const Working<std::uint32_t>& kept) {
    if (channel.empty()) return {};
    std::vector<T> result;
    result.reserve(kept.size());
    for (const std::uint32_t vertex : kept) result.push_back(channel[vertex]);
    return result;
}

/// The mesh with only the vertices that `indices` use, in the order of their first use.
MeshData Compacted(const MeshData& data, std::vector<std::uint32_t> indices, std::vector<SubMesh> subMeshes) {
    Working<std::uint32_t> remap(data.positions.size());
    const std::size_t count =
        meshopt_optimizeVertexFetchRemap(remap.data(), indices.data(), indices.size(), data.positions.size());
    Working<std::uint32_t> kept(count);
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

MeshData Simplified(const MeshData& data, int triangles, float size) {
    // For all the simplifier's own blocks, which are large.
    [[maybe_unused]] static const bool isSet = [] {
        meshopt_setAllocator(TakePages, GiveBackPages);
        return true;
    }();
    const std::size_t had = data.indices.size() / 3;
    if (had <= static_cast<std::size_t>(std::max(triangles, 0)) || triangles <= 0 || data.positions.empty() ||
        !data.IsConsistent()) {
        return data;
    }

    const float longest = size > 0 ? size : LongestSide(data);
    const double share = static_cast<double>(triangles) / static_cast<double>(had);
    Working<std::uint32_t> local(data.positions.size(), std::numeric_limits<std::uint32_t>::max());
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    for (const SubMesh& range : RangesOf(data)) {
        const auto first = static_cast<std::uint32_t>(indices.size());
        if (const Run run = RunOf(data, range, longest * SnappingStep, local); !run.indices.empty()) {
            const std::size_t wanted = static_cast<std::size_t>(static_cast<double>(range.indexCount / 3) * share) * 3;
            Working<std::uint32_t> fewer;
            for (const float error : Errors) {
                fewer.clear();
                fewer.shrink_to_fit();
                fewer = Fewer(run, wanted, error * longest);
                if (static_cast<double>(fewer.size()) <= Slack * static_cast<double>(wanted)) break;
            }
            indices.insert(indices.end(), fewer.begin(), fewer.end());
        }
        subMeshes.push_back({first, static_cast<std::uint32_t>(indices.size()) - first});
    }
    if (indices.size() >= data.indices.size()) return data;
    return Compacted(data, std::move(indices), std::move(subMeshes));
}

} // namespace VRK
