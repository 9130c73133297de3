#pragma once

#include "platform/base/files.h"

namespace VRK::Samples {

/// A binary glTF model with every primitive's vertices and triangles compressed into a view of their own, as exporters
/// that keep files small leave them. Its plain accessors keep their counts and bounds but point at no view, so that
/// only the compressed forms can be read.
Bytes WithCompressedMeshes(const Bytes& model);

} // namespace VRK::Samples
