#pragma once

#include "sessions.h"

namespace VRK::Bench {

struct PeriodicFigures {
    /// The model that the viewer turned.
    std::string model;
    /// The median of the frames while a group of the periodic table comes forward and goes back, all 118 elements and
    /// their words on the screen; and the lower quartile of the viewer's while a drag turns the model.
    double tableFrame = 0;
    double viewerFrame = 0;
};

/// Brings a group of the periodic table forward and back again, and turns the heart, or else the largest model, in
/// the viewer.
PeriodicFigures MeasurePeriodicTable(const std::vector<Path>& libraries);

} // namespace VRK::Bench
