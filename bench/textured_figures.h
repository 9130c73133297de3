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

/// From the tap to a model on screen, its file in the cache.
struct CachedOpenings {
    std::string title;
    /// The first opening in a session whose cache already held the file.
    double inNewSession = 0;
    double newSessionLongestFrame = 0;
    /// The median of the openings after it in that session.
    double inSameSession = 0;
    double sameSessionLongestFrame = 0;
};

/// One model opened and closed again many times in one session.
struct RepeatedOpenings {
    std::string title;
    /// The most held during each opening, from the home screen before it.
    std::vector<double> peaks;
    /// What was held on the home screen once it was at rest after each closing.
    std::vector<double> residentAtHome;
};

class TexturedModelLibrary;

/// Of the model of that title, with the libraries and the bench's library of textured models.
CachedOpenings MeasureCachedOpenings(const std::vector<Path>& libraries, const TexturedModelLibrary& textured,
                                     const std::string& title, bool inWindow);
/// Opens the model of that title `times` times in one session.
RepeatedOpenings MeasureRepeatedOpenings(const std::vector<Path>& libraries, const TexturedModelLibrary& textured,
                                         const std::string& title, int times, bool inWindow);

/// With the libraries and the bench's library of textured models.
TexturedFigures MeasureTexturedModels(const std::vector<Path>& libraries, const TexturedModelLibrary& textured);
/// Only the peaks, with the application in a real window on the display that DISPLAY names, whose GL driver may keep
/// pictures otherwise than one with no display.
TexturedFigures MeasureTexturedPeaksInWindow(const std::vector<Path>& libraries, const TexturedModelLibrary& textured);

} // namespace VRK::Bench
