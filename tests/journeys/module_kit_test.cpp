#include "journeys/grid_journey.h"
#include "modules/framework/kit/popups.h"
#include "modules/framework/kit/ui_states.h"
#include "modules/quiz/module_controller.h"
#include "ui/accessibility/accessibility_model.h"

namespace VRK::Testing {
namespace {

/// The framework's widgets as a pupil meets them in the activities.
class ModuleKit : public GridJourney {
protected:
    Ref<Quiz::Core::ModuleController> Quiz() const { return Quiz::Core::ModuleController::Instance(); }

    void OpenQuiz(const std::string& asset, const std::string& quiz) {
        OpenFromTile(asset, "Actions/Button_Quiz", quiz);
        User().WaitUntil([&] { return Quiz() && Quiz()->IsStarted(); }, "the quiz");
    }

    /// The text of the first answer that the list shows.
    std::string FirstAnswer() {
        for (const auto& button :
             Quiz()->Object().GetScene().Top().FindAllInChildren<Module::Core::ComponentSelectButton>(Inactive::Skip)) {
            if (User().IsVisible(Text(button->Text()))) return button->Text();
        }
        return {};
    }

    bool IsAnswered() { return Quiz()->Get<Quiz::ComponentPopup>()->Controller().IsShowInnerPopup(); }

    long TimesSaid(const std::string& text) const { return std::ranges::count(SpokenTexts(), text); }
};
VRK_JOURNEYS(ModuleKit, Pc, Phone);

TEST_P(ModuleKit, ReadAloudAnAnswerIsSaidAtEachTapAndChosenByADoubleTap) {
    Start();
    SignIn();
    App().Get<Models::AccessibilityModel>().SetActiveTextToAudio(true);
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
        User().Wait(0.5);
        User().Click(Text(answer));
        User().Settle();
        EXPECT_FALSE(IsAnswered());
        EXPECT_EQ(TimesSaid(answer), times) << "a further tap on the selected answer says it again";
    }

    User().Wait(0.5);
    User().Click(Text(answer));
    User().Click(Text(answer));
    EXPECT_TRUE(IsAnswered()) << "a double tap chooses it";
}

} // namespace
} // namespace VRK::Testing
