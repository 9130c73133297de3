#include <cstdlib>

#include "journeys/grid_journey.h"
#include "platform/device/device.h"
#include "platform/device/memory.h"
#include "platform/render/camera.h"
#include "platform/render/rendering.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"
#include "server/paths.h"

namespace VRK::Testing {
namespace {

class ModuleRounds;

/// A module, the way a pupil opens it from the catalogue and the way they leave it.
struct Module {
    std::string name;
    std::string scene;
    std::function<void(ModuleRounds&)> open;
    /// Clicked in turn; a step that is not shown is passed over, as where the phone asks nothing more.
    std::vector<std::string> close;
    /// Whether it opens with a file that the server sends, which can come damaged.
    bool hasFile = true;
    /// Where the damaged file is fetched from.
    std::string damaged = ServerPaths::AssetFiles;
    /// Whether it fetches a damaged model again itself, and goes on without a word.
    bool fetchesAgain = false;
    /// The asset whose file in the cache it reads.
    int asset = 0;
};

struct Round {
    Interface interface;
    Module module;
};

void PrintTo(const Round& round, std::ostream* out) {
    *out << round.module.name << (round.interface == Pc ? " on the PC" : " on the phone");
}

/// What a module borrows of the application and must give back when it closes.
struct Borrowed {
    std::shared_ptr<Material> sky;
    Color ambient;
    ScreenOrientation orientation;
    std::vector<Camera*> cameras;
    std::size_t objects = 0;
    int meshes = 0;
    int textures = 0;
    int programs = 0;
    double heap = 0;

    bool operator==(const Borrowed& other) const {
        return sky == other.sky && ambient == other.ambient && orientation == other.orientation &&
               cameras == other.cameras && objects == other.objects && meshes == other.meshes &&
               textures == other.textures && programs == other.programs;
    }
};

std::ostream& operator<<(std::ostream& out, const Borrowed& state) {
    return out << "sky " << state.sky.get() << ", ambient " << state.ambient.r << " " << state.ambient.g << " "
               << state.ambient.b << ", orientation " << static_cast<int>(state.orientation) << ", "
               << state.cameras.size() << " cameras, " << state.objects << " objects, " << state.meshes << " meshes, "
               << state.textures << " textures, " << state.programs << " programs, heap " << state.heap / (1 << 20)
               << " MiB";
}

/// Every module opened and closed many times, and once with its file damaged: each time the home screen comes back
/// with the sky, the light, the orientation and the cameras that it had, and nothing of the module is left alive. The
/// GL counts are those of the screen, which has no GL in a journey; the bench counts them on one that has.
///
/// `VRK_MODULE_ROUNDS` changes how many times each is opened.
class ModuleRounds : public GridJourneyBase, public testing::WithParamInterface<Round> {
public:
    ModuleRounds() : GridJourneyBase(GetParam().interface) {}

    using GridJourneyBase::OpenFromTile;

    static std::vector<Module> Modules() {
        return {
            {"Quiz",
             "Module_Quiz",
             [](ModuleRounds& test) { test.OpenFromTile("A tooth", "Actions/Button_Quiz", "One try each"); },
             {"Back/Button_Close", "Panel_Menu/Card/Buttons/Button_Close"},
             true,
             ServerPaths::AssetFiles,
             false,
             121},
            {"Puzzle",
             "Module_Puzzle",
             [](ModuleRounds& test) { test.OpenFromTile("Flower", "Actions/Button_Puzzle", "Build a flower"); },
             {"Back/Button_Close", "Panel_Menu/Card/Buttons/Button_Close"},
             true,
             ServerPaths::AssetFiles,
             false,
             104},
            {"Multilayer",
             "Module_Plexa",
             [](ModuleRounds& test) { test.OpenAsset("Layers of the Earth"); },
             {"Panel_Application/Button_Close", "Portrait/Top/Button_Close"},
             true,
             ServerPaths::AssetFiles,
             false,
             131},
            {"Classification",
             "Module_Classification",
             [](ModuleRounds& test) {
                 test.Browse({"The human body", "Activities", "Classifications"});
                 test.User().Click(Text("Living or not"));
             },
             {"ClassificationScreen/Tools/Button_Close", "Panel_Menu/Card/Buttons/Button_Close"},
             true,
             // The eye, which is one of its subjects.
             ServerPaths::AssetFiles + "101-",
             true,
             101},
            {"SpotGame",
             "Module_Hopscotch",
             [](ModuleRounds& test) { test.TapAsset(141); },
             {"Panel_Popup/Info/Card/Button_Ok", "Panel_ControlElements/Bar/Back/Button_Close",
              "Panel_Menu/Card/Buttons/Button_Close"},
             // The animal cell, the second of its models.
             true,
             ServerPaths::AssetFiles,
             false,
             102},
            {"SolarSystem",
             "Module_Solar System",
             [](ModuleRounds& test) { test.TapAsset(143); },
             {"Button_Close"},
             true,
             ServerPaths::AssetFiles,
             false,
             143},
            {"Sky",
             "Module_Astronomy",
             [](ModuleRounds& test) { test.TapAsset(142); },
             {"TopBar/Button_Close"},
             true,
             ServerPaths::AssetFiles,
             false,
             142},
            {"PeriodicTable",
             "Module_Periodic Table",
             [](ModuleRounds& test) { test.TapAsset(171); },
             {"PeriodicScreen/Button_Close"},
             true,
             ServerPaths::AssetFiles,
             false,
             171},
            // The bench is built into the application: it has no file to come damaged.
            {"LensBench",
             "Module_Concave and Convex Lens Simulation",
             [](ModuleRounds& test) { test.TapAsset(172); },
             {"Button_Close"},
             false},
        };
    }

    static std::vector<Round> Table() {
        std::vector<Round> rounds;
        for (const Interface interface : {Pc, Phone}) {
            for (const Module& module : Modules()) rounds.push_back({interface, module});
        }
        return rounds;
    }

protected:
    const Module& Shown() const { return GetParam().module; }
    bool IsOpen() const { return static_cast<bool>(Service<World>().FindScene(Shown().scene)); }

    void Open() {
        Shown().open(*this);
        User().WaitUntil([&] { return IsOpen(); }, Shown().scene);
        User().Settle();
        User().Wait(1);
        User().Settle();
    }

    void Close() {
        for (const std::string& step : Shown().close) {
            if (User().IsVisible(step)) User().Click(step);
        }
        ExpectHome();
    }

    void ExpectHome() {
        User().Expect("TopMenu");
        User().WaitUntil([&] { return !IsOpen(); }, "the module's end");
        User().Settle();
    }

    static Borrowed State() {
        const RenderStats stats = Service<Screen>().Stats();
        Borrowed state{.sky = Service<Rendering>().Sky(),
                       .ambient = Service<Rendering>().Ambient(),
                       .orientation = Service<Device>().Orientation(),
                       .objects = Service<World>().ObjectCount(),
                       .meshes = stats.meshes,
                       .textures = stats.textures,
                       .programs = stats.programs,
                       .heap = static_cast<double>(MeasureMemory().heap)};
        for (const auto& camera : Service<Rendering>().Cameras()) state.cameras.push_back(camera.Get());
        return state;
    }

    /// Waits a moment on the home screen, so that what a module let go of is gone.
    Borrowed StateAtHome() {
        User().Wait(1);
        User().Settle();
        return State();
    }
};

void ExpectGivenBack(const Borrowed& after, const Borrowed& before) {
    EXPECT_EQ(after.sky, before.sky);
    EXPECT_EQ(after.ambient, before.ambient);
    EXPECT_EQ(after.orientation, before.orientation);
    EXPECT_EQ(after.cameras, before.cameras);
}

TEST_P(ModuleRounds, GiveBackWhatTheyBorrowedEachTimeTheyClose) {
    const char* setting = std::getenv("VRK_MODULE_ROUNDS");
    const int rounds = setting ? std::max(1, std::atoi(setting)) : 30;
    Start();
    SignIn();
    const Borrowed home = StateAtHome();

    if (Shown().hasFile) {
        SCOPED_TRACE("with a damaged file");
        _server.SetFault(Shown().damaged, Fault::Garbage().Once());
        Shown().open(*this);
        User().WaitUntil([&] { return !_server.Requests(Shown().damaged).empty(); }, "the file");
        if (Shown().fetchesAgain) {
            User().WaitUntil([&] { return _server.Requests(Shown().damaged).size() > 1; }, "the file again");
            User().WaitUntil([&] { return IsOpen(); }, Shown().scene);
            User().Settle();
            _log.TakeExceptions();
            Close();
        } else {
            // Whatever the module says of it, it says it once, and goes home.
            User().Click("btn_OK");
            _log.TakeExceptions();
        }
        _server.ClearFaults();
        ExpectHome();
        EXPECT_FALSE(User().IsVisible("btn_OK"));
        ExpectGivenBack(StateAtHome(), home);
    }

    // What the first run leaves is kept for the next: the module's file, the popups that were shown, and what the
    // platform made for them.
    Open();
    Close();
    const Borrowed afterOne = StateAtHome();
    ExpectGivenBack(afterOne, home);

    for (int round = 2; round <= rounds; ++round) {
        SCOPED_TRACE(round);
        Open();
        Close();
    }
    const Borrowed afterAll = StateAtHome();
    EXPECT_EQ(afterAll, afterOne) << afterOne << "\n" << afterAll;
    // Allowing for the allocator's own bookkeeping, which grows with use. Where the allocator cannot tell its heap,
    // as under the address sanitizer, the heap reads 0, and the sanitizer's own leak check stands in for this.
    EXPECT_LT(afterAll.heap - afterOne.heap, 16 << 20) << afterOne << "\n" << afterAll;
}

TEST_P(ModuleRounds, WhatStandsInTheCacheInPlaceOfTheirFileIsRepairedByTheNextOpeningAtTheLatest) {
    if (!Shown().hasFile) GTEST_SKIP() << "it has no file";
    Start();
    SignIn();
    Open();
    Close();
    for (const Damage damage : Damages) {
        SCOPED_TRACE(static_cast<int>(damage));
        const Path file = CachedFile(Shown().asset);
        ASSERT_FALSE(file.empty());
        DamageFile(file, damage);
        // It opens with its file fetched again, or it says why and goes home, and opens the next time.
        Shown().open(*this);
        const auto isReady = [&] {
            return std::ranges::any_of(Shown().close, [&](const std::string& step) { return User().IsVisible(step); });
        };
        User().WaitUntil([&] { return (IsOpen() && isReady()) || User().IsVisible("btn_OK"); }, "the module or a word");
        // Some show their screen before their file has been read.
        User().Wait(1);
        User().Settle();
        if (User().IsVisible("btn_OK")) {
            User().Click("btn_OK");
            ExpectHome();
            Open();
        }
        _log.TakeExceptions();
        Close();
        EXPECT_TRUE(std::filesystem::is_regular_file(CachedFile(Shown().asset)));
    }
}

INSTANTIATE_TEST_SUITE_P(, ModuleRounds, testing::ValuesIn(ModuleRounds::Table()),
                         [](const testing::TestParamInfo<Round>& info) {
                             return info.param.module.name + (info.param.interface == Pc ? "OnPc" : "OnPhone");
                         });

} // namespace
} // namespace VRK::Testing
