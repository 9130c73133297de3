#include "textured_figures.h"

#include "generated_library.h"
#include "platform/device/memory.h"

namespace VRK::Bench {
namespace {

/// Opens the model so many times in the session, closing it after each: the median of the times from the tap to the
/// model on screen, and of each opening's longest frame.
std::pair<double, double> MedianOpening(Session& session, const std::string& title, int count) {
    FrameTimes openings, longest;
    for (int i = 0; i < count; ++i) {
        const Session::Opening opening = session.Open(title);
        openings.Add(opening.seconds);
        longest.Add(opening.frames.Longest());
        session.Close();
    }
    return {openings.Median(), longest.Median()};
}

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

LocalServer ServerWithTextured(const std::vector<Path>& libraries, const TexturedModelLibrary& textured) {
    std::vector<Path> all = libraries;
    all.push_back(textured.Folder());
    return LocalServer({.libraries = all, .keepsRequests = false});
}

} // namespace

TexturedFigures MeasureTexturedModels(const std::vector<Path>& libraries, const TexturedModelLibrary& textured) {
    TexturedFigures figures{.mapBytes = TexturedModelLibrary::MapBytes()};
    const LocalServer server = ServerWithTextured(libraries, textured);
    figures.plainPeak = PeakOfOpening(server, UnmappedTitle);
    figures.mappedPeak = PeakOfOpening(server, MappedTitle);

    Session session(server);
    session.SignIn("pupil");
    session.User().Settle();
    session.Open(MappedTitle);
    session.Close();
    std::tie(figures.cachedOpening, figures.cachedLongestFrame) = MedianOpening(session, MappedTitle, Openings);
    figures.openings = Openings;
    return figures;
}

TexturedFigures MeasureTexturedPeaksInWindow(const std::vector<Path>& libraries, const TexturedModelLibrary& textured) {
    TexturedFigures figures{.mapBytes = TexturedModelLibrary::MapBytes()};
    const LocalServer server = ServerWithTextured(libraries, textured);
    figures.plainPeak = PeakOfOpening(server, UnmappedTitle, true);
    figures.mappedPeak = PeakOfOpening(server, MappedTitle, true);
    return figures;
}

CachedOpenings MeasureCachedOpenings(const std::vector<Path>& libraries, const TexturedModelLibrary& textured,
                                     const std::string& title, bool inWindow) {
    constexpr int LaterOpenings = 4;
    const LocalServer server = ServerWithTextured(libraries, textured);
    const TemporaryFolder data;
    {
        // Brings the file into the cache that the next session finds.
        Session session(server, inWindow, data.GetPath());
        session.SignIn("pupil");
        session.User().Settle();
        session.Open(title);
        session.Close();
    }
    CachedOpenings figures{.title = title};
    Session session(server, inWindow, data.GetPath());
    session.SignIn("pupil");
    session.User().Settle();
    const Session::Opening first = session.Open(title);
    figures.inNewSession = first.seconds;
    figures.newSessionLongestFrame = first.frames.Longest();
    session.Close();
    std::tie(figures.inSameSession, figures.sameSessionLongestFrame) = MedianOpening(session, title, LaterOpenings);
    return figures;
}

RepeatedOpenings MeasureRepeatedOpenings(const std::vector<Path>& libraries, const TexturedModelLibrary& textured,
                                         const std::string& title, int times, bool inWindow) {
    const LocalServer server = ServerWithTextured(libraries, textured);
    const TemporaryFolder data;
    Session session(server, inWindow, data.GetPath());
    session.SignIn("pupil");
    session.User().Settle();
    // Gives back what the bench left free in the heap as it made the models.
    ResetPeakMemory();
    // The first opening brings the file.
    session.Open(title);
    session.Close();
    session.Idle(1);
    RepeatedOpenings figures{.title = title};
    for (int i = 0; i < times; ++i) {
        RestartPeakMemory();
        session.Open(title);
        session.User().Settle();
        TurnedFrame(session);
        figures.peaks.push_back(static_cast<double>(MeasureMemory().peak));
        session.Close();
        session.Idle(1);
        figures.residentAtHome.push_back(static_cast<double>(MeasureMemory().total));
    }
    return figures;
}

} // namespace VRK::Bench
