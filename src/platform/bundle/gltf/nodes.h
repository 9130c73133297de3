#pragma once

#include "platform/bundle/gltf/hierarchy.h"

namespace VRK::Gltf {

/// A node for each place, with its pose, mesh, materials and bones.
std::vector<BundleNode> ImportNodes(Source& source, const Hierarchy& hierarchy);

} // namespace VRK::Gltf
