#include "platform/physics/mesh_tree.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "platform/scene/task.h"

namespace VRK {

namespace {

/// A tree of fewer triangles takes about a millisecond to build.
constexpr std::size_t LargeTriangleCount = 2000;
/// The trees are built in the background from the meshes' shared data, a large mesh to a task and a few small ones
/// together: a ray is let wait for none of them, but an opening with many waits for the background to be done.
constexpr std::size_t SmallTriangleCount = 8'000;
constexpr std::size_t BuiltAtOnce = 20'000;
/// Tasks run side by side while they build no more triangles than this between them, or one task a larger mesh
/// alone, as what a build holds while it sorts grows with its triangles. A task is begun only at the end of a frame, so
/// that one at a time would keep a model of a dozen large parts busy for a dozen frames.
constexpr std::size_t BuiltInAll = 100'000;
constexpr int MostTasks = 4;
/// An innermost box holds up to so many triangles: smaller ones would cost more room than they spare a ray.
constexpr std::uint32_t LeafSize = 8;
/// Beyond this, a node's word cannot number the triangles.
constexpr std::size_t MaxTriangleCount = 1 << 28;
constexpr float Steps = std::numeric_limits<std::uint16_t>::max();

} // namespace

MeshTree::MeshTree(const MeshData& mesh) {
    if (mesh.indices.size() < 3 || mesh.indices.size() / 3 >= MaxTriangleCount || !mesh.IsConsistent()) return;

    Bounds bounds{mesh.positions.front(), mesh.positions.front()};
    for (const Vector3& position : mesh.positions) {
        if (!std::isfinite(glm::dot(position, position))) return;
        bounds.Encapsulate(position);
    }
    // The margin keeps a flat mesh from being missed through rounding.
    const Vector3 margin(1e-3f * (glm::length(bounds.Size()) + glm::length(bounds.Center())));
    _bounds = {bounds.min - margin, bounds.max + margin};
    _step = _bounds.Size() / Steps;
    _triangleCount = static_cast<std::uint32_t>(mesh.indices.size() / 3);
}

MeshTree::~MeshTree() = default;

void MeshTree::Build(const MeshData& mesh) {
    if (_triangleCount == 0 || mesh.indices.size() != 3 * std::size_t{_triangleCount}) return;
    std::call_once(_building, [&] {
        const auto corner = [&](std::uint32_t triangle, int k) {
            return mesh.positions[mesh.indices[3 * triangle + k]];
        };
        _triangles.resize(_triangleCount);
        std::iota(_triangles.begin(), _triangles.end(), 0);
        std::vector<Vector3> middles(_triangleCount);
        for (std::uint32_t i = 0; i < _triangleCount; ++i) middles[i] = corner(i, 0) + corner(i, 1) + corner(i, 2);
        // Every innermost box but a lone one holds at least half of `LeafSize`.
        _nodes.reserve(2 * (_triangleCount / (LeafSize / 2)) + 1);
        AddNode(mesh, _triangles, 0, middles);
        _isBuilt = true;
    });
}

std::uint32_t MeshTree::AddNode(const MeshData& mesh, std::span<std::uint32_t> triangles, std::uint32_t first,
                                std::vector<Vector3>& middles) {
    const auto corner = [&](std::uint32_t triangle, int k) { return mesh.positions[mesh.indices[3 * triangle + k]]; };
    Bounds box{corner(triangles.front(), 0), corner(triangles.front(), 0)};
    for (const std::uint32_t triangle : triangles) {
        for (int k = 0; k < 3; ++k) box.Encapsulate(corner(triangle, k));
    }

    // A step further out on each side, and the rounding of numbers far from the origin, keep every corner inside.
    const Vector3 slack =
        _step + 4 * std::numeric_limits<float>::epsilon() * glm::max(glm::abs(_bounds.min), glm::abs(_bounds.max));
    const auto index = static_cast<std::uint32_t>(_nodes.size());
    Node& node = _nodes.emplace_back();
    for (int axis = 0; axis < 3; ++axis) {
        const auto stepsTo = [&](float value) {
            return _step[axis] > 0 ? std::clamp((value - _bounds.min[axis]) / _step[axis], 0.0f, Steps) : 0.0f;
        };
        node.low[axis] = static_cast<std::uint16_t>(std::floor(stepsTo(box.min[axis] - slack[axis])));
        node.high[axis] = static_cast<std::uint16_t>(std::ceil(stepsTo(box.max[axis] + slack[axis])));
    }
    const auto count = static_cast<std::uint32_t>(triangles.size());
    if (count <= LeafSize) {
        node.word = first << 4 | count;
        return index;
    }

    Bounds spread{middles[triangles.front()], middles[triangles.front()]};
    for (const std::uint32_t triangle : triangles) spread.Encapsulate(middles[triangle]);
    const Vector3 size = spread.Size();
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    const std::uint32_t half = count / 2;
    std::ranges::nth_element(triangles, triangles.begin() + half, {},
                             [&](std::uint32_t triangle) { return middles[triangle][axis]; });

    AddNode(mesh, triangles.first(half), first, middles);
    const std::uint32_t second = AddNode(mesh, triangles.subspan(half), first + half, middles);
    _nodes[index].word = second << 4;
    return index;
}

std::optional<float> MeshTree::EntryInto(const Node& node, const Ray& ray, float farthest) const {
    float entry = 0;
    float exit = farthest;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = node.low[axis] * _step[axis] - ray.origin[axis];
        const float high = node.high[axis] * _step[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        if (speed == 0) {
            if (low > 0 || high < 0) return {};
            continue;
        }
        const float toLow = low / speed;
        const float toHigh = high / speed;
        entry = std::max(entry, std::min(toLow, toHigh));
        exit = std::min(exit, std::max(toLow, toHigh));
        if (entry > exit) return {};
    }
    return entry;
}

std::optional<MeshTree::Hit> MeshTree::Raycast(const MeshData& mesh, const Ray& ray, float maxDistance) {
    const auto passage = PassageThrough(_bounds, ray);
    if (_triangleCount == 0 || mesh.indices.size() != 3 * std::size_t{_triangleCount} || !passage ||
        passage->entry > maxDistance) {
        return {};
    }
    Build(mesh);

    // Starting at the box keeps the precision for a ray from far away.
    const float skipped = std::max(passage->entry, 0.0f);
    const Ray inside{ray.At(skipped), ray.direction};
    // The boxes count from the lowest corner of the mesh's box.
    const Ray boxed{inside.origin - _bounds.min, ray.direction};
    std::optional<Hit> nearest;
    const auto farthest = [&] { return nearest ? nearest->distance : std::numeric_limits<float>::max(); };

    // The tree is no deeper than the number of bits that number its nodes.
    std::array<std::pair<std::uint32_t, float>, 64> waiting{};
    std::size_t waitingCount = 0;
    if (const auto entry = EntryInto(_nodes.front(), boxed, farthest())) waiting[waitingCount++] = {0, *entry};
    while (waitingCount > 0) {
        const auto [index, entry] = waiting[--waitingCount];
        if (entry > farthest()) continue;
        const Node& node = _nodes[index];
        if (const std::uint32_t count = node.word & 15; count > 0) {
            for (std::uint32_t i = node.word >> 4; i < (node.word >> 4) + count; ++i) {
                const std::uint32_t triangle = _triangles[i];
                const auto corner = [&](int k) { return mesh.positions[mesh.indices[3 * triangle + k]]; };
                const auto hit = HitTriangle(corner(0), corner(1), corner(2), inside);
                if (hit && hit->distance < farthest()) nearest = Hit{*hit, static_cast<int>(triangle)};
            }
            continue;
        }
        // The nearer half is tried first, so that its hits rule out more of the farther one.
        std::array<std::pair<std::uint32_t, std::optional<float>>, 2> halves{
            {{index + 1, EntryInto(_nodes[index + 1], boxed, farthest())},
             {node.word >> 4, EntryInto(_nodes[node.word >> 4], boxed, farthest())}}};
        if (halves[0].second && halves[1].second && *halves[0].second < *halves[1].second)
            std::swap(halves[0], halves[1]);
        for (const auto& [half, halfEntry] : halves) {
            if (halfEntry) waiting[waitingCount++] = {half, *halfEntry};
        }
    }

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
    if (!std::exchange(_entries[mesh].isPrepared, true)) _waiting.push_back({mesh, tree});
}

void MeshTrees::BuildWaiting() {
    while (_tasks < MostTasks) {
        std::vector<std::pair<std::shared_ptr<MeshTree>, std::shared_ptr<const MeshData>>> batch;
        std::size_t batched = 0;
        while (!_waiting.empty()) {
            const Waiting next = _waiting.front();
            const auto mesh = next.mesh.lock();
            auto tree = next.tree.lock();
            const std::size_t triangles = mesh ? mesh->Data().indices.size() / 3 : 0;
            if (!batch.empty() && (triangles > SmallTriangleCount || batched + triangles > BuiltAtOnce)) break;
            if (_tasks > 0 && _building + batched + triangles > BuiltInAll) break;
            _waiting.pop_front();
            // The tree of a mesh that has changed since is not used again.
            const auto entry = mesh ? _entries.find(mesh) : _entries.end();
            if (!tree || tree->IsBuilt() || entry == _entries.end() || entry->second.tree != tree) continue;

            batched += triangles;
            batch.emplace_back(std::move(tree), mesh->SharedData());
        }
        if (batch.empty()) return;

        ++_tasks;
        _building += batched;
        RunInBackground(
            this,
            [batch = std::move(batch)]() mutable {
                for (auto& [tree, data] : batch) {
                    tree->Build(*data);
                    data.reset();
                }
            },
            [this, batched](Outcome<void>&) {
                --_tasks;
                _building -= batched;
            });
    }
}

void MeshTrees::DropUnused() {
    std::erase_if(_entries, [](const auto& entry) { return entry.first.expired(); });
}

} // namespace VRK
