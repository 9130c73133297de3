#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "platform/base/owner.h"
#include "platform/physics/intersections.h"
#include "platform/render/mesh.h"

namespace VRK {

/// A copy of a mesh's triangles, sorted into nested boxes so that a ray need try only a few of them.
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
    struct Boxes;

    std::vector<Vector3> _positions;
    std::vector<std::uint32_t> _indices;
    Bounds _bounds;
    std::once_flag _building;
    std::unique_ptr<Boxes> _boxes;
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
