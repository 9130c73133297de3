#pragma once

#include "samples/kit/curves.h"
#include "samples/kit/mesh.h"

namespace VRK::Samples {

/// Melts strands into one organic body; a strand of one point is a ball. `blend` is the width of the fillets between
/// them, and `grain` about the length of a triangle's side.
Mesh Clay(const std::vector<Strand>& strands, float blend, float grain);

} // namespace VRK::Samples
