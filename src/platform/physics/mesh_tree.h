#pragma once

#include <array>
#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <span>

#include "platform/base/owner.h"
#include "platform/physics/intersections.h"
#include "platform/render/mesh.h"

namespace VRK {

/// A mesh's triangles, sorted into nested boxes so that a ray need try only a few of them. The tree holds the boxes and
/// the order of the triangles, and reads their corners from the mesh itself. The boxes are stored in whole numbers of
/// 16 bits within the mesh's own box, and each of the innermost holds up to eight triangles, so that the tree of a
/// large model takes a fraction of the room of the mesh.
class MeshTree {
public:
    struct Hit : TriangleHit {
        int triangle = 0;
    };

    /// Only measures the mesh. A mesh that is not consistent gives a tree that nothing hits.
    explicit MeshTree(const MeshData& mesh);
    ~MeshTree();

    /// Does the sorting, once, of the mesh's data or of data equal to it. May run on any thread, while
    /// another casts rays.
    void Build(const MeshData& mesh);
    bool IsBuilt() const { return _isBuilt; }
    /// The nearest hit on the mesh, as it was when the tree was made. A ray that comes near the mesh builds the tree,
    /// or waits for whoever is building it.
    std::optional<Hit> Raycast(const MeshData& mesh, const Ray& ray, float maxDistance);

private:
    /// A box, whose corners count steps of `_step` from the mesh's box's lowest corner. An inner one is followed by
    /// its first half, and `word` says where its second half is; an innermost one holds `word & 15` triangles from
    /// `word >> 4` on.
    struct Node {
        std::array<std::uint16_t, 3> low;
        std::array<std::uint16_t, 3> high;
        std::uint32_t word;
    };

    std::uint32_t AddNode(const MeshData& mesh, std::span<std::uint32_t> triangles, std::uint32_t first,
                          std::vector<Vector3>& middles);
    std::optional<float> EntryInto(const Node& node, const Ray& ray, float farthest) const;

    /// The mesh's triangles, in the order of the innermost boxes.
    std::vector<std::uint32_t> _triangles;
    std::vector<Node> _nodes;
    std::uint32_t _triangleCount = 0;
    Bounds _bounds;
    Vector3 _step;
    std::once_flag _building;
    std::atomic<bool> _isBuilt = false;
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

    struct Waiting {
        std::weak_ptr<const Mesh> mesh;
        std::weak_ptr<MeshTree> tree;
    };

    /// From the meshes' shared data, a few at a time and up to four tasks side by side: a model of many large meshes
    /// would otherwise hold what each build sorts at once.
    void BuildWaiting();
    void DropUnused();

    std::map<std::weak_ptr<const Mesh>, Entry, std::owner_less<>> _entries;
    std::deque<Waiting> _waiting;
    /// The tasks that build trees, and the triangles that they build.
    int _tasks = 0;
    std::size_t _building = 0;
};

} // namespace VRK
