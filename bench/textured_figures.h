#pragma once

#include "sessions.h"

namespace VRK::Bench {

/// What models of many textures cost in the viewer, from the bench's own skeleton of 132 normal maps.
struct TexturedFigures {
    /// The most that the process held while the skeleton was opened and turned without its maps, and with them.
    double plainPeak = 0;
    double mappedPeak = 0;
    /// What the maps' pixels take as RGBA.
    double mapBytes = 0;
    /// From the tap to the model on screen, the file in the cache: the median of the openings after the first.
    double cachedOpening = 0;
    double cachedLongestFrame = 0;
    int openings = 0;
};

class TexturedModelLibrary;

/// With the libraries and the bench's library of textured models.
TexturedFigures MeasureTexturedModels(const std::vector<Path>& libraries, const TexturedModelLibrary& textured);
/// Only the peaks, with the application in a real window on the display that DISPLAY names, whose GL driver may keep
/// pictures otherwise than one with no display.
TexturedFigures MeasureTexturedPeaksInWindow(const std::vector<Path>& libraries, const TexturedModelLibrary& textured);

} // namespace VRK::Bench
