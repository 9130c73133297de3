#pragma once

#include "sessions.h"

namespace VRK::Bench {

struct MultilayerFigures {
    std::string model;
    /// The lower quartile of the frames while a drag turns the model: in the module with every label and its line
    /// shown, and in the viewer.
    double moduleFrame = 0;
    double viewerFrame = 0;
    ApplicationFigures::Count beforeVisits, afterVisits;
    int visits = 0;
};

/// Opens the largest layered model that the libraries serve again and again, and turns it with all its labels shown in
/// the multilayer module and in the viewer.
MultilayerFigures MeasureMultilayer(const std::vector<Path>& libraries);

} // namespace VRK::Bench
