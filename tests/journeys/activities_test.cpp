#include "content/catalogue/content_model.h"
#include "journeys/grid_journey.h"
#include "server/paths.h"

namespace VRK::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Strings = std::vector<std::string>;

class Activities : public GridJourney {
protected:
    void Arrive() {
        Start();
        StandInForActivities();
        SignIn();
    }

    void BackToKinds() { User().Click(IsPhone() ? "Back" : "BreadcrumbsPanel/Activities"); }

    /// Opens the list of the eye's quizzes or puzzles, from its tile.
    void ChooseOnEyeTile(const std::string& button, const std::string& entry) {
        Search("Human eye");
        // The phone reaches both lists through one button, so the name of the button counts only
        // on the PC.
        User().Click(PartOf("Human eye", IsPhone() ? "Actions/Button_More" : "Actions/" + button));
        User().Click(Text(entry));
    }

private:
};
VRK_JOURNEYS(Activities, Pc, Phone);

TEST_P(Activities, EachKindIsListedInItsOrderAndStartsWithItsSelection) {
    struct List {
        std::string kind;
        Strings titles;
        std::string choice;
        std::string started;
    };
    const List lists[] = {
        {"Quizzes",
         {"Organelles", "Parts of the eye", "The path of light", "The three coats"},
         "The path of light",
         "Quiz 1012"},
        {"Puzzles",
         {"Fill the cell", "Build the eye", "The front of the eye", "Build a hand"},
         "The front of the eye",
         "Puzzle 1016"},
        {"Multi-model quizzes", {"From cell to eye"}, "From cell to eye", "Quiz 9001"},
        {"Multi-model puzzles", {"Living things"}, "Living things", "Puzzle 9002"},
        {"Classifications", {"Living or not"}, "Living or not", "Classification 9003"},
    };

    Arrive();
    Browse({"The human body", "Activities"});
    for (const List& list : lists) {
        // Checked anew in each round, as the next line indexes the titles and would run past the
        // end of a shorter list.
        ASSERT_THAT(Titles(), SizeIs(5));
        // The list's place in the array is also its expected place on the screen: Puzzles is at
        // index 1, so it must be the second tile.
        EXPECT_EQ(Titles()[&list - lists], list.kind);
        User().Click(Text(list.kind));
        EXPECT_EQ(Titles(), list.titles);
        User().Click(Text(list.choice));
        EXPECT_THAT(StartedActivities(), ElementsAre(list.started));
        BackToKinds();
    }
    EXPECT_THAT(_server.Requests(ServerPaths::Classification), SizeIs(1)) << "its details, asked for once";

    // A list that is shown when the language changes takes the names of its models. The phone's menu leaves the list.
    if (IsPhone()) return;
    User().Click(Text("Puzzles"));
    ChangeLanguageAtHome("Norsk nynorsk");
    EXPECT_THAT(Titles(), testing::UnorderedElementsAre("Dyrecelle", "Auget", "Auget", "Skjelettet i handa"))
        << "the names of the models";
}

TEST_P(Activities, ACategoryWithoutChildrenShowsItsKindsBesideItsAssets) {
    Arrive();
    Browse({"Plants"});
    EXPECT_THAT(Titles(), ElementsAre("Quizzes", "Puzzles", "Flower")) << "the activities above the models";
    User().Expect("<--ActivityHeader-->");
    User().Click(Text("Quizzes"));
    EXPECT_THAT(Titles(), ElementsAre("Parts of a flower"));
    EXPECT_FALSE(User().IsVisible("<--ActivityHeader-->"));
}

TEST_P(Activities, ADropDownStartsItsEntryEvenAfterAnAbandonedStart) {
    Arrive();
    // Only the first request for a model's file is dropped, so the choices that follow can
    // download. Had the abandoned puzzle been kept, it would turn up beside the quiz in the next
    // check.
    _server.SetFault(ServerPaths::AssetFiles, Fault::Drop().Once());
    ChooseOnEyeTile("Button_Puzzle", "Build the eye");
    DismissFailure("The download did not finish. Please try again.");

    ChooseOnEyeTile("Button_Quiz", "The three coats");
    EXPECT_THAT(StartedActivities(), ElementsAre("Quiz 1013"));
    ChooseOnEyeTile("Button_Puzzle", "The front of the eye");
    EXPECT_THAT(StartedActivities(), ElementsAre("Puzzle 1016"));
}

TEST_P(Activities, OverASlowLineTheBarNeverFallsAndTheModuleStartsOnce) {
    Arrive();
    Browse({"The human body", "Activities", "Multi-model puzzles"});
    // Holds up every model's file, so that the puzzle is still downloading when it is closed.
    _server.SetFault(ServerPaths::AssetFiles, Fault::Stall());
    User().Click(Text("Living things"));
    User().Click("CloseProgressButton");

    // The quiz shares two of the puzzle's three models.
    BackToKinds();
    User().Click(Text("Multi-model quizzes"));
    // The stall is not lifted yet; the files of model 105 get a slow line instead, which lets the
    // bar be seen on its way up.
    _server.SetFault(ServerPaths::AssetFiles + "105-", Fault::Throttle(1'000'000));
    User().Click(Text("From cell to eye"));

    float highest = 0;
    User().WaitUntil([&] {
        // There is no bar before the download begins or after it ends, so only a bar that is there
        // is compared.
        if (const auto percent = BarOf("From cell to eye")) {
            EXPECT_GE(*percent, highest);
            highest = *percent;
        }
        // Once the bar has been seen past 10 the rest may come at full speed. The check after the
        // wait fails if no such bar ever appeared.
        if (highest > 10) _server.ClearFaults();
        return !_startedActivities.empty();
    });
    EXPECT_GT(highest, 10);
    EXPECT_THAT(StartedActivities(), ElementsAre("Quiz 9001"));
    EXPECT_FALSE(BarOf("From cell to eye"));
    // The puzzle has a model that the quiz does not share. A request for it left over from the
    // closed download would raise this count during the wait.
    const std::size_t fetched = _server.Requests(ServerPaths::AssetFiles).size();
    User().Wait(5);
    EXPECT_EQ(_server.Requests(ServerPaths::AssetFiles).size(), fetched) << "nothing is left waiting to be fetched";
}

TEST_P(Activities, AfterAnyFailedStartAnAssetStillOpens) {
    Arrive();
    Browse({"The human body", "Activities", "Classifications"});
    // What the busy overlay said, a change at a time, until the failure is told.
    Strings overlays;
    const auto watchUntilTheFailure = [&] {
        User().WaitUntil(
            [&] {
                for (const char* message : {"Loading…", "Fetching details…"}) {
                    // Noted only when it differs from the last one, since the condition is tried
                    // many times while one message stays up.
                    if (User().IsVisible(Text(message)) && (overlays.empty() || overlays.back() != message))
                        overlays.push_back(message);
                }
                return User().IsVisible("btn_OK");
            },
            "the failure");
    };
    // Each fault strikes another request of the same start: the details of the assets, the
    // classification itself, then the file of one model.
    const std::pair<std::string, Fault> faults[] = {
        {ServerPaths::AssetDetails, Fault::Fail()},
        {ServerPaths::Classification, Fault::Garbage()},
        {ServerPaths::AssetFiles + "104-", Fault::Drop()},
    };
    for (const auto& [route, fault] : faults) {
        // Used up by one request, so the next round gets past this point and meets its own fault.
        _server.SetFault(route, fault.Once());
        User().Click(Text("Living or not"));
        watchUntilTheFailure();
        User().Click("btn_OK");
        User().Settle();
        _log.TakeExceptions();
        EXPECT_FALSE(BarOf("Living or not")) << route;
    }
    // The messages may come in any order and more than once, so it is enough that both were seen.
    EXPECT_THAT(overlays, testing::IsSupersetOf({"Fetching details…", "Loading…"}));

    // No server of ours lists a classification without models, so the journey empties one as another server might.
    App().Get<Models::ContentModel>().GetClassificationById(9003)->ActivityItem->assetContent.clear();
    User().Click(Text("Living or not"));
    DismissFailure("This activity has no models yet.");
    // None of the four attempts, three with a fault and one without models, may have started
    // anything.
    EXPECT_THAT(_startedActivities, IsEmpty());

    OpenAsset("Flower");
    EXPECT_TRUE(Service<World>().FindScene("Module_3DModel"));
}

/// A pupil choosing an activity of an asset that is not a plain model.
class LayeredActivities : public GridJourneyBase, public testing::WithParamInterface<Interface> {
protected:
    LayeredActivities() : GridJourneyBase(GetParam(), Library()) {}

    // Static, as the base class needs the options before this object exists. The folder is filled
    // by the first test that asks and shared by the later ones.
    static LocalServer::Options Library() {
        static const TemporaryFolder library;
        if (!std::filesystem::exists(library / "layered-earth")) WriteLayeredEarth(library.GetPath());
        return {.libraries = {library.GetPath()}};
    }
};
VRK_JOURNEYS(LayeredActivities, Pc, Phone);

TEST_P(LayeredActivities, TheQuizOrThePuzzleThatIsChosenIsWhatOpens) {
    Start();
    StandInForActivities();
    SignIn();
    OpenFromTile("Layered Earth", "Actions/Button_Quiz", "Parts of the layered Earth");
    EXPECT_THAT(StartedActivities(), ElementsAre(testing::StartsWith("Quiz ")));
    // Chosen after a quiz of the same asset, so a start that remembered the earlier choice would
    // show here.
    OpenFromTile("Layered Earth", "Actions/Button_Puzzle", "Build the layered Earth");
    EXPECT_THAT(StartedActivities(), ElementsAre(testing::StartsWith("Puzzle ")));

    // Its own tap still opens the layers.
    TapAsset(7100);
    User().WaitUntil([] { return static_cast<bool>(Service<World>().FindScene("Module_Plexa")); }, "the layers");
}

} // namespace
} // namespace VRK::Testing
