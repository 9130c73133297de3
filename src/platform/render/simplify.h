#pragma once

#include "platform/render/mesh.h"

namespace VRK {

/// A coarser copy of a mesh, of about `triangles` triangles, for frames that are seen only in passing. Edges are
/// collapsed where that moves the surface least, and never where it would open the surface, turn a face over or tear
/// a seam (where one place has two texture coordinates or normals): along a seam the copies of each side move
/// together, so that a mesh cut into many patches of texture comes near the count too. The draft has the mesh's
/// openings and no others, their rims as they were, so that meshes that meet edge to edge still meet, and lies within
/// a small share of the mesh's size of it. A mesh that cannot come near the
/// count within that keeps more triangles. The vertices that stay keep all their channels; the sub-meshes, and each
/// triangle's winding, stay as they were. A mesh that has no more triangles is returned as it is. The small share that
/// the surface may stray by is one of `size`, by default the mesh's longest side. A piece of surface that the mesh
/// holds twice, at the same places and wound the same way, is made coarser once.
MeshData Simplified(const MeshData& data, int triangles, float size = 0);

/// Raises the corners of each face of `draft`, a coarser copy of `data` that `Simplified` made, along their normals by
/// as far as the mesh stands above the face, by `most` of the mesh's longest side at the most: a coarse copy of a
/// curved surface lies inside it, its faces chords of the surface's arcs, and meshes that lay against each other would
/// leave slits open between their drafts. Only where the draft bulges out: vertices on its openings stay where they
/// are, so that the edges where meshes or sheets of one meet stay together, and so do those that stand no further out
/// than their neighbours. Vertices at one place move as one, so that seams stay closed.
void RaiseOnto(MeshData& draft, const MeshData& data, float most);

/// For each of `ranges` of the mesh's indices, whether its triangles close round the space that they hold, their
/// fronts outwards: each edge is shared by two of them, wound opposite ways, where vertices at one place (to a
/// hundred-thousandth of the mesh's size) count as one, and each piece of them holds space on their backs' side. An
/// eye outside such a surface, where no plane cuts it, sees only its fronts, which hide all of its backs.
std::vector<bool> AreClosed(const MeshData& data, std::span<const SubMesh> ranges);

} // namespace VRK
