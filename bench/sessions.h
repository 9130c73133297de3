#pragma once

#include <functional>
#include <optional>

#include "bare_loop.h"
#include "drive/driven_application.h"
#include "figures.h"

namespace VRK::Bench {

/// The model that the viewer's figures are taken with.
struct Subject {
    std::string title;
    Path file;
};

/// The largest file of a 3D model in the samples and the libraries.
Subject LargestModel(const std::vector<Path>& libraries);
/// The 3D model of that English title. Throws when there is none.
Subject ModelTitled(const std::vector<Path>& libraries, const std::string& title);

/// The whole application on the real clock, in a window of 1280x800 that is not shown, driven as `varnek-drive` does.
/// Rendering is paused while the driver steps, and resumed where frames are timed.
class Session {
public:
    /// `inWindow`: in a real window on the display that DISPLAY names, rather than with none. `dataFolder` holds the
    /// cache and preferences, which a later session may find there; else a folder of the session's own. Returns once
    /// the login screen shows, its splash drawn before it as the application draws it.
    explicit Session(const LocalServer& server, bool inWindow = false, const Path& dataFolder = {});

    Drive::Driver& User() { return _running->GetDriver(); }
    Application& App() { return _running->GetApplication(); }
    Runtime& GetRuntime() { return _running->GetRuntime(); }

    /// One frame at the program's rate, drawn, and the GPU's work for it. Its seconds, waiting apart.
    double Frame();
    /// Of the last `Frame`, without waiting for the GPU to finish.
    double LastRunSeconds() const { return _lastRunSeconds; }
    /// Frames until the condition holds and no picture waits. Throws after half a minute.
    FrameTimes FramesUntil(const std::function<bool()>& condition, std::string_view what);
    void Idle(double seconds);
    /// Runs frames as the application's own loop does, which waits for events once all is at rest.
    void Live(
        double seconds, const std::function<void()>& afterEachFrame = [] {});

    /// From the login screen, with the user's name for a password. The seconds from the tap on the button until the
    /// home screen is at rest.
    double SignIn(const std::string& user);
    /// At a point of a picture, whose origin is at the top left.
    void Tap(Vector2 point);
    void Search(const std::string& words);
    bool IsHome();
    bool IsModelShown();
    struct Opening {
        /// From the tap to the first frame that shows the model.
        double seconds = 0;
        FrameTimes frames;
    };
    /// Taps a tile, finding it first if need be, and waits until its model can be explored.
    Opening Open(const std::string& title);
    void Close();

private:
    std::optional<Drive::DrivenApplication> _running;
    double _due = 0;
    double _lastRunSeconds = 0;
};

struct IdleUse {
    int framesDrawn = 0;
    /// Drawn or not: each costs the frame's own work.
    int framesRun = 0;
    /// Of one core, and the processor time of all threads.
    double processorShare = 0;
    double processorSeconds = 0;
    /// The median of the frames drawn; the whole screen is 1,024,000.
    int redrawnPixels = 0;
    /// Of those sent to a real window, the same.
    int shownPixels = 0;
};

/// So many seconds of the application's own loop, after one to come to rest.
IdleUse MeasureIdle(Session& session, double seconds = 3);

/// The same while the sign-in by Feide waits for the browser, with its loading bar going to and fro.
IdleUse MeasureFeideWait();
/// The same while the caret blinks in the sign-in form's empty name; `inWindow` as for `Session`, over ten seconds.
IdleUse MeasureCaretBlink(bool inWindow = false);
/// The same while it blinks in the home screen's empty search field.
IdleUse MeasureSearchCaret(bool inWindow = false);

/// A model that moves of its own, the samples' four-stroke engine, in the viewer with nobody touching anything.
struct AnimatedFigures {
    IdleUse atRest;
    /// While the list of related content lies over it.
    IdleUse underPanel;
};

AnimatedFigures MeasureAnimated();

/// What one run of the application through the viewer finds.
struct ApplicationFigures {
    double start = 0;
    IdleUse idleHome;
    IdleUse idleViewer;
    /// The median of the trips, and of their longest frames.
    double tap = 0;
    double tapLongestFrame = 0;
    double tapWorstFrame = 0;
    double peakMemory = 0;
    std::size_t labels = 0;
    /// In the last frame of the viewer's that was drawn.
    int triangles = 0;
    /// The viewer's, as it first shows the model.
    CameraPose pose;
    double frame = 0;
    double ownWork = 0;
    struct Count {
        std::size_t objects = 0;
        int meshes = 0, textures = 0, programs = 0;
        double heap = 0;
        double resident = 0;
    };

    Count beforeTrips, afterTrips;
    int trips = 0;
};

/// The live objects, GL resources and memory, once the application has had a second to tidy up.
ApplicationFigures::Count CountWhatIsAlive(Session& session);
/// The lower quartile of the frames drawn while a drag to and fro turns the model; after it, the session settles.
/// Throws when fewer than half of them are drawn, unless `drawn` is given to take their number: a screen that the
/// drag does not change draws none. `processorPerPicture` takes the processor time of all threads over the drag for
/// each frame drawn.
double TurnedFrame(Session& session, int* drawn = nullptr, double* processorPerPicture = nullptr);

/// From the start of the process, which must not have had another.
ApplicationFigures MeasureApplication(const std::vector<Path>& libraries, const Subject& subject,
                                      double secondsBeforeMain);

/// How fast a model turns in the viewer while a drag turns it, and what the picture costs once it is at rest.
struct TurningFigures {
    /// The lower quartile of the frames drawn while it turns, and the triangles of the last of them.
    double movingFrame = 0;
    int movingTriangles = 0;
    /// The median of the frames drawn when it has come to rest, one after each drag.
    double restingFrame = 0;
    int restingTriangles = 0;
    /// Of those, the triangles of closed surfaces drawn from both sides, whose backs were left out.
    int restingFrontsOnly = 0;
    int rests = 0;
    /// Frames drawn in the half seconds after those at rest, which should be none.
    int framesAfterRest = 0;
    CameraPose pose;
};

/// Signs in, opens the model and turns it by several drags, each followed by a rest; `inWindow` as for `Session`.
TurningFigures MeasureTurning(const std::vector<Path>& libraries, const std::string& title, bool inWindow = false);

struct GridFigures {
    /// The longest frame from the tap on the topic until its grid is at rest.
    double longestOpeningFrame = 0;
    /// A frame's seconds while the grid scrolls.
    double scrollFrame = 0;
};

/// In the grid of a topic with so many tiles.
GridFigures MeasureGrid(int tileCount);
/// From signing in until the home screen is ready, with so many assets.
double MeasureSignIn(int assetCount);

/// A puzzle on the samples' flower, the model that it is made of turned in the viewer, and many runs of it.
struct PuzzleFigures {
    /// The lower quartile of the frames drawn while a part is dragged over the model, with the part list showing.
    double dragFrame = 0;
    /// That of the viewer's frames while the same model turns.
    double viewerFrame = 0;
    /// The median, over the runs, from the tap on the tile's puzzle button to the first frame with a part in its tile.
    double tapToTile = 0;
    ApplicationFigures::Count beforeRuns, afterRuns;
    int runs = 0;
};

PuzzleFigures MeasurePuzzle(const std::vector<Path>& libraries);

} // namespace VRK::Bench
