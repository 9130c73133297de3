#pragma once

#include "platform/bundle/gltf/hierarchy.h"

namespace VRK::Gltf {

/// Gives each animation to the root above the nodes that it moves. One that moves none is left out.
void ImportAnimations(Source& source, const Hierarchy& hierarchy, std::vector<BundleNode>& nodes);

} // namespace VRK::Gltf
