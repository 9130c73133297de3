#pragma once

#include "samples/kit/model.h"

namespace VRK::Samples {

/// A model as a binary glTF file: one root, whose children are the parts, the first bone and "CameraPosition".
Bytes ToGlb(const Model& model);
/// A binary glTF file of a JSON text and the bytes of its one buffer.
Bytes GlbOf(Bytes json, Bytes buffer);

} // namespace VRK::Samples
