#pragma once

#include "platform/render/mesh.h"

namespace VRK {

/// A coarser copy of a mesh, of about `triangles` triangles, for frames that are seen only in passing: a crumpled
/// surface, which keeps more triangles for its vertices, may keep more. Vertices of one piece of the mesh that lie
/// close together and face much the same way are merged into one, which lies on the surface that they span and takes
/// the mean of their normals, colours and texture coordinates, and its other channels from one of them; triangles that
/// merging flattens are dropped. The sub-meshes, and each triangle's winding, stay as they were. A mesh that has no
/// more triangles is returned as it is.
MeshData Simplified(const MeshData& data, int triangles);

} // namespace VRK
