#pragma once

#include "platform/base/files.h"

namespace VRK::Testing {

/// A binary glTF model with every primitive's vertices and triangles compressed into a view of their own, as exporters
/// that keep files small leave them. Its plain accessors keep their counts and bounds but point at no view, so that
/// only the compressed forms can be read. The samples' own, for tests that also name the sound's `Samples`.
Bytes WithCompressedMeshes(const Bytes& model);

} // namespace VRK::Testing
