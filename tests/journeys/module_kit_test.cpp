/*
 * Plays quiz activities through simulated user input, once with the PC interface and once with the
 * phone's. The first test follows one answer from tap to speech to choice, comparing what was
 * spoken with whether the quiz's inner popup is up. The second drags across the screen and watches
 * which model the quiz's panel has selected. The helpers that look into the quiz dereference its
 * controller unchecked, so a test has to open the quiz and wait for its start before using them.
 */
#include "journeys/grid_journey.h"
#include "modules/framework/kit/popups.h"
#include "modules/framework/kit/ui_states.h"
#include "modules/quiz/module_controller.h"
#include "modules/quiz/quiz_states.h"
#include "platform/render/screen.h"
#include "ui/accessibility/accessibility_model.h"

namespace VRK::Testing {
namespace {

/// The framework's widgets as a pupil meets them in the activities.
class ModuleKit : public GridJourney {
protected:
    // Looked up anew at each call, so a wait can poll it while it is still null.
    Ref<Quiz::Core::ModuleController> Quiz() const { return Quiz::Core::ModuleController::Instance(); }

    void OpenQuiz(const std::string& asset, const std::string& quiz) {
        OpenFromTile(asset, "Actions/Button_Quiz", quiz);
        User().WaitUntil([&] { return Quiz() && Quiz()->IsStarted(); }, "the quiz");
    }

    /// The text of the first answer that the list shows.
    std::string FirstAnswer() {
        for (const auto& button :
             Quiz()->Object().GetScene().Top().FindAllInChildren<Module::Core::ComponentSelectButton>(Inactive::Skip)) {
            // Being active is not enough: the tests click the answer by its text, so that text
            // must be visible.
            if (User().IsVisible(Text(button->Text()))) return button->Text();
        }
        return {};
    }

    bool IsAnswered() { return Quiz()->Get<Quiz::ComponentPopup>()->Controller().IsShowInnerPopup(); }

    // Counts whole-text matches among everything spoken so far, so the count grows from 1 to 2 to
    // 3 over the taps.
    long TimesSaid(const std::string& text) const { return std::ranges::count(SpokenTexts(), text); }
};
VRK_JOURNEYS(ModuleKit, Pc, Phone);

TEST_P(ModuleKit, ReadAloudAnAnswerIsSaidAtEachTapAndChosenByADoubleTap) {
    Start();
    SignIn();
    TurnOnSpeech();
    OpenQuiz("A tooth", "One try each");
    User().Click("Panel_Menu/Card/Buttons/Button_Name");
    const std::string answer = FirstAnswer();
    ASSERT_FALSE(answer.empty());

    User().Click(Text(answer));
    if (IsPhone()) {
        EXPECT_TRUE(IsAnswered()) << "the phone reads nothing aloud, and a tap answers";
        EXPECT_THAT(SpokenTexts(), testing::IsEmpty());
        return;
    }
    User().Settle();
    EXPECT_FALSE(IsAnswered()) << "a tap selects the answer";
    EXPECT_EQ(TimesSaid(answer), 1);
    for (const long times : {2, 3}) {
        // The pause keeps this tap from pairing with the one before as a double tap, which would
        // answer the question.
        User().Wait(0.5);
        User().Click(Text(answer));
        User().Settle();
        EXPECT_FALSE(IsAnswered());
        EXPECT_EQ(TimesSaid(answer), times) << "a further tap on the selected answer says it again";
    }

    User().Wait(0.5);
    User().Click(Text(answer));
    // No wait or settling may come between these two clicks, or they would count as separate taps.
    User().Click(Text(answer));
    EXPECT_TRUE(IsAnswered()) << "a double tap chooses it";
}

TEST_P(ModuleKit, AnEdgeSwipeStepsBetweenTheModelsOfAQuiz) {
    Start();
    SignIn();
    Browse({"The human body", "Activities", "Multi-model quizzes"});
    User().Click(Text("From cell to eye"));
    User().WaitUntil([&] { return Quiz() && Quiz()->IsStarted(); }, "the quiz");
    User().Click("Panel_Popup/Info/Card/Button_Ok");
    User().Click("Panel_Menu/Card/Buttons/Button_Part");
    const auto& panel = Quiz()->Get<Quiz::ComponentMultiQuizPart>()->Controller();
    const auto* first = panel.SelectedModelProgressController;
    ASSERT_TRUE(first);

    const Vector2 size(Service<Screen>().Size());
    // Takes fractions of the screen's width, at mid-height: on a screen 1000 wide, 0.97 to 0.6
    // drags from 970 to 600.
    const auto swipe = [&](float from, float to) {
        User().Drag({size.x * from, size.y / 2}, {size.x * to, size.y / 2});
    };
    swipe(0.97f, 0.6f);
    const auto* second = panel.SelectedModelProgressController;
    EXPECT_NE(second, first) << "leftwards from the right edge: the next model";
    swipe(0.6f, 0.2f);
    EXPECT_EQ(panel.SelectedModelProgressController, second) << "a drag that begins inside the edge turns the model";
    swipe(0.03f, 0.4f);
    EXPECT_EQ(panel.SelectedModelProgressController, first) << "rightwards from the left edge: the one before";
}

} // namespace
} // namespace VRK::Testing
