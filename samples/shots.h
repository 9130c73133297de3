#pragma once

#include "platform/base/files.h"

namespace VRK::Samples {

/// Photographs the models of the sample library. Their thumbnails, the login art and the recognition target go into
/// the library, and the frames of each film into `footage`, as JPEG pictures end to end in a file named after the
/// film's asset. A film that moves is one loop of `frames` frames.
void TakeShots(const Path& library, const Path& footage, int frames);

} // namespace VRK::Samples
