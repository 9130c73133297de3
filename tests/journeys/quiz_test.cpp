#include "content/catalogue/content_model.h"
#include "journeys/grid_journey.h"
#include "modules/quiz/module_controller.h"
#include "modules/quiz/quiz_states.h"
#include "platform/input/collider_pointer.h"
#include "platform/render/screen.h"

namespace VRK::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A pupil taking the quizzes of the sample teeth, from their tiles to the review of what they missed, by mouse or by
/// finger.
class Quizzes : public GridJourney {
protected:
    void Arrive() {
        Start();
        SignIn();
    }

    /// From the quiz list of an asset's tile.
    void OpenQuiz(const std::string& asset, const std::string& quiz) {
        Search(asset);
        User().Click(PartOf(asset, IsPhone() ? "Actions/Button_More" : "Actions/Button_Quiz"));
        User().Click(Text(quiz));
        ExpectMenu();
    }

    void ExpectMenu() {
        User().WaitUntil([&] { return Root() && Root()->IsStarted(); }, "the quiz");
        User().Expect("Panel_Menu/Card/Buttons/Button_Part");
    }

    Ref<Quiz::Core::ModuleController> Root() const { return Quiz::Core::ModuleController::Instance(); }

    template <class T>
    bool IsIn() const {
        return Root() && Root()->CurrentState() == Ref<Module::Core::StateControllerBase>(Root()->Get<T>());
    }

    /// The part that the run asks now.
    Quiz::PartRef Asked() const {
        const auto state = Root()->CurrentState();
        for (const auto& panel : {Root()->Get<Quiz::ComponentSingleQuizPart>().As<Quiz::QuizPanelBase>(),
                                  Root()->Get<Quiz::ComponentMultiQuizPart>().As<Quiz::QuizPanelBase>(),
                                  Root()->Get<Quiz::ComponentSingleQuizLabel>().As<Quiz::QuizPanelBase>(),
                                  Root()->Get<Quiz::ComponentMultiQuizLabel>().As<Quiz::QuizPanelBase>()}) {
            const auto& task = panel->Controller().Task;
            if (task && !task->TaskQueue().empty()) return task->TaskQueue().front();
        }
        return nullptr;
    }

    /// A point of the window, from the top left, where a tap lands on that part of the model shown. The edges, where
    /// the bars are, are left out.
    std::optional<Vector2> PointOn(const Quiz::PartRef& part) {
        // The camera glides to its place, and the banner to its own, first.
        User().Wait(3);
        const Vector2Int size = Service<Screen>().Size();
        for (int y = size.y / 6; y < size.y * 5 / 6; y += 5) {
            for (int x = size.x / 6; x < size.x * 5 / 6; x += 5) {
                const auto hit = ColliderPointer::Pick(Vector2(x, y));
                const auto handler = hit ? hit->FindInParents<Quiz::IModelPartHandlerNew>() : nullptr;
                if (handler && handler->Data() == part) return Vector2(x, size.y - y);
            }
        }
        return std::nullopt;
    }

    void Tap(Vector2 point) {
        if (IsPhone()) {
            const Vector2 screen(point.x, Service<Screen>().Size().y - point.y);
            User().Send({FingerChanged{0, TouchPhase::Began, screen}});
            User().Send({FingerChanged{0, TouchPhase::Ended, screen}});
        } else {
            User().ClickAt(point);
        }
    }

    /// Taps the part on the model and confirms it.
    void Answer(const Quiz::PartRef& part) {
        const auto point = PointOn(part);
        ASSERT_TRUE(point) << part->ModelName << " cannot be seen";
        Tap(*point);
        User().Click("Panel_Popup/Confirm/Card/Buttons/Button_Apply");
    }

    /// Any asked part of the first model but the one asked now.
    Quiz::PartRef AnyOtherPart() const {
        for (const auto& part : Quiz::ModelManager::Instance().Quiz.FirstController()->GetQuizDataArray()) {
            if (part != Asked()) return part;
        }
        return nullptr;
    }

    void CloseResult() { User().Click("Panel_Popup/Result/Card/Row/Button_Close"); }

    void ExpectHome() {
        User().Expect("TopMenu");
        User().WaitUntil([] { return !Service<World>().FindScene("Module_Quiz"); }, "the quiz's end");
    }
};
VRK_JOURNEYS(Quizzes, Pc, Phone);

TEST_P(Quizzes, FindThePartFromTheTileToTheReviewAndHome) {
    Arrive();
    OpenQuiz("A tooth", "One try each");
    EXPECT_EQ(User().TextOf("Panel_Menu/Card/Title"), "One try each - Quiz");
    User().Click("Panel_Menu/Card/Buttons/Button_Part");
    ASSERT_TRUE(IsIn<Quiz::SingleQuizPartState>());

    // With no attempts to spare, the first wrong answer reveals the part.
    const Quiz::PartRef missed = Asked();
    User().Expect(Text(missed->ModelName));
    Answer(AnyOtherPart());
    EXPECT_THAT(User().TextOf("Panel_Popup/Result/Card/Row/Text"), HasSubstr("No attempts left"));
    CloseResult();
    User().Expect(Text("This is the right answer"));
    CloseResult();

    while (Asked()) {
        const Quiz::PartRef part = Asked();
        Answer(part);
        User().Expect(Text("Well done!"));
        CloseResult();
    }
    User().Expect(Text("You have finished the quiz"));
    EXPECT_THAT(User().TextOf("Panel_Popup/Info/Card/Text"), HasSubstr("2 right at the first attempt"));
    EXPECT_THAT(User().TextOf("Panel_Popup/Info/Card/Text"), HasSubstr("1 wrong"));
    User().Click("Panel_Popup/Info/Card/Button_Ok");

    ASSERT_TRUE(IsIn<Quiz::SingleQuizLearnState>());
    User().Expect(Text("Look at what you missed"));
    User().Click(Text(missed->ModelName));
    const auto* silhouette = Quiz::ModelManager::Instance().Silhouette.FirstController()->TryGetValue(missed);
    EXPECT_EQ(silhouette->CurrentSilhouetteType, Quiz::SilhouetteTypes::Correct);
    User().Click("Panel_ControlElements/Landscape/Back/Button_Close");
    ExpectMenu();
    User().Click("Panel_Menu/Card/Buttons/Button_Close");
    ExpectHome();
}

} // namespace
} // namespace VRK::Testing
