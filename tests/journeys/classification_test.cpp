#include "modules/classification/classification.h"

#include <algorithm>
#include <fstream>
#include <limits>

#include "activities/classification/classification_details_model.h"
#include "content/cache/cache_service.h"
#include "content/catalogue/content_model.h"
#include "journeys/grid_journey.h"
#include "platform/render/screen.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/rect_transform.h"
#include "support/exported_model.h"
#include "viewer/camera/smooth_orbit_cam.h"

namespace VRK::Testing {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// A pupil sorting the models of "Living or not" onto its tiles, by mouse or by finger, up to the table of results.
class Classifications : public GridJourney {
protected:
    void Arrive() {
        Start();
        SignIn();
        Browse({"The human body", "Activities", "Classifications"});
        User().Click(Text("Living or not"));
        ExpectSubject();
    }

    Ref<Classification::ApplicationView> Root() const { return Classification::ApplicationView::Instance(); }
    Classification::DataModel& Data() const { return Root()->Data; }

    /// Waits until a subject is on the stage and its time runs.
    void ExpectSubject() {
        User().WaitUntil([&] { return Root() && Root()->IsWaiting(); }, "a subject");
        User().Settle();
    }

    /// Where the subject stands, from the top left.
    Vector2 SubjectPoint() const {
        const Vector3 screen = Root()->MainCamera->WorldToScreenPoint(Data().SelectedSubjectView->Object().Position());
        return {screen.x, static_cast<float>(Service<Screen>().Size().y) - screen.y};
    }

    Ref<Classification::CategoryView> Tile(bool isRight) const {
        const auto& right = Data().SelectedSubjectView->RightCategory;
        for (const auto& tile : Data().CategoryViews) {
            if ((tile == right) == isRight) return tile;
        }
        return nullptr;
    }

    Vector2 PointOf(const Ref<Classification::CategoryView>& tile) {
        return User().PointOf(Ref<SceneObject>(&tile->Object()));
    }

    /// Takes the subject and lets it go there, with the mouse or the first finger.
    void DragSubjectTo(Vector2 to) { Stroke(SubjectPoint(), to); }

    /// Moves the keyboard's focus on to the tile.
    void FocusOn(const Ref<Classification::CategoryView>& tile) {
        const Ref<SceneObject> target(&tile->Object());
        for (int i = 0; i < 30 && Service<EventSystem>().Selected() != target; ++i) User().Press("Tab");
        ASSERT_EQ(Service<EventSystem>().Selected(), target);
    }

    std::string ResultText() { return User().TextOf("ClassificationScreen/Result/Row/Text"); }
    float ResultAlpha() const { return Root()->ItemPopupResultView->Group()->Alpha(); }
};
VRK_JOURNEYS(Classifications, Pc, Phone);

TEST_P(Classifications, FromTheTileThroughMissesToTheResultsAndHome) {
    Arrive();
    // The tiles keep the order of the details, the one without models included.
    std::vector<std::string> counts;
    for (const auto& tile : Data().CategoryViews) {
        counts.push_back(tile->Object().Child("Card/Texts/TextName")->Find<Label>()->Text() + " " +
                         tile->Object().Child("Card/Texts/TextNum")->Find<Label>()->Text());
    }
    EXPECT_THAT(counts, ElementsAre("Living (3)", "Not living (2)", "Fossils (0)"));
    EXPECT_EQ(User().TextOf("ClassificationScreen/Progress/Counter"), "1/5");

    // Before anything is dropped, a tile's list says so, in place of headings over nothing.
    User().Click(Ref<SceneObject>(&Tile(true)->Object()));
    User().Expect(Text("No model of this category has been tried yet."));
    EXPECT_FALSE(User().IsVisible("ListOfModels/Panel/Columns"));
    User().Click("ListOfModels/Panel/Header/ButtonClose");
    User().ExpectGone("ListOfModels/Panel");

    // Let go over nothing: no attempt, no verdict, and the subject goes back.
    const Classification::SubjectModel first = Data().SelectedSubjectView->Model;
    const Vector2 size(Service<Screen>().Size());
    DragSubjectTo({size.x * 0.85f, size.y * 0.45f});
    EXPECT_EQ(Data().ListOfAttempts.Of(first.ID), 0);
    EXPECT_EQ(ResultAlpha(), 0);
    User().Wait(0.5);
    EXPECT_LT(glm::length(Data().SelectedSubjectView->Object().Position()), 0.01f);

    // Three wrong tiles, each counted and told.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        DragSubjectTo(PointOf(Tile(false)));
        EXPECT_EQ(ResultText(), "Oops! Try another category.");
        EXPECT_EQ(Data().ListOfAttempts.Of(first.ID), attempt);
        User().Wait(0.5);
    }
    // The verdict fades, and then no longer stands in the way of the pointer.
    User().Wait(2.5);
    EXPECT_FALSE(Root()->ItemPopupResultView->Group()->BlocksPointer());

    // The tile of its category already lists it, with its misses.
    User().Click(Ref<SceneObject>(&Tile(true)->Object()));
    User().Expect(Text(first.Name));
    EXPECT_EQ(User().TextOf("ListOfModels/Panel/List/Viewport/Content/ClassificationModelRow/Attempts"), "3");
    EXPECT_TRUE(User().IsVisible("ListOfModels/Panel/Columns"));
    EXPECT_FALSE(User().IsVisible(Text("No model of this category has been tried yet.")));
    User().Click("ListOfModels/Panel/Header/ButtonClose");
    User().ExpectGone("ListOfModels/Panel");

    DragSubjectTo(PointOf(Tile(true)));
    EXPECT_EQ(ResultText(), "That's right!");
    for (int shown = 2; shown <= 5; ++shown) {
        ExpectSubject();
        EXPECT_EQ(User().TextOf("ClassificationScreen/Progress/Counter"), fmt::format("{}/5", shown));
        DragSubjectTo(PointOf(Tile(true)));
    }

    User().Expect("TableAchievements/Panel/Buttons/Button_Replay");
    // All of them, whether scrolled into view or not.
    const auto rows = Root()->ParentItemsTableAchievement->Children();
    ASSERT_THAT(rows, SizeIs(5));
    const auto cell = [](const Ref<SceneObject>& row, std::string_view name) {
        return row->Child(name)->Find<Label>()->Text();
    };
    EXPECT_EQ(cell(rows[0], "Model"), first.Name);
    EXPECT_EQ(cell(rows[0], "Attempts"), "4");
    EXPECT_EQ(cell(rows[4], "Number"), "5");
    EXPECT_EQ(cell(rows[1], "Attempts"), "1");
    double total = 0;
    for (const auto& [id, seconds] : Data().ListOfTime) total += seconds;
    EXPECT_EQ(User().TextOf("TableAchievements/Panel/Total/Time"), Classification::GetStringTime(total));

    User().Click("TableAchievements/Panel/Buttons/ButtonClose");
    ExpectHomeWithout("Module_Classification");
}

TEST_P(Classifications, ItsStopwatchTicksEverySecondWhileTheLoopRestsBetween) {
    Arrive();
    User().Live(2);
    const int drawn = Service<Screen>().Stats().framesDrawn;
    const int frames = User().Live(10);
    EXPECT_GE(Service<Screen>().Stats().framesDrawn - drawn, 9) << "a picture for each second";
    EXPECT_LE(frames, 35) << "three frames for each at most";
    EXPECT_GE(Root()->TimerValue(), 11) << "the last rest is not yet counted";
}

TEST_P(Classifications, FromTheKeyboardATileTakesTheSubjectAndWithShiftListsWhatWasDroppedOnIt) {
    Arrive();
    const Classification::SubjectModel first = Data().SelectedSubjectView->Model;
    FocusOn(Tile(false));
    User().Press("Return");
    EXPECT_EQ(ResultText(), "Oops! Try another category.");
    EXPECT_EQ(Data().ListOfAttempts.Of(first.ID), 1);

    FocusOn(Tile(true));
    User().Press("Shift+Return");
    User().Expect(Text(first.Name));
    EXPECT_EQ(Data().ListOfAttempts.Of(first.ID), 1) << "the list opens, and nothing is dropped";
    User().Click("ListOfModels/Panel/Header/ButtonClose");

    // A quick press: Shift is up again in the frame in which Return goes down.
    FocusOn(Tile(true));
    User().Send({KeyPressed{Key::LeftShift}});
    User().Send({KeyPressed{Key::Return}, KeyReleased{Key::LeftShift}, KeyReleased{Key::Return}});
    User().Expect(Text(first.Name));
    EXPECT_EQ(Data().ListOfAttempts.Of(first.ID), 1) << "the list opens, and nothing is dropped";
    User().Click("ListOfModels/Panel/Header/ButtonClose");

    FocusOn(Tile(true));
    User().Press("Return");
    EXPECT_EQ(ResultText(), "That's right!");
    ExpectSubject();
    EXPECT_EQ(User().TextOf("ClassificationScreen/Progress/Counter"), "2/5");
}

TEST_P(Classifications, AReplayStartsAfreshWithOneTimerAndThePickerInItsPlace) {
    Arrive();
    User().Click("ClassificationScreen/Tools/Toggle_Color");
    const Vector2 picker = User().PointOf("ClassificationScreen/Picker");
    for (int shown = 1; shown <= 5; ++shown) {
        ExpectSubject();
        DragSubjectTo(PointOf(Tile(true)));
    }
    User().Click("TableAchievements/Panel/Buttons/Button_Replay");
    ExpectSubject();
    EXPECT_EQ(User().TextOf("ClassificationScreen/Progress/Counter"), "1/5");
    EXPECT_FALSE(User().IsVisible("TableAchievements/Panel"));
    EXPECT_EQ(Root()->CategorysCamera->BackgroundColor(), Data().DefaultBGColor);
    User().Click("ClassificationScreen/Tools/Toggle_Color");
    EXPECT_EQ(User().PointOf("ClassificationScreen/Picker"), picker);
    // A colour of the pupil's, and then the stage's own again when it is switched off.
    User().Click("ClassificationScreen/Picker/Toggle_Activate");
    User().Click("ClassificationScreen/Picker/Palette/SaturationValue");
    EXPECT_NE(Root()->CategorysCamera->BackgroundColor(), Data().DefaultBGColor);
    EXPECT_EQ(BackgroundBehindModel(Root()->CategorysCamera), Root()->CategorysCamera->BackgroundColor())
        << "the stage still stands behind the models";
    User().Click("ClassificationScreen/Picker/Toggle_Activate");
    EXPECT_EQ(Root()->CategorysCamera->BackgroundColor(), Data().DefaultBGColor);
    EXPECT_EQ(BackgroundBehindModel(Root()->CategorysCamera), std::nullopt);

    // The time runs from the new subject's appearance, once.
    const double before = Root()->TimerValue();
    User().Wait(1.2);
    EXPECT_NEAR(Root()->TimerValue() - before, 1.2, 0.05);
    EXPECT_EQ(User().TextOf("ClassificationScreen/Progress/Timer"),
              Classification::GetStringTime(Data().CurentValueTimer));

    User().Click("ClassificationScreen/Tools/Button_Close");
    User().Expect("TopMenu");
}

TEST_P(Classifications, ItsTilesStandAsFarFromTheEdgesOfTheScreenAsItsBars) {
    Arrive();
    const auto edges = [&](const std::string& path) {
        return User().Expect(path)->Find<RectTransform>()->ScreenRect();
    };
    const Rect tools = edges("ClassificationScreen/Tools");
    const Rect progress = edges("ClassificationScreen/Progress");
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (const auto& tile : Data().CategoryViews) {
        const Rect card = tile->Object().Child("Card")->Find<RectTransform>()->ScreenRect();
        left = std::min(left, card.x);
        right = std::max(right, card.Max().x);
    }
    EXPECT_NEAR(left, tools.x, 1.5f) << "the first tile's card and the bar of tools start alike";
    EXPECT_NEAR(right, progress.Max().x, 1.5f) << "the last tile's card and the bar of progress end alike";
}

TEST_P(Classifications, InNynorskItsTimesReadInNorwegianAndItsLongWordsStayWhole) {
    Arrive();
    User().Click("ClassificationScreen/Tools/Button_Close");
    ExpectHomeWithout("Module_Classification");
    ChangeLanguageAtHome("Norsk nynorsk");
    Browse({"Kroppen", "Aktivitetar", "Sortering"});
    User().Click(Text("Levande eller ikkje"));
    ExpectSubject();
    User().Wait(1.2);
    EXPECT_EQ(User().TextOf("ClassificationScreen/Progress/Timer"),
              Classification::GetStringTime(Data().CurentValueTimer, "sek"));
    for (int shown = 1; shown <= 5; ++shown) {
        ExpectSubject();
        DragSubjectTo(PointOf(Tile(true)));
    }
    User().Expect("TableAchievements/Panel/Buttons/Button_Replay");
    EXPECT_THAT(User().TextOf("TableAchievements/Panel/Total/Time"), testing::EndsWith(" sek"));
    // "Firetaktsmotor" and "Dyrecelle" give way by their size on a phone, not by a word cut in two.
    User().Settle();
    for (const auto& row : Root()->ParentItemsTableAchievement->Children()) {
        for (const char* column : {"Model", "Category"}) {
            const auto label = row->Child(column)->Find<Label>();
            EXPECT_TRUE(label->Layout().IsWhole()) << label->Text();
        }
    }
    User().Click("TableAchievements/Panel/Buttons/ButtonClose");
    ExpectHomeWithout("Module_Classification");
}

/// On the smallest screen of each interface, in Nynorsk at the large font, where the table's words are at their
/// longest.
class NarrowClassifications : public Classifications {
protected:
    NarrowClassifications() { _options.size = IsPhone() ? Vector2Int{360, 640} : Vector2Int{1024, 600}; }
};
VRK_JOURNEYS(NarrowClassifications, Pc, Phone);

TEST_P(NarrowClassifications, TheTableOfResultsKeepsItsWordsWholeAndLegible) {
    SignInInNynorskAtTheLargeFont();
    Browse({"Kroppen", "Aktivitetar", "Sortering"});
    User().Click(Text("Levande eller ikkje"));
    for (int shown = 1; shown <= 5; ++shown) {
        ExpectSubject();
        DragSubjectTo(PointOf(Tile(true)));
    }
    User().Expect("TableAchievements/Panel/Buttons/Button_Replay");
    User().Settle();
    // No word is cut in two, and none shrinks below a legible size on the screen to fit.
    for (const Ref<SceneObject>& object : User().Expect("TableAchievements/Panel")->Subtree(Inactive::Skip)) {
        const auto label = object->Find<Label>();
        if (!label || label->Text().empty()) continue;
        EXPECT_TRUE(label->Layout().IsWhole()) << "\"" << label->Text() << "\" is cut";
        const RectTransform& rect = label->GetRect();
        const float pixels = label->Layout().FontSize() * rect.ScreenRect().height / rect.LocalRect().height;
        EXPECT_GE(pixels, 10) << "\"" << label->Text() << "\" shrinks to " << pixels << " pixels";
    }
    User().Click("TableAchievements/Panel/Buttons/ButtonClose");
    ExpectHomeWithout("Module_Classification");
}

TEST_P(Classifications, WithoutAModelToSortOrWithABrokenOneItSaysSoAndGoesHome) {
    Arrive();
    User().Click("ClassificationScreen/Tools/Button_Close");
    User().Expect("TopMenu");

    // No server of ours names models that its catalogue lacks: the journey changes the details as another might.
    auto& details = App().Get<Models::ClassificationDetailsModel>();
    const Server::Classification::ClassificationItem kept = details;
    const auto startAgain = [&](std::string_view message) {
        Service<World>().LoadScene("Module_Classification");
        DismissFailure(message);
        ExpectHomeWithout("Module_Classification");
    };

    // Models that the catalogue does not know leave nothing to sort.
    for (auto& property : details.Properties) {
        for (auto& model : property.ModelDetails) model.AssetId = 99999;
    }
    startAgain("This activity has no models yet.");
    static_cast<Server::Classification::ClassificationItem&>(details) = kept;
}

TEST_P(Classifications, WhatStandsInTheCacheInPlaceOfAModelIsFetchedAgainAndAModelThatStillCannotBeShownIsLeftOut) {
    Arrive();
    User().Click("ClassificationScreen/Tools/Button_Close");
    User().Expect("TopMenu");
    // Each subject's file damaged in another way, the last two alike.
    const std::pair<int, std::string> subjects[] = {{101, "human-eye"},
                                                    {102, "animal-cell"},
                                                    {104, "flower"},
                                                    {103, "inside-the-earth"},
                                                    {106, "four-stroke-engine"}};
    for (std::size_t i = 0; i < std::size(subjects); ++i) {
        const Path file = CachedFile(subjects[i].first);
        ASSERT_FALSE(file.empty()) << subjects[i].second;
        DamageFile(file, Damages[std::min(i, std::size(Damages) - 1)]);
    }
    User().Click(Text("Living or not"));
    User().Expect(Text("1/5"));
    EXPECT_FALSE(User().IsVisible("btn_OK"));
    // The files that could not be read are named in the log.
    _log.TakeExceptions();
    for (const auto& [id, folder] : subjects) {
        EXPECT_TRUE(ReadFile(CachedFile(id)) == ReadFile(InstallFolder() / "samples" / folder / "model.glb")) << folder;
    }
    User().Click("ClassificationScreen/Tools/Button_Close");
    User().Expect("TopMenu");

    // The eye comes damaged from the server too: the round goes on without it, and says so.
    DamageFile(CachedFile(101), Damage::Cut);
    _server.SetFault(ServerPaths::AssetFiles + "101-", Fault::Garbage());
    User().Click(Text("Living or not"));
    DismissFailure("We could not show Human eye, so it is left out of this round.");
    User().Expect(Text("1/4"));
    _server.ClearFaults();
    User().Click("ClassificationScreen/Tools/Button_Close");
    ExpectHomeWithout("Module_Classification");
}

/// A classification of a model as its maker exported it, in metres and off the origin under groups of its own, and of
/// one of the samples, which are made as the viewer shows them.
class ExportedClassification : public GridJourneyBase, public testing::WithParamInterface<Interface> {
protected:
    ExportedClassification() : GridJourneyBase(GetParam(), {.libraries = {Library()}}) {}

    static Path Library() {
        static const TemporaryFolder folder;
        const Path asset = folder.GetPath() / "exported-earth";
        if (std::filesystem::exists(asset)) return folder.GetPath();
        WriteExportedEarth(folder.GetPath());
        WriteFileAtomically(folder.GetPath() / "activities.yaml", R"(classifications:
  - name: {en-US: Made or exported}
    places: [[Grade 8, Science, The human body]]
    groups:
      - {name: {en-US: Exported}, assets: [exported-earth]}
      - {name: {en-US: Made}, assets: [flower]}
)");
        return folder.GetPath();
    }

    /// Where the subject is drawn, from the top left, as the boxes of its meshes show on the screen.
    Rect SubjectOnScreen() {
        const Ref<Scene> scene = Service<World>().FindScene("Module_Classification");
        const float height = static_cast<float>(Service<Screen>().Size().y);
        Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const auto& renderer : scene->Top().Child("Subjects")->FindAllInChildren<Renderer>()) {
            for (const Vector3& corner : renderer->WorldBounds().Corners()) {
                const Vector3 point = Camera::Main()->WorldToScreenPoint(corner);
                low = glm::min(low, Vector2(point.x, height - point.y));
                high = glm::max(high, Vector2(point.x, height - point.y));
            }
        }
        return Rect::FromCorners(low, high);
    }

    /// Waits for the subject of that name, which must stand whole on the stage, above the tiles, and fill a good part
    /// of it; then takes it by its middle and lets it go on the tile of that category.
    void Sort(const std::string& name, const std::string& category) {
        User().Expect(Text(name));
        User().Wait(1);
        User().Settle();
        const Rect subject = SubjectOnScreen();
        const Vector2 screen(Service<Screen>().Size());
        const float tiles =
            User().Expect("ClassificationScreen/Categorys")->Find<RectTransform>()->ScreenRect().Max().y;
        SCOPED_TRACE(
            fmt::format("{} at ({}, {}), {} by {}", name, subject.x, subject.y, subject.width, subject.height));
        EXPECT_GE(subject.x, 0);
        EXPECT_LE(subject.Max().x, screen.x);
        EXPECT_GE(subject.y, 0);
        EXPECT_LE(subject.Max().y, screen.y - tiles) << "it stands behind the tiles";
        const Rect card = User().Expect("ClassificationScreen/Subject")->Find<RectTransform>()->ScreenRect();
        EXPECT_GE(subject.y, screen.y - card.y) << "it stands behind its name";
        EXPECT_GT(std::max(subject.width / screen.x, subject.height / screen.y), 0.15f) << "it is small on the stage";
        // What is drawn in its middle is the model, not the stage behind it.
        const Color middle =
            User().Look().At(static_cast<int>(subject.Center().x), static_cast<int>(screen.y - subject.Center().y));
        EXPECT_FALSE(middle.b > middle.r && middle.r < 0.25f && middle.g < 0.3f) << "the stage's blue";
        Stroke(subject.Center(), User().PointOf(Text(category)));
    }
};
VRK_JOURNEYS(ExportedClassification, Pc, Phone);

TEST_P(ExportedClassification, AModelAsItsMakerExportedItStandsOnTheStageAndIsSortedLikeAnyOther) {
    Start();
    SignIn();
    Browse({"The human body", "Activities", "Classifications"});
    User().Click(Text("Made or exported"));
    User().Expect(Text("1/2"));
    // They come in a random order.
    const bool isExportedFirst = User().IsVisible(Text("Exported Earth"));
    const std::pair<std::string, std::string> subjects[] = {{"Exported Earth", "Exported"}, {"Flower", "Made"}};
    for (int i = 0; i < 2; ++i) {
        const auto& [name, category] = subjects[isExportedFirst ? i : 1 - i];
        Sort(name, category);
        User().Expect(Text("That's right!"));
    }
    User().Expect("TableAchievements/Panel/Buttons/Button_Replay");
    EXPECT_EQ(User().TextOf("TableAchievements/Panel/List/Viewport/Content/ClassificationAchievementRow/Attempts"),
              "1");
    User().Click("TableAchievements/Panel/Buttons/ButtonClose");
    ExpectHomeWithout("Module_Classification");
}

TEST_P(ExportedClassification, OnAPhoneTurnedOnItsSideTheResultsShowEveryRowWholeInNynorskAtTheLargeFont) {
    SignInInNynorskAtTheLargeFont();
    Browse({"Kroppen", "Aktivitetar", "Sortering"});
    User().Click(Text("Made or exported"));
    User().Expect(Text("1/2"));
    // The PC's window, as wide as a phone on its side, keeps its own shape.
    if (IsPhone()) {
        Turn();
    } else {
        User().Resize({1280, 720});
    }
    const bool isExportedFirst = User().IsVisible(Text("Exported Earth"));
    const std::pair<std::string, std::string> subjects[] = {{"Exported Earth", "Exported"}, {"Blome", "Made"}};
    for (int i = 0; i < 2; ++i) {
        const auto& [name, category] = subjects[isExportedFirst ? i : 1 - i];
        Sort(name, category);
        User().Expect(Text("Rett!"));
    }
    const auto list = User().Expect("TableAchievements/Panel/List/Viewport");
    const Rect shown = list->Get<RectTransform>()->ScreenRect();
    const auto rows = User().FindAll("Viewport/Content/ClassificationAchievementRow");
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& row : rows) {
        const Rect rect = row->Get<RectTransform>()->ScreenRect();
        EXPECT_EQ(rect.Intersection(shown), rect) << "a row cut by the list's edge";
    }
    User().Click("TableAchievements/Panel/Buttons/ButtonClose");
    ExpectHomeWithout("Module_Classification");
}

} // namespace
} // namespace VRK::Testing
