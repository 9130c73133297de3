#pragma once

#include "platform/base/files.h"

namespace VRK::Bench {

/// A frame's seconds when a model turns on the stage at 1280x800, with the lit shader and multisampling as the
/// application has them, and nothing of the application around it. It needs a runtime of its own.
double MeasureBareLoop(const Path& model);

} // namespace VRK::Bench
