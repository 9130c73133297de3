/*
 * Turns the meshes of an object tree into world positions, and splits a mesh into stand-alone
 * parts. The position queries first gather pairs of owner and mesh, then pass each vertex through
 * its owner's matrix, either in one go or one mesh per frame. Splitting goes through `Isolate`,
 * which renumbers the vertices that a sub-mesh uses. The pairs hold the mesh but not a fixed
 * matrix, so an object that moves before its turn is converted where it then stands.
 */
#include "core/util/mesh_extension.h"

#include <limits>

#include "core/services/async_processor_service.h"
#include "core/util/scene_object_extension.h"
#include "core/util/vertices.h"
#include "platform/scene/task.h"

namespace VRK::MeshExtension {

using SceneObjectExtension::GetAllComponentsInChildren;

namespace {

void AppendInWorld(std::span<const Vector3> vertices, const SceneObject& owner, Positions& positions) {
    const Matrix4& toWorld = owner.LocalToWorld();
    for (const Vector3& vertex : vertices) positions.push_back(TransformPoint(toWorld, vertex));
}

void AddMesh(const Ref<MeshRenderer>& renderer, std::vector<PlacedMesh>& meshes) {
    if (renderer && renderer->GetMesh()) meshes.push_back({renderer->Object(), renderer->GetMesh()});
}

// The pose is baked when the pair is gathered, so later animation does not change the vertices,
// even if their conversion waits for some frames.
void AddMesh(const Ref<SkinnedMeshRenderer>& renderer, std::vector<PlacedMesh>& meshes) {
    if (renderer && renderer->GetMesh()) meshes.push_back({renderer->Object(), renderer->Bake()});
}

template <class Kind>
void AddMeshesBelow(const SceneObject& object, std::vector<PlacedMesh>& meshes) {
    for (const Ref<Kind>& renderer : GetAllComponentsInChildren<Kind>(object)) AddMesh(renderer, meshes);
}

// Copies each used vertex once, in order of first use, and maps old indices to new ones. Indices
// 7, 9, 4, 4, 9, 8 become 0, 1, 2, 2, 1, 3, and four vertices are kept.
std::shared_ptr<Mesh> Isolate(const Vertices& source, std::span<const std::uint32_t> indices) {
    auto mesh = std::make_shared<Mesh>();
    std::vector<std::uint32_t>& triangles = mesh->Edit().indices;
    std::unordered_map<std::uint32_t, std::uint32_t> newIndices;
    Vertices used;
    for (const std::uint32_t index : indices) {
        const auto [entry, isNew] = newIndices.try_emplace(index);
        if (isNew) entry->second = used.Add(source, index);
        triangles.push_back(entry->second);
    }
    // This fills in the vertex channels only, so the triangles written above stay.
    used.AssignTo(*mesh);
    return mesh;
}

} // namespace

Vector3 GetCenterOfGeometry(const Mesh& mesh) {
    const Positions& positions = mesh.Data().positions;
    // Without this the division below would be by zero. Vertices at x = 1 and x = 3 have their
    // mean at 2 and give -2.
    if (positions.empty()) return {};
    return -std::accumulate(positions.begin(), positions.end(), Vector3()) / static_cast<float>(positions.size());
}

Vector3 GetCenterOfMass(const Mesh& mesh) {
    return -mesh.GetBounds().Center();
}

Positions VerticesPositionToWorldPosition(std::span<const Vector3> vertices, const SceneObject& owner) {
    Positions positions;
    AppendInWorld(vertices, owner, positions);
    return positions;
}

Positions VerticesPositionToWorldPosition(const std::vector<PlacedMesh>& meshes) {
    Positions positions;
    for (const auto& [owner, mesh] : meshes) AppendInWorld(mesh->Data().positions, *owner, positions);
    return positions;
}

// Both parameters are taken by value because the routine outlives the call that starts it. With no
// meshes it reports an empty list without waiting.
Routine VerticesPositionToWorldPositionAsync(std::vector<PlacedMesh> meshes, Callback<const Positions&> result) {
    Positions positions;
    for (const PlacedMesh& placed : meshes) {
        co_await EndOfFrame{};
        // Must follow the wait, since the caller or the object can go away during it.
        if (!result || !placed.owner) co_return;
        AppendInWorld(placed.mesh->Data().positions, *placed.owner, positions);
    }
    result(positions);
}

Positions GetAllVertexPosition(const SceneObject& object, bool includeChild) {
    std::vector<PlacedMesh> meshes;
    AddMesh(object.Find<MeshRenderer>(), meshes);
    if (includeChild) AddMeshesBelow<MeshRenderer>(object, meshes);
    return VerticesPositionToWorldPosition(meshes);
}

void GetAllVertexPosition(const SceneObject& object, bool includeChild, Callback<const Positions&> result) {
    std::vector<PlacedMesh> meshes;
    AddMesh(object.Find<MeshRenderer>(), meshes);
    // The object's own skinned mesh counts only when its `MeshRenderer` gave none.
    if (meshes.empty()) AddMesh(object.Find<SkinnedMeshRenderer>(), meshes);
    if (includeChild) {
        // The search below leaves out the object itself, so its own mesh is not added twice.
        AddMeshesBelow<MeshRenderer>(object, meshes);
        AddMeshesBelow<SkinnedMeshRenderer>(object, meshes);
    }
    Services::AsyncProcessorService::Instance()->Start(
        VerticesPositionToWorldPositionAsync(std::move(meshes), std::move(result)));
}

Positions BakeAndGetAllVertexPosition(const SkinnedMeshRenderer& renderer) {
    const std::shared_ptr<const Mesh> posed = renderer.ShownMesh();
    if (!posed) return {};

    Positions positions = VerticesPositionToWorldPosition(posed->Data().positions, renderer.Object());
    const Vector3 origin = renderer.Object().Position();
    // Takes away the position only; the object's rotation and scale stay in the result. A vertex
    // at (5, 1, 0) in the world, with the renderer at (4, 0, 0), gives (1, 1, 0).
    for (Vector3& position : positions) position -= origin;
    return positions;
}

Positions GetPosedVertexPosition(const SceneObject& part) {
    const Ref<SkinnedMeshRenderer> skinned = part.Find<SkinnedMeshRenderer>();
    if (!skinned) return GetAllVertexPosition(part, true);

    Positions vertices = BakeAndGetAllVertexPosition(*skinned);
    // Adds back the origin that the baking call took away, which makes these world positions like
    // those of the other branch.
    for (Vector3& vertex : vertices) vertex += part.Position();
    return vertices;
}

Vector3 GetClosestPositionTo(std::span<const Vector3> points, Vector3 position) {
    Vector3 closest;
    float least = std::numeric_limits<float>::infinity();
    for (const Vector3& point : points) {
        const float squaredDistance = glm::dot(point - position, point - position);
        // The strict comparison keeps the earlier of two equally near points. Squared distances
        // order the points as true distances would, without a root.
        if (squaredDistance < least) {
            least = squaredDistance;
            closest = point;
        }
    }
    return closest;
}

void GetClosestPositionTo(Positions points, Vector3 position, Callback<Vector3> result) {
    // The job owns its points, so the caller's list may change or go while it runs.
    RunInBackground(
        &Service<TaskDispatcher>(),
        [points = std::move(points), position] { return GetClosestPositionTo(points, position); },
        [result = std::move(result)](Outcome<Vector3>& closest) { result(closest.Take()); });
}

std::shared_ptr<Mesh> GetSubMesh(const Mesh& mesh, int index) {
    if (index < 0 || index >= mesh.SubMeshCount()) return nullptr;
    return Isolate(Vertices(mesh), mesh.IndicesOf(index));
}

std::vector<Ref<SceneObject>> ExtractSubMeshes(SceneObject& object) {
    const Ref<MeshRenderer> whole = object.Get<MeshRenderer>();
    const std::shared_ptr<Mesh> mesh = whole->GetMesh();
    const Materials materials = whole->SharedMaterials();
    if (!mesh || materials.empty()) throw Error("\"{}\" needs a mesh and a material to be split", object.FullPath());

    // Copied once here and shared by all the parts, where `GetSubMesh` copies the whole mesh's
    // vertices at each call.
    const Vertices vertices(*mesh);
    std::vector<Ref<SceneObject>> parts;
    for (int i = 0; i < mesh->SubMeshCount(); ++i) {
        const Ref<SceneObject>& part = parts.emplace_back(SceneObject::Create(fmt::format("SubMesh_{}", i), object));
        // Sub-meshes beyond the last material reuse it: with two materials, four sub-meshes take
        // 0, 1, 1, 1. The check above keeps `size() - 1` from wrapping round.
        const Material& material = *materials[std::min<std::size_t>(i, materials.size() - 1)];
        const Ref<MeshRenderer> renderer = part->Add<MeshRenderer>();
        renderer->SetMesh(Isolate(vertices, mesh->IndicesOf(i)));
        renderer->SetOwnMaterials({std::make_shared<Material>(material)});
    }
    // Reaches the whole subtree, so children that the object had before the split change layer
    // too.
    TransformExtension::SetLayer(object, object.Layer());
    return parts;
}

} // namespace VRK::MeshExtension
