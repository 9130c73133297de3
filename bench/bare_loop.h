#pragma once

#include "platform/base/files.h"
#include "platform/math/rotation.h"
#include "platform/math/vector.h"

namespace VRK::Bench {

/// Where a camera is, in the space of the model that it looks at.
struct CameraPose {
    Vector3 position;
    Quaternion rotation;
    /// Vertical, in degrees.
    float fieldOfView = 60;
};

/// A frame's seconds when a model turns on the stage at 1280x800, seen from `pose`, with the lit shader and
/// multisampling as the application has them, and nothing of the application around it. It needs a runtime of its
/// own.
double MeasureBareLoop(const Path& model, const CameraPose& pose);

} // namespace VRK::Bench
