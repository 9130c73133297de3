/*
 * Measures a program's speed, memory and idle work on the real clock, and sets each figure in a
 * `Table` beside its limit and a verdict. `main` reads the command line and calls one of seven
 * `Measure...` functions, which take figures from the measuring headers and hand them to the
 * `Add...` functions that write the rows. Times travel in seconds and sizes in bytes until a row
 * turns them into text. The generated libraries are folders that go with their objects, so each
 * must outlive the measurements that open its models. The exit code is 0 when all rows hold, 1
 * when one misses and 2 when an exception ends the run.
 */
#include <algorithm>

#include <CLI/CLI.hpp>

#include "bare_loop.h"
#include "classification_figures.h"
#include "draft_figures.h"
#include "figures.h"
#include "generated_library.h"
#include "module_figures.h"
#include "multilayer_figures.h"
#include "periodic_figures.h"
#include "platform/device/memory.h"
#include "quiz_figures.h"
#include "sessions.h"
#include "sky_figures.h"
#include "solar_figures.h"
#include "textured_figures.h"

namespace VRK::Bench {
namespace {

// In bytes, 1,048,576, so a limit of 250 MB is 262,144,000 bytes. It is a double so that dividing
// by it keeps the fraction.
constexpr double MegaByte = 1 << 20;
/// Models up to so many triangles turn at the display's rate.
constexpr int SmoothlyTurned = 600'000;
// In seconds, about 16.7 ms, the limit for a frame that must come 60 times a second.
constexpr double DisplayFrame = 1.0 / 60;

// The path of the running executable, by Linux's link to it, so that the modules can be measured
// by starting this same program again. A link that cannot be read throws, and `main` then ends
// with 2.
Path ThisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

// The first figure over the second, in that order whichever is larger: 12 ms against 10 ms gives
// "1.20 times", and 8 ms against 10 ms gives "0.80 times".
std::string Ratio(double large, double small) {
    return fmt::format("{:.2f} times", large / small);
}

// The text of a row on idle use; the verdict is taken apart from it. A share of 0.004 reads as
// "0.4 % of a core".
std::string Idle(const IdleUse& use) {
    const std::string drawn = fmt::format("{} frames drawn of {} run, {:.1f} % of a core", use.framesDrawn,
                                          use.framesRun, use.processorShare * 100);
    // The pixels are a figure for a drawn frame, so they are left out where no frame was drawn.
    return use.framesDrawn == 0 ? drawn : fmt::format("{}; {} pixels drawn again a frame", drawn, use.redrawnPixels);
}

// The strict rule, for screens where nothing moves: a single drawn frame misses it, however little
// processor time it took.
bool HoldsWhenIdle(const IdleUse& use) {
    return use.framesDrawn == 0 && use.processorShare < 0.01;
}

/// A module at rest may draw a ticking clock's digits again, once a second of the three measured, and nothing else.
bool HoldsWhenIdleButForAClock(const IdleUse& use) {
    // A hundredth of a screen of 1280 by 800, which is 10,240 pixels. The four frames allowed
    // below leave one over the three ticks, and the pixel limit keeps a redraw of the whole screen
    // from passing as a clock's.
    constexpr int ClockPixels = 1280 * 800 / 100;
    return HoldsWhenIdle(use) ||
           (use.processorShare < 0.01 && use.framesDrawn <= 4 && use.redrawnPixels <= ClockPixels);
}

/// `inWindow`: turned in a real window, against the bare loop with none.
void AddTurning(Table& table, const std::vector<Path>& libraries, const Subject& subject, bool inWindow = false) {
    const std::string_view where = inWindow ? ", in a real window" : "";
    fmt::print("Turning {}{} ({}).\n", subject.title, where, subject.file.string());
    // This must come before the bare loop, which draws the same file in the pose that this
    // measurement gives back. With another pose the two frame times would not compare like with
    // like.
    const TurningFigures turning = MeasureTurning(libraries, subject.title, inWindow);
    const BareFrames bare = MeasureBareLoop(subject.file, turning.pose);
    const std::string model = fmt::format("{}, {} triangles{}", subject.title, turning.restingTriangles, where);
    // Judged by the triangles at rest, since the count drawn while moving may be lower. A model of
    // exactly 600,000 still counts as small.
    const bool isSmall = turning.restingTriangles <= SmoothlyTurned;
    // Over the limit the row holds whatever the time is, and is there for its figure. For a small
    // model, a moving frame of 12.5 ms reads as 80 a second and holds, while one of 20 ms reads as
    // 50 and misses.
    table.Add({fmt::format("turning {}, a frame while it moves", model),
               fmt::format("{} ({:.0f} a second), {} triangles drawn; the bare loop {} without multisampling",
                           Milliseconds(turning.movingFrame), 1 / turning.movingFrame, turning.movingTriangles,
                           Milliseconds(bare.plain)),
               isSmall ? "60 a second up to 600,000 triangles" : "none over 600,000 triangles",
               !isSmall || turning.movingFrame <= DisplayFrame});
    // The frame at rest is set against the bare loop's multisampled time, not the plain one that
    // the row above shows. With the bare loop at 8 ms the limit is 12 ms.
    table.Add({fmt::format("turning {}, the frame at rest", model),
               fmt::format(
                   "{} against the bare loop's {} multisampled: {}{}", Milliseconds(turning.restingFrame),
                   Milliseconds(bare.multisampled), Ratio(turning.restingFrame, bare.multisampled),
                   turning.restingFrontsOnly == 0
                       ? ""
                       : fmt::format("; {} of its triangles drawn from their fronts alone", turning.restingFrontsOnly)),
               "1.5 times the bare GL loop", turning.restingFrame <= 1.5 * bare.multisampled});
    // Once the full frame is drawn the picture must stand still, so one frame more over all the
    // rests together misses.
    table.Add({fmt::format("turning {}, frames drawn at rest after the one in full", model),
               fmt::format("{} in {} rests of half a second", turning.framesAfterRest, turning.rests), "none",
               turning.framesAfterRest == 0});
}

// Checks the simplified meshes, the drafts, in two ways at once: they must be few enough to be
// cheap and must leave no hole in the outline. It needs the model's file alone, not a library.
void AddDrafts(Table& table, const std::string& title, const Path& file) {
    const DraftFigures drafts = MeasureDrafts(file);
    // The cast keeps the division from dropping the fraction, and the maximum keeps a file without
    // triangles from dividing by zero. Drafts of 34,000 triangles for a mesh of 170,000 give 0.2,
    // which is within the quarter.
    const double share = drafts.draftTriangles / static_cast<double>(std::max(drafts.triangles, 1));
    table.Add(
        {fmt::format("the drafts of {} against its meshes of {} triangles", title, drafts.triangles),
         fmt::format("{:.1f} % of the triangles{}; {} pixels that the meshes cover, two pixels round, open inside the "
                     "drafts' outline, from {} sides at {} by {}",
                     share * 100,
                     drafts.merged == 0 ? "" : fmt::format(", in {} drafts of small meshes merged", drafts.merged),
                     drafts.holePixels, drafts.views, drafts.side, drafts.side),
         "a quarter at most, and no hole", share <= 0.25 && drafts.holePixels == 0});
}

/// What is drawn while nobody touches anything, though something moves: a blinking caret, and a model that moves of
/// its own.
void AddDrawnAtRest(Table& table) {
    // A caret must draw frames to blink, so `HoldsWhenIdle` cannot judge it. The processor share
    // alone decides, and the frames and pixels are shown beside it.
    const IdleUse caret = MeasureCaretBlink();
    table.Add(
        {"a caret blinking in the sign-in form", Idle(caret), "under 1 % of one core", caret.processorShare < 0.01});
    // A third of the 2.6 cores that it took when each of its frames was multisampled whole, at the display's rate.
    constexpr double Cores = 2.6 / 3;
    // One measurement gives both rows below, the engine alone and the engine under the panel, and
    // both are held to the same share of a core.
    const AnimatedFigures animated = MeasureAnimated();
    table.Add({"the samples' four-stroke engine moving of its own in the viewer, nobody touching anything",
               Idle(animated.atRest), "drawn as a draft, under 0.87 of a core",
               animated.atRest.processorShare <= Cores});
    table.Add({"the same under the list of related content", Idle(animated.underPanel), "under 0.87 of a core",
               animated.underPanel.processorShare <= Cores});
}

/// What the skeleton's maps cost beyond the skeleton without them, against their pixels; `where` says how it was shown.
void AddTexturedPeak(Table& table, std::string_view where, const TexturedFigures& figures, double mostHeld = 0) {
    // The two skeletons differ in their maps, so the difference of their peaks is what the maps
    // cost, without the geometry and the application itself.
    const double extra = figures.mappedPeak - figures.plainPeak;
    // A `mostHeld` of 0 means no limit on the whole peak. By `TexturedModelLibrary::MapBytes` the
    // pixels take 4 × (94 × 512² + 38 × 1,024²) = 257,949,696 bytes, or 246 MB, so the maps may
    // add about 320 MB.
    const bool holds = extra <= 1.3 * figures.mapBytes && (mostHeld == 0 || figures.mappedPeak <= mostHeld);
    table.Add({fmt::format(
                   "peak memory {} with {} normal maps, {} of {} by {} and {} of {} by {}, against their pixels", where,
                   TexturedModelLibrary::Maps, TexturedModelLibrary::SmallMaps, TexturedModelLibrary::SmallMapSide,
                   TexturedModelLibrary::SmallMapSide, TexturedModelLibrary::Maps - TexturedModelLibrary::SmallMaps,
                   TexturedModelLibrary::MapSide, TexturedModelLibrary::MapSide),
               fmt::format("{} against {} without them: {} more, {:.2f} times their {} as RGBA",
                           Megabytes(figures.mappedPeak), Megabytes(figures.plainPeak), Megabytes(extra),
                           extra / figures.mapBytes, Megabytes(figures.mapBytes)),
               mostHeld == 0 ? "1.3 times their pixels more"
                             : fmt::format("1.3 times their pixels more, {} at most", Megabytes(mostHeld)),
               holds});
}

/// The cached openings of the bench's skeleton of many maps and of its models in the exported ones' shapes.
void AddCachedOpenings(Table& table, const std::vector<Path>& libraries, const TexturedModelLibrary& textured,
                       bool inWindow) {
    const std::string_view where = inWindow ? " in a real window" : "";
    for (const char* title : {MappedTitle, ExportedSkeletonTitle, ExportedHandTitle}) {
        fmt::print("Opening {} again and again{}.\n", title, where);
        // The first opening in a new session is kept apart from the later ones, since a median
        // over all of them would hide it.
        const CachedOpenings openings = MeasureCachedOpenings(libraries, textured, title, inWindow);
        // Both times must be within half a second: 450 ms in a new session and 520 ms after it
        // misses. The longest frames are shown but do not decide.
        table.Add({fmt::format("tap to {} on screen, cached{}, in a new session and the median of those after it",
                               title, where),
                   fmt::format("{}, longest frame {}; {}, longest frame {}", Milliseconds(openings.inNewSession),
                               Milliseconds(openings.newSessionLongestFrame), Milliseconds(openings.inSameSession),
                               Milliseconds(openings.sameSessionLongestFrame)),
                   "500 ms", openings.inNewSession <= 0.5 && openings.inSameSession <= 0.5});
    }
}

/// The bench's skull and skeleton of many textures: the drafts of the skull and its turning, and what the skeleton's
/// normal maps cost in memory and in opening time.
void AddTextured(Table& table, const std::vector<Path>& libraries, const TexturedModelLibrary& textured) {
    // The drafts are measured from the file itself, so this works before the generated folder
    // joins the libraries.
    AddDrafts(table, SkullTitle, textured.SkullFile());
    // A copy, because the turning looks its model up by title and so needs the generated folder
    // among the libraries. The memory and opening figures below take the caller's `libraries` and
    // `textured` separately, and so must not get this longer list.
    std::vector<Path> withTextured = libraries;
    withTextured.push_back(textured.Folder());
    AddTurning(table, withTextured, {SkullTitle, textured.SkullFile()});

    fmt::print("Opening {}.\n", MappedTitle);
    // Measured once for two rows: the peak with and without the maps, and the median of the cached
    // openings.
    const TexturedFigures figures = MeasureTexturedModels(libraries, textured);
    AddTexturedPeak(table, "in the viewer", figures);
    // Judged by the median opening alone. The longest frame is printed for information and has no
    // limit in this row.
    table.Add({fmt::format("tap to a cached model of {} textures on screen, median of {}", TexturedModelLibrary::Maps,
                           figures.openings),
               fmt::format("{}, longest frame {}", Milliseconds(figures.cachedOpening),
                           Milliseconds(figures.cachedLongestFrame)),
               "500 ms", figures.cachedOpening <= 0.5});
    AddCachedOpenings(table, libraries, textured, false);
}

/// The bench's skeleton and hand in the shapes of the exported ones, of many compressed meshes, mostly small: their
/// drafts and their turning, or with `inWindow` their turning in a real window alone.
void AddExportedTurnings(Table& table, const std::vector<Path>& libraries, const TexturedModelLibrary& textured,
                         bool inWindow = false) {
    // The turning finds both models by title, so their folder must be among the libraries. The
    // caller's list stays as it was.
    std::vector<Path> withTextured = libraries;
    withTextured.push_back(textured.Folder());
    // The list of two subjects lives until the loop ends, so the reference to each stays valid in
    // the body.
    for (const Subject& model : {Subject{ExportedSkeletonTitle, textured.ExportedSkeletonFile()},
                                 Subject{ExportedHandTitle, textured.ExportedHandFile()}}) {
        // `MeasureDrafts` takes a file and no window, so the run in a window leaves that row out
        // and gives the turning alone.
        if (!inWindow) AddDrafts(table, model.title, model.file);
        AddTurning(table, withTextured, model, inWindow);
    }
}

/// The models named, or else the subject, and the bench's own models: one of over half a million triangles, one of 200
/// small meshes, one of a mesh cut into many patches of texture, and those in the shapes of the exported ones.
void AddTurnings(Table& table, const std::vector<Path>& libraries, const std::vector<std::string>& turned,
                 const Subject& subject, const TexturedModelLibrary& textured) {
    for (const std::string& title : turned) {
        // Finds the file that belongs to the title, which the drafts and the bare loop need.
        const Subject model = ModelTitled(libraries, title);
        AddDrafts(table, model.title, model.file);
        AddTurning(table, libraries, model);
    }
    // The subject is read here and nowhere else in this function, so a caller that passes titles
    // may pass an empty one. It gets a row for its turning but none for its drafts, unlike the
    // named models.
    if (turned.empty()) AddTurning(table, libraries, subject);
    // Its folder is removed with the object, so it must stay in scope until the turning is
    // measured.
    const LargeModelLibrary large;
    // Each generated library gets a list of its own, so a model is turned beside the given content
    // without the other generated models of this function.
    std::vector<Path> withLarge = libraries;
    withLarge.push_back(large.Folder());
    AddDrafts(table, LargeModelTitle, large.File());
    AddTurning(table, withLarge, {LargeModelTitle, large.File()});
    fmt::print("Making a model of {} small meshes.\n", ManyMeshesLibrary::Meshes);
    // Made after the message above, so that the wait for its 200 meshes is explained on the
    // console.
    const ManyMeshesLibrary hand;
    std::vector<Path> withHand = libraries;
    withHand.push_back(hand.Folder());
    AddDrafts(table, HandTitle, hand.File());
    AddTurning(table, withHand, {HandTitle, hand.File()});
    const PatchedModelLibrary patched;
    // Printed after the making, unlike the messages before it, because the number of patches is
    // known once the library exists.
    fmt::print("Made a model of one mesh in {} patches of texture.\n", patched.Patches());
    std::vector<Path> withPatched = libraries;
    withPatched.push_back(patched.Folder());
    AddDrafts(table, PatchedTitle, patched.File());
    AddTurning(table, withPatched, {PatchedTitle, patched.File()});
    AddExportedTurnings(table, libraries, textured);
}

Table MeasureTurnings(const std::vector<Path>& libraries, const std::vector<std::string>& turned) {
    fmt::print("Making models of many textures.\n");
    // Declared before the table is filled and alive until the return, since the exported models
    // are opened from its folder.
    const TexturedModelLibrary textured;
    Table table;
    // The largest model is looked for when no title was given. Otherwise an empty subject does, as
    // `AddTurnings` does not read it then.
    AddTurnings(table, libraries, turned, turned.empty() ? LargestModel(libraries) : Subject{}, textured);
    return table;
}

/// A row for many rounds of one journey: they must leave the same live objects and GL resources, and the heap within
/// 5 MB of where it was.
Figure Rounds(std::string what, const ApplicationFigures::Count& before, const ApplicationFigures::Count& after) {
    // Equality in both directions: fewer objects or textures after the rounds miss as surely as
    // more, because either means that the rounds did not end where they began.
    const bool sameObjects = before.objects == after.objects && before.meshes == after.meshes &&
                             before.textures == after.textures && before.programs == after.programs;
    // `what` is moved, since it is not needed again. Resident memory is printed but does not
    // decide: with equal counts a heap 3 MB larger holds, whatever the resident figure says, while
    // one texture more misses.
    return {std::move(what),
            fmt::format("objects {} to {}, GL meshes {} to {}, textures {} to {}, programs {} to {}; heap {:+.1f} MB, "
                        "resident {:+.1f} MB",
                        before.objects, after.objects, before.meshes, after.meshes, before.textures, after.textures,
                        before.programs, after.programs, (after.heap - before.heap) / MegaByte,
                        (after.resident - before.resident) / MegaByte),
            "the same live objects and GL resources; under 5 MB more",
            sameObjects && after.heap - before.heap < 5 * MegaByte};
}

void AddQuiz(Table& table, const QuizFigures& quiz) {
    // The two waits are judged by their sum, not each by itself: 180 ms to the menu and 240 ms to
    // the question make 420 ms and hold. One frame over 100 ms misses even so.
    table.Add({"tap on a quiz of a cached model to its first question, medians of the runs below",
               fmt::format("{} to the menu and {} from \"Find the part\" to the question, longest frame {}",
                           Milliseconds(quiz.toMenu), Milliseconds(quiz.toQuestion), Milliseconds(quiz.longestFrame)),
               "500 ms, no frame over 100 ms", quiz.toMenu + quiz.toQuestion <= 0.5 && quiz.longestFrame <= 0.1});
    // The viewer's frame on the same model is the measure, so the limit moves with the speed of
    // the machine. At 10 ms for the viewer the quiz may take 12 ms.
    table.Add({"a quiz's frame on the samples' tooth while it turns, against the viewer's",
               fmt::format("{} against {}: {}", Milliseconds(quiz.quizFrame), Milliseconds(quiz.viewerFrame),
                           Ratio(quiz.quizFrame, quiz.viewerFrame)),
               "1.2 times", quiz.quizFrame <= 1.2 * quiz.viewerFrame});
    // The count from before the runs goes first. The other way round the printed growth would
    // change its sign, and a heap that grew would pass.
    table.Add(Rounds(fmt::format("{} quiz runs, home to the first question and back", quiz.runs), quiz.beforeRuns,
                     quiz.afterRuns));
}

void AddClassification(Table& table, const ClassificationFigures& figures) {
    // A relative limit like the quiz's: both frames are taken with the model that `figures.model`
    // names, so the extra cost is that of the classification.
    table.Add(
        {fmt::format("the classification's frame while {} is dragged, against the viewer's turning it", figures.model),
         fmt::format("{} against {}: {}", Milliseconds(figures.dragFrame), Milliseconds(figures.viewerFrame),
                     Ratio(figures.dragFrame, figures.viewerFrame)),
         "1.2 times", figures.dragFrame <= 1.2 * figures.viewerFrame});
}

void AddMultilayer(Table& table, const MultilayerFigures& figures) {
    // Measured with all labels and lines shown, so that their cost is within the 1.2 times.
    table.Add({fmt::format("the multilayer module's frame on {} while it turns, every label and line shown, against "
                           "the viewer's on the same model",
                           figures.model),
               fmt::format("{} against {}: {}", Milliseconds(figures.moduleFrame), Milliseconds(figures.viewerFrame),
                           Ratio(figures.moduleFrame, figures.viewerFrame)),
               "1.2 times", figures.moduleFrame <= 1.2 * figures.viewerFrame});
    // The visits are checked for what they leave behind, which the frame time above cannot show.
    table.Add(Rounds(fmt::format("{} visits to the multilayer module, every label shown", figures.visits),
                     figures.beforeVisits, figures.afterVisits));
}

void AddSky(Table& table, const SkyFigures& figures) {
    // There is no viewer's frame to compare with here, so the limit is absolute: a sixtieth of a
    // second, which a frame of 16 ms meets and one of 17 ms does not.
    table.Add({fmt::format("the sky view's frame while a drag turns the sky, {} objects and {} constellation lines",
                           figures.objects, figures.lines),
               fmt::format("{} ({:.0f} a second)", Milliseconds(figures.turnedFrame), 1 / figures.turnedFrame),
               "60 a second", figures.turnedFrame <= DisplayFrame});
    table.Add(
        Rounds(fmt::format("{} visits to the sky view", figures.visits), figures.beforeVisits, figures.afterVisits));
}

void AddSolar(Table& table, const SolarFigures& figures) {
    // No allowance over the viewer: an equal time holds and any longer one misses. The draws and
    // triangles are given to help explain the time and have no limit.
    table.Add(
        {fmt::format("the solar system's frame from the sun, the asteroid belt showing, while it turns, against the "
                     "viewer's on {}",
                     figures.model),
         fmt::format("{} against {}: {}; {} draws, {} triangles", Milliseconds(figures.solarFrame),
                     Milliseconds(figures.viewerFrame), Ratio(figures.solarFrame, figures.viewerFrame),
                     figures.drawCalls, figures.triangles),
         "1.0 times", figures.solarFrame <= figures.viewerFrame});
}

/// The module whose bodies move at rest, at the world time that it starts with.
constexpr std::string_view CreepingModule = "solar system";
/// The pace at which the solar system shows that creep: at most one picture a fifteenth of a second.
constexpr double CreepPictures = 15;

/// Its creep owes pictures, at its pace, each no dearer than the viewer's while a model turns.
Figure CreepAtRest(const ModuleFigures& module) {
    const IdleUse& idle = module.idle;
    // The length of the measurement is not passed along, so it is worked out from the share: 0.06
    // s of processor time at a share of 0.02 means 3 s. A share of zero would divide by zero, so
    // it gives 0 s.
    const double seconds = idle.processorShare > 0 ? idle.processorSeconds / idle.processorShare : 0;
    // With no picture drawn, all the processor time counts as the cost of one, which avoids a
    // division by zero.
    const double perPicture = idle.processorSeconds / std::max(idle.framesDrawn, 1);
    // The one picture more is for the edge of the measured time: 3 s allow 15 × 3 + 1 = 46
    // pictures. The second condition is needed too, since few but costly pictures would pass the
    // first.
    return {fmt::format("the {} at rest, its bodies creeping", module.name),
            fmt::format("{}; {} of processor time a picture against the viewer's {} turning", Idle(idle),
                        Milliseconds(perPicture), Milliseconds(module.viewerPictureCost)),
            fmt::format("{:.0f} pictures a second at most, each no dearer than the viewer's", CreepPictures),
            idle.framesDrawn <= CreepPictures * seconds + 1 && perPicture <= module.viewerPictureCost};
}

// Gives four rows for each module, in the order measured. The last of them depends on whether the
// module moves at rest.
void AddModules(Table& table, const std::vector<ModuleFigures>& modules) {
    for (const ModuleFigures& module : modules) {
        // The median-free figures of one opening: both the time to the first usable frame and the
        // longest single frame must hold, since a short wait may still contain a visible stutter.
        table.Add({fmt::format("the {}: from the tap on its tile to its first frame that takes input", module.name),
                   fmt::format("{}, longest frame {}", Milliseconds(module.tapToInteractive),
                               Milliseconds(module.longestFrame)),
                   "500 ms, no frame over 100 ms", module.tapToInteractive <= 0.5 && module.longestFrame <= 0.1});
        table.Add(
            {fmt::format("the {}: its frame while a drag goes to and fro, against the viewer's turning", module.name),
             fmt::format("{} against {}: {}", Milliseconds(module.frame), Milliseconds(module.viewerFrame),
                         Ratio(module.frame, module.viewerFrame)),
             "1.2 times", module.frame <= 1.2 * module.viewerFrame});
        table.Add({fmt::format("the {}: peak memory from its tap to its close", module.name),
                   Megabytes(module.peakMemory), "250 MB", module.peakMemory <= 250 * MegaByte});
        // This module draws up to 15 pictures a second at rest, so the clock's rule of four frames
        // would fail it. The choice rests on the name being exactly `CreepingModule`; under
        // another name it would fall to the rule below.
        if (module.name == CreepingModule) {
            table.Add(CreepAtRest(module));
        } else {
            // The tolerance for a clock is given to each of the other modules, whether it shows
            // one or not.
            table.Add({fmt::format("the {} at rest", module.name), Idle(module.idle),
                       "no draw calls but a ticking clock's own digits, under 1 % of one core",
                       HoldsWhenIdleButForAClock(module.idle)});
        }
    }
}

void AddViewerWork(Table& table, const Subject& subject, const ApplicationFigures& app) {
    // The time spent in GL is left out, so this limit of 0.002 s is on the application's code and
    // the whole frame is printed beside it for scale.
    table.Add({fmt::format("the application's own work in a frame of {} while it turns, {} labels, GL apart",
                           subject.title, app.labels),
               fmt::format("{} of {}", Milliseconds(app.ownWork), Milliseconds(app.frame)), "2 ms",
               app.ownWork <= 0.002});
    // Home and viewer are held to the strict rule, with no allowance for a clock.
    table.Add({"idle home", Idle(app.idleHome), "no draw calls, under 1 % of one core", HoldsWhenIdle(app.idleHome)});
    table.Add(
        {"idle viewer", Idle(app.idleViewer), "no draw calls, under 1 % of one core", HoldsWhenIdle(app.idleViewer)});
}

void AddViewerTrips(Table& table, const ApplicationFigures& app) {
    // The median tap and `tapLongestFrame` decide. The worst frame in brackets is shown so that a
    // rare slow one is seen, but it does not fail the row.
    table.Add({"tap to a cached model on screen, median of the trips below",
               fmt::format("{}, longest frame {} (at worst {})", Milliseconds(app.tap),
                           Milliseconds(app.tapLongestFrame), Milliseconds(app.tapWorstFrame)),
               "300 ms, no frame over 100 ms", app.tap <= 0.3 && app.tapLongestFrame <= 0.1});
    table.Add({"peak memory in the viewer", Megabytes(app.peakMemory), "250 MB", app.peakMemory <= 250 * MegaByte});

    // The trips that gave the median above are checked here for what they leave behind.
    table.Add(Rounds(fmt::format("{} times into the viewer and back", app.trips), app.beforeTrips, app.afterTrips));
}

/// The viewer's figures alone, with the largest model.
Table MeasureViewer(const std::vector<Path>& libraries, double secondsBeforeMain) {
    const Subject subject = LargestModel(libraries);
    fmt::print("Taking the viewer's figures with {} ({}).\n", subject.title, subject.file.string());
    // The result also holds the start time, which gets no row in this shorter run; `Measure` adds
    // that one.
    const ApplicationFigures app = MeasureApplication(libraries, subject, secondsBeforeMain);
    Table table;
    AddViewerWork(table, subject, app);
    AddViewerTrips(table, app);
    return table;
}

// The smaller grid comes first. The order matters, as the second one is judged by the first and is
// alone held to the opening limit.
void AddGrids(Table& table, const GridFigures& grid, const GridFigures& largeGrid) {
    const double scroll = grid.scrollFrame, largeScroll = largeGrid.scrollFrame;
    table.Add({"grid of 500 tiles, from the tap on its topic until it is at rest",
               fmt::format("longest frame {}", Milliseconds(largeGrid.longestOpeningFrame)), "no frame over 100 ms",
               largeGrid.longestOpeningFrame <= 0.1});
    // Tests that scrolling does not grow with the number of tiles: with 25 times as many, a frame
    // may take 1.3 times as long. Against 5 ms, 6 ms holds and 7 ms misses.
    table.Add(
        {"grid of 500 tiles against 20, scrolling",
         fmt::format("{} against {}: {}", Milliseconds(largeScroll), Milliseconds(scroll), Ratio(largeScroll, scroll)),
         "1.3 times", largeScroll <= 1.3 * scroll});
}

void AddPeriodic(Table& table, const PeriodicFigures& periodic) {
    // Held to the viewer's own time with no allowance, as the solar system is.
    table.Add(
        {fmt::format("the periodic table's frame while a group comes forward and back, all 118 elements and their "
                     "words shown, against the viewer's turning {}",
                     periodic.model),
         fmt::format("{} against {}: {}", Milliseconds(periodic.tableFrame), Milliseconds(periodic.viewerFrame),
                     Ratio(periodic.tableFrame, periodic.viewerFrame)),
         "1.0 times", periodic.tableFrame <= periodic.viewerFrame});
}

Table MeasureOnly(const std::vector<Path>& libraries, const std::vector<std::string>& modules) {
    Table table;
    // The modules are measured in processes of their own, so one module's memory does not count in
    // another's peak.
    AddModules(table, MeasureModulesApart(ThisProgram(), libraries, modules));
    // The periodic table's group coming forward is measured with it.
    if (std::ranges::find(modules, "periodic table") != modules.end())
        AddPeriodic(table, MeasurePeriodicTable(libraries));
    return table;
}

Table MeasureTextured(const std::vector<Path>& libraries) {
    fmt::print("Making models of many textures.\n");
    // Kept in a variable for the whole function, since the skull and both kinds of skeleton are
    // opened from its folder at different times.
    const TexturedModelLibrary textured;
    Table table;
    AddTextured(table, libraries, textured);
    // These rows use none of the generated models; they are here so that this shorter run covers
    // them too.
    AddDrawnAtRest(table);
    return table;
}

Table MeasureInWindow(const std::vector<Path>& libraries) {
    // A limit on the whole peak, 471,859,200 bytes. It serves twice: for the skeleton of many maps
    // and for the repeated openings below.
    constexpr double MostHeld = 450 * MegaByte;
    fmt::print("Making models of many textures.\n");
    const TexturedModelLibrary textured;
    fmt::print("Opening {} in a window.\n", MappedTitle);
    Table table;
    AddTexturedPeak(table, "in the viewer in a real window", MeasureTexturedPeaksInWindow(libraries, textured),
                    MostHeld);

    constexpr int Openings = 10;
    // How much the last opening may exceed the first, at its peak and at home. Memory kept from
    // each opening would add up over ten of them and pass this, where a cache filled once would
    // not.
    constexpr double Leeway = 5 * MegaByte;
    fmt::print("Opening {} {} times in a window.\n", ExportedSkeletonTitle, Openings);
    // The peaks and the memory at home come back as one entry an opening, so that the first can be
    // compared with the last.
    const RepeatedOpenings repeated =
        MeasureRepeatedOpenings(libraries, textured, ExportedSkeletonTitle, Openings, true);
    // `front` and `back` need at least one entry, so the number of openings must not be set to
    // zero.
    const double firstPeak = repeated.peaks.front(), lastPeak = repeated.peaks.back();
    const double firstHome = repeated.residentAtHome.front(), lastHome = repeated.residentAtHome.back();
    // The largest of all the peaks is checked as well as the last: with 400 MB first, 470 MB
    // midway and 402 MB last, the growth is within 5 MB but the row misses its 450 MB.
    table.Add(
        {fmt::format("{} opened {} times in one session in a real window: the peak of the first and the last "
                     "opening, and what stays held at home after each",
                     ExportedSkeletonTitle, Openings),
         fmt::format("peak {} and {}; at home {} and {}", Megabytes(firstPeak), Megabytes(lastPeak),
                     Megabytes(firstHome), Megabytes(lastHome)),
         fmt::format("the last within {} of the first, the peak {} at most", Megabytes(Leeway), Megabytes(MostHeld)),
         lastPeak <= firstPeak + Leeway && lastHome <= firstHome + Leeway &&
             *std::ranges::max_element(repeated.peaks) <= MostHeld});
    AddCachedOpenings(table, libraries, textured, true);
    AddExportedTurnings(table, libraries, textured, true);
    fmt::print("Blinking carets in a window.\n");
    // Both carets are measured while the list is built, in the order written and before the first
    // row is added. The two names become `const char*`, so the pairs have one type although the
    // texts differ in length.
    for (const auto& [where, caret] : {std::pair{"the sign-in form", MeasureCaretBlink(true)},
                                       {"the home screen's search field", MeasureSearchCaret(true)}}) {
        // The pixels sent to the window are a separate figure from those drawn again. Neither
        // decides; the processor share does.
        table.Add({fmt::format("a caret blinking in {} in a real window", where),
                   fmt::format("{}; {} pixels sent to the window a picture", Idle(caret), caret.shownPixels),
                   "under 1 % of one core", caret.processorShare < 0.01});
    }
    return table;
}

Table MeasureGrids() {
    Table table;
    // The small grid is the reference for the large one and is measured first.
    const GridFigures grid = MeasureGrid(20);
    AddGrids(table, grid, MeasureGrid(500));
    return table;
}

Table Measure(const std::vector<Path>& libraries, const std::vector<std::string>& turned, double secondsBeforeMain) {
    // Chosen once, so that the viewer's figures and the default turning speak of the same model.
    const Subject subject = LargestModel(libraries);
    fmt::print("Taking the viewer's figures with {} ({}).\n", subject.title, subject.file.string());
    // The start must be the first thing that the process does.
    const ApplicationFigures app = MeasureApplication(libraries, subject, secondsBeforeMain);
    // The figures are gathered first and the rows added later, so the table can have an order of
    // its own while the start keeps its place in front.
    const GridFigures grid = MeasureGrid(20), largeGrid = MeasureGrid(500);
    // In seconds, for 1,000 and 10,000 assets; the row further down compares the two.
    const double signIn = MeasureSignIn(1'000), largeSignIn = MeasureSignIn(10'000);
    const QuizFigures quiz = MeasureQuiz();
    const ClassificationFigures classification = MeasureClassification();
    const MultilayerFigures multilayer = MeasureMultilayer(libraries);
    const SkyFigures sky = MeasureSky();
    const SolarFigures solar = MeasureSolar(libraries);
    const std::vector<ModuleFigures> modules = MeasureModulesApart(ThisProgram(), libraries);
    const PeriodicFigures periodic = MeasurePeriodicTable(libraries);

    fmt::print("Making models of many textures.\n");
    // Made after the figures above and kept until the end, because both `AddTurnings` and
    // `AddTextured` open its models.
    const TexturedModelLibrary textured;
    Table table;
    AddTurnings(table, libraries, turned, subject, textured);
    AddTextured(table, libraries, textured);
    AddViewerWork(table, subject, app);
    const IdleUse feide = MeasureFeideWait();
    // The limit is a tenth of the screen, 102,400 of its 1,024,000 pixels, so a redraw of the
    // whole picture misses. The frames and the share of a core are printed without a limit, as a
    // moving bar has to draw.
    table.Add({"the sign-in by Feide waiting, its loading bar moving",
               fmt::format("{} frames drawn, {:.0f} % of a core; {} pixels of 1,024,000 drawn again a frame",
                           feide.framesDrawn, feide.processorShare * 100, feide.redrawnPixels),
               "only the bar drawn again", feide.redrawnPixels < 1280 * 800 / 10});
    AddDrawnAtRest(table);
    // The start was measured by `MeasureApplication` at the top of this function, before other
    // work could warm or load the process.
    table.Add(
        {"process start to login ready, the splash's 1 s apart", Milliseconds(app.start), "500 ms", app.start <= 0.5});
    AddViewerTrips(table, app);
    const PuzzleFigures puzzle = MeasurePuzzle(libraries);
    // The puzzle's drag is compared with the viewer turning the same model, so the 20 % allowed is
    // for the puzzle's list and parts.
    table.Add({"puzzle frame while a part is dragged over the flower, its list showing",
               fmt::format("{} against the viewer's {} turning it: {}", Milliseconds(puzzle.dragFrame),
                           Milliseconds(puzzle.viewerFrame), Ratio(puzzle.dragFrame, puzzle.viewerFrame)),
               "1.2 times the viewer's frame", puzzle.dragFrame <= 1.2 * puzzle.viewerFrame});
    table.Add({"tap to the first tile of a cached puzzle shown, median of the runs below",
               Milliseconds(puzzle.tapToTile), "500 ms", puzzle.tapToTile <= 0.5});
    table.Add(Rounds(fmt::format("{} puzzle runs", puzzle.runs), puzzle.beforeRuns, puzzle.afterRuns));
    // Ten times the assets may take 12 times as long, which allows growth in step with the
    // catalogue and little more. Growth by the square would be near 100 times and miss by far.
    table.Add(
        {"catalogue of 10,000 assets against 1,000, sign-in to home at rest",
         fmt::format("{} against {}: {}", Milliseconds(largeSignIn), Milliseconds(signIn), Ratio(largeSignIn, signIn)),
         "12 times", largeSignIn <= 12 * signIn});
    AddGrids(table, grid, largeGrid);
    AddQuiz(table, quiz);
    AddClassification(table, classification);
    AddMultilayer(table, multilayer);
    AddSky(table, sky);
    AddSolar(table, solar);
    AddPeriodic(table, periodic);
    // The modules come last and were measured in other processes, so their rows do not depend on
    // what this one did before.
    AddModules(table, modules);
    return table;
}

} // namespace
} // namespace VRK::Bench

int main(int argc, char** argv) {
    using namespace VRK;
    // The first statement of `main`, so that reading the command line does not add to the time
    // before it. It is passed on to the runs that measure the start.
    const double secondsBeforeMain = Bench::SecondsBeforeMain();

    std::vector<Path> libraries;
    std::vector<std::string> turned;
    CLI::App commandLine(
        "Measures Varnek against its performance budgets, and exits with 1 where one is missed. "
        "Figures are taken on the real clock, with no display; a run takes about three minutes.",
        "varnek-bench");
    // May be left out, and the list is then empty. A path that is not an existing directory is
    // refused while parsing, before anything is measured.
    commandLine
        .add_option("--library", libraries,
                    "More content for the local server. The viewer's figures take the largest model of all")
        ->option_text("DIR")
        ->check(CLI::ExistingDirectory);
    // Read by the full run and by `--turning`; the other runs do not use it.
    commandLine.add_option(
        "--turn", turned,
        "The English title of a model to turn in the viewer, besides the bench's own: one of over "
        "half a million triangles, one of 200 small meshes, one cut into many patches of texture, and a "
        "skeleton and a hand in the shapes of exported ones. "
        "By default the largest model of all");
    std::vector<std::string> modules;
    // Each name is checked against the known ones while parsing, so a misspelt module ends the run
    // at once instead of giving an empty table.
    commandLine
        .add_option("--module", modules,
                    "Take only the figures of these modules, as the table names them (\"spot game\", \"quiz\"...); "
                    "the periodic table's take its group coming forward and back too")
        ->check(CLI::IsMember(Bench::ModuleNames()));
    // The flags that follow do not exclude one another in the parser; the order of the tests
    // further down decides which one counts.
    bool isViewer = false;
    commandLine.add_flag("--viewer", isViewer, "Take only the viewer's figures with the largest model");
    bool turningOnly = false;
    commandLine.add_flag(
        "--turning", turningOnly,
        "Take only the figures of models turning in the viewer: the --turn models and the bench's own");
    bool texturedOnly = false;
    commandLine.add_flag("--textured", texturedOnly,
                         "Take only the figures of the bench's models of many textures (a skull's drafts and turning, "
                         "the memory and opening time of 132 normal maps, the cached openings of a skeleton and a "
                         "hand of many compressed meshes), of a blinking caret and of an animated model");
    bool inWindow = false;
    commandLine.add_flag("--window", inWindow,
                         "Take only the peak memory of the skeleton of 132 normal maps, and of it without them, the "
                         "peaks of a skeleton of many compressed meshes opened ten times and what stays held at home "
                         "after each, the cached openings, the turning of that skeleton and of a hand of many "
                         "compressed meshes, and a caret blinking in the sign-in form and in the home "
                         "screen's search field, in a real window on the display that DISPLAY names (Xvfb will do)");
    bool gridsOnly = false;
    commandLine.add_flag("--grids", gridsOnly, "Take only the figures of the home screen's grids of 20 and 500 tiles");
    bool isPart = false;
    // How the bench measures each module in a process of its own: the figures, one line a module, and no table.
    commandLine.add_flag("--as-part", isPart)->group("");
    // Leaves `main` from here on a bad option, with the parser's own message and code, and also
    // after printing the help.
    CLI11_PARSE(commandLine, argc, argv);

    // Covers the measuring and the printing, so that a failure gives 2 and cannot be taken for a
    // missed budget, which gives 1.
    try {
        // It stands before the branch for a part, so the processes that measure one module are
        // tuned as this one is.
        TuneAllocator(); // As the application's own `main` does.
        // Tested before all other modes, because the output here is read by the parent process and
        // must hold nothing but the figures.
        if (isPart) {
            for (const Bench::ModuleFigures& module : Bench::MeasureModules(libraries, modules)) {
                fmt::print("{}\n", Bench::WriteFigures(module));
            }
            // Zero even when a figure is over its limit: the verdict belongs to the parent, which
            // builds the rows.
            return 0;
        }
        // The first condition that is true wins: `--viewer` with `--grids` gives the viewer's
        // figures alone, and `--module` counts only when none of the flags above it is set. With
        // nothing set, the full run is taken.
        const Bench::Table table = isViewer          ? Bench::MeasureViewer(libraries, secondsBeforeMain)
                                   : gridsOnly       ? Bench::MeasureGrids()
                                   : texturedOnly    ? Bench::MeasureTextured(libraries)
                                   : inWindow        ? Bench::MeasureInWindow(libraries)
                                   : turningOnly     ? Bench::MeasureTurnings(libraries, turned)
                                   : modules.empty() ? Bench::Measure(libraries, turned, secondsBeforeMain)
                                                     : Bench::MeasureOnly(libraries, modules);
        fmt::print("\n{}", table.Text());
        // One missed row is enough for 1, so a script can test the budgets by the exit code
        // without reading the table.
        return table.AllHold() ? 0 : 1;
    } catch (const std::exception& error) {
        // Written to the error stream, so that it does not mix with figures or a table on the
        // standard output.
        fmt::print(stderr, "varnek-bench: {}\n", error.what());
        return 2;
    }
}
