#pragma once

#include "platform/bundle/gltf/source.h"

namespace VRK::Gltf {

/// Makes a mesh when it is first asked for, with a sub-mesh for each of its primitives that holds triangles.
class MeshImporter {
public:
    struct Imported {
        /// Null when there are no triangles.
        std::shared_ptr<Mesh> mesh;
        std::vector<std::optional<Index>> materials;
    };

    explicit MeshImporter(Source& source) : _source(source) {}

    /// With a skin, a mesh that has weights also gets its bind poses.
    const Imported& Get(Index mesh, std::optional<Index> skin);

private:
    Source& _source;
    std::map<std::pair<Index, std::optional<Index>>, Imported> _meshes;
};

} // namespace VRK::Gltf
