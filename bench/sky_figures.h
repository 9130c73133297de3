#pragma once

#include "sessions.h"

namespace VRK::Bench {

struct SkyFigures {
    /// The lower quartile of the frames while a drag turns the sky, and the objects and lines of the sky.
    double turnedFrame = 0;
    int objects = 0;
    int lines = 0;
    ApplicationFigures::Count beforeVisits, afterVisits;
    int visits = 0;
};

/// Opens the sky view over the settings' place, turns the sky by dragging it, and visits it again and again.
SkyFigures MeasureSky();

} // namespace VRK::Bench
