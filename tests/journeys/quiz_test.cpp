#include "content/catalogue/content_model.h"
#include "core/signals/activity_signals.h"
#include "core/signals/download_signals.h"
#include "journeys/grid_journey.h"
#include "modules/quiz/module_controller.h"
#include "modules/quiz/quiz_states.h"
#include "platform/bundle/bundle.h"
#include "platform/di/signal_bus.h"
#include "platform/input/collider_pointer.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/serial/json.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/text/label.h"
#include "support/exported_model.h"
#include "ui/accessibility/accessibility_model.h"

namespace VRK::Testing {
namespace {

using testing::HasSubstr;

/// A pupil taking quizzes, from their tiles to the review of what they missed, by mouse or by finger.
class QuizJourneyBase : public GridJourneyBase {
protected:
    using GridJourneyBase::GridJourneyBase;

    void Arrive() {
        Start();
        SignIn();
    }

    void ClickTile(const std::string& title) { User().Click(PartOf(title, "")); }

    /// Signs in and opens the quiz over the two sample teeth, past the list of its models.
    void ArriveAtTheMenuOfTheTeeth() {
        Arrive();
        Browse({"Teeth", "Multi-model quizzes"}, "Grade 10");
        ClickTile("Teeth");
        ExpectMenu();
        User().Click("Panel_Popup/Info/Card/Button_Ok");
    }

    /// From the quiz list of an asset's tile.
    void OpenQuiz(const std::string& asset, const std::string& quiz) {
        OpenFromTile(asset, "Actions/Button_Quiz", quiz);
        ExpectMenu();
    }

    void ExpectMenu() {
        User().WaitUntil([&] { return Root() && Root()->IsStarted(); }, "the quiz");
        User().Expect("Panel_Menu/Card/Buttons/Button_Part");
    }

    void ExpectModelBesideMenu() { GridJourneyBase::ExpectModelBesideMenu("Module_Quiz", "QuizModels"); }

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

    /// A point of the window, from the top left, where a tap lands on that part of the model shown, or only passes
    /// through it behind others (`isBehind`). The edges, where the bars are, are left out.
    std::optional<Vector2> PointOn(const Quiz::PartRef& part, bool isBehind = false) {
        // The camera glides to its place, and the banner to its own, first.
        User().Wait(3);
        const Vector2Int size = Service<Screen>().Size();
        for (int y = size.y / 6; y < size.y * 5 / 6; y += 5) {
            for (int x = size.x / 6; x < size.x * 5 / 6; x += 5) {
                const Vector2 point(x, y);
                const auto hits = isBehind ? ColliderPointer::PickAll(point)
                                           : std::vector<Ref<SceneObject>>{ColliderPointer::Pick(point)};
                for (const auto& hit : hits) {
                    const auto handler = hit ? hit->FindInParents<Quiz::IModelPartHandlerNew>() : nullptr;
                    if (handler && handler->Data() == part) return Vector2(x, size.y - y);
                }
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

    /// Taps the part on the model and confirms it. In a quiz over several models, the model that holds it is shown
    /// first with the next button, as a pupil would look for it.
    void Answer(const Quiz::PartRef& part) {
        if (const auto* model = Quiz::ModelManager::Instance().Quiz.TryGetModel(part);
            model && IsIn<Quiz::MultiQuizPartState>()) {
            const auto& panel = Root()->Get<Quiz::ComponentMultiQuizPart>()->Controller();
            while (&panel.SelectedModelProgressController->ModelQuizController != model)
                User().Click("Panel_MultiQuizPart/Select/Button_Next");
        }
        const auto point = PointOn(part);
        ASSERT_TRUE(point) << part->ModelName << " cannot be seen";
        Tap(*point);
        User().Click("Panel_Popup/Confirm/Card/Buttons/Button_Apply");
    }

    /// Picks a name of the list, in whichever layout is shown, scrolling down to it when need be.
    void Pick(const std::string& name) {
        for (const float notches : {4.0f, -2.0f}) {
            for (int i = 0; i < 12 && !User().IsVisible(Text(name)); ++i)
                User().Scroll(User().FindAll("Card/List").front(), notches);
        }
        User().Click(Text(name));
    }

    /// Any asked part of the quiz but the one asked now.
    Quiz::PartRef AnyOtherPart() const {
        for (const auto* model : Quiz::ModelManager::Instance().Quiz.Controllers()) {
            for (const auto& part : model->GetQuizDataArray()) {
                if (part != Asked()) return part;
            }
        }
        return nullptr;
    }

    void CloseResult() { User().Click("Panel_Popup/Result/Card/Row/Button_Close"); }

    /// Finds each part that the run asks on the model and confirms it, to the end of the run; tells how many it asked.
    int AnswerEveryPartRight() {
        int asked = 0;
        for (; Asked(); ++asked) {
            Answer(Asked());
            User().Expect(Text("Well done!"));
            CloseResult();
        }
        return asked;
    }

    /// On a phone on its side the model shown stands between the banner, once it has settled, and the progress strip.
    /// A run over several models has its selector above the banner then.
    static bool IsSideways() { return Service<Screen>().Size().x > Service<Screen>().Size().y; }

    /// On a phone, upright or on its side.
    void ExpectModelBetweenBannerAndStrip() {
        User().Wait(3.5);
        const bool isMulti = IsIn<Quiz::MultiQuizPartState>();
        const auto panel = isMulti ? Root()->Get<Quiz::ComponentMultiQuizPart>().As<Quiz::QuizPanelBase>()
                                   : Root()->Get<Quiz::ComponentSingleQuizPart>().As<Quiz::QuizPanelBase>();
        const Rect banner = panel->View().PartInfoBackground->Object().Find<RectTransform>()->ScreenRect();
        if (isMulti) {
            EXPECT_GE(User().Expect("Panel_MultiQuizPart/Select")->Find<RectTransform>()->ScreenRect().y,
                      banner.Max().y)
                << "the model selector stands over the banner or the model";
        }
        const Rect strip = User()
                               .Expect("Panel_ProgressStep/" +
                                       std::string(IsSideways() ? "Landscape" : "PortraitUniversal") + "/Area/Strip")
                               ->Find<RectTransform>()
                               ->ScreenRect();
        float low = std::numeric_limits<float>::max();
        float high = std::numeric_limits<float>::lowest();
        for (const auto& renderer :
             Service<World>().FindScene("Module_Quiz")->Top().Child("QuizModels")->FindAllInChildren<Renderer>()) {
            if (!renderer->Object().IsActiveInTree()) continue;
            for (const Vector3& corner : renderer->WorldBounds().Corners()) {
                const float y = Camera::Main()->WorldToScreenPoint(corner).y;
                low = std::min(low, y);
                high = std::max(high, y);
            }
        }
        EXPECT_LE(high, banner.y + 1) << "the banner stands over the model";
        EXPECT_GE(low, strip.Max().y - 1) << "the progress strip stands over the model";
        EXPECT_TRUE(Backdrop()->IsActiveSelf()) << "the stage goes on behind the bars";
    }

    /// The model shown is drawn on the screen, inside its camera's view, and not behind an opaque card. On a phone the
    /// summary's or the question's card, while it shows, covers at most a quarter of it; the PC's wider screen shows it
    /// around the card.
    void ExpectModelInSight(const std::string& when) {
        User().Settle();
        const Rect view = Camera::Main()->PixelArea();
        std::optional<Rect> shown;
        for (const auto& renderer :
             Service<World>().FindScene("Module_Quiz")->Top().Child("QuizModels")->FindAllInChildren<Renderer>()) {
            if (!renderer->Object().IsActiveInTree() || !renderer->IsEnabled()) continue;
            for (const Vector3& corner : renderer->WorldBounds().Corners()) {
                const Vector2 point(Camera::Main()->WorldToScreenPoint(corner));
                shown = shown ? Rect::FromCorners(glm::min(shown->Min(), point), glm::max(shown->Max(), point))
                              : Rect(point.x, point.y, 0, 0);
            }
        }
        ASSERT_TRUE(shown) << "no model is shown " << when;
        const Vector2 middle = shown->Min() + shown->Size() / 2.0f;
        EXPECT_TRUE(view.Contains(middle)) << "the model is out of its view " << when;
        EXPECT_GT(view.width * view.height,
                  0.2f * static_cast<float>(Service<Screen>().Size().x * Service<Screen>().Size().y))
            << "the model's view is small " << when;
        if (!IsPhone()) return;
        for (const std::string popup : {"Panel_Popup/Info/Card", "Panel_Popup/Confirm/Card"}) {
            if (!User().IsVisible(popup)) continue;
            const Rect card = User().Expect(popup)->Find<RectTransform>()->ScreenRect();
            const Rect covered = shown->Intersection(card);
            EXPECT_LE(std::max(covered.width, 0.0f) * std::max(covered.height, 0.0f),
                      0.25f * shown->width * shown->height)
                << popup << " hides the model " << when;
        }
    }

    static Ref<SceneObject> Backdrop() { return Service<World>().FindScene("Module_Quiz")->Top().Child("Backdrop"); }

    void ExpectHome() { ExpectHomeWithout("Module_Quiz"); }
};

/// On the sample teeth.
class Quizzes : public QuizJourneyBase, public testing::WithParamInterface<Interface> {
protected:
    Quizzes() : QuizJourneyBase(GetParam()) {}
};
VRK_JOURNEYS(Quizzes, Pc, Phone);

TEST_P(Quizzes, FindThePartFromTheTileToTheReviewAndHome) {
    Arrive();
    OpenQuiz("A tooth", "One try each");
    EXPECT_EQ(User().TextOf("Panel_Menu/Card/Title"), "One try each - Quiz");
    ExpectModelBesideMenu();
    User().Click("Panel_Menu/Card/Buttons/Button_Part");
    ASSERT_TRUE(IsIn<Quiz::SingleQuizPartState>());
    if (IsPhone()) {
        // A phone's bars stand above and below the model, upright and on its side.
        ExpectModelBetweenBannerAndStrip();
        Turn();
        ExpectModelBetweenBannerAndStrip();
        Turn();
        User().Settle();
        ExpectModelBetweenBannerAndStrip();
    } else {
        EXPECT_EQ(Camera::Main()->Viewport(), Rect(0, 0, 1, 1)) << "the quiz has the whole screen";
    }

    // With no attempts to spare, the first wrong answer reveals the part.
    const Quiz::PartRef missed = Asked();
    User().Expect(Text(missed->ModelName));
    Answer(AnyOtherPart());
    EXPECT_THAT(User().TextOf("Panel_Popup/Result/Card/Row/Text"), HasSubstr("No attempts left"));
    CloseResult();
    User().Expect(Text("This is the right answer"));
    // Once the camera has turned to the revealed part, the verdict stands aside from it.
    User().Wait(3);
    const Rect verdict = Root()->Get<Quiz::ComponentPopup>()->View().ResultView->Card->ScreenRect();
    for (float y = verdict.y; y < verdict.Max().y; y += 6) {
        for (float x = verdict.x; x < verdict.Max().x; x += 6) {
            const auto hit = ColliderPointer::Pick(Vector2(x, y));
            const auto handler = hit ? hit->FindInParents<Quiz::IModelPartHandlerNew>() : nullptr;
            ASSERT_FALSE(handler && handler->Data() == missed) << "the verdict hides the part it reveals";
        }
    }
    CloseResult();

    AnswerEveryPartRight();
    User().Expect(Text("You have finished the quiz"));
    ExpectModelInSight("behind the result");
    if (IsPhone()) {
        Turn();
        ExpectModelInSight("behind the result, turned");
        Turn();
        ExpectModelInSight("behind the result, turned back");
    }
    EXPECT_THAT(User().TextOf("Panel_Popup/Info/Card/Text"), HasSubstr("2 right at the first attempt"));
    EXPECT_THAT(User().TextOf("Panel_Popup/Info/Card/Text"), HasSubstr("1 wrong"));
    User().Click("Panel_Popup/Info/Card/Button_Ok");

    ASSERT_TRUE(IsIn<Quiz::SingleQuizLearnState>());
    User().Expect(Text("Look at what you missed"));
    User().Click(Text(missed->ModelName));
    const auto* silhouette = Quiz::ModelManager::Instance().Silhouette.FirstController()->TryGetValue(missed);
    EXPECT_EQ(silhouette->CurrentSilhouetteType, Quiz::SilhouetteTypes::Correct);
    User().Click("Back/Button_Close");
    ExpectMenu();
    EXPECT_EQ(silhouette->CurrentSilhouetteType, Quiz::SilhouetteTypes::None) << "the menu shows the model unlit";
    ExpectModelBesideMenu();
    if (IsPhone()) {
        Turn();
        ExpectModelBesideMenu();
        Turn();
        ExpectModelBesideMenu();
    }
    User().Click("Panel_Menu/Card/Buttons/Button_Close");
    ExpectHome();
}

TEST_P(Quizzes, ItsStopwatchRunsOnTheApplicationsClockForAnHourAndMore) {
    Arrive();
    OpenQuiz("A tooth", "One try each");
    User().Click("Panel_Menu/Card/Buttons/Button_Part");
    // An hour in one frame, as a machine held up that long: the stopwatch counts it all the same.
    User().Pass(3907);
    AnswerEveryPartRight();
    User().Expect(Text("You have finished the quiz"));
    EXPECT_THAT(User().TextOf("Panel_Popup/Info/Card/Text"), HasSubstr("65 minutes"));
    User().Click("Panel_Popup/Info/Card/Button_Ok");
    ExpectMenu();
    User().Click("Panel_Menu/Card/Buttons/Button_Close");
    ExpectHome();
}

TEST_P(Quizzes, TheQuestionBeforeAnAnswerStandsAsideFromThePartPicked) {
    // A phone's model has the band between its bars, which the question's place lies below; the journey after this one
    // follows the question there.
    if (IsPhone()) GTEST_SKIP() << "no part of the model lies where the question stands";
    Arrive();
    OpenQuiz("A tooth", "One try each");
    User().Click("Panel_Menu/Card/Buttons/Button_Part");
    const auto& card = *Root()->Get<Quiz::ComponentPopup>()->View().ConfirmView->Card;
    const Rect home = card.ScreenRect();

    // Near enough for the tooth to reach under where the question stands, then a tap there.
    std::optional<Vector2> under;
    for (int tries = 0; tries < 16 && !under; ++tries) {
        Root()->Get<Quiz::SingleQuizPartState>()->CameraZoomPlus();
        User().Wait(1);
        // From the card's top down, above the progress strip that a phone has under it.
        for (float y = home.Max().y - 8; y > home.y && !under; y -= 6) {
            for (float x = home.x + 8; x < home.Max().x && !under; x += 6) {
                // On a part that the quiz asks, which alone takes a tap.
                const auto hit = ColliderPointer::Pick(Vector2(x, y));
                const auto part = hit ? hit->FindInParents<Quiz::IModelPartHandlerNew>() : nullptr;
                if (part && Quiz::ModelManager::Instance().Quiz.TryGetModel(part->Data())) under = Vector2(x, y);
            }
        }
    }
    ASSERT_TRUE(under) << "the tooth never reaches under the question";
    Tap({under->x, Service<Screen>().Size().y - under->y});
    User().Expect("Panel_Popup/Confirm/Card");
    EXPECT_FALSE(card.ScreenRect().Overlaps(Rect{under->x - 4, under->y - 4, 8, 8}))
        << "the question hides the part that it asks about";
    User().Click("Panel_Popup/Confirm/Card/Buttons/Button_Cancel");
    User().ExpectGone("Panel_Popup/Confirm/Card");
}

TEST_P(Quizzes, TheQuestionBeforeAnAnswerLeavesTheModelInSightUprightAndTurned) {
    Arrive();
    OpenQuiz("A tooth", "One try each");
    User().Click("Panel_Menu/Card/Buttons/Button_Part");
    // The top of the tooth, whose question would stand below it, over the rest.
    const auto tapTheTop = [&] {
        User().Settle();
        const Rect view = Camera::Main()->PixelArea();
        for (float y = view.Max().y - 4; y > view.y; y -= 4) {
            const Vector2 at(view.x + view.width / 2, y);
            const auto hit = ColliderPointer::Pick(at);
            if (!hit || !hit->FindInParents<Quiz::IModelPartHandlerNew>()) continue;
            Tap({at.x, Service<Screen>().Size().y - at.y});
            User().Expect("Panel_Popup/Confirm/Card");
            return;
        }
        FAIL() << "no part at the middle of the view";
    };
    for (const std::string shape : {"upright", "turned"}) {
        if (shape == "turned") Turn();
        tapTheTop();
        ExpectModelInSight("behind the question, " + shape);
        // At the edge, in the middle along it.
        const Rect card = User().Expect("Panel_Popup/Confirm/Card")->Find<RectTransform>()->ScreenRect();
        const Vector2 screen(Service<Screen>().Size());
        const bool isAcross = shape == "turned" && IsPhone();
        EXPECT_NEAR(isAcross ? card.Center().y : card.Center().x, (isAcross ? screen.y : screen.x) / 2,
                    0.03f * (isAcross ? screen.y : screen.x))
            << "the question stands off the middle, " << shape;
        User().Click("Panel_Popup/Confirm/Card/Buttons/Button_Cancel");
        User().ExpectGone("Panel_Popup/Confirm/Card");
        ExpectModelInSight("after the question, " + shape);
    }
    // Turned back while the question shows, and answered.
    tapTheTop();
    Turn();
    ExpectModelInSight("behind the question, turned back");
    User().Click("Panel_Popup/Confirm/Card/Buttons/Button_Apply");
    User().ExpectGone("Panel_Popup/Confirm/Card");
    ExpectModelInSight("after the answer");
    User().Click("Back/Button_Close");
    ExpectMenu();
}

TEST_P(Quizzes, ATapAimedAtAVerdictAsItsCountdownEndsDoesNotPickThePartBehind) {
    Arrive();
    OpenQuiz("A tooth", "Parts of a tooth");
    User().Click("Panel_Menu/Card/Buttons/Button_Part");
    const auto point = PointOn(AnyOtherPart());
    ASSERT_TRUE(point);
    Tap(*point);
    User().Click("Panel_Popup/Confirm/Card/Buttons/Button_Apply");
    User().Expect("Panel_Popup/Result/Card");

    User().WaitUntil([&] { return !User().IsVisible("Panel_Popup/Result/Card"); }, "the verdict's countdown");
    Tap(*point);
    User().RunFrames(2);
    EXPECT_FALSE(User().IsVisible("Panel_Popup/Confirm/Card")) << "the tap went through to the model";

    User().Wait(1);
    Tap(*point);
    User().Expect("Panel_Popup/Confirm/Card");
}

TEST_P(Quizzes, FindTheNameOverSeveralModelsInBothShapesToTheReviewOfTheMissedOne) {
    Arrive();
    Browse({"The human body", "Activities", "Multi-model quizzes"});
    User().Click(Text("From cell to eye"));
    ExpectMenu();
    EXPECT_EQ(User().TextOf("Panel_Popup/Info/Card/Text"), "- DNA - Animal cell - Human eye");
    User().Click("Panel_Popup/Info/Card/Button_Ok");
    User().Click("Panel_Menu/Card/Buttons/Button_Name");
    ASSERT_TRUE(IsIn<Quiz::MultiQuizLabelState>());
    User().Expect(Text("Choose the right name"));

    // Three wrong names in a row use up the attempts, and the right one is shown.
    const Quiz::PartRef missed = Asked();
    for (const int left : {2, 1, 0}) {
        Pick(AnyOtherPart()->ModelName);
        EXPECT_THAT(User().TextOf("Panel_Popup/Result/Card/Row/Text"),
                    HasSubstr(left ? fmt::format("Attempts left: {}", left) : "No attempts left"));
        CloseResult();
    }
    User().Expect(Text("This is the right answer"));
    CloseResult();

    int asked = 1;
    while (Asked()) {
        if (++asked == 4) Turn();
        Pick(Asked()->ModelName);
        User().Expect(Text("Well done!"));
        User().Wait(3.5);
        User().ExpectGone(Text("Well done!"));
    }
    EXPECT_EQ(asked, 8);
    User().Expect(Text("You have finished the quiz"));
    EXPECT_THAT(User().TextOf("Panel_Popup/Info/Card/Text"), HasSubstr("7 right at the first attempt 1 wrong"));
    User().Click("Panel_Popup/Info/Card/Button_Ok");

    ASSERT_TRUE(IsIn<Quiz::MultiQuizLearnState>());
    Pick(missed->ModelName);
    const auto& panel = Root()->Get<Quiz::ComponentMultiQuizLearn>()->Controller();
    const auto* shown = panel.SelectedModelProgressController;
    EXPECT_EQ(&shown->ModelQuizController, Quiz::ModelManager::Instance().Quiz.TryGetModel(missed))
        << "the model of the missed part is shown";
    EXPECT_EQ(shown->ModelSilhouetteController.TryGetValue(missed)->CurrentSilhouetteType,
              Quiz::SilhouetteTypes::Correct);
    User().Click("Select/Button_Next");
    for (const auto* model : Quiz::ModelManager::Instance().Silhouette.Controllers()) {
        EXPECT_NE(model->TryGetValue(missed) ? model->TryGetValue(missed)->CurrentSilhouetteType
                                             : Quiz::SilhouetteTypes::None,
                  Quiz::SilhouetteTypes::Correct)
            << "no tint stays on a model that is not shown";
    }
    Turn();
    User().Click("Back/Button_Close");
    ExpectMenu();
    EXPECT_FALSE(User().IsVisible("Panel_Popup/Info")) << "the list of models is shown once";
    User().Click("Panel_Menu/Card/Buttons/Button_Close");
    ExpectHome();
}

TEST_P(Quizzes, AReviewOfManyMissedNamesBeginsAtTheTopOfItsList) {
    Arrive();
    OpenQuiz("Flower", "Parts of a flower");
    User().Click("Panel_Menu/Card/Buttons/Button_Name");
    // Every name wrong: each reveal scrolls the list to the right one.
    for (Quiz::PartRef asked = Asked(); asked; asked = Asked()) {
        while (Asked() == asked && !User().IsVisible(Text("This is the right answer"))) {
            Pick(AnyOtherPart()->ModelName);
            CloseResult();
        }
        CloseResult();
    }
    User().Click("Panel_Popup/Info/Card/Button_Ok");
    ASSERT_TRUE(IsIn<Quiz::SingleQuizLearnState>());
    User().Settle();
    const auto& names = *Root()->Get<Quiz::ComponentScrollParts>();
    for (const auto& list : {names.View().Landscape, names.View().Portrait})
        EXPECT_FLOAT_EQ(list->View().ScrollRect->VerticalPosition(), 1) << "the review's list begins at its top";
    User().Click("Back/Button_Close");
    ExpectMenu();
    User().Click("Panel_Menu/Card/Buttons/Button_Close");
    ExpectHome();
}

TEST_P(Quizzes, TheBarColoursTheBackgroundAndPutsTheTurnedViewBack) {
    Arrive();
    OpenQuiz("A tooth", "One try each");
    User().Click("Panel_Menu/Card/Buttons/Button_Part");
    // The find-the-part quiz keeps the bar of the wide screen on an upright one.
    const auto shown = [&](const std::string& panel, const std::string& path) {
        for (const std::string layout : {"/Portrait/", "/PortraitUniversal/"}) {
            if (User().IsVisible(panel + layout + path)) return panel + layout + path;
        }
        return panel + "/Landscape/" + path;
    };
    const Color stage = Camera::Main()->BackgroundColor();
    User().Click(shown("Panel_ControlElements", "Tools/Toggle_Color"));
    // The panel opens by its toggle, clear of the banner that names the part asked, once that has settled.
    User().Wait(3);
    const auto& banner = *Root()->Get<Quiz::ComponentSingleQuizPart>()->View().PartInfoBackground;
    EXPECT_FALSE(User()
                     .Expect(shown("Panel_ColorPicker", "Picker"))
                     ->Find<RectTransform>()
                     ->ScreenRect()
                     .Overlaps(banner.Object().Find<RectTransform>()->ScreenRect()))
        << "the colour panel stands over the name of the part asked";
    User().Click(shown("Panel_ColorPicker", "Picker/Toggle_Activate"));
    const std::string square = shown("Panel_ColorPicker", "Picker/Palette/SaturationValue");
    const std::string strip = shown("Panel_ColorPicker", "Picker/Palette/Hue");
    // A drag over the square or the strip moves its knob along and leaves the model as it stands; a tap puts the
    // knob where it pressed.
    const Vector3 standing = Camera::Main()->Object().Position();
    for (const auto& [surface, along] : {std::pair{square, Vector2(50, 50)}, {strip, Vector2(0, 60)}}) {
        const Vector2 from = User().PointOf(surface) - along / 2.0f;
        Stroke(from, from + along);
        EXPECT_LT(std::abs(User().PointOf(surface + "/Knob").y - (from.y + along.y)), 3) << surface;
    }
    User().Wait(1);
    EXPECT_LT(glm::distance(Camera::Main()->Object().Position(), standing), 0.01f) << "the drags turned the model";
    // A tap, with a finger on the phone, away from where the knob stands.
    const Vector2 tapped = User().PointOf(square) + Vector2(-30, 20);
    Tap(tapped);
    EXPECT_LT(glm::distance(User().PointOf(square + "/Knob"), tapped), 3) << "the tap left the knob where it was";
    const std::optional<Color> chosen = BackgroundBehindModel();
    ASSERT_TRUE(chosen) << "the stage still stands behind the model";
    EXPECT_NE(*chosen, stage);
    // A phone's model has a band between the bars, and the backdrop behind the screen has the colour.
    if (!IsPhone()) EXPECT_EQ(*chosen, Camera::Main()->BackgroundColor());
    if (IsPhone()) {
        // On its side the model has a band of the screen, and the colour stands behind the whole of it.
        Turn();
        ExpectModelBetweenBannerAndStrip();
        EXPECT_EQ(BackgroundBehindModel(), chosen);
        EXPECT_EQ(BackgroundAt({2, 2}), chosen) << "below the model's band";
        // The turned panel shows the choice, and switched off there the colour goes however the screen is held.
        const auto toggle = [&] { return User().Expect(shown("Panel_ColorPicker", "Picker/Toggle_Activate")); };
        EXPECT_TRUE(toggle()->Get<Toggle>()->IsOn()) << "the turned panel keeps the colour on";
        User().Click(toggle());
        EXPECT_EQ(BackgroundBehindModel(), std::nullopt) << "switched off on its side, the stage is back";
        Turn();
        User().Settle();
        EXPECT_FALSE(toggle()->Get<Toggle>()->IsOn()) << "upright again, the colour stays off";
        EXPECT_EQ(BackgroundBehindModel(), std::nullopt);
        User().Click(toggle());
        EXPECT_EQ(BackgroundBehindModel(), chosen) << "switched on again, the chosen colour comes back";
    }
    User().Click(shown("Panel_ColorPicker", "Picker/Toggle_Activate"));
    EXPECT_EQ(BackgroundBehindModel(), std::nullopt) << "switched off, the stage is back";
    User().Click(shown("Panel_ControlElements", "Tools/Toggle_Color"));
    User().ExpectGone("Panel_ColorPicker/Landscape/Picker");
    User().ExpectGone("Panel_ColorPicker/Portrait/Picker");

    // A drag beside the tooth turns it without choosing a part; the reset button turns it back.
    User().Wait(3);
    const Vector3 home = Camera::Main()->Object().Position();
    const Vector2 size(Service<Screen>().Size());
    User().Drag({size.x * 0.1f, size.y * 0.4f}, {size.x * 0.3f, size.y * 0.4f});
    User().Wait(2);
    EXPECT_GT(glm::distance(Camera::Main()->Object().Position(), home), 0.5f) << "the drag turns the view";
    EXPECT_FALSE(User().IsVisible("Panel_Popup/Confirm/Card"));
    User().Click(shown("Panel_ControlElements", "Tools/Button_Reset"));
    User().Wait(2);
    EXPECT_LT(glm::distance(Camera::Main()->Object().Position(), home), 0.05f);

    // The bar has no zoom buttons: the wheel over the model brings it nearer.
    const Vector3 target = Root()->Get<Quiz::SingleQuizPartState>()->SmoothOrbitCam->target->Position();
    User().Scroll("Panel_Inputs", 3);
    User().Wait(2);
    EXPECT_LT(glm::distance(Camera::Main()->Object().Position(), target), glm::distance(home, target) - 0.5f)
        << "the wheel leaves the model as far as it was";
    User().Click("Back/Button_Close");
    ExpectMenu();
    User().Click("Panel_Menu/Card/Buttons/Button_Close");
    ExpectHome();
}

TEST_P(Quizzes, TheMenuOfAQuizOverSeveralModelsShowsEachApartInItsView) {
    ArriveAtTheMenuOfTheTeeth();
    // Where each model is drawn on the screen, by its name: a model's two copies stand in one place.
    const auto expectApart = [&](const std::string& shape) {
        User().Wait(3);
        std::map<std::string, Rect> shown;
        for (const auto& container : Service<World>().FindScene("Module_Quiz")->Top().Child("QuizModels")->Children()) {
            const std::string name = container->Name().substr(0, container->Name().rfind(" - "));
            for (const auto& renderer : container->FindAllInChildren<Renderer>()) {
                if (!renderer->Object().IsActiveInTree()) continue;
                for (const Vector3& corner : renderer->WorldBounds().Corners()) {
                    const Vector2 point(Camera::Main()->WorldToScreenPoint(corner));
                    const auto known = shown.find(name);
                    shown[name] = known == shown.end() ? Rect(point.x, point.y, 0, 0)
                                                       : Rect::FromCorners(glm::min(known->second.Min(), point),
                                                                           glm::max(known->second.Max(), point));
                }
            }
        }
        ASSERT_EQ(shown.size(), 2U) << shape;
        const Rect view = Camera::Main()->PixelArea().Expanded(2);
        for (const auto& [name, rect] : shown) {
            EXPECT_TRUE(view.Contains(rect.Min()) && view.Contains(rect.Max()))
                << shape << ": " << name << " is cut off";
            EXPECT_GT(std::max(rect.width / view.width, rect.height / view.height), 0.2f)
                << shape << ": " << name << " is small in its view";
        }
        const Rect both = shown.begin()->second.Intersection(shown.rbegin()->second);
        EXPECT_TRUE(both.width <= 0 || both.height <= 0) << shape << ": the models stand on each other";
        // Together they stand in the middle of what the menu's card leaves of the screen, neither high nor low, nor
        // to a side: the pixels there that differ from the dark blue stage, from the bottom left.
        if (!IsPhone()) return;
        const Rect card = User().Expect("Panel_Menu/Card")->Find<RectTransform>()->ScreenRect();
        const Vector2 screen(Service<Screen>().Size());
        const Rect free = screen.y > screen.x ? Rect(0, card.Max().y, screen.x, screen.y - card.Max().y)
                                              : Rect(card.Max().x, 0, screen.x - card.Max().x, screen.y);
        const Picture picture = User().Look();
        Vector2 low(free.Max()), high(free.Min());
        for (int y = static_cast<int>(free.y) + 3; y < static_cast<int>(free.Max().y) - 3; ++y) {
            for (int x = static_cast<int>(free.x) + 3; x < static_cast<int>(free.Max().x) - 3; ++x) {
                const Color pixel = picture.At(x, y);
                if (pixel.b > pixel.r + 0.08f && pixel.b > pixel.g + 0.06f && pixel.b < 0.6f) continue;
                low = glm::min(low, Vector2(x, y));
                high = glm::max(high, Vector2(x, y));
            }
        }
        const Vector2 off = Rect::FromCorners(low, high).Center() - free.Center();
        EXPECT_LT(std::abs(off.x), 0.03f * free.width) << shape << ": the models stand to a side by " << off.x;
        EXPECT_LT(std::abs(off.y), 0.03f * free.height) << shape << ": the models stand off the middle by " << off.y;
    };
    expectApart("at first");
    Turn();
    expectApart("turned");
    Turn();
    expectApart("turned back");

    // The play state shows one of them, in the middle of its view.
    User().Click("Panel_Menu/Card/Buttons/Button_Part");
    ExpectModelInSight("in the play state");
    User().Click("Back/Button_Close");
    ExpectMenu();
    expectApart("back in the menu");
    User().Click("Panel_Menu/Card/Buttons/Button_Close");
    ExpectHome();
}

TEST_P(Quizzes, FindThePartOverTwoModelsSwitchingBetweenThem) {
    ArriveAtTheMenuOfTheTeeth();
    User().Click("Panel_Menu/Card/Buttons/Button_Part");
    ASSERT_TRUE(IsIn<Quiz::MultiQuizPartState>());
    EXPECT_EQ(User().TextOf("Panel_MultiQuizPart/Select/Text"), "Model: A tooth");
    User().Click("Panel_MultiQuizPart/Select/Button_Prev");
    EXPECT_EQ(User().TextOf("Panel_MultiQuizPart/Select/Text"), "Model: Milk teeth")
        << "the first goes round to the last";
    if (IsPhone()) {
        const Rect upright = User().Expect("Panel_MultiQuizPart/Select")->Find<RectTransform>()->ScreenRect();
        Turn();
        ExpectModelBetweenBannerAndStrip();
        Turn();
        User().Settle();
        EXPECT_EQ(User().Expect("Panel_MultiQuizPart/Select")->Find<RectTransform>()->ScreenRect(), upright)
            << "upright, the selector is back above the strip";
    }

    int asked = 0;
    while (Asked()) {
        ++asked;
        Answer(Asked());
        User().Expect(Text("Well done!"));
        EXPECT_FALSE(Root()->Get<Quiz::ComponentMultiQuizPart>()->Controller().IsEnableSelectButtons())
            << "no switching while a result shows";
        CloseResult();
    }
    EXPECT_EQ(asked, 6);
    User().Expect(Text("You have finished the quiz"));
    User().Click("Panel_Popup/Info/Card/Button_Ok");
    ExpectMenu();
    User().Click("Panel_Menu/Card/Buttons/Button_Close");
    ExpectHome();
}

TEST_P(Quizzes, ReadingAloudSpeaksTheAskedPartAndEachResult) {
    Arrive();
    TurnOnSpeech();
    OpenQuiz("A tooth", "One try each");
    User().Click("Panel_Menu/Card/Buttons/Button_Part");
    const Quiz::PartRef asked = Asked();
    Answer(asked);
    User().Expect(Text("Well done!"));
    User().RunFrames(2);
    User().Settle();
    const std::vector<std::string> said = SpokenTexts();
    if (IsPhone()) {
        EXPECT_THAT(said, testing::IsEmpty()) << "the phone reads nothing aloud";
    } else {
        EXPECT_THAT(said, testing::IsSupersetOf({asked->ModelName, std::string("Well done!")}));
    }
}

TEST_P(Quizzes, AVerdictOfTheNameQuizIsSaidAMomentLaterUnlessTheQuizIsLeftMeanwhile) {
    if (IsPhone()) GTEST_SKIP() << "the phone reads nothing aloud";
    Arrive();
    TurnOnSpeech();
    OpenQuiz("A tooth", "Parts of a tooth");
    User().Click("Panel_Menu/Card/Buttons/Button_Name");
    // While texts are read aloud, a tap on a name says it, and a second tap picks it.
    const auto pick = [&](const std::string& name) {
        Pick(name);
        User().Click(Text(name));
    };
    pick(Asked()->ModelName);
    User().Expect(Text("Well done!"));
    User().Wait(1.5);
    User().Settle();
    EXPECT_THAT(SpokenTexts(), testing::Contains("Well done!"));
    CloseResult();

    pick(AnyOtherPart()->ModelName);
    EXPECT_THAT(User().TextOf("Panel_Popup/Result/Card/Row/Text"), HasSubstr("Not quite"));
    User().Click("Back/Button_Close");
    ExpectMenu();
    User().Wait(1.5);
    User().Settle();
    for (const std::string& text : SpokenTexts())
        EXPECT_THAT(text, testing::Not(HasSubstr("Not quite"))) << "said of a quiz no longer shown";
    User().Click("Panel_Menu/Card/Buttons/Button_Close");
    ExpectHome();
}

TEST_P(Quizzes, AQuizThatCouldAskNothingIsNotOfferedAndADamagedModelSaysWhyAndLeavesAUsableHome) {
    Arrive();
    // "Artery and vein" asks for two pieces inside the blood vessels, which no quiz of this model can show apart.
    Search("A tooth");
    User().Click(PartOf("A tooth", IsPhone() ? "Actions/Button_More" : "Actions/Button_Quiz"));
    if (IsPhone()) User().Click(Text("Quiz"));
    User().Expect(Text("One try each"));
    EXPECT_FALSE(User().IsVisible(Text("Artery and vein")));
    User().Click(Text("One try each"));
    ExpectMenu();
    User().Click("Panel_Menu/Card/Buttons/Button_Close");
    ExpectHome();

    const auto openMilkTeeth = [&] {
        Search("Milk teeth");
        // The tile starts its one quiz at once; the phone's menu lists it.
        User().Click(PartOf("Milk teeth", IsPhone() ? "Actions/Button_More" : "Actions/Button_Quiz"));
        if (IsPhone()) User().Click(Text("Quiz"));
    };
    _server.SetFault(ServerPaths::AssetFiles, Fault::Garbage());
    openMilkTeeth();
    DismissFailure("We could not show this model. Please try again.");
    ExpectHome();
    _server.ClearFaults();

    // A small file that asks for more draws than any model needs is refused as well, without a "try again" that cannot
    // help, and not kept: the whole one is fetched in its place.
    _server.SetFault(ServerPaths::AssetFiles, Fault::Answer(RepeatedPrimitiveModel()));
    OpenFromTile("Human eye", "Actions/Button_Quiz", "Parts of the eye");
    DismissFailure("We cannot show this model. Its file is not made in a way that we can show.");
    ExpectHome();
    _server.ClearFaults();
    OpenQuiz("Human eye", "Parts of the eye");
    User().Click("Panel_Menu/Card/Buttons/Button_Close");
    ExpectHome();

    OpenQuiz("A tooth", "Parts of a tooth");
    User().Click("Panel_Menu/Card/Buttons/Button_Close");
    ExpectHome();
}

TEST_P(Quizzes, AnotherModuleAskedForWhileAQuizIsOpenIsNotOpenedOverIt) {
    Arrive();
    OpenQuiz("A tooth", "Parts of a tooth");
    // As a key on a control of the home screen, which the quiz covers, would ask.
    App().Get<Models::ContentModel>().AssetDetailsSignalSource = StartPuzzleCommandSignal{.Id = 104};
    App().Get<SignalBus>().Fire(StartAssetDetailsCommandSignal::ForAssets({104}));
    User().Settle();
    EXPECT_FALSE(Service<World>().FindScene("Module_Puzzle"));
    ExpectMenu();
    User().Click("Panel_Menu/Card/Buttons/Button_Close");
    ExpectHome();
}

TEST_P(Quizzes, KeysPressedWhileAQuizIsOpenReachNoControlOfTheHomeScreenBehindIt) {
    if (IsPhone()) _options.size = Vector2Int{360, 640};
    Arrive();
    OpenQuiz("A tooth", "Parts of a tooth");
    const std::size_t asked = _server.Requests(ServerPaths::AssetDetails).size();
    // Before any Tab the focus was last on the home screen's controls that opened the quiz.
    User().Press("Return");
    User().Press("Space");
    User().Settle();
    ExpectMenu();
    // And Tab goes round the quiz's menu only, its ring on nothing of the home screen.
    for (int tab = 0; tab < 8; ++tab) {
        User().Press("Tab");
        const Ref<SceneObject> focused = Service<EventSystem>().Selected();
        ASSERT_TRUE(focused);
        EXPECT_TRUE(focused->IsWithin(*User().Expect("QuizScreen"))) << focused->FullPath();
    }
    EXPECT_EQ(_server.Requests(ServerPaths::AssetDetails).size(), asked);
    EXPECT_FALSE(Service<World>().FindScene("Module_Puzzle"));
    TabTo("Panel_Menu/Card/Buttons/Button_Close");
    User().Press("Return");
    ExpectHome();
}

TEST_P(Quizzes, AQuizOpenedWithTheKeysTakesTheNextKeysItself) {
    if (IsPhone()) _options.size = Vector2Int{360, 640};
    Arrive();
    Search("A tooth");
    TabTo(PartOf("A tooth", IsPhone() ? "Actions/Button_More" : "Actions/Button_Quiz"));
    User().Press("Return");
    TabTo(Text("Parts of a tooth"));
    User().Press("Return");
    ExpectMenu();
    const std::size_t asked = _server.Requests(ServerPaths::AssetDetails).size();
    // The focus is left on the entry that opened it, which the quiz now covers.
    for (int press = 0; press < 2; ++press) User().Press("Return");
    User().Settle();
    EXPECT_EQ(_server.Requests(ServerPaths::AssetDetails).size(), asked);
    EXPECT_EQ(FindAllInScenes<Quiz::Core::ModuleController>().size(), 1u);
    TabTo("Panel_Menu/Card/Buttons/Button_Close");
    User().Press("Return");
    ExpectHome();
}

TEST_P(Quizzes, ATileTappedAgainWhileItsQuizOpensOpensOneQuiz) {
    if (IsPhone()) _options.size = Vector2Int{360, 640};
    Arrive();
    Search("A tooth");
    User().Click(PartOf("A tooth", IsPhone() ? "Actions/Button_More" : "Actions/Button_Quiz"));
    if (IsPhone()) User().Click(Text("Quiz"));
    const Vector2 choice = User().PointOf(Text("Parts of a tooth"));
    for (int tap = 0; tap < 3; ++tap) User().ClickAt(choice);
    ExpectMenu();
    User().Settle();
    EXPECT_EQ(FindAllInScenes<Quiz::Core::ModuleController>().size(), 1u);
    User().Click("Panel_Menu/Card/Buttons/Button_Close");
    ExpectHome();
    User().Settle();
    EXPECT_FALSE(Service<World>().FindScene("Module_Quiz"));
}

TEST_P(Quizzes, TheSearchThatFoundTheQuizTakesTheFirstKeyTypedOnceItCloses) {
    Arrive();
    OpenQuiz("A tooth", "Parts of a tooth");
    User().Click("Panel_Menu/Card/Buttons/Button_Close");
    ExpectHome();
    EXPECT_EQ(User().TextOf("SearchInputField"), "A tooth") << "the search that found the quiz is kept";

    // Straight away, with no click on the field: its search, selected, gives way to what is typed.
    User().Type("eye");
    EXPECT_EQ(User().TextOf("SearchInputField"), "eye");
    User().Press("Return");
    User().Expect(Text("Human eye"));
}

TEST_P(Quizzes, OpeningAndClosingAQuizManyTimesLeavesNothingBehind) {
    Arrive();
    OpenQuiz("A tooth", "Parts of a tooth");
    User().Click("Panel_Menu/Card/Buttons/Button_Close");
    ExpectHome();
    User().Settle();
    const auto before = Footprint();
    for (int i = 0; i < 6; ++i) {
        OpenQuiz("A tooth", i % 2 ? "Parts of a tooth" : "One try each");
        User().Click(i % 2 ? "Panel_Menu/Card/Buttons/Button_Part" : "Panel_Menu/Card/Buttons/Button_Name");
        User().Wait(1);
        User().Click("Back/Button_Close");
        User().Click("Panel_Menu/Card/Buttons/Button_Close");
        ExpectHome();
    }
    User().Settle();
    EXPECT_EQ(Footprint(), before);
    EXPECT_TRUE(Quiz::ModelManager::Instance().Quiz.ModelControllers.empty());
}

/// On a model of the library of real models beside the project, when it is there.
/// The narrowest screens of each kind, in Nynorsk at the large font, where the names are at their longest.
class NarrowQuizzes : public Quizzes {
protected:
    NarrowQuizzes() { _options.size = IsPhone() ? Vector2Int{360, 640} : Vector2Int{1024, 600}; }

    void ArriveInNynorskAtTheLargeFont() {
        SignInInNynorskAtTheLargeFont();
        Browse({"Tenner", "Quizar med fleire modellar"}, "Grade 10");
        ClickTile("Tenner");
        ExpectMenu();
        User().Click("Panel_Popup/Info/Card/Button_Ok");
    }
};
VRK_JOURNEYS(NarrowQuizzes, Pc, Phone);

TEST_P(NarrowQuizzes, EachModelIsNamedWholeAndTheStripStandsClearOfTheNames) {
    ArriveInNynorskAtTheLargeFont();
    User().Click("Panel_Menu/Card/Buttons/Button_Part");
    const Label& shown = *Root()->Get<Quiz::ComponentMultiQuizPart>()->View().SelectedModelText;
    InEachShape([&] {
        for (int model = 0; model < 2; ++model) {
            User().Settle();
            EXPECT_TRUE(shown.Layout().IsWhole()) << shown.Text();
            User().Click("Panel_MultiQuizPart/Select/Button_Next");
        }
    });
    User().Click("Back/Button_Close");
    ExpectMenu();

    User().Click("Panel_Menu/Card/Buttons/Button_Name");
    InEachShape([&] {
        const std::string layout = User().IsVisible("Panel_ScrollParts/Portrait/Area/Card") ? "Portrait" : "Landscape";
        const Rect names =
            User().Expect("Panel_ScrollParts/" + layout + "/Area/Card")->Find<RectTransform>()->ScreenRect();
        const Rect strip =
            User().Expect("Panel_ProgressStep/" + layout + "/Area/Strip")->Find<RectTransform>()->ScreenRect();
        EXPECT_FALSE(strip.Overlaps(names)) << layout << ": the progress strip runs under the list of names";
    });
    User().Click("Back/Button_Close");
    User().Click("Panel_Menu/Card/Buttons/Button_Close");
    ExpectHome();
}

TEST_P(NarrowQuizzes, ANameThatWrapsHasARowAsTallAsItsLinesInEachShape) {
    ArriveInNynorskAtTheLargeFont();
    User().Click("Panel_Menu/Card/Buttons/Button_Name");
    InEachShape([&] {
        User().Settle();
        const std::string layout = User().IsVisible("Panel_ScrollParts/Portrait/Area/Card") ? "Portrait" : "Landscape";
        const auto rows = User().Expect("Panel_ScrollParts/" + layout + "/Area/Card/List/Viewport/Content")->Children();
        int wrapped = 0;
        std::optional<Rect> above;
        for (const Ref<SceneObject>& row : rows) {
            const auto label = row->FindInChildren<Label>();
            ASSERT_TRUE(label);
            if (label->Layout().Lines().size() > 1) ++wrapped;
            EXPECT_LE(label->Layout().Area().height, label->GetRect().LocalRect().height + 1)
                << layout << ": \"" << label->Text() << "\" runs out of its label";
            // The name's lines lie within its row, whose background and mark stand behind them.
            const Rect shown = row->Find<RectTransform>()->ScreenRect();
            const Rect lines = label->GetRect().ScreenRect();
            EXPECT_GE(lines.y, shown.y - 1) << layout << ": \"" << label->Text() << "\" runs out of its row";
            EXPECT_LE(lines.Max().y, shown.Max().y + 1)
                << layout << ": \"" << label->Text() << "\" runs out of its row";
            if (above) EXPECT_LE(shown.Max().y, above->y + 1) << layout << ": \"" << label->Text() << "\" overlaps";
            above = shown;
        }
        if (IsPhone() && layout == "Portrait") EXPECT_GT(wrapped, 0) << "no name wraps here";
    });
    User().Click("Back/Button_Close");
    User().Click("Panel_Menu/Card/Buttons/Button_Close");
    ExpectHome();
}

/// A quiz on a model as thorough exporters leave one: in metres, off the origin, under two roots, its parts three
/// groups down, its meshes compressed and its surface painted with several maps.
class CompressedQuiz : public QuizJourneyBase, public testing::WithParamInterface<Interface> {
protected:
    CompressedQuiz() : QuizJourneyBase(GetParam(), {.libraries = {CompressedEarthLibrary()}}) {}
};
VRK_JOURNEYS(CompressedQuiz, Pc, Phone);

TEST_P(CompressedQuiz, BothWaysRunToTheirEndsByTapsWithTheModelInSightOnEveryShape) {
    Arrive();
    OpenQuiz("Compressed Earth", "Parts of the compressed Earth");
    ExpectModelBesideMenu();
    User().Click("Panel_Menu/Card/Buttons/Button_Part");
    // Turned on its side before the first answer, and upright again after it.
    if (IsPhone()) Turn();
    int asked = 0;
    while (Asked()) {
        Answer(Asked());
        User().Expect(Text("Well done!"));
        CloseResult();
        if (IsPhone() && ++asked == 1) Turn();
    }
    User().Expect(Text("You have finished the quiz"));
    ExpectModelInSight("behind the result");
    // Nothing was missed, so there is nothing to look at again: the menu follows.
    User().Click("Panel_Popup/Info/Card/Button_Ok");
    ExpectMenu();
    if (IsPhone()) Turn();
    ExpectModelBesideMenu();
    User().Click("Panel_Menu/Card/Buttons/Button_Name");
    while (Asked()) {
        Pick(Asked()->ModelName);
        User().Expect(Text("Well done!"));
        CloseResult();
    }
    User().Expect(Text("You have finished the quiz"));
    ExpectModelInSight("behind the result, on its side");
    User().Click("Panel_Popup/Info/Card/Button_Ok");
    ExpectMenu();
    User().Click("Panel_Menu/Card/Buttons/Button_Close");
    ExpectHome();
}

/// Quizzes on models as their makers exported them, served beside the samples.
class ExportedQuiz : public QuizJourneyBase, public testing::WithParamInterface<Interface> {
protected:
    ExportedQuiz() : QuizJourneyBase(GetParam(), Library()) {}

    static LocalServer::Options Library() {
        static const TemporaryFolder library;
        if (!std::filesystem::exists(library / "layered-earth")) {
            WriteLayeredEarth(library.GetPath());
            WriteTallArm(library.GetPath());
            WriteFileAtomically(library / "nested-kidney/model.glb", NestedPartsModel());
            WriteFileAtomically(library / "nested-kidney/asset.yaml",
                                "{name: {en-US: Nested kidney}, type: 3d model, file: model.glb, "
                                "place: [Grade 8, Science, The human body], labels: [{name: {en-US: Capsule}}, "
                                "{name: {en-US: Cortex}}, {name: {en-US: Medulla}}], "
                                "quizzes: [{name: {en-US: Parts of the nested kidney}}]}");
        }
        return {.libraries = {library.GetPath()}};
    }

    /// The part whose pick waits for the pupil's confirmation, if any.
    Quiz::PartRef Picked() {
        const auto* shown = Root()->Get<Quiz::ComponentSingleQuizPart>()->Controller().SelectedModelProgressController;
        if (!shown || !User().IsVisible("Panel_Popup/Confirm/Card")) return nullptr;
        for (const auto& part : shown->ModelQuizController.GetQuizDataArray()) {
            const auto* silhouette = shown->ModelSilhouetteController.TryGetValue(part);
            if (silhouette && silhouette->CurrentSilhouetteType == Quiz::SilhouetteTypes::Confirm) return part;
        }
        return nullptr;
    }
};
VRK_JOURNEYS(ExportedQuiz, Pc, Phone);

TEST_P(ExportedQuiz, ATallModelStandsClearOfTheBarsAboveAndBelowIt) {
    Arrive();
    OpenQuiz("Tall arm", "Parts of the tall arm");
    User().Click("Panel_Menu/Card/Buttons/Button_Part");
    User().Wait(3);
    Vector2 low(1e9f), high(-1e9f);
    for (const auto& renderer :
         Service<World>().FindScene("Module_Quiz")->Top().Child("QuizModels")->FindAllInChildren<Renderer>()) {
        for (const Vector3& corner : renderer->WorldBounds().Corners()) {
            const Vector2 point(Camera::Main()->WorldToScreenPoint(corner));
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    const Rect model = Rect::FromCorners(low, high);
    for (const char* bar : {"BannerArea/Banner", "Area/Strip"}) {
        const Rect covered = User().Expect(bar)->Get<RectTransform>()->ScreenRect();
        EXPECT_FALSE(covered.Overlaps(model)) << bar;
    }
    EXPECT_EQ(model.Intersection(Rect::FromCorners({}, Vector2(Service<Screen>().Size()))), model);
}

TEST_P(ExportedQuiz, APartInsideAnotherIsPickedByATapAgainAtTheSamePlace) {
    Arrive();
    OpenQuiz("Nested kidney", "Parts of the nested kidney");
    User().Click("Panel_Menu/Card/Buttons/Button_Part");
    int asked = 0;
    while (Asked()) {
        ++asked;
        const Quiz::PartRef part = Asked();
        const auto point = PointOn(part, true);
        ASSERT_TRUE(point) << part->ModelName;
        // The capsule covers the cortex: a tap picks the capsule, and a tap again at the same place the cortex. The
        // sheath, which no label names, takes no tap, so that the medulla under it is picked at once.
        int taps = 0;
        while (Picked() != part && taps < 3) {
            if (User().IsVisible("Panel_Popup/Confirm/Card")) {
                User().Click("Panel_Popup/Confirm/Card/Buttons/Button_Cancel");
                User().ExpectGone("Panel_Popup/Confirm/Card");
                User().Wait(3);
            }
            Tap(*point);
            ++taps;
            User().Expect("Panel_Popup/Confirm/Card");
        }
        ASSERT_EQ(Picked(), part) << part->ModelName << " after " << taps << " taps";
        EXPECT_EQ(taps, part->ModelName == "Cortex" ? 2 : 1) << part->ModelName;
        User().Click("Panel_Popup/Confirm/Card/Buttons/Button_Apply");
        User().Expect(Text("Well done!"));
        CloseResult();
    }
    EXPECT_EQ(asked, 3);
}

TEST_P(ExportedQuiz, ALayeredModelsPartsCanEachBeFoundWhereTheyLie) {
    Arrive();
    OpenQuiz("Layered Earth", "Parts of the layered Earth");
    User().Click("Panel_Menu/Card/Buttons/Button_Part");
    EXPECT_EQ(AnswerEveryPartRight(), 5);
    User().Expect(Text("You have finished the quiz"));
}

class LibraryQuiz : public QuizJourneyBase, public testing::WithParamInterface<Interface> {
protected:
    static inline const Path Shared = SharedLibrary();

    LibraryQuiz() : QuizJourneyBase(GetParam(), Options()) {}

    static LocalServer::Options Options() {
        static const TemporaryFolder quizzes;
        return SharedLibraryWith(quizzes, R"(quizzes:
  - id: 9101
    name: {en-US: The heart's chambers}
    places: [[Grade 8, Science, The human body]]
    attempts: 1
    models:
      - {asset: heart, labels: [Right atrium, Right ventricle, Left atrium, Left ventricle]}
  - id: 9105
    name: {en-US: Parts of the female heart}
    places: [[Grade 8, Science, The human body]]
    attempts: 2
    models:
      - {asset: female-heart}
  - id: 9106
    name: {en-US: Parts of the left knee}
    places: [[Grade 8, Science, The human body]]
    attempts: 1
    models:
      - {asset: left-knee}
  - id: 9107
    name: {en-US: Parts of the left kidney}
    places: [[Grade 8, Science, The human body]]
    attempts: 1
    models:
      - {asset: left-kidney}
  - id: 9108
    name: {en-US: Parts of the digestive organs}
    places: [[Grade 8, Science, The human body]]
    attempts: 1
    models:
      - {asset: digestive-organs}
)");
    }

    /// The whole box of the quiz's model on the screen, and within its view.
    void ExpectModelWhole(const std::string& when) {
        User().Wait(3);
        std::optional<Rect> shown;
        for (const auto& renderer :
             Service<World>().FindScene("Module_Quiz")->Top().Child("QuizModels")->FindAllInChildren<Renderer>()) {
            if (!renderer->Object().IsActiveInTree() || !renderer->IsEnabled()) continue;
            for (const Vector3& corner : renderer->WorldBounds().Corners()) {
                const Vector2 point(Camera::Main()->WorldToScreenPoint(corner));
                shown = shown ? Rect::FromCorners(glm::min(shown->Min(), point), glm::max(shown->Max(), point))
                              : Rect(point.x, point.y, 0, 0);
            }
        }
        ASSERT_TRUE(shown) << "no model is shown " << when;
        const Rect view = Camera::Main()->PixelArea().Expanded(2);
        EXPECT_EQ(shown->Intersection(view), *shown)
            << "the model runs out of its view " << when << ": " << testing::PrintToString(*shown) << " in "
            << testing::PrintToString(view);
    }

    /// Signs in and opens the quiz from the list of quizzes of several models, past the list of its models.
    void OpenLibraryQuiz(const std::string& title) {
        Start();
        SignIn();
        Browse({"The human body", "Activities", "Multi-model quizzes"});
        for (int turn = 0; turn < 10 && !User().IsVisible(Text(title)); ++turn) User().Scroll("AssetsPanel", -3);
        User().Click(Text(title));
        ExpectMenu();
        User().Click("Panel_Popup/Info/Card/Button_Ok");
    }
};
VRK_JOURNEYS(LibraryQuiz, Pc, Phone);

TEST_P(LibraryQuiz, AQuizOnARealModelAsksItsPartsByName) {
    if (Shared.empty()) GTEST_SKIP() << "no library of real models beside the project";
    OpenLibraryQuiz("The heart's chambers");
    User().Click("Panel_Menu/Card/Buttons/Button_Name");
    User().Expect(Text("Left ventricle"));
    User().Click(Text("Left ventricle"));
    User().Expect("Panel_Popup/Result/Card/Row/Text");
    User().Click("Back/Button_Close");
    User().Click("Panel_Menu/Card/Buttons/Button_Close");
    User().Expect("TopMenu");
}

TEST_P(LibraryQuiz, FindThePartOnAModelAsItsMakerExportedItRunsToItsEndWithTheModelInSight) {
    if (Shared.empty()) GTEST_SKIP() << "no library of real models beside the project";
    // Two trees of groups, in metres, off the origin: its labelled parts lie deep in them.
    OpenLibraryQuiz("Parts of the female heart");
    User().Click("Panel_Menu/Card/Buttons/Button_Part");
    // On a phone the run ends on its side, where the model has only a band of the screen.
    if (IsPhone()) Turn();
    EXPECT_GE(AnswerEveryPartRight(), 4);
    User().Expect(Text("You have finished the quiz"));
    ExpectModelInSight("behind the result");
    User().Click("Panel_Popup/Info/Card/Button_Ok");
    User().Click("Panel_Menu/Card/Buttons/Button_Close");
    ExpectHome();
}

/// In metres, under several roots: the end of the run on its side, and turned there, keeps the whole model in sight.
TEST_P(LibraryQuiz, AtTheEndOfARunOnItsSideAndTurnedThereTheWholeModelIsInSight) {
    if (Shared.empty()) GTEST_SKIP() << "no library of real models beside the project";
    if (!IsPhone()) GTEST_SKIP() << "A PC is not turned.";
    // The kidney's cortex lies under its capsule, and the appendix behind the bowels: their parts are named from the
    // list.
    for (const auto& [model, byName] :
         {std::pair{"left knee", false}, {"digestive organs", true}, {"left kidney", true}}) {
        SCOPED_TRACE(model);
        OpenLibraryQuiz(fmt::format("Parts of the {}", model));
        User().Click(byName ? "Panel_Menu/Card/Buttons/Button_Name" : "Panel_Menu/Card/Buttons/Button_Part");
        Turn();
        while (Asked()) {
            byName ? Pick(Asked()->ModelName) : Answer(Asked());
            User().Expect(Text("Well done!"));
            CloseResult();
        }
        User().Expect(Text("You have finished the quiz"));
        ExpectModelWhole("at the end, on its side");
        Turn();
        ExpectModelWhole("at the end, turned upright");
        Turn();
        ExpectModelWhole("at the end, turned back on its side");
        User().Click("Panel_Popup/Info/Card/Button_Ok");
        ExpectModelWhole("in the menu, on its side");
        User().Click("Panel_Menu/Card/Buttons/Button_Close");
        ExpectHome();
        Stop();
    }
}

} // namespace
} // namespace VRK::Testing
