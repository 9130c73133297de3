#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/base/files.h"

namespace VRK::Serving {

/// How far a model that the viewer shows reaches from its middle along its longest axis. The viewer's camera starts
/// where that just fills the view, and the samples are made to it.
inline constexpr float ModelReach = 3;

/// Named in a prepared copy's file name, and raised whenever preparing gives another file for the same model, so that
/// a copy made the earlier way is not served again.
inline constexpr int PreparationRevision = 2;

/// Makes a .glb file into what a library serves: one root, with the middle of the model at the origin and a size that
/// the viewer's camera shows whole. The new root holds the file's own roots, so every node keeps its name and every
/// mesh its data, and the labels still find their parts.
///
/// A layer of a multilayered model: a node of that name, under the parent of its first part, takes the parts of those
/// names. A part that is not found is left where it is.
struct ModelLayer {
    std::string name;
    std::vector<std::string> parts;
};

/// The modules look for a model's parts right under its root: a labelled part that its maker put deeper is moved there,
/// keeping its place in the world, with what lies below it. A layered model's parts stay in their layers.
///
/// Returns what had to change, in words; nothing for a file that is served as it is. `prepared` is written only when
/// something had to change and it does not exist yet. Throws for a damaged file, and for one that asks for more nodes
/// or draws than the viewer shows.
std::vector<std::string> PrepareModel(const Path& model, const Path& prepared, const std::string& rootName,
                                      const std::vector<ModelLayer>& layers = {},
                                      const std::vector<std::string>& parts = {});

/// The names of the nodes right under the file's one root, or under each of its roots, where the modules look for a
/// model's parts: a labelled part that lies below another one is not among them. Throws for a damaged file.
std::set<std::string> PartsUnderRoot(const Path& model);

} // namespace VRK::Serving
