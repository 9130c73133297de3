/*
 * Drives the whole application through a `Session` and turns timed frames, processor time and
 * counts of live objects into figures. `Frame` is the base: it runs one frame, waits for the GPU
 * and keeps the pace; `FramesUntil` and `Idle` loop over it, while `Live` runs the application's
 * own loop, with which idleness is measured. Input is posted first and takes effect in the frames
 * run after it. Where a function makes both a server and a session, the server is declared first,
 * so that it outlives the session.
 */
#include "sessions.h"

#include <thread>

#include "core/screens/window_service.h"
#include "generated_library.h"
#include "modules/puzzle/module_controller.h"
#include "modules/puzzle/part.h"
#include "modules/puzzle/scroll_parts.h"
#include "platform/base/error.h"
#include "platform/device/memory.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/rendering.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"
#include "server/library/library.h"
#include "ui/login/splash_screen.h"
#include "viewer/labels/label_data.h"
#include "viewer/languages/content_view_model.h"
#include "viewer/scene/load_3d_model_container.h"
#include "viewer/screen/content_view_pc.h"

namespace VRK::Bench {
namespace {

// The pace that `Frame` keeps: one frame in about 16.7 ms.
constexpr double FrameRate = 60;
// Seconds until `FramesUntil` gives up.
constexpr double Patience = 30;
constexpr int Trips = 50;
constexpr int PuzzleRuns = 30;
constexpr int OrbitFrames = 120;
constexpr int ScrollFrames = 90;
// Five drags of 40 frames make 200, of which `MeasureTurning` wants at least 100 drawn.
constexpr int Drags = 5;
constexpr int DragFrames = 40;
/// A picture that has not changed for so many frames is at rest.
constexpr int RestingFrames = 30;

ApplicationOptions OptionsOfBench(bool inWindow, const Path& dataFolder = {}) {
    ApplicationOptions options{.dataFolder = dataFolder};
    options.display = inWindow ? ApplicationOptions::Display::Window : ApplicationOptions::Display::Offscreen;
    options.size = Vector2Int(1280, 800);
    return options;
}

LocalServer::Options ServerOptions(std::vector<Path> libraries) {
    return {.libraries = std::move(libraries), .keepsRequests = false};
}

// Empty while there is no viewer, which `IsModelShown` meets as it polls during the opening of a
// model.
Ref<Views::Load3DModelContainer> ModelContainer(Application& app) {
    const Ref<Views::ContentViewPC>& view = app.Get<Models::ContentViewModel>().contentViewPC;
    return view ? view->load3DModelContainer : Ref<Views::Load3DModelContainer>();
}

// Needs a model on screen, so call it after `Session::Open`: neither the view nor its model is
// checked for null.
CameraPose PoseOfViewer(Application& app) {
    const Ref<Views::ContentViewPC>& view = app.Get<Models::ContentViewModel>().contentViewPC;
    const SceneObject& camera = view->model3DCamera->Object();
    // The camera's place as seen from the model, so that the pose stays the same wherever the
    // model lies in the world.
    const Matrix4 inModel = glm::inverse(view->load3DModelContainer->Model()->LocalToWorld()) * camera.LocalToWorld();
    glm::mat3 axes(inModel);
    // `quat_cast` expects axes of length one. A model scaled by 2 leaves them 0.5 long here. The
    // position below is not rescaled and stays in the model's units.
    for (int i = 0; i < 3; ++i) axes[i] = glm::normalize(axes[i]); // Without the model's scale.
    return {
        .position = inModel[3],
        .rotation = glm::quat_cast(axes),
        .fieldOfView = view->model3DCamera->FieldOfView(),
    };
}

// Reads the folders itself, so that a subject can be chosen before any server or session runs. The
// samples are listed along with the libraries, which may therefore be empty.
std::vector<Subject> ModelsOf(const std::vector<Path>& libraries) {
    std::vector<Path> folders{InstallFolder() / "samples"};
    folders.insert(folders.end(), libraries.begin(), libraries.end());
    const Serving::Library library(folders);
    std::vector<Subject> models;
    for (const Serving::AssetRecord& asset : library.Assets()) {
        if (asset.type == "3d model") models.push_back({asset.name.at("en-US"), asset.folder / asset.file});
    }
    return models;
}

} // namespace

// Two counts compare only when taken in the same state. The callers take both at the home screen,
// so that the difference is what the runs between them left behind.
ApplicationFigures::Count CountWhatIsAlive(Session& session) {
    session.Idle(1); // Which lets the application tidy up, and frees what the GPU holds of what is gone.
    // A software driver keeps the blocks in which it sorted the last few frames' triangles, some megabytes for a frame
    // of a large model, in the heap while nothing is drawn. The screen at rest is drawn whole a few times, so that the
    // count holds the blocks of that picture rather than those of whatever was drawn last.
    Screen& screen = session.GetRuntime().Get<Screen>();
    const Vector2Int size = screen.Size();
    for (int i = 0; i < 8; ++i) {
        // From 1280 the width goes to 1281, back to 1280 and so on. The number of passes must be
        // even, or the screen would be left a pixel too wide.
        screen.Resize(size + Vector2Int(i % 2 == 0 ? 1 : 0, 0));
        session.Frame();
    }
    session.Idle(1);
    const RenderStats stats = screen.Stats();
    const MemoryUse memory = MeasureMemory();
    return {
        .objects = session.GetRuntime().Get<World>().ObjectCount(),
        .meshes = stats.meshes,
        .textures = stats.textures,
        .programs = stats.programs,
        .heap = static_cast<double>(memory.heap),
        .resident = static_cast<double>(memory.total),
    };
}

// Two seconds at the full rate, in which the sine below goes to and fro nearly twice.
constexpr int TurningFrames = 120;

/// A drag to and fro over the middle of the window turns the model in every frame.
double TurnedFrame(Session& session, int* drawn, double* processorPerPicture) {
    Input& input = session.GetRuntime().Get<Input>();
    Screen& screen = session.GetRuntime().Get<Screen>();
    // In a window 1280 wide the grip is at 440, and the drag sways between 240 and 640.
    const Vector2 grip(static_cast<float>(screen.Size().x) / 2 - 200, static_cast<float>(screen.Size().y) / 2);
    input.Post(MouseMoved{grip});
    input.Post(KeyPressed{Key::MouseLeft});
    FrameTimes frames;
    const double processorBefore = ProcessorTime();
    for (int i = 0; i < TurningFrames; ++i) {
        input.Post(MouseMoved{grip + Vector2(200 * std::sin(static_cast<float>(i) / 10), 0)});
        // A frame that draws nothing is cheap and would pull the quartile down, so only those that
        // raise this counter are timed.
        const int drawnBefore = screen.Stats().framesDrawn;
        const double seconds = session.Frame();
        if (screen.Stats().framesDrawn != drawnBefore) frames.Add(seconds);
    }
    // With nothing drawn the divisor is 1 rather than 0, and the figure is the processor time of
    // the whole drag.
    if (processorPerPicture)
        *processorPerPicture = (ProcessorTime() - processorBefore) / std::max<std::size_t>(frames.Count(), 1);
    input.Post(KeyReleased{Key::MouseLeft});
    if (drawn) {
        *drawn = frames.Count();
    } else if (frames.Count() < TurningFrames / 2) {
        throw Error("Only {} frames of {} were drawn", frames.Count(), TurningFrames);
    }
    // The model can glide on after the release; the next step must not begin while it does.
    session.User().Settle();
    // The list can be empty only when the caller asked for `drawn`, since otherwise the check
    // above has thrown.
    return frames.Count() > 0 ? frames.LowerQuartile() : 0;
}

Subject LargestModel(const std::vector<Path>& libraries) {
    std::optional<Subject> largest;
    for (Subject& model : ModelsOf(libraries)) {
        // Compares the sizes of the files on disk, not triangles. Of two equal files the first
        // stays, as the comparison is strict.
        if (!largest || std::filesystem::file_size(model.file) > std::filesystem::file_size(largest->file))
            largest = std::move(model);
    }
    if (!largest) throw Error("There is no 3D model");
    return *largest;
}

Subject ModelTitled(const std::vector<Path>& libraries, const std::string& title) {
    for (Subject& model : ModelsOf(libraries)) {
        // The title must match exactly, and the first match wins. It may be moved out because the
        // list lives only for this loop.
        if (model.title == title) return std::move(model);
    }
    throw Error("There is no 3D model called \"{}\"", title);
}

Session::Session(const LocalServer& server, bool inWindow, const Path& dataFolder) {
    // Must come first: every accessor of the session reaches through `_running`. The callback
    // provides a steady clock, so that the application's own timers run in real time, as the
    // measurements do.
    _running.emplace(
        server, OptionsOfBench(inWindow, dataFolder), [](Runtime& runtime) { runtime.Provide<IClock, SteadyClock>(); },
        inWindow);
    // The splash drawn for its second, as a user sees it, in which the painter gets ready for the first model.
    FramesUntil([&] { return User().IsVisible("Button_Varnek") || User().IsVisible("input_Login"); },
                "the login screen");
}

double Session::Frame() {
    Rendering& rendering = GetRuntime().Get<Rendering>();
    // Rendering is on just for this frame and off again before the sleep, so that the driver's
    // steps in between draw nothing.
    rendering.SetPaused(false);
    const double start = Now();
    GetRuntime().RunFrame();
    // Taken before `Finish`, so that it holds the frame's run without the wait for the GPU.
    _lastRunSeconds = Now() - start;
    // Without this wait the time would end when the commands are handed over, not when the GPU has
    // carried them out.
    GetRuntime().Get<Screen>().Finish();
    const double end = Now();
    rendering.SetPaused(true);

    // A late frame moves the schedule on instead of making the next ones hurry. Due at 10.000 s
    // and ended at 10.005, the next is due at 10.0167 and the sleep is 11.7 ms; ended at 10.030,
    // it is due at once and there is no sleep. The first frame of a session, with `_due` at 0,
    // does not sleep either.
    _due = std::max(_due + 1 / FrameRate, end);
    std::this_thread::sleep_for(std::chrono::duration<double>(_due - end));
    return end - start;
}

FrameTimes Session::FramesUntil(const std::function<bool()>& condition, std::string_view what) {
    FrameTimes times;
    // What the condition sees is on the screen only once no picture waits.
    const Screen& screen = GetRuntime().Get<Screen>();
    // The condition is tested once before each frame, so one that may keep a count, as in
    // `SignIn`, counts frames. If it holds from the start and no picture waits, the list comes
    // back empty. The limit is looked at between frames and cannot cut a long one short.
    for (const double end = Now() + Patience; !condition() || screen.IsWaiting();) {
        if (Now() > end) throw Error("Gave up waiting for {}", what);
        times.Add(Frame());
    }
    return times;
}

void Session::Idle(double seconds) {
    // Goes by the clock and not by a number of frames, so slow frames make it run fewer; the last
    // one may end past the time.
    for (const double end = Now() + seconds; Now() < end;) Frame();
}

void Session::Live(double seconds, const std::function<void()>& afterEachFrame) {
    Rendering& rendering = GetRuntime().Get<Rendering>();
    rendering.SetPaused(false);
    for (const double end = Now() + seconds; Now() < end;) {
        GetRuntime().RunFrame();
        // Called before the wait, so that the screen's statistics it reads are those of the frame
        // just run.
        afterEachFrame();
        GetRuntime().WaitForNextFrame();
    }
    rendering.SetPaused(true);
    // `_due` has stood still meanwhile. Left in the past, it would let the next `Frame` return
    // without waiting out its sixtieth of a second.
    _due = Now();
}

double Session::SignIn(const std::string& user) {
    Drive::FillInLogin(User(), user, user);

    const double start = Now();
    Tap(User().PointOf("btn_LoginButton"));
    // Three frames at rest in a row are needed, since a single one may fall between two pieces of
    // work. Rest, rest, busy sets the count back to 0, and three more must follow. These frames
    // are part of the time returned.
    int restingFrames = 0;
    FramesUntil(
        [&] {
            restingFrames = IsHome() && !GetRuntime().IsBusy() ? restingFrames + 1 : 0;
            return restingFrames > 2;
        },
        "the home screen");
    return Now() - start;
}

void Session::Tap(Vector2 point) {
    Input& input = GetRuntime().Get<Input>();
    // The input counts y from the bottom: in a picture 800 high, a point 100 from the top is
    // posted as 700. The move goes first, so that the press lands there. No frame is run here; the
    // caller runs them.
    input.Post(MouseMoved{{point.x, static_cast<float>(GetRuntime().Get<Screen>().Size().y) - point.y}});
    input.Post(KeyPressed{Key::MouseLeft});
    input.Post(KeyReleased{Key::MouseLeft});
}

void Session::Search(const std::string& words) {
    Drive::SubmitSearch(User(), words);
    User().Settle();
}

bool Session::IsHome() {
    // The home window can be current while the viewer's scene is still loaded, and `Close` must
    // not return before that is gone.
    return App().Get<Services::IWindowService>().IsCurrentWindow(WindowConstants::Home) &&
           !GetRuntime().Get<World>().FindScene("Module_3DModel");
}

bool Session::IsModelShown() {
    const auto container = ModelContainer(App());
    // Container and model may both still be missing while frames run after the tap.
    const Ref<SceneObject> model = container ? container->Model() : Ref<SceneObject>();
    return model && model->IsActiveInTree();
}

Session::Opening Session::Open(const std::string& title) {
    const std::string tile = title + "/Thumbnail";
    // The search and the look-up of the point come before the clock starts, so that the time is
    // that of the opening alone.
    if (!User().IsVisible(tile)) Search(title);
    const Vector2 point = User().PointOf(tile);

    const double start = Now();
    Tap(point);
    Opening opening{.frames = FramesUntil([&] { return IsModelShown(); }, title)};
    opening.frames.Add(Frame()); // The first that shows it.
    opening.seconds = Now() - start;

    // The time is already taken, so this button, which need not appear, does not count in it.
    if (User().IsVisible("Explore_Button")) User().Click("Explore_Button");
    User().Expect("btn_Reset");
    return opening;
}

void Session::Close() {
    User().Click("btn_Back");
    User().WaitUntil([&] { return IsHome(); }, "the home screen");
    User().Settle();
}

IdleUse MeasureIdle(Session& session, double seconds) {
    // Whatever the last input set going has this second to come to rest, outside the figures.
    session.Live(1);
    Screen& screen = session.GetRuntime().Get<Screen>();
    const int drawnBefore = screen.Stats().framesDrawn;
    std::vector<int> redrawn, shown;
    int drawn = drawnBefore;
    int run = 0;
    const double processorBefore = ProcessorTime();
    const double start = Now();
    session.Live(seconds, [&] {
        ++run;
        const int drawnNow = screen.Stats().framesDrawn;
        // `exchange` stores the new count and gives back the old. From 7 to 7 nothing was drawn
        // and the frame counts in `run` alone; from 7 to 8 its pixels are noted.
        if (std::exchange(drawn, drawnNow) == drawnNow) return;
        redrawn.push_back(screen.Stats().redrawnPixels);
        shown.push_back(screen.Stats().shownPixels);
    });
    const double processor = ProcessorTime() - processorBefore;
    // The time that really passed, not `seconds`: the last frame and the wait after it can run
    // past the end, and the share would come out too high.
    const double taken = Now() - start;
    const auto median = [](std::vector<int>& pixels) {
        // Sorts the list in place. Of an even number it takes the upper of the two middle values,
        // so 10, 20, 30, 40 gives 30; with no frame drawn it gives 0.
        std::ranges::sort(pixels);
        return pixels.empty() ? 0 : pixels[pixels.size() / 2];
    };
    return {
        .framesDrawn = screen.Stats().framesDrawn - drawnBefore,
        .framesRun = run,
        .processorShare = processor / taken,
        .processorSeconds = processor,
        .redrawnPixels = median(redrawn),
        .shownPixels = median(shown),
    };
}

/// A caret blinks about twice a second; in a real window each of its pictures is timed over more of them.
constexpr double CaretSeconds = 10;

/// At rest on the login screen once `then` has used it, in a session of its own.
IdleUse MeasureAtLogin(const std::function<void(Drive::Driver&)>& then, bool inWindow = false, double seconds = 3) {
    const LocalServer server(ServerOptions({}));
    Session session(server, inWindow);
    // The constructor also returns when it sees the name field, but the steps passed in start from
    // this button.
    session.FramesUntil([&] { return session.User().IsVisible("Button_Varnek"); }, "the login screen");
    session.User().Settle();
    // Nothing settles the session after these steps; the first second of `MeasureIdle` takes that
    // place, and what keeps moving is what gets measured.
    then(session.User());
    return MeasureIdle(session, seconds);
}

IdleUse MeasureFeideWait() {
    return MeasureAtLogin([](Drive::Driver& user) {
        user.Click("Button_Feide");
        user.Expect("X_LoadingBar");
    });
}

IdleUse MeasureCaretBlink(bool inWindow) {
    return MeasureAtLogin(
        [](Drive::Driver& user) {
            user.Click("Button_Varnek");
            user.Click("input_Login");
        },
        inWindow, inWindow ? CaretSeconds : 3);
}

IdleUse MeasureSearchCaret(bool inWindow) {
    const LocalServer server(ServerOptions({}));
    Session session(server, inWindow);
    session.SignIn("pupil");
    session.User().Settle();
    // The field may have to be opened first; where the button is not visible, it is clicked
    // directly.
    if (session.User().IsVisible("OpenSearch")) session.User().Click("OpenSearch");
    session.User().Click("SearchInputField");
    return MeasureIdle(session, inWindow ? CaretSeconds : 3);
}

AnimatedFigures MeasureAnimated() {
    const LocalServer server(ServerOptions({}));
    Session session(server);
    session.SignIn("pupil");
    session.User().Settle();
    session.Open("Four-stroke engine");
    // Measured before the list is opened, as the list stays open from there on.
    AnimatedFigures figures{.atRest = MeasureIdle(session)};
    session.User().Click("Toggle_RelatedContents");
    session.User().Expect("List_RelatedContents");
    figures.underPanel = MeasureIdle(session);
    return figures;
}

// The order of the phases matters: start, home at rest, first opening, drag, viewer at rest, then
// the trips. Each takes the session as the one before leaves it, and the first opening fills the
// cache that the trips rely on.
ApplicationFigures MeasureApplication(const std::vector<Path>& libraries, const Subject& subject,
                                      double secondsBeforeMain) {
    ApplicationFigures figures;
    const LocalServer server(ServerOptions(libraries));

    const double start = Now();
    Session session(server);
    // The splash's minimal time is a fixed wait, so it is taken off. With 0.1 s before main, 2.5 s
    // until the login screen and a splash of 1 s, the start is 1.6 s.
    figures.start = secondsBeforeMain + Now() - start - Views::SplashScreenView::MinimalShowingTime;

    session.SignIn("pupil");
    session.User().Settle();
    figures.idleHome = MeasureIdle(session);

    // The first opening downloads the file.
    ResetPeakMemory();
    session.Open(subject.title);
    // Taken before the drag, which changes it.
    figures.pose = PoseOfViewer(session.App());
    // The list is opened to select all labels and then closed, so that the frames below are drawn
    // without it.
    session.User().Click("Toggle_LabelList");
    session.User().Click(Drive::Text("Select all"));
    session.User().Click("Toggle_LabelList");
    figures.labels = ModelContainer(session.App())->Object().FindAllInChildren<Views::LabelData>().size();

    // A drag to and fro turns the model in every frame.
    Input& input = session.GetRuntime().Get<Input>();
    Screen& screen = session.GetRuntime().Get<Screen>();
    // In the input's coordinates, which count from the bottom, this is 300 pixels below the top
    // edge.
    const Vector2 grip(60, static_cast<float>(screen.Size().y) - 300);
    input.Post(MouseMoved{grip});
    input.Post(KeyPressed{Key::MouseLeft});
    FrameTimes frames, ownWork;
    for (int i = 0; i < OrbitFrames; ++i) {
        input.Post(MouseMoved{grip + Vector2(200 * std::sin(i / 10.0f), 0)});
        const int drawnBefore = screen.Stats().framesDrawn;
        const double seconds = session.Frame();
        if (screen.Stats().framesDrawn == drawnBefore) continue;
        frames.Add(seconds);
        // Both values belong to the frame just run, so they must be read before the next. A run of
        // 9 ms that spent 4 ms presenting leaves 5 ms of own work.
        ownWork.Add(session.LastRunSeconds() - screen.Stats().presentSeconds);
    }
    input.Post(KeyReleased{Key::MouseLeft});
    if (frames.Count() < OrbitFrames / 2)
        throw Error("The viewer drew only {} frames of {}", frames.Count(), OrbitFrames);
    // The lower quartile hardly moves when a few frames are held up by something else on the
    // machine.
    figures.frame = frames.LowerQuartile();
    figures.triangles = screen.Stats().triangles;
    figures.ownWork = ownWork.LowerQuartile();
    figures.idleViewer = MeasureIdle(session);
    // The peak since the reset just before the first opening: download, loading, drag and rest.
    // The trips would add to it, so it is read ahead of them.
    figures.peakMemory = static_cast<double>(MeasureMemory().peak);

    // Each trip taps a model that is in the cache.
    session.Close();
    // Whatever the first opening keeps for good is already in this count, so the difference to the
    // one after the trips shows growth from trip to trip.
    figures.beforeTrips = CountWhatIsAlive(session);
    FrameTimes taps, longestFrames;
    for (; figures.trips < Trips; ++figures.trips) {
        const Session::Opening opening = session.Open(subject.title);
        taps.Add(opening.seconds);
        longestFrames.Add(opening.frames.Longest());
        session.Close();
    }
    figures.afterTrips = CountWhatIsAlive(session);
    figures.tap = taps.Median();
    figures.tapLongestFrame = longestFrames.Median();
    // The longest of the longest frames, so one bad frame in 50 trips shows here though the median
    // hides it.
    figures.tapWorstFrame = longestFrames.Longest();
    return figures;
}

TurningFigures MeasureTurning(const std::vector<Path>& libraries, const std::string& title, bool inWindow) {
    const LocalServer server(ServerOptions(libraries));
    Session session(server, inWindow);
    session.SignIn("pupil");
    session.User().Settle();
    session.Open(title);
    session.User().Settle();

    TurningFigures figures{.pose = PoseOfViewer(session.App())};
    Input& input = session.GetRuntime().Get<Input>();
    Screen& screen = session.GetRuntime().Get<Screen>();
    const Vector2 grip(60, static_cast<float>(screen.Size().y) - 300);
    FrameTimes moving, resting;
    for (int drag = 0; drag < Drags; ++drag) {
        input.Post(MouseMoved{grip});
        input.Post(KeyPressed{Key::MouseLeft});
        for (int i = 0; i < DragFrames; ++i) {
            // Over 40 frames the sine runs to 3.9, a little more than half a period. The pointer
            // still moves some 15 pixels a frame when the button is released.
            input.Post(MouseMoved{grip + Vector2(200 * std::sin(static_cast<float>(i) / 10), 0)});
            const int drawnBefore = screen.Stats().framesDrawn;
            const double seconds = session.Frame();
            if (screen.Stats().framesDrawn == drawnBefore) continue;
            moving.Add(seconds);
            figures.movingTriangles = screen.Stats().triangles;
        }
        input.Post(KeyReleased{Key::MouseLeft});

        // It glides on after the release, and the last frame drawn is the one at rest.
        double last = 0;
        // Ends after 30 frames in a row without a picture. Each picture in between starts the
        // count again and overwrites the values below, so that those of the last one remain.
        for (int still = 0; still < RestingFrames;) {
            const int drawnBefore = screen.Stats().framesDrawn;
            const double seconds = session.Frame();
            if (screen.Stats().framesDrawn == drawnBefore) {
                ++still;
                continue;
            }
            still = 0;
            last = seconds;
            figures.restingTriangles = screen.Stats().triangles;
            figures.restingFrontsOnly = screen.Stats().frontsOnlyTriangles;
        }
        // One value for each drag, so the median is taken over five.
        resting.Add(last);
        const int drawnAtRest = screen.Stats().framesDrawn;
        session.Idle(0.5);
        // Summed over all drags: a picture drawn in any of the five half seconds shows up here.
        figures.framesAfterRest += screen.Stats().framesDrawn - drawnAtRest;
        ++figures.rests;
    }
    if (moving.Count() < Drags * DragFrames / 2)
        throw Error("The viewer drew only {} frames while turning", moving.Count());
    figures.movingFrame = moving.LowerQuartile();
    figures.restingFrame = resting.Median();
    return figures;
}

double MeasureSignIn(int assetCount) {
    // Declared before the server and the session, so that it is destroyed last, after the server
    // that uses its folder.
    const GeneratedLibrary library(assetCount);
    const LocalServer server(ServerOptions({library.Folder()}));
    Session session(server);
    return session.SignIn("pupil");
}

GridFigures MeasureGrid(int tileCount) {
    const GeneratedLibrary library(tileCount);
    const LocalServer server(ServerOptions({library.Folder()}));
    Session session(server);
    session.SignIn("pupil");
    session.User().Click("LeftMenuToggle");
    session.User().Click("GradeMenuItem | Grade 8/Subjects/SubjectMenuItem | Science");

    Input& input = session.GetRuntime().Get<Input>();
    Screen& screen = session.GetRuntime().Get<Screen>();
    const Vector2 topic = session.User().PointOf(Drive::Text(GeneratedTopic));
    // The same click as `Tap` makes. It is only posted, and the first frame that can react to it
    // is already among those timed below.
    input.Post(MouseMoved{{topic.x, static_cast<float>(screen.Size().y) - topic.y}});
    input.Post(KeyPressed{Key::MouseLeft});
    input.Post(KeyReleased{Key::MouseLeft});
    GridFigures figures;
    const Runtime& runtime = session.GetRuntime();
    figures.longestOpeningFrame =
        session
            .FramesUntil([&] { return session.User().IsVisible(Drive::Text("Specimen 1")) && !runtime.IsBusy(); },
                         "the grid at rest")
            .Longest();
    session.User().Settle();

    // Down and up again, through the first rows, which even the smallest grid has.
    input.Post(MouseMoved{Vector2(screen.Size()) / 2.0f});
    FrameTimes frames;
    for (int i = 0; i < ScrollFrames; ++i) {
        // Eight frames one way, then eight back: frames 0 to 7 turn the wheel by -1, 8 to 15 by 1.
        // This keeps the scrolling near the top.
        input.Post(WheelTurned{{0, (i / 8) % 2 == 0 ? -1.0f : 1.0f}});
        const int drawnBefore = screen.Stats().framesDrawn;
        const double seconds = session.Frame();
        if (screen.Stats().framesDrawn > drawnBefore) frames.Add(seconds);
    }
    if (frames.Count() < ScrollFrames / 2) {
        throw Error("The grid of {} drew only {} frames of {}", tileCount, frames.Count(), ScrollFrames);
    }
    figures.scrollFrame = frames.LowerQuartile();
    return figures;
}

namespace {

bool IsPartInItsTile() {
    for (const auto& record : Puzzle::GameElements::ModelManager::Instance().Puzzle.GetModelPartDataArray()) {
        const auto* part = Puzzle::GameElements::ModelManager::Instance().Puzzle.GetPartController(record.get());
        // Polled while the puzzle loads, when the controller, the tile or the object may not be
        // there yet. One part that has them all is enough.
        if (part && part->ScrollItem() && part->PartView().Object && part->PartView().Object->IsActiveInTree())
            return true;
    }
    return false;
}

bool IsPuzzleReady() {
    const auto root = Puzzle::Core::ModuleController::Instance();
    // A puzzle can have started with parts still loading, so the count must be 0 as well.
    return root && root->IsStarted() && root->LoadingCount() == 0;
}

/// From the tap on the flower's puzzle button to the first frame that shows a part in its tile.
double OpenPuzzle(Session& session) {
    const std::string button = "Flower/Actions/Button_Puzzle";
    if (!session.User().IsVisible(button)) session.Search("Flower");
    const Vector2 point = session.User().PointOf(button);
    const double start = Now();
    session.Tap(point);
    session.FramesUntil(IsPartInItsTile, "a part in its tile");
    // One more frame, within the time, as in `Session::Open`.
    session.Frame();
    const double seconds = Now() - start;
    // The remaining parts are waited for outside the time, so that the puzzle is not closed or
    // dragged in while it loads.
    session.FramesUntil(IsPuzzleReady, "every part in its tile");
    return seconds;
}

void ClosePuzzle(Session& session) {
    session.User().Click("Back/Button_Close");
    session.User().WaitUntil(
        [&] { return session.IsHome() && !session.GetRuntime().Get<World>().FindScene("Module_Puzzle"); },
        "the home screen");
    session.User().Settle();
}

} // namespace

PuzzleFigures MeasurePuzzle(const std::vector<Path>& libraries) {
    // Runs in a server and session of its own, which are gone before the puzzle's start.
    PuzzleFigures figures{.viewerFrame = MeasureTurning(libraries, "Flower").movingFrame};
    const LocalServer server(ServerOptions(libraries));
    Session session(server);
    session.SignIn("pupil");
    session.User().Settle();

    // The first run downloads the model; the figures are of those that find it in the cache.
    OpenPuzzle(session);
    session.User().Settle();
    auto& models = Puzzle::GameElements::ModelManager::Instance().Puzzle;
    // The controller and its tile exist because `OpenPuzzle` has waited for all parts. Nothing
    // reads the pointer after `ClosePuzzle`.
    const auto* part = models.GetPartController(models.GetModelPartDataArray().front().get());
    const Vector2 tile = session.User().PointOf(Ref<SceneObject>(&part->ScrollItem()->Object()));
    Screen& screen = session.GetRuntime().Get<Screen>();
    const Vector3 middle = Camera::Main()->WorldToScreenPoint(part->PartView().DefaultMiddle);
    // This point goes to the input as it is, while the tile's, which counts from the top, has to
    // be flipped.
    const Vector2 home(middle.x, middle.y);
    Input& input = session.GetRuntime().Get<Input>();
    const auto flipped = [&](Vector2 point) { return Vector2(point.x, static_cast<float>(screen.Size().y) - point.y); };
    input.Post(MouseMoved{flipped(tile)});
    input.Post(KeyPressed{Key::MouseLeft});
    // Lets the press take effect on the tile before the pointer moves away.
    session.Frame();
    // Out of the tile, then to and fro over the model, never quite at its place.
    FrameTimes dragging;
    for (int i = 0; i < OrbitFrames; ++i) {
        const float sway = std::sin(static_cast<float>(i) / 10);
        // The first ten frames carry the part from the tile towards its place, frame 5 being
        // halfway. After that it sways 150 pixels to either side and stays 60 to 180 above its
        // place, so that it is not dropped into it.
        const Vector2 at = i < 10 ? Lerp(flipped(tile), home, static_cast<float>(i) / 10)
                                  : home + Vector2(150 * sway, 120 + 60 * sway);
        input.Post(MouseMoved{at});
        const int drawnBefore = screen.Stats().framesDrawn;
        const double seconds = session.Frame();
        // The ten frames on the way are left out, so 110 can count, and at least 60 of them must
        // have been drawn.
        if (i >= 10 && screen.Stats().framesDrawn != drawnBefore) dragging.Add(seconds);
    }
    input.Post(KeyReleased{Key::MouseLeft});
    session.Frame();
    if (dragging.Count() < OrbitFrames / 2) throw Error("The puzzle drew only {} frames of a drag", dragging.Count());
    figures.dragFrame = dragging.LowerQuartile();
    ClosePuzzle(session);

    // The run above has already loaded what stays in memory after a first puzzle, so the two
    // counts differ by what the 30 runs leave.
    figures.beforeRuns = CountWhatIsAlive(session);
    FrameTimes taps;
    for (; figures.runs < PuzzleRuns; ++figures.runs) {
        taps.Add(OpenPuzzle(session));
        ClosePuzzle(session);
    }
    figures.afterRuns = CountWhatIsAlive(session);
    figures.tapToTile = taps.Median();
    return figures;
}

} // namespace VRK::Bench
