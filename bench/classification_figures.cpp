/*
 * Times the frames of a model that is dragged in the classification, then those of the same model
 * turning in the viewer. Clicks lead a signed-in session through the menus until the
 * classification waits for its first subject. The drag itself is posted as mouse input, one move
 * before each frame. The name noted from the subject tells the viewer what to open once the
 * classification is closed.
 */
#include "classification_figures.h"

#include "modules/classification/classification.h"
#include "platform/base/error.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"

namespace VRK::Bench {
namespace {

constexpr int DragFrames = 120;

// Can be null, so the wait in OpenClassification tests it before asking it anything.
Ref<Classification::ApplicationView> Root() {
    return Classification::ApplicationView::Instance();
}

/// From the home screen to the classification's first subject on the stage.
void OpenClassification(Session& session) {
    auto& user = session.User();
    user.Click("LeftMenuToggle");
    user.Click("GradeMenuItem | Grade 8/Subjects/SubjectMenuItem | Science");
    for (const char* title : {"The human body", "Activities", "Classifications", "Living or not"})
        user.Click(Drive::Text(title));
    user.WaitUntil([] { return Root() && Root()->IsWaiting(); }, "the classification's first subject");
    user.Settle();
}

} // namespace

ClassificationFigures MeasureClassification() {
    ClassificationFigures figures;
    const LocalServer server({.keepsRequests = false});
    Session session(server);
    session.SignIn("pupil");
    session.User().Settle();
    OpenClassification(session);

    // Taken at its middle, and swayed over the stage above the tiles, where a release would count for none.
    const auto subject = Root()->Data.SelectedSubjectView;
    figures.model = subject->Model.Name;
    const Vector3 middle = Root()->MainCamera->WorldToScreenPoint(subject->Object().Position());
    const Vector2 grip(middle.x, middle.y);
    Input& input = session.GetRuntime().Get<Input>();
    Screen& screen = session.GetRuntime().Get<Screen>();
    // The move precedes the press, so that the button goes down over the subject.
    input.Post(MouseMoved{grip});
    input.Post(KeyPressed{Key::MouseLeft});
    session.Frame();
    FrameTimes dragging;
    for (int i = 0; i < DragFrames; ++i) {
        const float sway = std::sin(static_cast<float>(i) / 10);
        input.Post(MouseMoved{grip + Vector2(200 * sway, 60 * sway)});
        const int drawnBefore = screen.Stats().framesDrawn;
        const double seconds = session.Frame();
        // Leaves out the first five frames and those in which the screen drew nothing, which would
        // make the drag look cheaper than it is.
        if (i >= 5 && screen.Stats().framesDrawn != drawnBefore) dragging.Add(seconds);
    }
    input.Post(KeyReleased{Key::MouseLeft});
    session.Frame();
    // At most 115 frames can count, those from 5 to 119; with fewer than 60 the quartile is not
    // trusted.
    if (dragging.Count() < DragFrames / 2)
        throw Error("The classification drew only {} frames of a drag", dragging.Count());
    figures.dragFrame = dragging.LowerQuartile();

    session.User().Click("ClassificationScreen/Tools/Button_Close");
    // Waits for the scene to be gone too, so that it does not burden the viewer's frames.
    session.User().WaitUntil(
        [&] { return session.IsHome() && !session.GetRuntime().Get<World>().FindScene("Module_Classification"); },
        "the home screen");
    session.User().Settle();

    // The same model in the viewer, whose file is in the cache now.
    session.Open(figures.model);
    session.User().Settle();
    figures.viewerFrame = TurnedFrame(session);
    session.Close();
    return figures;
}

} // namespace VRK::Bench
