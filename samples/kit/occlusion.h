#pragma once

#include "samples/kit/model.h"

namespace VRK::Samples {

/// Darkens the colours in creases and hollows, which gives depth under lights that cast no shadows. It is kept mild,
/// because parts are also shown alone. Meant for a model of the size at which it is presented.
void ShadeCreases(Model& model);

} // namespace VRK::Samples
