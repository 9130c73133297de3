#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/files.h"
#include "platform/math/shapes.h"

namespace VRK::Serving {

/// Roughly where the parts of a model are in the viewer's space.
struct ModelOutline {
    /// Reads only the boxes that a .glb file declares, and none of its meshes. Throws for a damaged file.
    static ModelOutline Of(const Path& model);

    std::vector<Bounds> meshes;
    /// By the name of the node, around all that is below it.
    std::map<std::string, Bounds> parts;
};

} // namespace VRK::Serving
