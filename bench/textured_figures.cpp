#include "textured_figures.h"

#include "generated_library.h"
#include "platform/device/memory.h"

namespace VRK::Bench {
namespace {

constexpr int Openings = 5;

/// The most held from the tap on the model's tile until it has turned and come to rest, its file in the cache, in a
/// session of its own.
double PeakOfOpening(const LocalServer& server, const std::string& title, bool inWindow = false) {
    Session session(server, inWindow);
    session.SignIn("pupil");
    session.User().Settle();
    // The first opening brings the file.
    session.Open(title);
    session.Close();
    ResetPeakMemory();
    session.Open(title);
    session.User().Settle();
    TurnedFrame(session);
    const double peak = static_cast<double>(MeasureMemory().peak);
    session.Close();
    return peak;
}

} // namespace

TexturedFigures MeasureTexturedModels(const std::vector<Path>& libraries, const TexturedModelLibrary& textured) {
    TexturedFigures figures{.mapBytes = TexturedModelLibrary::MapBytes()};
    std::vector<Path> all = libraries;
    all.push_back(textured.Folder());
    const LocalServer server({.libraries = all, .keepsRequests = false});
    figures.plainPeak = PeakOfOpening(server, UnmappedTitle);
    figures.mappedPeak = PeakOfOpening(server, MappedTitle);

    Session session(server);
    session.SignIn("pupil");
    session.User().Settle();
    session.Open(MappedTitle);
    session.Close();
    FrameTimes openings, longest;
    for (; figures.openings < Openings; ++figures.openings) {
        const Session::Opening opening = session.Open(MappedTitle);
        openings.Add(opening.seconds);
        longest.Add(opening.frames.Longest());
        session.Close();
    }
    figures.cachedOpening = openings.Median();
    figures.cachedLongestFrame = longest.Median();
    return figures;
}

TexturedFigures MeasureTexturedPeaksInWindow(const std::vector<Path>& libraries, const TexturedModelLibrary& textured) {
    TexturedFigures figures{.mapBytes = TexturedModelLibrary::MapBytes()};
    std::vector<Path> all = libraries;
    all.push_back(textured.Folder());
    const LocalServer server({.libraries = all, .keepsRequests = false});
    figures.plainPeak = PeakOfOpening(server, UnmappedTitle, true);
    figures.mappedPeak = PeakOfOpening(server, MappedTitle, true);
    return figures;
}

} // namespace VRK::Bench
