/*
 * Turns one layered model in the viewer and in the multilayer module, then opens and closes the
 * module repeatedly and counts what is alive before and after. Everything happens in one session,
 * so that whatever the visits leave behind shows up in the second count. Each visit starts at home
 * and must be followed by leaving, which returns there.
 */
#include "multilayer_figures.h"

#include "core/constants/preference_constants.h"
#include "core/services/preferences_extension.h"
#include "modules/multilayer/plexa_module.h"
#include "platform/base/error.h"
#include "platform/device/memory.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"

namespace VRK::Bench {
namespace {

constexpr int Visits = 30;

/// The layered model, and the viewer's asset of the same file.
struct Pair {
    const char* module;
    const char* viewer;
};
// The titles are chosen as a pair, so that both frames are of the same file. `Samples` stands in
// where the search does not show the `Library` tile.
constexpr Pair Library{"Digestive organs in layers", "Digestive organs"};
constexpr Pair Samples{"Layers of the Earth", "Inside the Earth"};

Ref<Modules::Plexa::ModulePlexaInstaller> Root() {
    return Modules::Plexa::ModulePlexaInstaller::Instance();
}

void Visit(Session& session, const std::string& title) {
    auto& user = session.User();
    if (!user.IsVisible(title + "/Thumbnail")) session.Search(title);
    user.Click(title + "/Thumbnail");
    // `Root()` can be null until the module is up, so it is asked for anew at each check and
    // tested before use.
    user.WaitUntil([] { return Root() && Root()->IsStarted(); }, "the multilayer module");
    user.Click("Panel_Additional/Toggle_Labels");
    user.Click(Drive::Text("Select all"));
}

void Leave(Session& session) {
    session.User().Click("Panel_Application/Button_Close");
    session.User().WaitUntil(
        [&] { return session.IsHome() && !session.GetRuntime().Get<World>().FindScene("Module_Plexa"); }, "home");
    session.User().Settle();
}

} // namespace

MultilayerFigures MeasureMultilayer(const std::vector<Path>& libraries) {
    MultilayerFigures figures;
    const LocalServer server({.libraries = libraries, .keepsRequests = false});
    Session session(server);
    session.SignIn("pupil");
    session.User().Settle();
    // Every label with its line, as a pupil who has switched label lines on sees them.
    PreferencesExtension::SetBool(PreferencesKeyConstants::AccessibilityLabelLines, true);

    session.Search(Library.module);
    const Pair pair = session.User().IsVisible(std::string(Library.module) + "/Thumbnail") ? Library : Samples;
    figures.model = pair.module;

    session.Open(pair.viewer);
    session.User().Settle();
    figures.viewerFrame = TurnedFrame(session);
    session.Close();

    Visit(session, pair.module);
    session.Idle(2);
    figures.moduleFrame = TurnedFrame(session);
    Leave(session);

    // Counted after one full visit, so that what the first opening loads and keeps does not look
    // like growth. With the loop below the module is opened 31 times, of which `visits` reports
    // 30.
    figures.beforeVisits = CountWhatIsAlive(session);
    for (; figures.visits < Visits; ++figures.visits) {
        Visit(session, pair.module);
        Leave(session);
    }
    figures.afterVisits = CountWhatIsAlive(session);
    return figures;
}

} // namespace VRK::Bench
