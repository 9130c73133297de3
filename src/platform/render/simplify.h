#pragma once

#include "platform/render/mesh.h"

namespace VRK {

/// A coarser copy of a mesh, of about `triangles` triangles, for frames that are seen only in passing. Edges are
/// collapsed where that moves the surface least, and never where it would open the surface, turn a face over or tear
/// a seam (where one place has two texture coordinates or normals): along a seam the copies of each side move
/// together, so that a mesh cut into many patches of texture comes near the count too. The draft has the mesh's
/// openings and no others, and lies within a small share of the mesh's size of it. A mesh that cannot come near the
/// count within that keeps more triangles. The vertices that stay keep all their channels; the sub-meshes, and each
/// triangle's winding, stay as they were. A mesh that has no more triangles is returned as it is. The small share that
/// the surface may stray by is one of `size`, by default the mesh's longest side.
MeshData Simplified(const MeshData& data, int triangles, float size = 0);

} // namespace VRK
