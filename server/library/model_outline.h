#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/files.h"
#include "platform/math/shapes.h"
#include "platform/serial/value.h"

namespace VRK::Serving {

/// The two parts of a .glb file: its document, and the chunks that follow it. Throws for what is no such file.
struct GlbChunks {
    std::string_view json;
    std::string_view rest;

    static GlbChunks Of(std::string_view file);
};

/// Roughly where the parts of a model are in the viewer's space.
struct ModelOutline {
    /// Reads only the boxes that a .glb file declares, and none of its meshes. Throws for a damaged file.
    static ModelOutline Of(const Path& model);
    /// Of the document of a .glb file, under all the roots of its scene.
    static ModelOutline Of(const Value& document);

    std::vector<Bounds> meshes;
    /// By the name of the node, around all that is below it.
    std::map<std::string, Bounds> parts;
};

} // namespace VRK::Serving
