#pragma once

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <span>

#include "platform/base/owner.h"
#include "platform/physics/intersections.h"
#include "platform/render/mesh.h"

namespace VRK {

/// A copy of a mesh's triangles, sorted into nested boxes so that a ray need try only a few of them. The boxes are
/// stored in whole numbers of 16 bits within the mesh's own box, and each of the innermost holds up to eight triangles,
/// so that the tree of a large model takes a fraction of the room of the mesh itself.
class MeshTree {
public:
    struct Hit : TriangleHit {
        int triangle = 0;
    };

    /// Only copies. A mesh that is not consistent gives a tree that nothing hits.
    explicit MeshTree(const MeshData& mesh);
    ~MeshTree();

    /// Does the sorting, once. May run on any thread, while another casts rays.
    void Build();
    /// The nearest hit. A ray that comes near the mesh builds the tree, or waits for whoever is building it.
    std::optional<Hit> Raycast(const Ray& ray, float maxDistance);

private:
    /// A box, whose corners count steps of `_step` from the mesh's box's lowest corner. An inner one is followed by
    /// its first half, and `word` says where its second half is; an innermost one holds `word & 15` triangles from
    /// `word >> 4` on.
    struct Node {
        std::array<std::uint16_t, 3> low;
        std::array<std::uint16_t, 3> high;
        std::uint32_t word;
    };

    std::uint32_t AddNode(std::span<std::uint32_t> triangles, std::uint32_t first, std::vector<Vector3>& middles);
    std::optional<float> EntryInto(const Node& node, const Ray& ray, float farthest) const;

    std::vector<Vector3> _positions;
    /// Three corners for each triangle, in the order of the tree once it is built.
    std::vector<std::uint32_t> _indices;
    /// The mesh's own number of each triangle in that order.
    std::vector<std::uint32_t> _triangles;
    std::vector<Node> _nodes;
    std::uint32_t _triangleCount = 0;
    Bounds _bounds;
    Vector3 _step;
    std::once_flag _building;
};

/// The service that keeps one tree for each mesh, however many colliders use it, for as long as the mesh lasts.
class MeshTrees : public Owner {
public:
    MeshTrees();

    /// The tree of the mesh as it is now.
    std::shared_ptr<MeshTree> Of(const std::shared_ptr<const Mesh>& mesh);
    /// Has the tree of a large mesh built in the background, so that the first ray does not hold up a frame.
    void Prepare(const std::shared_ptr<const Mesh>& mesh);

private:
    struct Entry {
        std::shared_ptr<MeshTree> tree;
        std::uint64_t revision = 0;
        bool isPrepared = false;
    };

    void BuildWaiting();
    void DropUnused();

    std::map<std::weak_ptr<const Mesh>, Entry, std::owner_less<>> _entries;
    std::vector<std::weak_ptr<MeshTree>> _waiting;
};

} // namespace VRK
