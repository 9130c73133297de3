#include <CLI/CLI.hpp>

#include "bare_loop.h"
#include "figures.h"
#include "platform/device/memory.h"
#include "sessions.h"

namespace VRK::Bench {
namespace {

constexpr double MegaByte = 1 << 20;

std::string Ratio(double large, double small) {
    return fmt::format("{:.2f} times", large / small);
}

std::string Idle(const IdleUse& use) {
    return fmt::format("{} frames drawn, {:.1f} % of a core", use.framesDrawn, use.processorShare * 100);
}

bool HoldsWhenIdle(const IdleUse& use) {
    return use.framesDrawn == 0 && use.processorShare < 0.05;
}

Table Measure(const std::vector<Path>& libraries, double secondsBeforeMain) {
    const Subject subject = LargestModel(libraries);
    fmt::print("Taking the viewer's figures with {} ({}).\n", subject.title, subject.file.string());
    // The start must be the first thing that the process does.
    const ApplicationFigures app = MeasureApplication(libraries, subject, secondsBeforeMain);
    const double bareFrame = MeasureBareLoop(subject.file, app.pose);
    const GridFigures grid = MeasureGrid(20), largeGrid = MeasureGrid(500);
    const double scroll = grid.scrollFrame, largeScroll = largeGrid.scrollFrame;
    const double signIn = MeasureSignIn(1'000), largeSignIn = MeasureSignIn(10'000);

    Table table;
    table.Add(
        {fmt::format("viewer frame, {}, {} labels, {} triangles, 1280x800", subject.title, app.labels, app.triangles),
         fmt::format("{} against {}: {}", Milliseconds(app.frame), Milliseconds(bareFrame),
                     Ratio(app.frame, bareFrame)),
         "1.5 times the bare GL loop", app.frame <= 1.5 * bareFrame});
    table.Add({"the application's own work in that frame, GL apart", Milliseconds(app.ownWork), "2 ms",
               app.ownWork <= 0.002});
    table.Add({"idle home", Idle(app.idleHome), "no draw calls, under 5 % of one core", HoldsWhenIdle(app.idleHome)});
    table.Add(
        {"idle viewer", Idle(app.idleViewer), "no draw calls, under 5 % of one core", HoldsWhenIdle(app.idleViewer)});
    table.Add(
        {"process start to login ready, the splash's 1 s apart", Milliseconds(app.start), "500 ms", app.start <= 0.5});
    table.Add({"tap to a cached model on screen, median of the trips below",
               fmt::format("{}, longest frame {} (at worst {})", Milliseconds(app.tap),
                           Milliseconds(app.tapLongestFrame), Milliseconds(app.tapWorstFrame)),
               "300 ms, no frame over 100 ms", app.tap <= 0.3 && app.tapLongestFrame <= 0.1});
    table.Add({"peak memory in the viewer", Megabytes(app.peakMemory), "250 MB", app.peakMemory <= 250 * MegaByte});

    const auto& [before, after] = std::pair(app.beforeTrips, app.afterTrips);
    const bool sameObjects = before.objects == after.objects && before.meshes == after.meshes &&
                             before.textures == after.textures && before.programs == after.programs;
    table.Add({fmt::format("{} times into the viewer and back", app.trips),
               fmt::format("objects {} to {}, GL meshes {} to {}, textures {} to {}, programs {} to {}; heap {:+.1f} "
                           "MB, resident {:+.1f} MB",
                           before.objects, after.objects, before.meshes, after.meshes, before.textures, after.textures,
                           before.programs, after.programs, (after.heap - before.heap) / MegaByte,
                           (after.resident - before.resident) / MegaByte),
               "the same live objects and GL resources; under 5 MB more",
               sameObjects && after.heap - before.heap < 5 * MegaByte});
    table.Add(
        {"catalogue of 10,000 assets against 1,000, sign-in to home at rest",
         fmt::format("{} against {}: {}", Milliseconds(largeSignIn), Milliseconds(signIn), Ratio(largeSignIn, signIn)),
         "12 times", largeSignIn <= 12 * signIn});
    table.Add({"grid of 500 tiles, from the tap on its topic until it is at rest",
               fmt::format("longest frame {}", Milliseconds(largeGrid.longestOpeningFrame)), "no frame over 100 ms",
               largeGrid.longestOpeningFrame <= 0.1});
    table.Add(
        {"grid of 500 tiles against 20, scrolling",
         fmt::format("{} against {}: {}", Milliseconds(largeScroll), Milliseconds(scroll), Ratio(largeScroll, scroll)),
         "1.3 times", largeScroll <= 1.3 * scroll});
    return table;
}

} // namespace
} // namespace VRK::Bench

int main(int argc, char** argv) {
    using namespace VRK;
    const double secondsBeforeMain = Bench::SecondsBeforeMain();

    std::vector<Path> libraries;
    CLI::App commandLine(
        "Measures Varnek against its performance budgets, and exits with 1 where one is missed. "
        "Figures are taken on the real clock, with no display; a run takes about two minutes.",
        "varnek-bench");
    commandLine
        .add_option("--library", libraries,
                    "More content for the local server. The viewer's figures take the largest model of all")
        ->option_text("DIR")
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(commandLine, argc, argv);

    try {
        TuneAllocator(); // As the application's own `main` does.
        const Bench::Table table = Bench::Measure(libraries, secondsBeforeMain);
        fmt::print("\n{}", table.Text());
        return table.AllHold() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "varnek-bench: {}\n", error.what());
        return 2;
    }
}
