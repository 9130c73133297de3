#pragma once

#include "samples/kit/model.h"

namespace VRK::Samples {

/// A model as a binary glTF file: one root, whose children are the parts, the first bone and "CameraPosition".
Bytes ToGlb(const Model& model);

} // namespace VRK::Samples
