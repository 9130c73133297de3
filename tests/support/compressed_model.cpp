/*
 * Passes the model to the samples' compressor and returns its result.
 */
#include "support/compressed_model.h"

#include "samples/kit/compression.h"

namespace VRK::Testing {

Bytes WithCompressedMeshes(const Bytes& model) {
    return Samples::WithCompressedMeshes(model);
}

} // namespace VRK::Testing
