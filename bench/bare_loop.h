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

/// A frame's seconds when a model turns at 1280x800, seen from `pose`.
struct BareFrames {
    /// The lower quartile, as of the viewer's frames while the model turns.
    double plain = 0;
    /// With four samples a pixel, resolved into a plain picture: the median, as of the viewer's frames at rest.
    double multisampled = 0;
};

/// Draws the model's triangles as a plain GL program does: one buffer, one lit shader of a few lines, one draw call
/// for each mesh, culling back faces where the file does not ask for both sides, and no platform between it and the
/// driver. The platform only reads the file. It must be called where no runtime is current.
BareFrames MeasureBareLoop(const Path& model, const CameraPose& pose);

} // namespace VRK::Bench
