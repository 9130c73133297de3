#include "quiz_figures.h"

#include "modules/quiz/module_controller.h"
#include "modules/quiz/quiz_panels.h"
#include "platform/base/error.h"
#include "platform/device/memory.h"
#include "platform/input/input.h"
#include "platform/render/rendering.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"

namespace VRK::Bench {
namespace {

constexpr int Runs = 30;
constexpr char Model[] = "A tooth";
constexpr char QuizEntry[] = "Parts of a tooth";

Ref<Quiz::Core::ModuleController> Root() {
    return Quiz::Core::ModuleController::Instance();
}

bool IsMenuShown(Session& session) {
    return Root() && Root()->IsStarted() && session.User().IsVisible("Panel_Menu/Card/Buttons/Button_Part");
}

bool IsQuestionAsked() {
    const auto panel = Root() ? Root()->Get<Quiz::ComponentSingleQuizPart>() : nullptr;
    const auto& text = panel ? panel->View().PartInfoText : nullptr;
    return text && !text->Text().empty();
}

/// From the home screen to the first question, and back.
void Run(Session& session, FrameTimes& toMenu, FrameTimes& toQuestion, FrameTimes& longest) {
    auto& user = session.User();
    if (!user.IsVisible(std::string(Model) + "/Actions/Button_Quiz")) session.Search(Model);
    user.Click(std::string(Model) + "/Actions/Button_Quiz");
    const Vector2 entry = user.PointOf(Drive::Text(QuizEntry));

    double start = Now();
    session.Tap(entry);
    FrameTimes opening = session.FramesUntil([&] { return IsMenuShown(session); }, "the quiz's menu");
    opening.Add(session.Frame());
    toMenu.Add(Now() - start);

    const Vector2 part = user.PointOf("Panel_Menu/Card/Buttons/Button_Part");
    start = Now();
    session.Tap(part);
    FrameTimes asking = session.FramesUntil([] { return IsQuestionAsked(); }, "the first question");
    asking.Add(session.Frame());
    toQuestion.Add(Now() - start);
    longest.Add(std::max(opening.Longest(), asking.Longest()));

    user.Click("Back/Button_Close");
    user.Click("Panel_Menu/Card/Buttons/Button_Close");
    user.WaitUntil([&] { return session.IsHome() && !session.GetRuntime().Get<World>().FindScene("Module_Quiz"); },
                   "the home screen");
    user.Settle();
}

} // namespace

QuizFigures MeasureQuiz() {
    QuizFigures figures;
    const LocalServer server({.keepsRequests = false});
    Session session(server);
    session.SignIn("pupil");
    session.User().Settle();

    // The first opening downloads the file.
    session.Open(Model);
    session.User().Settle();
    session.Close();

    FrameTimes toMenu, toQuestion, longest;
    Run(session, toMenu, toQuestion, longest);
    figures.beforeRuns = CountWhatIsAlive(session);
    for (; figures.runs < Runs; ++figures.runs) Run(session, toMenu, toQuestion, longest);
    figures.afterRuns = CountWhatIsAlive(session);

    // The viewer's frame on the same model, right before the quiz's: both draw the same calls, so what the machine's
    // load does in the minute of the runs would otherwise count as the quiz's. The runs leave the tile's list of
    // quizzes over its thumbnail.
    session.Search(Model);
    session.Open(Model);
    session.User().Settle();
    figures.viewerFrame = TurnedFrame(session);
    session.Close();

    // The frame of a quiz that asks its question, with the banner settled.
    auto& user = session.User();
    if (!user.IsVisible(std::string(Model) + "/Actions/Button_Quiz")) session.Search(Model);
    user.Click(std::string(Model) + "/Actions/Button_Quiz");
    user.Click(Drive::Text(QuizEntry));
    user.Click("Panel_Menu/Card/Buttons/Button_Part");
    session.Idle(3.5);
    figures.quizFrame = TurnedFrame(session);

    figures.toMenu = toMenu.Median();
    figures.toQuestion = toQuestion.Median();
    figures.longestFrame = longest.Median();
    return figures;
}

} // namespace VRK::Bench
