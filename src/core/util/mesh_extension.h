#pragma once

#include <span>

#include "platform/base/callback.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/routine.h"

/// The geometry of models: centres, vertices in the world, and sub-meshes.
namespace VRK::MeshExtension {

using Positions = std::vector<Vector3>;

/// A mesh whose vertices lie in an object's space.
struct PlacedMesh {
    Ref<SceneObject> owner;
    std::shared_ptr<const Mesh> mesh;
};

/// The offset that moves the mean of the vertices to the origin; zero when there are none.
Vector3 GetCenterOfGeometry(const Mesh& mesh);
/// The offset that moves the middle of the bounds to the origin.
Vector3 GetCenterOfMass(const Mesh& mesh);

Positions VerticesPositionToWorldPosition(std::span<const Vector3> vertices, const SceneObject& owner);
Positions VerticesPositionToWorldPosition(const std::vector<PlacedMesh>& meshes);
/// Converts one mesh at the end of each frame, so that a model of many parts stalls none. It ends without a result when
/// the caller or one of the objects has gone.
Routine VerticesPositionToWorldPositionAsync(std::vector<PlacedMesh> meshes, Callback<const Positions&> result);

/// In the world, at once. Skinned meshes play no part.
Positions GetAllVertexPosition(const SceneObject& object, bool includeChild = false);
/// In the world, over several frames. Skinned meshes count in the pose that they have now, after the others.
void GetAllVertexPosition(const SceneObject& object, bool includeChild, Callback<const Positions&> result);
/// In the current pose: from the renderer's position, along the world's axes.
Positions BakeAndGetAllVertexPosition(const SkinnedMeshRenderer& renderer);
/// In the world, at once, and in the present pose: those of a part's skinned mesh, or else of its meshes and of all
/// meshes below it.
Positions GetPosedVertexPosition(const SceneObject& part);

/// The earliest of the nearest; zero when there is none.
Vector3 GetClosestPositionTo(std::span<const Vector3> points, Vector3 position);
/// The same in the background.
void GetClosestPositionTo(Positions points, Vector3 position, Callback<Vector3> result);

/// A mesh of that sub-mesh alone, with only the vertices that it uses. Null when there is no such sub-mesh.
std::shared_ptr<Mesh> GetSubMesh(const Mesh& mesh, int index);
/// Gives the object a child for each sub-mesh, with a material of its own, and leaves its own renderer as it is. Throws
/// when it has no mesh or no material.
std::vector<Ref<SceneObject>> ExtractSubMeshes(SceneObject& object);

} // namespace VRK::MeshExtension
