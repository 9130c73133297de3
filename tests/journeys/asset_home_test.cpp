/*
 * Drives the PC viewer as a user would, first through the home page of an asset and then through
 * its lesson. Both fixtures start the application and sign in; each test then taps an asset,
 * clicks controls by their names in the scene, and checks captions, camera movement, sound and the
 * requests the server has received. Views are looked up in the open scenes on each call, because
 * closing an asset unloads its scene. Much of the checking depends on time: cameras are stilled,
 * views removed and speech started some moments after the click, so the waits before the checks
 * matter.
 */
#include "content/popups/notifier.h"
#include "journeys/journey.h"
#include "platform/scene/world.h"
#include "server/media/speech.h"
#include "support/sample_assets.h"
#include "viewer/compare/multi_view.h"
#include "viewer/compare/viewport_rect_presets.h"
#include "viewer/home/content_home_view.h"
#include "viewer/languages/content_view_model.h"
#include "viewer/screen/content_view_pc.h"

namespace VRK::Testing {
namespace {

using namespace SampleAssets;

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Strings = std::vector<std::string>;

// A tenth of a second more than the tween, so that the viewport has reached its final value when
// it is compared exactly, and a view that leaves with the tween is gone.
constexpr double Transition = ViewportTweenTime + 0.1;

// Prefixes for one entry's path, as in ModelRelated + "Animal cell/Item_Button". Both lists can
// hold the same title, so the title alone would not say which list is meant.
const std::string ModelRelated = "ModelRelated_Panel/Body/Scroll View/Viewport/Content/";
const std::string LabelRelated = "LabelRelated_Panel/Body/Scroll View/Viewport/Content/";

class AssetHome : public Journey {
protected:
    void SetUp() override {
        Start();
        StandInForActivities();
        SignIn();
    }

    // Returns as soon as the button shows. The camera may still answer to drags then, so a test
    // that expects it still must wait first.
    void ArriveAt(int assetId) {
        TapAsset(assetId);
        User().Expect("Explore_Button");
    }

    // Don't keep these references beyond a click on Close_Button: the scene that holds the views
    // goes with it.
    Views::ContentViewPC& View() { return FindInScenes<Views::ContentViewPC>(); }
    Views::ContentHomeView& Home() { return FindInScenes<Views::ContentHomeView>(); }

    /// The entries of a list of the panel, with a "+" after those that can be put beside the model.
    Strings Entries(const Views::HomeList& list) {
        Strings entries;
        // A closed panel gives an empty list even if its items exist, so a match with expected
        // entries also shows that the panel is open.
        if (!list.panel->IsActiveInTree()) return entries;
        // The items are siblings of the template and are read in child order, which lets callers
        // check the order of the list. Inactive siblings are left out.
        for (const auto& item : list.itemTemplate->Parent()->Children()) {
            if (!item->IsActiveSelf()) continue;
            // An entry without the button and one whose button is inactive read the same: "Human
            // arm", against "Human arm +" when it is active.
            const Ref<SceneObject> plus = item->FindChild("X_Plus_Button");
            entries.push_back(Views::CaptionOf(*item)->Text() + (plus && plus->IsActiveSelf() ? " +" : ""));
        }
        return entries;
    }

    /// Whether the explorer's camera follows a drag.
    bool Turns() {
        // Measures the camera's movement over a drag of 200 to the right and the second after it;
        // 0.5 or less counts as still. A successful call leaves the camera turned, and each call
        // takes at least that second.
        const Vector3 before = View().cameraOrigin->Position();
        User().Drag({300, 300}, {500, 300});
        User().Wait(1);
        return glm::distance(before, View().cameraOrigin->Position()) > 0.5f;
    }
};
VRK_JOURNEYS(AssetHome, Pc);

TEST_P(AssetHome, ComesFirstLeadsToTheModelAndComesBackInTheViewsLanguage) {
    ArriveAt(Eye);
    EXPECT_FALSE(User().IsVisible("btn_Reset"));
    for (const char* action : {"Lesson", "Explain", "Explore", "Test yourself", "Related content"}) {
        User().Expect(Text(action));
    }
    // The page shows before the camera is stilled; checked at once, the flag could still be true.
    User().Wait(1);
    EXPECT_FALSE(View().smoothOrbitCam->interactable);

    User().Click("Explore_Button");
    User().Expect("btn_Reset");
    EXPECT_TRUE(Turns());
    User().Click("Toggle_Languages");
    User().Click(Text("Norsk bokmål"));
    User().Click("Button_Home");
    User().Expect(Text("Utforsk"));
    EXPECT_FALSE(User().IsVisible("btn_Reset"));
    User().Wait(1);
    EXPECT_FALSE(Turns());
    // The earlier drag while exploring had moved the camera, and the last one did not, so this
    // position comes from going home.
    EXPECT_NEAR(View().cameraOrigin->Position().x, 0, 0.01) << "the camera was reset";
    User().Click("Related_Button");
    // The language was chosen in the explorer, yet the home page's list follows it: "Animal cell
    // +" has become "Dyrecelle +", with its plus kept.
    EXPECT_THAT(Entries(Home().contentHomeRelatedPanel->modelRelated),
                ElementsAre("Dyrecelle +", "Armen", "Slik ser vi"));

    // The panel is named because the activities panel has a Back_Button too.
    User().Click("X_Related_Panel/Back_Button");
    User().Click("Close_Button");
    User().Expect("TopMenu");
    EXPECT_FALSE(Service<World>().FindScene("Module_3DModel"));
}

TEST_P(AssetHome, ExplainsTheModelWhileTheScreenIsRecorded) {
    ArriveAt(Eye);
    User().Click("Explain_Button");
    User().Expect("X_RecordingFrame");
    User().Expect("btn_Reset");
    EXPECT_TRUE(Turns());
    User().Click("Toggle_Recorder");
    User().Expect("Video/Picture");
}

TEST_P(AssetHome, ALaterExploreOrLessonOutrunsTheWaitThatStillsTheCamera) {
    ArriveAt(Eye);
    // Clicked without a pause, while the stilling begun on arrival is still pending. If that wait
    // were not called off, it would freeze the camera under the explorer.
    User().Click("Explore_Button");
    EXPECT_TRUE(Turns()) << "after the first wait";

    User().Click("Button_Home");
    User().Click("Explore_Button");
    EXPECT_TRUE(Turns()) << "after the wait of the home button";

    User().Click("Button_Home");
    User().Click("Lesson_Button");
    // Long enough for the home button's pending wait to run out, so the flag shows its effect if
    // it was not called off.
    User().Wait(1);
    EXPECT_TRUE(View().smoothOrbitCam->interactable);
}

TEST_P(AssetHome, ListsTheActivitiesOfTheAssetAndStartsEachWithItsSelection) {
    struct Listing {
        int assetId;
        Strings quizzes, puzzles, classifications;
    };
    // An activity can belong to several assets: "Living things" and "Living or not" are expected
    // for both the eye and the flower.
    const Listing listings[] = {
        {Eye,
         {"Parts of the eye", "The path of light", "The three coats", "From cell to eye"},
         {"Build the eye", "The front of the eye", "Living things"},
         {"Living or not"}},
        {Flower, {"Parts of a flower"}, {"Build a flower", "Living things", "Engines and blossoms"}, {"Living or not"}},
    };
    for (const Listing& listing : listings) {
        ArriveAt(listing.assetId);
        User().Click("Activities_Button");
        const Views::ContentHomeActivitiesView& activities = *Home().contentHomeActivitiesPanel;
        EXPECT_THAT(Entries(activities.quiz), listing.quizzes);
        EXPECT_THAT(Entries(activities.puzzle), listing.puzzles);
        EXPECT_THAT(Entries(activities.classification), listing.classifications);
        User().Click("X_Activities_Panel/Back_Button");
        User().Click("Close_Button");
        User().Expect("TopMenu");
    }
    ArriveAt(Arm);
    // An asset without activities offers no button, rather than an empty panel.
    EXPECT_FALSE(User().IsVisible("Activities_Button"));
    User().Click("Close_Button");

    const std::pair<const char*, const char*> starts[] = {
        {"The three coats", "Quiz 1013"}, {"The front of the eye", "Puzzle 1016"},  {"From cell to eye", "Quiz 9001"},
        {"Living things", "Puzzle 9002"}, {"Living or not", "Classification 9003"},
    };
    for (const auto& [entry, started] : starts) {
        // Each round arrives anew, since starting an activity leaves the panel.
        ArriveAt(Eye);
        User().Click("Activities_Button");
        User().Click(Text(entry));
        // Exactly one start is accepted, so one left over from an earlier round would fail here
        // too.
        EXPECT_THAT(StartedActivities(), ElementsAre(started)) << entry;
    }
}

TEST_P(AssetHome, RelatedContentOpensInTheViewerOrBesideTheModel) {
    ArriveAt(Eye);
    User().Click("Related_Button");
    const Views::ContentHomeRelatedView& related = *Home().contentHomeRelatedPanel;
    // The plus belongs to the entry, not to the title: "Human arm" has none in this list but has
    // one among the labels' entries below.
    EXPECT_THAT(Entries(related.modelRelated), ElementsAre("Animal cell +", "Human arm", "How we see"));
    EXPECT_THAT(Entries(related.labelRelated), ElementsAre("How we see", "Animal cell +", "Human arm +"))
        << "each once, in the order of the labels";

    User().Click(ModelRelated + "Animal cell/Item_Button");
    User().WaitUntil(
        [&] { return User().IsVisible("panel_Main/Text") && User().TextOf("panel_Main/Text") == "Animal cell"; });
    EXPECT_TRUE(Turns());

    User().Click("Button_Home");
    User().Click("Related_Button");
    // Home now belongs to the cell opened above, so its related models include the eye.
    User().Click(ModelRelated + "Human eye/X_Plus_Button");
    User().Expect("MultimodelView/TitleBar");
    EXPECT_EQ(User().TextOf("MultimodelView/TitleBar"), "Human eye");
}

class Lesson : public Journey {
protected:
    void SetUp() override {
        Start();
        SignIn();
    }

    // Returns when the title shows, while text and sound may still be loading; Step() waits for
    // those.
    void Enter(int assetId) {
        TapAsset(assetId);
        User().Click("Lesson_Button");
        User().Expect("Label_Text");
    }

    Views::ContentHomeView& Home() { return FindInScenes<Views::ContentHomeView>(); }
    bool IsBusy() { return User().IsVisible("PopupOverlayPC/Panel"); }
    bool IsPlaying() { return Home().audioSource->IsPlaying(); }

    /// The step's title, once its media have come.
    std::string Step() {
        User().WaitUntil([&] { return !IsBusy(); }, "the step's text and sound");
        return User().TextOf("Label_Text");
    }

    std::vector<Ref<Views::MultiView>> PartViews() {
        // Hidden views count too, so an empty result means that the views are gone and not merely
        // inactive.
        return Service<World>()
            .FindScene("Module_3DModel")
            ->Top()
            .FindAllInChildren<Views::MultiView>(Inactive::Include);
    }

    /// What the step shows beside its text.
    std::string Shown() {
        const auto views = PartViews();
        // A wrong count is recorded but does not stop the test; with no view at all, at(0) below
        // throws.
        EXPECT_THAT(views, SizeIs(1));
        const auto& shown = views.at(0)->RenderLayer->Children();
        // Any count but one gives a text such as "2 objects", which matches no expected name and
        // tells what was found.
        return shown.size() == 1 ? shown[0]->Name() : fmt::format("{} objects", shown.size());
    }
};
VRK_JOURNEYS(Lesson, Pc);

TEST_P(Lesson, WalksItsStepsInOrderReadsTheFirstAndReturnsHome) {
    Enter(Eye);
    EXPECT_EQ(Step(), "Human eye");
    EXPECT_EQ(Shown(), "model");
    EXPECT_THAT(User().TextOf("Description_Text"), testing::StartsWith("The eye works like a camera."));
    EXPECT_TRUE(IsPlaying()) << "the narration";
    // A recorded narration is fetched once, and no speech is synthesized beside it.
    EXPECT_THAT(_server.Requests(ServerPaths::Narrations), SizeIs(1));
    EXPECT_THAT(_server.Requests(ServerPaths::Synthesize), IsEmpty());
    EXPECT_FALSE(Home().contentHomeLecturePanel->previousButton->IsInteractable());
    User().Wait(Transition);
    EXPECT_EQ(FindInScenes<Views::ContentViewPC>().model3DCamera->Viewport(), ViewportRectPresets::TopLeft);
    // This reference belongs to the first step's view and is used only before the lesson moves on.
    const SceneObject& partCamera = PartViews().at(0)->MultipartView->SmoothOrbitCam->Object();
    const Vector3 before = partCamera.Position();
    User().Drag({300, 400}, {500, 400});
    User().Wait(1);
    EXPECT_GT(glm::distance(before, partCamera.Position()), 0.5f) << "the step's view turns";

    const Strings labels = {"Cornea", "Iris",    "Pupil",  "Lens",        "Ciliary body",
                            "Retina", "Choroid", "Sclera", "Optic nerve", "Eye muscles"};
    for (const std::string& label : labels) {
        User().Click("Next_Button");
        EXPECT_EQ(Step(), label);
        EXPECT_EQ(Shown(), label);
    }
    EXPECT_FALSE(Home().contentHomeLecturePanel->nextButton->IsInteractable());
    EXPECT_FALSE(IsPlaying()) << "a later step waits for its play button";
    User().Click("Play_Button");
    EXPECT_TRUE(IsPlaying());
    User().Click("Pause_Button");
    EXPECT_FALSE(IsPlaying());
    User().Click("Previous_Button");
    EXPECT_EQ(Step(), "Optic nerve");

    // Left and entered again before the first exit is over: one view remains, and it stays.
    User().Click("Home_Button");
    User().Click("Lesson_Button");
    EXPECT_EQ(Step(), "Human eye");
    User().Wait(Transition);
    EXPECT_EQ(Shown(), "model");

    User().Click("Home_Button");
    User().Expect("Explore_Button");
    // The view stays until the exit's transition is over, so looking for it sooner could still
    // find it.
    User().Wait(Transition);
    EXPECT_THAT(PartViews(), IsEmpty());
    EXPECT_FALSE(IsPlaying());
    User().Click("Explore_Button");
    User().Expect("btn_Reset");
}

TEST_P(Lesson, AShortNarrationThatEndsOffersToPlayAgain) {
    const Bytes narration = Serving::Narrate("Eye.", "en-US");
    _server.SetFault(ServerPaths::Narrations, Fault::Answer({narration.begin(), narration.end()}));
    Enter(Eye);
    EXPECT_EQ(Step(), "Human eye");
    // Stops the test unless the short clip was taken, since what follows waits for it to end by
    // itself, without a click on pause.
    ASSERT_LT(Home().audioSource->Clip()->Length(), 1.5f);
    User().Expect("Play_Button");
    EXPECT_FALSE(User().IsVisible("Pause_Button"));

    User().Click("Play_Button");
    EXPECT_TRUE(IsPlaying());
    User().Expect("Play_Button");
}

TEST_P(Lesson, ReadsAStepThatHasNoNarrationAloudOnce) {
    // The cell has no English narration.
    Enter(Cell);
    EXPECT_EQ(Step(), "Animal cell");
    // Step() waits only for the overlay to go, so the start of the speech is waited for
    // separately.
    User().WaitUntil([&] { return IsPlaying(); }, "the speech");
    EXPECT_FALSE(IsBusy());
    EXPECT_THAT(_server.Requests(ServerPaths::Synthesize), SizeIs(1));
    EXPECT_THAT(_server.Requests(ServerPaths::Narrations), IsEmpty());

    User().Click("Pause_Button");
    User().Click("Play_Button");
    EXPECT_TRUE(IsPlaying());
    EXPECT_THAT(_server.Requests(ServerPaths::Synthesize), SizeIs(1)) << "the spoken text is kept";
}

TEST_P(Lesson, ReleasesTheOverlayWhateverFails) {
    // The cell has no English narration, so its steps are read aloud.
    _server.SetFault(ServerPaths::Synthesize, Fault::Fail());
    Enter(Cell);
    User().Expect(Text("OK"));
    User().Click(Text("OK"));
    EXPECT_FALSE(IsBusy());
    User().Expect("Play_Button");
    EXPECT_THAT(_log.TakeExceptions(), testing::Not(IsEmpty())) << "the failure is reported";

    _server.ClearFaults();
    User().Click("Home_Button");
    _server.SetFault(ServerPaths::Descriptions, Fault::Drop());
    User().Click("Lesson_Button");
    // No message is clicked away this time: with the description lost, the overlay must go by
    // itself and leave the text empty.
    User().WaitUntil([&] { return !IsBusy(); }, "the overlay to go");
    EXPECT_EQ(User().TextOf("Description_Text"), "");
    User().Expect("Play_Button");
}

TEST_P(Lesson, ANarrationThatNeverComesHoldsTheStepForAMinuteOfSilenceAtMost) {
    _server.SetFault(ServerPaths::Narrations, Fault::Stall());
    TapAsset(Eye);
    User().Click("Lesson_Button");
    // Step() would not do here, as it waits for the overlay to go, and the overlay is expected to
    // stay.
    User().Expect("Label_Text");
    User().Pass(3);
    EXPECT_TRUE(IsBusy());
    // With the 3 seconds before, 63 have passed, just over the minute of silence allowed.
    User().Pass(60);
    User().Settle();
    EXPECT_FALSE(IsBusy());
    EXPECT_EQ(User().TextOf("Label_Text"), "Human eye");

    _server.ClearFaults();
    User().Click("Next_Button");
    EXPECT_EQ(Step(), "Cornea");
    // Steps after the first don't play by themselves, so the narration has to be asked for.
    User().Click("Play_Button");
    EXPECT_TRUE(IsPlaying()) << "the next step's narration, once the server answers again";
}

} // namespace
} // namespace VRK::Testing
