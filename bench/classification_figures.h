#pragma once

#include "sessions.h"

namespace VRK::Bench {

struct ClassificationFigures {
    /// The model that was dragged, and the lower quartiles of the frames while it is dragged in the classification
    /// and while it turns in the viewer.
    std::string model;
    double dragFrame = 0;
    double viewerFrame = 0;
};

/// Drags the first subject of the samples' classification to and fro without letting it go, and turns the same model
/// in the viewer.
ClassificationFigures MeasureClassification();

} // namespace VRK::Bench
