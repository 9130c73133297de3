#pragma once

#include "platform/render/mesh.h"

namespace VRK {

/// The vertices of a mesh with all their channels, but without its triangles.
class Vertices {
public:
    Vertices() = default;
    explicit Vertices(const Mesh& mesh);

    /// Appends one of another's vertices, and returns its index here.
    std::uint32_t Add(const Vertices& other, std::uint32_t index);
    /// Replaces the mesh's vertices, and so its bounds.
    void AssignTo(Mesh& target) const;

private:
    MeshData _data;
};

} // namespace VRK
