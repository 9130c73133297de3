#include <cstdlib>

#include "journeys/grid_journey.h"
#include "platform/scene/world.h"

namespace VRK::Testing {
namespace {

class ModuleMonkey;

/// A module as a pupil reaches it from the catalogue.
struct Visit {
    std::string name;
    std::string scene;
    std::function<void(ModuleMonkey&)> open;
};

/// Random input inside each module in turn: it is opened again whenever the monkey has left it. The monkey fails on a
/// screen that nobody can leave, and the journey on any logged exception and on background work that never ends.
///
/// A short run by default; `VRK_MONKEY_SEEDS` and `VRK_MONKEY_STEPS` make it as long as wanted, `VRK_MONKEY_FIRST_SEED`
/// starts the seeds elsewhere, and `VRK_MONKEY_MODULE` keeps to the module of that name, so that long runs can be
/// shared out between processes. `VRK_MONKEY_TRACE` logs every step and what it pressed, to replay a finding.
class ModuleMonkey : public GridJourney {
public:
    /// The scenes of the modules visited that are loaded, each as often as it is.
    static std::size_t OpenModules() {
        return std::ranges::count_if(Service<World>().Scenes(), [](const Ref<Scene>& scene) {
            return std::ranges::any_of(Visits(), [&](const Visit& visit) { return scene->Name() == visit.scene; });
        });
    }
    bool IsIn(const std::string& scene) const {
        return IsStarted() && static_cast<bool>(Service<World>().FindScene(scene));
    }

    using GridJourneyBase::OpenFromTile;

    static const std::vector<Visit>& Visits() {
        static const std::vector<Visit> visits{
            {"quiz", "Module_Quiz",
             [](ModuleMonkey& test) { test.OpenFromTile("A tooth", "Actions/Button_Quiz", "One try each"); }},
            {"puzzle", "Module_Puzzle",
             [](ModuleMonkey& test) { test.OpenFromTile("Flower", "Actions/Button_Puzzle", "Build a flower"); }},
            {"multilayer", "Module_Plexa", [](ModuleMonkey& test) { test.OpenAsset("Layers of the Earth"); }},
            {"classification", "Module_Classification",
             [](ModuleMonkey& test) {
                 test.Browse({"The human body", "Activities", "Classifications"});
                 test.User().Click(Text("Living or not"));
             }},
            {"spot game", "Module_Hopscotch", [](ModuleMonkey& test) { test.TapAsset(141); }},
            {"solar system", "Module_Solar System", [](ModuleMonkey& test) { test.OpenAsset("Solar System"); }},
            {"sky", "Module_Astronomy", [](ModuleMonkey& test) { test.OpenAsset("Astronomy"); }},
            {"periodic table", "Module_Periodic Table", [](ModuleMonkey& test) { test.OpenAsset("Periodic Table"); }},
            {"lens bench", "Module_Concave and Convex Lens Simulation",
             [](ModuleMonkey& test) { test.OpenAsset("Concave and Convex Lens Simulation"); }},
        };
        return visits;
    }

protected:
    static int Setting(const char* name, int otherwise) {
        const char* value = std::getenv(name);
        return value ? std::max(1, std::atoi(value)) : otherwise;
    }

    /// Starts afresh wherever the monkey left the application, in English, where the tiles are found by name.
    void BackHome() {
        Start();
        ChooseLanguage("English");
        SignIn();
    }
};
VRK_JOURNEYS(ModuleMonkey, Pc, Phone);

TEST_P(ModuleMonkey, StaysUsableInEveryModule) {
    const int first = Setting("VRK_MONKEY_FIRST_SEED", 1);
    const int seeds = Setting("VRK_MONKEY_SEEDS", 1);
    const char* only = std::getenv("VRK_MONKEY_MODULE");
    const int steps = Setting("VRK_MONKEY_STEPS", 100);
    constexpr int Chunk = 50;
    for (const Visit& visit : Visits()) {
        if (only && visit.name != only) continue;
        SCOPED_TRACE(visit.name);
        for (int seed = first; seed < first + seeds; ++seed) {
            for (int done = 0; done < steps; done += Chunk) {
                if (!IsIn(visit.scene)) {
                    BackHome();
                    visit.open(*this);
                    User().WaitUntil([&] { return IsIn(visit.scene); }, visit.scene);
                    User().Settle();
                }
                User().Monkey(seed * 1000 + done, std::min(Chunk, steps - done));
                User().Settle();
                ASSERT_LE(OpenModules(), 1U) << "modules opened over one another, by seed " << seed;
            }
        }
    }
}

} // namespace
} // namespace VRK::Testing
