/*
 * Opens modules by simulated taps in sessions signed in to a local server, and gathers time,
 * memory and frame figures for each. A table says how each module is reached, recognised and
 * closed, and one measuring routine walks an entry through it twice, the first time untimed. The
 * entries run either one after another in this process, where a single viewer measurement is
 * shared by all of them, or in a child process each. A child's figures come back as a
 * tab-separated line, so the writer and the reader at the end must agree on the order of its
 * fields.
 */
#include "module_figures.h"

#include <algorithm>

#include "platform/base/process.h"
#include "platform/base/strings.h"
#include "platform/device/memory.h"
#include "platform/scene/world.h"

namespace VRK::Bench {
namespace {

/// A module as a pupil opens it from the home screen.
struct Visit {
    // Also what `only` is compared with, what `--module` passes to a child process and what the
    // waits are labelled with, so a new name changes all of these.
    const char* name;
    const char* scene;
    /// Goes to where the module is one tap away, and says where that tap goes.
    std::function<Vector2(Session&)> reach;
    /// Shown once the module takes input; it also closes the module.
    const char* close;
    /// A popup that the module may open with, to be closed first.
    const char* popup = nullptr;
};

// Returns the point without tapping it, so that `Measure` can start its clock just before the tap.
// "Flower" with "Button_Puzzle" looks for "Flower/Actions/Button_Puzzle", and searches for the
// title only where that button is not visible yet.
Vector2 TileAction(Session& session, const std::string& title, const std::string& action) {
    const std::string button = title + "/Actions/" + action;
    if (!session.User().IsVisible(button)) session.Search(title);
    return session.User().PointOf(button);
}

Vector2 Tile(Session& session, const std::string& title) {
    const std::string tile = title + "/Thumbnail";
    if (!session.User().IsVisible(tile)) session.Search(title);
    return session.User().PointOf(tile);
}

// Built on the first call and kept, so references to entries stay valid between calls. The order
// here is the order of measuring and of `ModuleNames`.
const std::vector<Visit>& Visits() {
    static const std::vector<Visit> visits{
        {"quiz", "Module_Quiz",
         [](Session& session) {
             // This tap only leads to a list, and the entry in that list opens the module. It is
             // made inside `reach`, so it falls before the clock starts.
             session.Tap(TileAction(session, "A tooth", "Button_Quiz"));
             session.User().Expect(Drive::Text("Parts of a tooth"));
             session.User().Settle();
             return session.User().PointOf(Drive::Text("Parts of a tooth"));
         },
         "Panel_Menu/Card/Buttons/Button_Close"},
        {"puzzle", "Module_Puzzle", [](Session& session) { return TileAction(session, "Flower", "Button_Puzzle"); },
         "Back/Button_Close"},
        {"multilayer", "Module_Plexa", [](Session& session) { return Tile(session, "Layers of the Earth"); },
         "Panel_Application/Button_Close"},
        {"classification", "Module_Classification",
         [](Session& session) {
             // Goes through the menu rather than the search. `Measure` calls this twice, so it has
             // to work again from the home screen that `Leave` returns to.
             auto& user = session.User();
             user.Click("LeftMenuToggle");
             user.Click("GradeMenuItem | Grade 8/Subjects/SubjectMenuItem | Science");
             for (const char* title : {"The human body", "Activities", "Classifications"}) {
                 user.Click(Drive::Text(title));
                 user.Settle();
             }
             return user.PointOf(Drive::Text("Living or not"));
         },
         "ClassificationScreen/Tools/Button_Close"},
        {"spot game", "Module_Hopscotch", [](Session& session) { return Tile(session, "Hopscotch"); },
         "Panel_Menu/Card/Buttons/Button_Close", "Panel_Popup/Info/Card/Button_Ok"},
        {"solar system", "Module_Solar System", [](Session& session) { return Tile(session, "Solar System"); },
         "SolarScreen/Tools/Button_Close"},
        {"sky view", "Module_Astronomy", [](Session& session) { return Tile(session, "Astronomy"); },
         "TopBar/Button_Close"},
        {"periodic table", "Module_Periodic Table", [](Session& session) { return Tile(session, "Periodic Table"); },
         "PeriodicScreen/Button_Close"},
        {"lens bench", "Module_Concave and Convex Lens Simulation",
         [](Session& session) { return Tile(session, "Concave and Convex Lens Simulation"); },
         "LensScreen/Button_Close"},
    };
    return visits;
}

// Tells only that the scene is there, not that it takes input, which is why `Measure` also asks
// for the close button.
bool IsIn(Session& session, const Visit& visit) {
    return static_cast<bool>(session.GetRuntime().Get<World>().FindScene(visit.scene));
}

void Leave(Session& session, const Visit& visit) {
    auto& user = session.User();
    // `popup` is null for modules that name none, and even a named one is clicked only if it is
    // showing.
    if (visit.popup && user.IsVisible(visit.popup)) user.Click(visit.popup);
    user.Click(visit.close);
    // Waits for the scene to be gone as well as for home, otherwise `IsIn` could find the old
    // scene and end the wait for the next opening too early.
    user.WaitUntil([&] { return session.IsHome() && !IsIn(session, visit); }, "the home screen");
    user.Settle();
}

ModuleFigures Measure(Session& session, const Visit& visit) {
    ModuleFigures figures{.name = visit.name};
    auto& user = session.User();
    const Vector2 point = visit.reach(session);
    // The first opening brings the module's files; the figures are of a pupil who has opened it before.
    session.Tap(point);
    user.WaitUntil([&] { return IsIn(session, visit) && user.IsVisible(visit.close); }, visit.name);
    user.Settle();
    Leave(session, visit);

    // Reset after the first visit, so that the peak of the first opening is not counted. The peak
    // read further down covers everything from here to the end of the drag.
    ResetPeakMemory();
    const Vector2 again = visit.reach(session);
    // Started after `reach`, so searching or walking through menus adds nothing to the time.
    const double start = Now();
    session.Tap(again);
    // Stricter than the wait of the first visit: the runtime must also have stopped being busy.
    // The same frames give the longest one.
    const FrameTimes opening = session.FramesUntil(
        [&] { return IsIn(session, visit) && user.IsVisible(visit.close) && !session.GetRuntime().IsBusy(); },
        visit.name);
    figures.tapToInteractive = Now() - start;
    figures.longestFrame = opening.Longest();
    // Idle use is taken before the drag touches the module, and the peak after both, while the
    // module is still open.
    figures.idle = MeasureIdle(session);
    figures.frame = TurnedFrame(session, &figures.framesDrawn);
    figures.peakMemory = static_cast<double>(MeasureMemory().peak);
    Leave(session, visit);
    return figures;
}

} // namespace

std::vector<std::string> ModuleNames() {
    std::vector<std::string> names;
    for (const Visit& visit : Visits()) names.emplace_back(visit.name);
    return names;
}

std::vector<ModuleFigures> MeasureModules(const std::vector<Path>& libraries, const std::vector<std::string>& only) {
    // One server for all sessions, declared first so that it outlives them.
    const LocalServer server({.libraries = libraries, .keepsRequests = false});
    std::vector<ModuleFigures> modules;
    for (const Visit& visit : Visits()) {
        // An empty `only` selects every entry. A name that the table lacks matches nothing and
        // raises no error.
        if (!only.empty() && std::ranges::find(only, visit.name) == only.end()) continue;
        // Lives for one turn of the loop, so each module's application is gone before the next one
        // starts.
        Session session(server);
        session.SignIn("pupil");
        session.User().Settle();
        modules.push_back(Measure(session, visit));
    }

    // After the modules, so that the first of them finds the process as the application starts.
    Session session(server);
    session.SignIn("pupil");
    session.User().Settle();
    session.Search("Human heart");
    // The heart is opened if the search brought up its tile, else the Earth.
    session.Open(session.User().IsVisible("Human heart/Thumbnail") ? "Human heart" : "Inside the Earth");
    session.User().Settle();
    double viewerPictureCost = 0;
    const double viewerFrame = TurnedFrame(session, nullptr, &viewerPictureCost);
    // The viewer is measured once, and every module gets the same two values.
    for (ModuleFigures& module : modules) {
        module.viewerFrame = viewerFrame;
        module.viewerPictureCost = viewerPictureCost;
    }
    return modules;
}

std::vector<ModuleFigures> MeasureModulesApart(const Path& program, const std::vector<Path>& libraries,
                                               const std::vector<std::string>& only) {
    std::vector<ModuleFigures> modules;
    for (const Visit& visit : Visits()) {
        if (!only.empty() && std::ranges::find(only, visit.name) == only.end()) continue;
        // One `--library` pair for each library: with two libraries the child gets 4 + 2 * 2 = 8
        // arguments, the program included.
        std::vector<std::string> arguments{program.string(), "--module", visit.name, "--as-part"};
        for (const Path& library : libraries) arguments.insert(arguments.end(), {"--library", library.string()});
        const ProcessOutput output = RunProcess(arguments);
        std::optional<ModuleFigures> figures;
        // The child may print other lines too. `ReadFigures` gives nothing for those, and the
        // first line that it can read is kept.
        for (const std::string& line : Split(output.standardOutput, '\n')) {
            if (!figures) figures = ReadFigures(line);
        }
        // Success is judged by the figures line alone, and the exit code serves only the message.
        // One module without figures ends the whole run, and those already measured are not
        // returned.
        if (!figures) {
            throw std::runtime_error(
                fmt::format("the {} could not be measured: its process ended with {}", visit.name, output.exitCode));
        }
        modules.push_back(*figures);
    }
    return modules;
}

// The tag and 13 values make the 14 fields that `ReadFigures` expects, at fixed positions, so a
// new value needs a change in both and in the count there. A name must hold no tab, as that would
// shift the fields. No line end is added.
std::string WriteFigures(const ModuleFigures& figures) {
    return fmt::format("module-figures\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}", figures.name,
                       figures.tapToInteractive, figures.longestFrame, figures.peakMemory, figures.idle.framesDrawn,
                       figures.idle.processorShare, figures.idle.redrawnPixels, figures.frame, figures.viewerFrame,
                       figures.framesDrawn, figures.idle.framesRun, figures.idle.processorSeconds,
                       figures.viewerPictureCost);
}

std::optional<ModuleFigures> ReadFigures(std::string_view line) {
    const std::vector<std::string> fields = Split(line, '\t');
    // The count is checked first, so `fields[0]` and the indices below are in range.
    if (fields.size() != 14 || fields[0] != "module-figures") return std::nullopt;
    try {
        // The indices follow the written line, not the members: `idle` is put together from fields
        // 5, 11, 6, 12 and 7.
        return ModuleFigures{.name = fields[1],
                             .tapToInteractive = std::stod(fields[2]),
                             .longestFrame = std::stod(fields[3]),
                             .peakMemory = std::stod(fields[4]),
                             .idle = {.framesDrawn = std::stoi(fields[5]),
                                      .framesRun = std::stoi(fields[11]),
                                      .processorShare = std::stod(fields[6]),
                                      .processorSeconds = std::stod(fields[12]),
                                      .redrawnPixels = std::stoi(fields[7])},
                             .frame = std::stod(fields[8]),
                             .viewerFrame = std::stod(fields[9]),
                             .framesDrawn = std::stoi(fields[10]),
                             .viewerPictureCost = std::stod(fields[13])};
    } catch (const std::exception&) {
        // `std::stod` and `std::stoi` throw on text that is no number or is out of range. Such a
        // line then counts as no figures, like one without the tag.
        return std::nullopt;
    }
}

} // namespace VRK::Bench
