#pragma once

#include "sessions.h"

namespace VRK::Bench {

struct SolarFigures {
    /// The model that the viewer's frame was taken on.
    std::string model;
    /// The lower quartile of the frames while a drag turns the view: of the solar system seen from the sun's distance
    /// with the asteroid belt showing, and of the viewer on the model.
    double solarFrame = 0;
    double viewerFrame = 0;
    /// What the solar system's frame drew.
    int drawCalls = 0;
    int triangles = 0;
};

/// Turns the heart of the libraries (or the samples' Earth where they have none) in the viewer, and the solar system.
SolarFigures MeasureSolar(const std::vector<Path>& libraries);

} // namespace VRK::Bench
