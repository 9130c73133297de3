#pragma once

#include "platform/bundle/gltf/hierarchy.h"

namespace VRK::Gltf {

/// A node for each place, with its pose, mesh, materials and bones. Decodes the source's compressed meshes.
std::vector<BundleNode> ImportNodes(Source& source, const Hierarchy& hierarchy, BundlePictures pictures);

} // namespace VRK::Gltf
