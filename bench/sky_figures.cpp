/*
 * Measures the sky view in rounds that start and end on the home screen: Visit opens it and waits
 * until it is built, and Leave closes it. The first round counts the objects and lines and times a
 * turning frame. Ten more rounds then run between two counts of what is alive.
 */
#include "sky_figures.h"

#include "modules/astronomy/game_controller.h"
#include "platform/scene/world.h"

namespace VRK::Bench {
namespace {

constexpr int Visits = 10;
constexpr char Title[] = "Astronomy";

void Visit(Session& session) {
    auto& user = session.User();
    if (!user.IsVisible(std::string(Title) + "/Thumbnail")) session.Search(Title);
    user.Click(std::string(Title) + "/Thumbnail");
    user.WaitUntil(
        [] {
            const auto game = Astronomic::GameController::Instance();
            return game && game->IsSkyBuilt();
        },
        "the sky");
    user.Settle();
}

void Leave(Session& session) {
    session.User().Click("TopBar/Button_Close");
    // Home alone is not enough: the scene must be gone too, or it could still be counted as alive.
    session.User().WaitUntil(
        [&] { return session.IsHome() && !session.GetRuntime().Get<World>().FindScene("Module_Astronomy"); }, "home");
    session.User().Settle();
}

} // namespace

SkyFigures MeasureSky() {
    SkyFigures figures;
    const LocalServer server({.keepsRequests = false});
    Session session(server);
    session.SignIn("pupil");
    session.User().Settle();

    Visit(session);
    const auto& keeper = *Astronomic::DataKeeper::Instance();
    figures.objects = static_cast<int>(keeper.allCelestialObjects.size());
    for (const auto& [name, lines] : keeper.allConstellationJoins) figures.lines += static_cast<int>(lines.size());
    session.Idle(1);
    figures.turnedFrame = TurnedFrame(session);
    Leave(session);

    // Counted after one full visit, so whatever that first visit leaves loaded is in both counts.
    figures.beforeVisits = CountWhatIsAlive(session);
    for (; figures.visits < Visits; ++figures.visits) {
        Visit(session);
        Leave(session);
    }
    figures.afterVisits = CountWhatIsAlive(session);
    return figures;
}

} // namespace VRK::Bench
