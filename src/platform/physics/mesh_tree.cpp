#include "platform/physics/mesh_tree.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "platform/scene/task.h"

namespace VRK {

namespace {

/// A tree of fewer triangles takes about a millisecond to build.
constexpr std::size_t LargeTriangleCount = 2000;
/// Beyond this, the library's compact boxes cannot number the triangles.
constexpr int MaxCompactTriangleCount = 1 << 21;

btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

template <class Visit>
struct TriangleVisitor final : btTriangleCallback {
    explicit TriangleVisitor(Visit function) : visit(std::move(function)) {}
    void processTriangle(btVector3*, int, int triangle) override { visit(triangle); }

    Visit visit;
};

} // namespace

struct MeshTree::Boxes {
    Boxes(std::vector<Vector3>& positions, std::vector<std::uint32_t>& indices, const Bounds& bounds)
        : triangleCount(static_cast<int>(indices.size() / 3)),
          triangles(triangleCount, reinterpret_cast<int*>(indices.data()), 3 * sizeof(std::uint32_t),
                    static_cast<int>(positions.size()), &positions.front().x, sizeof(Vector3)) {
        triangles.setPremadeAabb(ToBullet(bounds.min), ToBullet(bounds.max));
        shape.emplace(&triangles, triangleCount < MaxCompactTriangleCount);
    }

    int triangleCount;
    btTriangleIndexVertexArray triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

MeshTree::MeshTree(const MeshData& mesh) {
    if (mesh.indices.size() < 3 || !mesh.IsConsistent()) return;

    Bounds bounds{mesh.positions.front(), mesh.positions.front()};
    for (const Vector3& position : mesh.positions) {
        if (!std::isfinite(glm::dot(position, position))) return;
        bounds.Encapsulate(position);
    }
    // The margin keeps a flat mesh from being missed through rounding.
    const Vector3 margin(1e-3f * (glm::length(bounds.Size()) + glm::length(bounds.Center())));
    _bounds = {bounds.min - margin, bounds.max + margin};
    _positions = mesh.positions;
    _indices = mesh.indices;
}

MeshTree::~MeshTree() = default;

void MeshTree::Build() {
    if (_indices.empty()) return;
    std::call_once(_building, [this] { _boxes = std::make_unique<Boxes>(_positions, _indices, _bounds); });
}

std::optional<MeshTree::Hit> MeshTree::Raycast(const Ray& ray, float maxDistance) {
    const auto passage = PassageThrough(_bounds, ray);
    if (_indices.empty() || !passage || passage->entry > maxDistance) return {};
    Build();

    // Starting at the box keeps the precision for a ray from far away.
    const float skipped = std::max(passage->entry, 0.0f);
    const Ray inside{ray.At(skipped), ray.direction};
    std::optional<Hit> nearest;
    TriangleVisitor visitor([&](int triangle) {
        const auto corner = [&](int index) { return _positions[_indices[3 * triangle + index]]; };
        const auto hit = HitTriangle(corner(0), corner(1), corner(2), inside);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = Hit{*hit, triangle};
    });
    _boxes->shape->performRaycast(&visitor, ToBullet(inside.origin), ToBullet(ray.At(passage->exit)));

    if (nearest) nearest->distance += skipped;
    return nearest;
}

MeshTrees::MeshTrees() {
    Runtime::Current().On(Phase::EndOfFrame).Add(this, &MeshTrees::BuildWaiting);
    Runtime::Current().On(Phase::Destruction).Add(this, &MeshTrees::DropUnused);
}

std::shared_ptr<MeshTree> MeshTrees::Of(const std::shared_ptr<const Mesh>& mesh) {
    Entry& entry = _entries[mesh];
    if (entry.revision != mesh->Revision()) entry = {std::make_shared<MeshTree>(mesh->Data()), mesh->Revision()};
    return entry.tree;
}

void MeshTrees::Prepare(const std::shared_ptr<const Mesh>& mesh) {
    if (mesh->Data().indices.size() < 3 * LargeTriangleCount) return;
    const std::shared_ptr<MeshTree> tree = Of(mesh);
    if (!std::exchange(_entries[mesh].isPrepared, true)) _waiting.push_back(tree);
}

void MeshTrees::BuildWaiting() {
    if (_waiting.empty()) return;
    RunInBackground([trees = std::exchange(_waiting, {})] {
        for (const auto& waiting : trees) {
            if (const auto tree = waiting.lock()) tree->Build();
        }
    });
}

void MeshTrees::DropUnused() {
    std::erase_if(_entries, [](const auto& entry) { return entry.first.expired(); });
}

} // namespace VRK
