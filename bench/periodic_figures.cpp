/*
 * Times two things in one signed-in session: a drag that turns a model in the viewer, then a group
 * of the periodic table that comes forward and goes back. The viewer is measured and closed first,
 * as the table's tile is searched for from the home screen.
 */
#include "periodic_figures.h"

#include "modules/periodic/application_view.h"
#include "platform/render/screen.h"

namespace VRK::Bench {
namespace {

constexpr char TableTitle[] = "Periodic Table";
constexpr char Heart[] = "Human heart";
/// Frames of one move of a group, which takes a second.
constexpr int MoveFrames = 60;

Subject Turned(const std::vector<Path>& libraries) {
    try {
        // Throws when neither the samples nor the libraries hold the title, and the largest model
        // then steps in. With no model at all, `LargestModel` throws too, and that reaches the
        // caller.
        return ModelTitled(libraries, Heart);
    } catch (const std::exception&) {
        return LargestModel(libraries);
    }
}

} // namespace

PeriodicFigures MeasurePeriodicTable(const std::vector<Path>& libraries) {
    PeriodicFigures figures;
    const LocalServer server({.libraries = libraries, .keepsRequests = false});
    Session session(server);
    session.SignIn("pupil");
    session.User().Settle();

    const Subject subject = Turned(libraries);
    figures.model = subject.title;
    session.Open(subject.title);
    session.User().Settle();
    figures.viewerFrame = TurnedFrame(session);
    session.Close();

    auto& user = session.User();
    session.Search(TableTitle);
    user.Click(std::string(TableTitle) + "/Thumbnail");
    user.WaitUntil(
        [] {
            return PeriodicTable::ApplicationView::Instance() &&
                   PeriodicTable::ApplicationView::Instance()->IsStarted();
        },
        "the periodic table");
    user.Settle();
    session.Idle(1);

    FrameTimes frames;
    const Vector2Int size = session.GetRuntime().Get<Screen>().Size();
    for (int round = 0; round < 3; ++round) {
        user.Click(Drive::Text("Transition metals"));
        // Every frame counts here, drawn or not, unlike in `TurnedFrame`: three rounds of two
        // moves make 360 samples.
        for (int i = 0; i < MoveFrames; ++i) frames.Add(session.Frame());
        // A press on the dimmer beside the group puts it back.
        session.Tap(Vector2(static_cast<float>(size.x) * 0.04f, static_cast<float>(size.y) * 0.5f));
        for (int i = 0; i < MoveFrames; ++i) frames.Add(session.Frame());
    }
    figures.tableFrame = frames.Median();
    return figures;
}

} // namespace VRK::Bench
