#include "textured_figures.h"

#include "generated_library.h"
#include "platform/device/memory.h"

namespace VRK::Bench {
namespace {

constexpr int Openings = 5;

/// The most held from the tap on the model's tile until it has turned and come to rest, its file in the cache.
double PeakOfOpening(Session& session, const std::string& title) {
    session.User().Settle();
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
    Session session(server);
    session.SignIn("pupil");
    session.User().Settle();

    // Each is opened once first, which brings its file, so that both peaks are of models in the cache.
    for (const char* title : {UnmappedTitle, MappedTitle}) {
        session.Open(title);
        session.Close();
    }
    figures.plainPeak = PeakOfOpening(session, UnmappedTitle);
    figures.mappedPeak = PeakOfOpening(session, MappedTitle);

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

} // namespace VRK::Bench
