/*
 * Times a turning frame twice in one session, first in the viewer on a model, then in the solar
 * system, and reads what the latter draws. Each part starts from the home screen, so the viewer is
 * closed before the solar system is searched for. The libraries passed in decide which model is
 * found.
 */
#include "solar_figures.h"

#include "modules/solar/solar_system.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"

namespace VRK::Bench {

SolarFigures MeasureSolar(const std::vector<Path>& libraries) {
    SolarFigures figures;
    const LocalServer server({.libraries = libraries, .keepsRequests = false});
    Session session(server);
    session.SignIn("pupil");
    session.User().Settle();

    auto& user = session.User();
    // The order is the preference: the second title is searched only if the first shows no
    // thumbnail.
    for (const char* model : {"Human heart", "Inside the Earth"}) {
        session.Search(model);
        if (!user.IsVisible(std::string(model) + "/Thumbnail")) continue;
        figures.model = model;
        break;
    }
    session.Open(figures.model);
    user.Settle();
    figures.viewerFrame = TurnedFrame(session);
    session.Close();

    session.Search("Solar System");
    user.Click("Solar System/Thumbnail");
    user.WaitUntil(
        [] {
            const auto view = SolarSystem::SolarSystemView::Instance();
            return view && view->IsBuilt();
        },
        "the solar system");
    // From the sun the camera stands back far enough to see the belt between Mars and Jupiter.
    user.Press("0");
    session.Idle(3);
    figures.solarFrame = TurnedFrame(session);
    // Read before the view closes, while the stats are still those of the solar system.
    const RenderStats stats = session.GetRuntime().Get<Screen>().Stats();
    figures.drawCalls = stats.drawCalls;
    figures.triangles = stats.triangles;
    user.Click("Tools/Button_Close");
    user.WaitUntil(
        [&] { return session.IsHome() && !session.GetRuntime().Get<World>().FindScene("Module_Solar System"); },
        "the home screen");
    return figures;
}

} // namespace VRK::Bench
