#include <list>

#include "content/downloads/download_model.h"
#include "journeys/grid_journey.h"
#include "platform/scene/world.h"
#include "server/paths.h"
#include "support/sample_assets.h"

namespace VRK::Testing {
namespace {

class Cancels;

/// A moment of a start at which the user may give it up, and what holds the start there.
struct Phase {
    std::string name;
    /// The requests that are held, none for a phase that needs no wait of the server.
    std::string route;
    /// Whether it holds a file, which must not be in the cache then.
    bool isDownload = false;
    /// Whether the start must be taken beyond the tap, on the PC past an asset's own panel, which shows the model once
    /// it has downloaded, to reach it.
    bool isPastTheTap = true;
};

/// A start, from the tap that begins it to its module's screen.
struct Opening {
    std::string name;
    std::string scene;
    /// The tap that begins it, from the home screen.
    std::function<void(Cancels&)> tap;
    /// What the PC asks for after the tap: Explore on an asset's panel.
    bool explores = false;
    std::vector<Phase> phases;
    /// Whether its screen takes a while to load once its files are there, and must offer a way out meanwhile.
    bool loadsAWhile = false;
};

void PrintTo(const Opening& opening, std::ostream* out) {
    *out << opening.name;
}

std::string DetailsOf(int assetId) {
    return ServerPaths::AssetDetails + "?assetId=" + std::to_string(assetId);
}

std::string FileOf(int assetId) {
    return ServerPaths::AssetFiles + std::to_string(assetId) + "-";
}

Phase Details(int assetId) {
    return {.name = "its details", .route = DetailsOf(assetId), .isPastTheTap = false};
}

Phase Download(int assetId) {
    return {.name = "its download", .route = FileOf(assetId), .isDownload = true, .isPastTheTap = false};
}

/// From the file in the cache to the module's screen: nothing is held, and the user gives up as soon as a way out
/// shows.
const Phase Loading = {.name = "its loading", .isPastTheTap = false};

class Cancels : public GridJourneyBase, public testing::WithParamInterface<std::tuple<Opening, Interface>> {
public:
    Cancels() : GridJourneyBase(std::get<1>(GetParam())) {}

    static const Opening& Row() { return std::get<0>(GetParam()); }

    void TapAssetOf(int assetId) { TapAsset(assetId); }
    void TapClassification() {
        Browse({"The human body", "Activities", "Classifications"});
        User().Click(Text("Living or not"));
    }

    void Open(const Phase& phase) {
        Row().tap(*this);
        if (phase.isPastTheTap && Row().explores && !IsPhone()) User().Click("Explore_Button");
    }

    bool IsOverlayShown() {
        return User().IsVisible("Panel/Waiting") || User().IsVisible("ProgressPanel") ||
               User().IsVisible("Panel/btn_Cancel");
    }

    /// A way out of the wait, as it shows: a download's Cancel, or the overlay's.
    std::string WayOut() {
        if (User().IsVisible("CancelProgressButton")) return "CancelProgressButton";
        return User().IsVisible("Panel/btn_Cancel") ? "Panel/btn_Cancel" : "";
    }

    static std::vector<std::string> ModuleScenes() {
        std::vector<std::string> names;
        for (const Ref<Scene>& scene : Service<World>().Scenes()) {
            if (scene->Name().starts_with("Module_")) names.push_back(scene->Name());
        }
        return names;
    }

    /// Home, with no module, no overlay and no download left.
    void ExpectNothingLeft() {
        User().Settle();
        User().Expect("TopMenu");
        User().WaitUntil([] { return ModuleScenes().empty(); }, "the module scenes to go");
        User().Settle();
        EXPECT_THAT(ModuleScenes(), testing::IsEmpty());
        EXPECT_FALSE(IsOverlayShown()) << User().Tree();
        EXPECT_THAT(App().Get<Models::DownloadModel>().AssetsToDownload(), testing::IsEmpty());
        EXPECT_FALSE(User().IsVisible("btn_OK")) << "leaving is no failure";
    }

    /// A wait that the user can leave, once the details are in.
    bool IsLoadingWithWayOut() {
        return User().IsVisible("Panel/btn_Cancel") && User().TextOf("Panel/txt_Message") != "Fetching details…";
    }

    /// Starts afresh; a phase that holds a download does so with a data folder of its own, and finds no file cached.
    void StartFor(const Phase& phase) {
        if (phase.isDownload) {
            if (IsStarted()) Stop();
            _ownFolders.emplace_back(_dataFolder.GetPath());
            _options.dataFolder = _ownFolders.back().GetPath();
        }
        Start();
        SignIn();
    }

    std::list<TemporaryFolder> _ownFolders;

    /// Once the start has asked for the route, by the way out that shows.
    void GiveUpWhenAsked(const std::string& route, std::size_t sent) {
        User().WaitUntil([&] { return _server.Requests(route).size() > sent; }, route);
        User().WaitUntil([&] { return !WayOut().empty(); }, "a way out of the wait");
        User().Click(WayOut());
    }

    /// Once the start has asked for the route, presses the way out that shows and holds it down while what was held
    /// comes, then lets go: a finger takes a tenth of a second or more to lift.
    void GiveUpAsItComes(const std::string& route, std::size_t sent) {
        User().WaitUntil([&] { return _server.Requests(route).size() > sent; }, route);
        User().WaitUntil([&] { return !WayOut().empty(); }, "a way out of the wait");
        User().Hover(WayOut());
        User().Send({KeyPressed{Key::MouseLeft}});
        _server.ClearFaults();
        User().Wait(1);
        User().Send({KeyReleased{Key::MouseLeft}});
    }

    /// The start goes to its module's screen, with nothing over it.
    void ExpectStarted() {
        User().WaitUntil([&] { return Service<World>().FindScene(Row().scene) && !IsOverlayShown(); }, Row().scene);
        User().Settle();
        EXPECT_FALSE(IsOverlayShown()) << User().Tree();
        EXPECT_FALSE(User().IsVisible("btn_OK"));
    }
};

constexpr int Hopscotch = 141;
constexpr int Astronomy = 142;
constexpr int SolarSystem = 143;
constexpr int LensBench = 172;
constexpr int Fjord = 108;
constexpr int DoubleHelix = 111;
constexpr int LayersOfTheEarth = 131;

Opening OfAsset(std::string name, int assetId, std::string scene, bool explores, bool downloads,
                bool loadsAWhile = false) {
    std::vector<Phase> phases = {Details(assetId)};
    if (downloads) phases.push_back(Download(assetId));
    phases.push_back(Loading);
    return {.name = std::move(name),
            .scene = std::move(scene),
            .tap = [assetId](Cancels& test) { test.TapAssetOf(assetId); },
            .explores = explores,
            .phases = std::move(phases),
            .loadsAWhile = loadsAWhile};
}

std::vector<Opening> Openings() {
    using namespace SampleAssets;
    std::vector<Opening> openings = {
        OfAsset("Model", Eye, "Module_3DModel", true, true, true),
        OfAsset("RiggedModel", Arm, "Module_3DModel", true, true, true),
        OfAsset("Panorama", Fjord, "Module_3DModel", true, true, true),
        OfAsset("Layers", LayersOfTheEarth, "Module_Plexa", false, true),
        OfAsset("SolarSystem", SolarSystem, "Module_Solar System", false, true),
        OfAsset("Sky", Astronomy, "Module_Astronomy", false, true),
        OfAsset("LensBench", LensBench, "Module_Concave and Convex Lens Simulation", false, false),
        OfAsset("Video", DoubleHelix, "Module_3DVideo", false, false),
        OfAsset("SpotGame", Hopscotch, "Module_Hopscotch", false, false),
        {.name = "Classification",
         .scene = "Module_Classification",
         .tap = [](Cancels& test) { test.TapClassification(); },
         .phases = {{.name = "its details", .route = ServerPaths::AssetDetails, .isPastTheTap = false},
                    {.name = "its downloads", .route = ServerPaths::AssetFiles, .isDownload = true},
                    Loading},
         .loadsAWhile = true},
    };
    // The spot game brings its models itself once it has opened: their details and files come under its own screen.
    Opening& spot = openings[8];
    spot.phases.insert(spot.phases.end() - 1,
                       {Phase{.name = "its model's details", .route = DetailsOf(Flower), .isDownload = true},
                        Phase{.name = "its model's download", .route = FileOf(Flower), .isDownload = true}});
    return openings;
}

// Every start is given up at each of its moments, by its Cancel or by Escape where the wait is only a loading, and
// leaves nothing behind; then the same start goes through.
TEST_P(Cancels, LeaveNothingBehindAtEveryMomentOfAStart) {
    for (const Phase& phase : Row().phases) {
        SCOPED_TRACE(phase.name);
        StartFor(phase);
        if (!phase.route.empty()) _server.SetFault(phase.route, Fault::Stall());
        const std::size_t sent = phase.route.empty() ? 0 : _server.Requests(phase.route).size();
        Open(phase);
        if (phase.route.empty()) {
            // The loading shows for a few frames at most: the user leaves as soon as it offers a way out.
            bool isLeft = false;
            for (int frame = 0; frame < 600 && !isLeft && !Service<World>().FindScene(Row().scene); ++frame) {
                User().RunFrames();
                if (IsLoadingWithWayOut()) {
                    User().Press("Escape");
                    isLeft = true;
                }
            }
            for (int frame = 0; frame < 600 && !isLeft && IsOverlayShown(); ++frame) {
                if (IsLoadingWithWayOut()) {
                    User().Press("Escape");
                    isLeft = true;
                } else {
                    User().RunFrames();
                }
            }
            EXPECT_EQ(isLeft, Row().loadsAWhile) << "a loading with a way out";
            if (!isLeft) {
                // The module was there before a way out was needed.
                ExpectStarted();
                continue;
            }
        } else {
            GiveUpWhenAsked(phase.route, sent);
        }
        ExpectNothingLeft();
        // What was held comes now, to a start that is over.
        _server.ClearFaults();
        User().Wait(1);
        ExpectNothingLeft();

        Open(phase);
        ExpectStarted();
    }
}

// A Cancel is given up as the finger comes down on it, so that what the wait brings before it lifts cannot take the
// Cancel away from under it: the start ends all the same.
TEST_P(Cancels, LeaveNothingBehindWhenWhatWasAwaitedComesUnderTheFinger) {
    for (const Phase& phase : Row().phases) {
        if (phase.route.empty()) continue;
        SCOPED_TRACE(phase.name);
        StartFor(phase);
        _server.SetFault(phase.route, Fault::Stall());
        const std::size_t sent = _server.Requests(phase.route).size();
        Open(phase);
        GiveUpAsItComes(phase.route, sent);
        ExpectNothingLeft();
    }
}

INSTANTIATE_TEST_SUITE_P(, Cancels, testing::Combine(testing::ValuesIn(Openings()), testing::Values(Pc, Phone)),
                         [](const testing::TestParamInfo<std::tuple<Opening, Interface>>& info) {
                             return std::get<0>(info.param).name + (std::get<1>(info.param) == Pc ? "Pc" : "Phone");
                         });

} // namespace
} // namespace VRK::Testing
