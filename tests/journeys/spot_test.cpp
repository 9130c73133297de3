/*
 * Plays the spot game as a pupil would, from the home screen through its menu and round its ring
 * of models, and checks what is shown on the way. SpotGameJourney reaches into the running module
 * to find the selected model and where its spot stands on the screen, then taps there by mouse or
 * finger. The usual order is to open the game, close the list of models, press the spot button in
 * the menu and then tap. SpotGames runs on the sample activity and also covers cancelling, text
 * size, background colour and broken content. ExportedSpotGames builds a library of its own and
 * plays a game from that.
 */
#include "content/catalogue/content_model.h"
#include "content/localization/localization_model.h"
#include "core/constants/accessibility_constants.h"
#include "core/util/scene_object_extension.h"
#include "journeys/grid_journey.h"
#include "modules/spot/spot_game.h"
#include "platform/render/screen.h"
#include "server/paths.h"
#include "support/sample_assets.h"

namespace VRK::Testing {
namespace {

// The id by which the journeys tap the activity at home and look it up in the content model.
constexpr int Hopscotch = 141;

/// A pupil hopping round the ring of a spot game by its yellow spots, by mouse or by finger.
class SpotGameJourney : public GridJourneyBase, public testing::WithParamInterface<Interface> {
protected:
    // The interface comes from the test's parameter. The server options let a derived fixture add
    // libraries before the server is made.
    explicit SpotGameJourney(const LocalServer::Options& server = {}) : GridJourneyBase(GetParam(), server) {}

    // The module is asked for anew at each call, since it is there only while an activity is open.
    // Until it has loaded this can be null, so the waits test it before they ask whether it has
    // started.
    Ref<Universal::Core::ModuleController> Root() const { return Universal::Core::ModuleController::Instance(); }

    // Leaves the list of models open over the menu, so a journey that wants the menu must close
    // the list first. It begins with a start of the app and can be called again within one test.
    void Arrive() {
        Start();
        SignIn();
        TapAsset(Hopscotch);
        User().WaitUntil([&] { return Root() && Root()->IsStarted(); }, "the spot game");
        User().Settle();
    }

    const Universal::ComponentUniversalGameController& Game() const {
        return Root()->Get<Universal::ComponentUniversalGame>()->Controller();
    }
    // Needs a started game with a selected model. A tap on the spot changes the selection, so a
    // reference from before the tap is to the former model.
    const Universal::ModelMainController& Shown() const { return *Game().Selected()->Model; }

    /// Taps the one spot of the model shown, once the camera has framed it, `aside` pixels from its middle.
    void TapSpot(Vector2 aside = {}) {
        const auto& spots = Shown().SpotDataToControllerArray;
        // A failed assertion leaves this method alone and not the test that called it, which goes
        // on to its own checks. Past this line the map has exactly one entry, so begin() can be
        // followed.
        ASSERT_EQ(spots.size(), 1u);
        const auto sphere = spots.begin()->second->View().Object;
        const auto camera = Root()->Get<Universal::UniversalGameState>()->MainCamera;
        // The camera glides from where the menu had it first.
        User().Wait(3);
        Vector3 screen = camera->WorldToScreenPoint(sphere->Position());
        // Each round stores the new point in screen and compares it with the one before. A move
        // from x 640 to 646 keeps the wait going, and one from 640 to 640.3 ends it. The depth is
        // dropped, as only the place on the screen matters for a tap.
        User().WaitUntil(
            [&] {
                const Vector3 before = std::exchange(screen, camera->WorldToScreenPoint(sphere->Position()));
                return glm::distance(Vector2(before), Vector2(screen)) < 0.5f;
            },
            "the camera to frame the model");
        const Vector2 size(Service<Screen>().Size());
        // The middle of the spot is checked before the shift is added, so a failure here is about
        // the camera's framing and not about the chosen distance.
        EXPECT_TRUE(screen.x >= 0 && screen.x < size.x && screen.y >= 0 && screen.y < size.y)
            << "the spot stands off the screen, at " << screen.x << ", " << screen.y;
        // Screen points count upwards from the bottom, so {0, 20} lands twenty pixels above the
        // middle.
        screen += Vector3(aside, 0);
        if (IsPhone()) {
            // The same finger goes down and up at one point, which makes a tap and not a drag.
            User().Send({FingerChanged{0, TouchPhase::Began, {screen.x, screen.y}}});
            User().Send({FingerChanged{0, TouchPhase::Ended, {screen.x, screen.y}}});
        } else {
            // The click counts from the top of the screen and the camera from the bottom, so the
            // height is turned over: on a screen 800 high, a spot at 300 is clicked at 500.
            User().ClickAt({screen.x, static_cast<float>(Service<Screen>().Size().y) - screen.y});
        }
        User().Settle();
    }

    // One flag for each model, in the order in which the game holds them. {true, false, false}
    // means that the first model stands alone.
    std::vector<bool> Visible() const {
        std::vector<bool> visible;
        for (const auto& model : Root()->Main.ModelControllers)
            visible.push_back(model->CurrentObjectHandler().ModelContainer()->IsActiveSelf());
        return visible;
    }
};
class SpotGames : public SpotGameJourney {};
VRK_JOURNEYS(SpotGames, Pc, Phone);

TEST_P(SpotGames, ModelsThatComeSlowlyCanBeWaitedForOrLeft) {
    Start();
    SignIn();
    // The start of the path to the cell's files, which both the fault and the search for requests
    // go by.
    const std::string cell = ServerPaths::AssetFiles + std::to_string(SampleAssets::Cell) + "-";
    _server.SetFault(cell, Fault::Throttle(100'000));
    TapAsset(Hopscotch);
    // Cancel is pressed once the slow file has been asked for, so that it interrupts a download
    // that is under way.
    User().WaitUntil([&] { return !_server.Requests(cell).empty(); }, "the cell's file");
    User().Click("Panel/btn_Cancel");
    ExpectHomeWithout("Module_Hopscotch");
    User().Settle();
    EXPECT_FALSE(User().IsVisible("Panel/Waiting"));
    EXPECT_FALSE(User().IsVisible("btn_OK")) << "leaving is no failure";
    // Without this the second visit would crawl as the first did. That visit shows that a
    // cancelled load leaves nothing behind that stops a new one.
    _server.ClearFaults();

    TapAsset(Hopscotch);
    User().WaitUntil([&] { return Root() && Root()->IsStarted(); }, "the spot game");
    User().Settle();
    // Once the game has started the waiting panel's cancel is gone, and the menu's own close
    // button is there to leave by.
    EXPECT_FALSE(User().IsVisible("Panel/btn_Cancel"));
    EXPECT_TRUE(User().IsVisible("Panel_Menu/Card/Buttons/Button_Close"));
}

TEST_P(SpotGames, RoundTheRingBySpotsAndButtonsAndHome) {
    Arrive();
    EXPECT_EQ(User().TextOf("Panel_Menu/Card/Title"), "From flower to eye");
    EXPECT_EQ(User().Expect("Panel_Popup/Info/Card/Text")->Find<Label>()->Text(),
              "- Build a flower\n- Fill the cell\n- Build the eye");
    // The menu stands beside the first model alone, or under it on an upright phone, and leaves it in sight.
    EXPECT_EQ(Visible(), (std::vector<bool>{true, false, false}));
    User().Click("Panel_Popup/Info/Card/Button_Ok");
    ExpectModelBesideMenu("Module_Hopscotch", "SpotModels");
    if (IsPhone()) {
        // The phone is turned on its side and back, and the model must stand beside or under the
        // menu after each turn.
        Turn();
        ExpectModelBesideMenu("Module_Hopscotch", "SpotModels");
        Turn();
        ExpectModelBesideMenu("Module_Hopscotch", "SpotModels");
    }
    User().Click("Panel_Menu/Card/Buttons/Button_Spot");
    // In the menu the model shares the screen with the card, so the camera's view has to be
    // widened when the game begins.
    EXPECT_EQ(Camera::Main()->Viewport(), Rect(0, 0, 1, 1)) << "the game has the whole screen";

    // Each spot leads to the next model of the ring, and the last one's back to the first.
    EXPECT_EQ(User().TextOf("Panel_Game/Select/Text"), "Model: Build a flower");
    EXPECT_EQ(Visible(), (std::vector<bool>{true, false, false}));
    for (const char* next : {"Fill the cell", "Build the eye", "Build a flower"}) {
        TapSpot();
        EXPECT_EQ(User().TextOf("Panel_Game/Select/Text"), fmt::format("Model: {}", next));
        // The former model must be hidden when the next one comes, or two would stand in the same
        // place.
        EXPECT_EQ(std::ranges::count(Visible(), true), 1);
    }

    // The buttons go round the ring as well: back from the first model leads to the last, and
    // forward from there to the first.
    User().Click("Panel_Game/Select/Button_Prev");
    EXPECT_EQ(User().TextOf("Panel_Game/Select/Text"), "Model: Build the eye");
    User().Click("Panel_Game/Select/Button_Next");
    EXPECT_EQ(User().TextOf("Panel_Game/Select/Text"), "Model: Build a flower");

    // Back in the menu the list is not shown again, and the menu's close goes home.
    User().Click("Panel_ControlElements/Bar/Back/Button_Close");
    User().Expect("Panel_Menu/Card/Buttons/Button_Spot");
    EXPECT_FALSE(User().IsVisible("Panel_Popup/Info/Card/Button_Ok"));
    ExpectModelBesideMenu("Module_Hopscotch", "SpotModels");
    User().Click("Panel_Menu/Card/Buttons/Button_Close");
    ExpectHomeWithout("Module_Hopscotch");
}

TEST_P(SpotGames, TheListOfTheModelsHoldsTheKeysUntilItIsClosed) {
    Arrive();
    const auto list = User().Expect("Panel_Popup/Info");
    // Tab goes round the list alone, and Return reaches nothing behind it.
    for (int tab = 0; tab < 6; ++tab) {
        User().Press("Tab");
        const Ref<Selectable> focused = FocusedControl();
        ASSERT_TRUE(focused);
        EXPECT_TRUE(focused->Object().IsWithin(*list)) << focused->Object().FullPath();
        // Return is pressed at each stop, not just on Ok, so a key that reached the menu behind
        // would start the game and be caught below.
        User().Press("Return");
        User().Settle();
        if (!User().IsVisible("Panel_Popup/Info/Card/Button_Ok")) break;
    }
    EXPECT_FALSE(User().IsVisible("Panel_Popup/Info/Card/Button_Ok")) << "Return on Ok closes the list";
    EXPECT_TRUE(User().IsVisible("Panel_Menu/Card/Buttons/Button_Spot")) << "the game has not started";
    EXPECT_FALSE(User().IsVisible("Panel_Game/Select/Text"));
    // Then the menu's controls take the keys again.
    TabTo("Panel_Menu/Card/Buttons/Button_Spot");
    User().Press("Return");
    User().Settle();
    EXPECT_EQ(User().TextOf("Panel_Game/Select/Text"), "Model: Build a flower");
}

TEST_P(SpotGames, ItsTextsGrowAtTheLargeTextSize) {
    // The paths are kept in one place so that the two measurements have the same order and can be
    // compared by index.
    const char* texts[] = {"Panel_Menu/Card/Title", "Panel_Menu/Card/Buttons/Button_Close",
                           "Panel_Popup/Info/Card/Text", "Panel_Popup/Info/Card/Button_Ok"};
    const auto sizes = [&] {
        std::vector<float> each;
        // Some paths name a button and not its text, so the label is looked for from the object
        // downwards.
        for (const char* path : texts) each.push_back(User().Expect(path)->FindInChildren<Label>()->FontSize());
        return each;
    };
    Arrive();
    const std::vector<float> normal = sizes();
    // The size is stored between two arrivals because the second one starts the app again and so
    // comes up with it.
    StoreFontSize(AccessibilityConstants::FontSizeLarge200);
    Arrive();
    const std::vector<float> large = sizes();
    // A label of size 20 must come out larger than 25. Growth by a hair would not do.
    for (std::size_t i = 0; i < normal.size(); ++i) EXPECT_GT(large[i], normal[i] * 1.25f) << texts[i];
}

TEST_P(SpotGames, TheBarsColourStandsBehindTheModelUntilItIsSwitchedOff) {
    Arrive();
    User().Click("Panel_Popup/Info/Card/Button_Ok");
    User().Click("Panel_Menu/Card/Buttons/Button_Spot");
    User().Click("Panel_ControlElements/Bar/Tools/Toggle_Color");
    User().Click("Panel_ColorPicker/Picker/Toggle_Activate");
    // A drag over the square chooses a colour and leaves the model as it stands.
    User().Wait(2);
    // The position is taken after a pause, when the camera has finished its glide, or the glide
    // itself would look like a turn of the model.
    const Vector3 standing = Camera::Main()->Object().Position();
    const Vector2 middle = User().PointOf("Panel_ColorPicker/Picker/Palette/SaturationValue");
    // The stroke starts 30 pixels to one side of the middle and ends 20 to the other, so it
    // crosses the square and ends on a colour away from its centre.
    Stroke(middle - Vector2(30, 30), middle + Vector2(20, 20));
    User().Wait(1);
    EXPECT_LT(glm::distance(Camera::Main()->Object().Position(), standing), 0.01f) << "the drag turned the model";
    const std::optional<Color> chosen = BackgroundBehindModel();
    // No value means that the stage is what stands behind the model. The test has to stop here in
    // that case, since the next line reads the colour.
    ASSERT_TRUE(chosen) << "the stage still stands behind the model";
    EXPECT_EQ(*chosen, Camera::Main()->BackgroundColor());
    User().Click("Panel_ColorPicker/Picker/Toggle_Activate");
    EXPECT_EQ(BackgroundBehindModel(), std::nullopt) << "switched off, the stage is back";

    // The menu shows its model before the stage, whatever the game had.
    User().Click("Panel_ColorPicker/Picker/Toggle_Activate");
    User().Click("Panel_ControlElements/Bar/Back/Button_Close");
    User().Expect("Panel_Menu/Card/Buttons/Button_Spot");
    EXPECT_EQ(BackgroundBehindModel(), std::nullopt);
}

TEST_P(SpotGames, TheHintKeepsToALineOnThePcAndTwoOnAPhoneInNynorsk) {
    Start();
    SignIn();
    // The language is changed between signing in and opening the game, which is why Arrive is not
    // used here.
    ChangeLanguageAtHome("Norsk nynorsk");
    TapAsset(Hopscotch);
    User().WaitUntil([&] { return Root() && Root()->IsStarted(); }, "the spot game");
    User().Click("Panel_Popup/Info/Card/Button_Ok");
    User().Click("Panel_Menu/Card/Buttons/Button_Spot");
    User().Settle();
    const auto hint = User().Expect("Panel_Game/Hint/Text")->Find<Label>();
    EXPECT_EQ(hint->Text(), "Trykk på den gule prikken for å gå vidare til neste modell");
    // The sentence is the same for both, so the number of lines shows how it is laid out in the
    // narrower or wider room.
    EXPECT_EQ(hint->Layout().Lines().size(), IsPhone() ? 2u : 1u);
    User().Click("Panel_ControlElements/Bar/Back/Button_Close");
    User().Click("Panel_Menu/Card/Buttons/Button_Close");
    ExpectHomeWithout("Module_Hopscotch");
}

TEST_P(SpotGames, TheHintStandsClearOfTheModelAndTheSpotTakesATapBesideItUprightAndOnItsSide) {
    Arrive();
    User().Click("Panel_Popup/Info/Card/Button_Ok");
    const auto camera = Root()->Get<Universal::UniversalGameState>()->MainCamera;
    const auto expectClear = [&](const std::string& shape) {
        User().Wait(3);
        // The limits start at the far ends of the range so that the first corner replaces them
        // both. It has to be lowest(), since min() for a float is the smallest positive value and
        // would hide corners left of or below the screen.
        Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const Vector3& corner :
             SceneObjectExtension::GetBounds(*Shown().CurrentObjectHandler().ModelContainer()).Corners()) {
            // The corners of the model's box are projected and the smallest upright rectangle
            // round them is kept. It is at least as large as the model looks, so a hint clear of
            // it is clear of the model.
            low = glm::min(low, Vector2(camera->WorldToScreenPoint(corner)));
            high = glm::max(high, Vector2(camera->WorldToScreenPoint(corner)));
        }
        const Rect hint = User().Expect("Panel_Game/Hint")->Find<RectTransform>()->ScreenRect();
        EXPECT_FALSE(hint.Overlaps(Rect::FromCorners(low, high))) << shape << ": the hint covers the model";
    };
    // A phone turned before the game begins, and turned while it goes on; the PC's window, which is wide, is the same.
    if (IsPhone()) Turn();
    User().Click("Panel_Menu/Card/Buttons/Button_Spot");
    expectClear("wide");
    // A finger is no finer than a tap target: it hits the spot a little beside it too.
    TapSpot({0, 20});
    EXPECT_EQ(User().TextOf("Panel_Game/Select/Text"), "Model: Fill the cell");
    // The rest is about turning the phone during play, so the PC's run ends after its one tap.
    if (!IsPhone()) return;
    // From here the model is a new one after each tap, and expectClear asks for the shown model
    // again each time. The taps fall beside the spot to the right and then to the left.
    Turn();
    expectClear("upright");
    TapSpot({20, 0});
    EXPECT_EQ(User().TextOf("Panel_Game/Select/Text"), "Model: Build the eye");
    Turn();
    expectClear("turned while playing");
    TapSpot({-20, 0});
    EXPECT_EQ(User().TextOf("Panel_Game/Select/Text"), "Model: Build a flower");
}

TEST_P(SpotGames, AModelFileThatAsksForMoreThanCanBeShownSaysSoAndGoesHome) {
    Start();
    SignIn();
    // The server answers with another model file for the cell alone. One unusable model among
    // three is enough to turn the whole game away.
    _server.SetFault(ServerPaths::AssetFiles + std::to_string(SampleAssets::Cell) + "-",
                     Fault::Answer(RepeatedPrimitiveModel()));
    TapAsset(Hopscotch);
    DismissFailure("We cannot show this model. Its file is not made in a way that we can show.");
    ExpectHomeWithout("Module_Hopscotch");
    // The refusal may leave exceptions in the log, which are taken out here because they belong to
    // the fault.
    _log.TakeExceptions();
}

TEST_P(SpotGames, AModelWithoutAPuzzleToNameItSaysSoAndGoesHome) {
    Start();
    SignIn();
    // Every model of the samples' game has its puzzle, so the journey takes one away as another server might.
    auto& content = App().Get<Models::ContentModel>();
    // The id is read from the activity's own content and not written down here, so it follows the
    // samples.
    const int flower = content.GetAssetById(Hopscotch)->Puzzle.front()->assetContent.at(1).assetId;
    // The change is made in the content of the running app, through the reference, and must come
    // before the tap that opens the game.
    content.GetAssetById(flower)->Puzzle.clear();
    TapAsset(Hopscotch);
    DismissFailure("One of the models of this activity is not ready yet.");
    ExpectHomeWithout("Module_Hopscotch");
}

/// A spot game on a model as its maker exported it, which it shows: in metres, off the origin, three groups down under
/// two roots, its meshes compressed and its surface painted with several maps.
class ExportedSpotGames : public SpotGameJourney {
protected:
    // Library is static because it runs while the base is still being built, before there is an
    // object to call it on. The files are therefore written before the server receives its
    // options.
    ExportedSpotGames() : SpotGameJourney({.libraries = {Library()}}) {}

    static Path Library() {
        // The folder lasts as long as the test process, so the fixtures made in it share one
        // library.
        static const TemporaryFolder folder;
        const Path globe = folder.GetPath() / "exported-globe";
        // A later fixture finds the model's folder and writes nothing again. The files must not be
        // changed by a test, since the next would get them so.
        if (std::filesystem::exists(globe)) return folder.GetPath();
        // The calls work from the inside out: the sample model is laid out as an export first,
        // then given its maps, and its meshes are compressed last.
        WriteFileAtomically(globe / "model.glb",
                            WithCompressedMeshes(WithMaterialMaps(
                                AsExported(ReadFile(InstallFolder() / "samples/inside-the-earth/model.glb"), {}, 2))));
        // The puzzle's name is what the game shows after "Model:", so the journeys below depend on
        // its wording.
        WriteFileAtomically(globe / "asset.yaml",
                            "{name: {en-US: Exported globe}, type: 3d model, file: model.glb, "
                            "place: [Grade 8, Geography, The Earth], labels: [{name: {en-US: Crust}}, "
                            "{name: {en-US: Upper mantle}}, {name: {en-US: Inner core}}], "
                            "puzzles: [{name: {en-US: Build the exported globe}}]}");
        // A game of its own name, in a topic of its own, where it is the only one.
        WriteFileAtomically(
            folder.GetPath() / "exported-hopscotch" / "asset.yaml",
            "{id: 9141, name: {en-US: Hopscotch}, type: module, shows: exported-globe, "
            "place: [Grade 8, Science, Exported games], "
            "puzzles: [{id: 91411, name: {en-US: From globe to flower}, models: [exported-globe, flower]}]}");
        // Has to match the last part of the game's place above, and the name that the journeys
        // browse to.
        WriteFileAtomically(folder.GetPath() / "catalogue.yaml", "- name: {en-US: Exported games}\n");
        return folder.GetPath();
    }
};
VRK_JOURNEYS(ExportedSpotGames, Pc, Phone);

TEST_P(ExportedSpotGames, RoundTheRingByTheSpotOfAModelAsItsMakerExportedIt) {
    Start();
    SignIn();
    Browse({"Exported games", "Hopscotch"});
    User().WaitUntil([&] { return Root() && Root()->IsStarted(); }, "the spot game");
    User().Click("Panel_Popup/Info/Card/Button_Ok");
    User().Click("Panel_Menu/Card/Buttons/Button_Spot");
    // Each spot is tapped where it shows on the screen: the exported model stands framed, whole enough to be hit.
    for (const char* next : {"Build a flower", "Build the exported globe", "Build a flower"}) {
        // With two models in the ring, the three taps fall on the globe, the flower and the globe
        // again. The last shows that the exported model can still be hit when the game comes back
        // to it.
        TapSpot();
        EXPECT_EQ(User().TextOf("Panel_Game/Select/Text"), fmt::format("Model: {}", next));
    }
    User().Click("Panel_ControlElements/Bar/Back/Button_Close");
    User().Click("Panel_Menu/Card/Buttons/Button_Close");
    ExpectHomeWithout("Module_Hopscotch");
}

TEST_P(ExportedSpotGames, PlayedOnItsSideAndTurnedUprightTheSpotStaysInSight) {
    Start();
    SignIn();
    // The PC's window made narrow is the same.
    const Vector2Int wide = Service<Screen>().Size();
    Browse({"Exported games", "Hopscotch"});
    User().WaitUntil([&] { return Root() && Root()->IsStarted(); }, "the spot game");
    User().Click("Panel_Popup/Info/Card/Button_Ok");
    // The phone starts the game on its side, so the first turn in the loop sets it upright and the
    // second lays it down again.
    if (IsPhone()) Turn();
    User().Click("Panel_Menu/Card/Buttons/Button_Spot");
    for (const char* next : {"Build a flower", "Build the exported globe"}) {
        if (IsPhone()) {
            Turn();
        } else {
            // The cast makes this a comparison of texts, where two plain pointers would be
            // compared by address. In the first round a window 800 high becomes 450 wide, and in
            // the second it gets its first size back.
            User().Resize(std::string_view(next) == "Build a flower" ? Vector2Int(wide.y * 9 / 16, wide.y) : wide);
        }
        TapSpot();
        EXPECT_EQ(User().TextOf("Panel_Game/Select/Text"), fmt::format("Model: {}", next));
    }
    User().Click("Panel_ControlElements/Bar/Back/Button_Close");
    User().Click("Panel_Menu/Card/Buttons/Button_Close");
    ExpectHomeWithout("Module_Hopscotch");
}

} // namespace
} // namespace VRK::Testing
