/*
 * Plays the puzzle module from the tile in the catalogue to the finished result, and judges it by
 * the game's own objects as well as by the pixels drawn. The shared base looks a part up by name,
 * scrolls its tile into view and sends it home by a simulated drag or by its hint button. Points
 * for the pointer count from the top left, while rectangles, pictures and input events count from
 * the bottom left, so y is flipped between them. No part may be touched before WaitForGame has
 * returned, since parts are still loading and the view still moves when the scene opens. The later
 * fixtures vary the screen size or the library of models that the server offers.
 */
#include "journeys/grid_journey.h"
#include "modules/puzzle/module_controller.h"
#include "modules/puzzle/part.h"
#include "modules/puzzle/scroll_parts.h"
#include "modules/puzzle/states.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/serial/json.h"
#include "platform/templates/templates.h"
#include "platform/ui/canvas/mask.h"
#include "platform/ui/text/label.h"
#include "support/exported_model.h"
#include "ui/accessibility/accessibility_model.h"
#include "viewer/camera/smooth_orbit_cam.h"

namespace VRK::Testing {
namespace {

using Puzzle::GameElements::ModelManager;

// Null while no puzzle is open. Waiting for a game and checking that one has gone both rest on
// this.
Ref<Puzzle::Core::ModuleController> Root() {
    return Puzzle::Core::ModuleController::Instance();
}

// Carries no test parameter itself: each fixture below adds the parameter interface and passes its
// value, and its own server options if it has some, to the constructor.
class PuzzleJourneyBase : public GridJourneyBase {
protected:
    using GridJourneyBase::GridJourneyBase;

    /// From the asset's tile in the catalogue, and waits until every part is in its tile.
    void StartPuzzle(const std::string& asset, const std::string& puzzle) {
        OpenFromTile(asset, "Actions/Button_Puzzle", puzzle);
        WaitForGame();
    }

    void WaitForGame() {
        // The controller is tested first, as there is none until the scene has opened. IsStarted
        // alone would be too early, since parts may still be loading then.
        User().WaitUntil([] { return Root() && Root()->IsStarted() && Root()->LoadingCount() == 0; }, "the puzzle");
        // The parts are in their tiles while the view still glides to the model, and a part is taken to its place as
        // the view stands.
        User().WaitUntil([] { return !Camera::Main()->IsMoving(); }, "the view to stand");
        User().Settle();
    }

    // Searches the records of all the models for the name and takes the first match, so names must
    // differ within a puzzle. An unknown name throws, which ends the journey with the name in the
    // message instead of a null further on.
    Puzzle::ModelPuzzlePartController& Part(std::string_view name) {
        auto& models = ModelManager::Instance().Puzzle;
        for (const auto& record : models.GetModelPartDataArray()) {
            if (record->ModelName == name) return *models.GetPartController(record.get());
        }
        throw Error("No part {}", name);
    }

    // The names are copied, so a loop over them may place parts without walking a list of the
    // game's own meanwhile.
    std::vector<std::string> PartNames() {
        std::vector<std::string> names;
        for (const auto& record : ModelManager::Instance().Puzzle.GetModelPartDataArray())
            names.push_back(record->ModelName);
        return names;
    }

    /// Where a point of the world is on the screen, from the top left.
    static Vector2 OnScreen(Vector3 world) {
        // The camera counts y from the bottom. On a screen 600 high, a point 150 up comes out as
        // 450 from the top.
        const Vector3 screen = Camera::Main()->WorldToScreenPoint(world);
        return {screen.x, static_cast<float>(Service<Screen>().Size().y) - screen.y};
    }

    /// Scrolls the list to the part's tile first, as a user would.
    Vector2 TileOf(std::string_view name) {
        // The part must still have a tile. A placed part has none, so its ScrollItem is null and
        // must not be followed; callers that go through all the parts test IsPlaced first.
        const Ref<SceneObject> tile(&Part(name).ScrollItem()->Object());
        const Ref<SceneObject> list(&Part(name).ScrollItem()->ScrollRect()->Object());
        // Up to 60 turns one way and then up to 60 the other, so a tile on either side of the
        // present place is reached. It stops as soon as the tile is whole, and after 120 turns
        // gives the tile's point as it stands.
        for (int turn = 0; turn < 120 && !IsWhole(tile); ++turn) User().Scroll(list, turn < 60 ? -1 : 1);
        return User().PointOf(tile);
    }

    // The middle of the part at its place in the model, which is where a drag has to end. It
    // depends on the camera, so it must be asked for again after the view or the screen has
    // turned.
    Vector2 HomeOf(std::string_view name) { return OnScreen(Part(name).PartView().DefaultMiddle); }

    /// Presses, moves in steps and stays pressed: with the mouse on the PC, with a finger on the phone.
    /// Whether the tile is shown whole in its list.
    bool IsWhole(const Ref<SceneObject>& tile) {
        const auto rect = tile->Find<RectTransform>();
        // Compares what is left of the tile after clipping with its full size. One pixel is
        // allowed for rounding: a tile 100 wide counts as whole from 99 on.
        const Rect shown = VisibleScreenRect(*rect);
        return User().IsVisible(tile) && shown.width >= rect->ScreenRect().width - 1 &&
               shown.height >= rect->ScreenRect().height - 1;
    }

    // Leaves the pointer down; the journey ends the drag with Release. The mouse is moved to the
    // start in the same batch as its press, so that the press lands there. On the phone it is
    // finger 0, which the later moves and the release must name too.
    void PressAndMove(Vector2 from, Vector2 to) {
        IsPhone() ? User().Send({FingerChanged{0, TouchPhase::Began, Flipped(from)}})
                  : User().Send({MouseMoved{Flipped(from)}, KeyPressed{Key::MouseLeft}});
        MoveHeld(from, to);
    }
    /// With the pointer still pressed, in steps.
    void MoveHeld(Vector2 from, Vector2 to) {
        // Each step is sent by itself, as a real pointer reports a drag. The twelfth has the
        // fraction 12/12 and so ends on the target, where the release is to find the pointer.
        for (int step = 1; step <= 12; ++step) {
            const Vector2 at = Flipped(Lerp(from, to, static_cast<float>(step) / 12));
            IsPhone() ? User().Send({FingerChanged{0, TouchPhase::Moved, at}}) : User().Send({MouseMoved{at}});
        }
    }
    // Turns a point counted from the top left into one counted from the bottom left, as input
    // events have it. Done twice, it gives the first point again.
    static Vector2 Flipped(Vector2 point) {
        return {point.x, static_cast<float>(Service<Screen>().Size().y) - point.y};
    }
    // Only the finger's event carries a place. The mouse is let go where its last move left it, so
    // the point given should be the end of that move.
    void Release(Vector2 at) {
        const Vector2 flipped(at.x, static_cast<float>(Service<Screen>().Size().y) - at.y);
        IsPhone() ? User().Send({FingerChanged{0, TouchPhase::Ended, flipped}})
                  : User().Send({KeyReleased{Key::MouseLeft}});
    }
    // The list is scrolled to the tile before the pointer goes down. The target was worked out
    // before that scroll and still holds, as it depends on the camera and not on the list.
    void DragPart(std::string_view name, Vector2 to) {
        PressAndMove(TileOf(name), to);
        Release(to);
    }

    // Reads the layout in which each interface starts: upright on the phone, on its side on the
    // PC. While the screen is turned, a journey has to read the other layout's count by its own
    // path.
    std::string Count() {
        return User().TextOf(IsPhone() ? "Portrait/Area/Card/Header/Count" : "Landscape/Area/Card/Header/Count");
    }

    void Hint(std::string_view name) {
        // Called for its scrolling alone: the hint button can be clicked only where the tile is in
        // view.
        TileOf(name);
        User().Click(Ref<SceneObject>(&Part(name).ScrollItem()->ButtonPlacePart.GetButton()->Object()));
        // Long enough for the flight to end, since a part counts as placed when it lands and not
        // when the hint is clicked.
        User().Wait(2);
    }

    /// On an upright screen, the object lies below the 3D view, not over the model.
    void ExpectBelowTheView(const std::string& target) {
        User().Settle();
        // The viewport's y is the share of the screen below the 3D view. At 0.4 of a screen 640
        // high the view begins at 256, and the top edge of the object may reach 256 but not pass
        // it.
        const Rect rect = User().Expect(target)->Find<RectTransform>()->ScreenRect();
        EXPECT_GE(Camera::Main()->Viewport().y * static_cast<float>(Service<Screen>().Size().y), rect.Max().y)
            << target << " lies over the model";
    }

    /// Every pixel of the picture in a rectangle of the screen; both count from the bottom left.
    static void EachPixel(const Picture& picture, const Rect& area,
                          const std::function<void(Vector2Int, Color)>& look) {
        // Cut to the picture first, so that a rectangle hanging over the edge reads no pixel
        // outside it. Fractions are dropped and the far edge is left out: from 10.6 to 12.9, the
        // pixels 10 and 11 are read.
        const Rect inside =
            area.Intersection(Rect(0, 0, static_cast<float>(picture.Width()), static_cast<float>(picture.Height())));
        for (int y = static_cast<int>(inside.y); y < static_cast<int>(inside.Max().y); ++y) {
            for (int x = static_cast<int>(inside.x); x < static_cast<int>(inside.Max().x); ++x)
                look({x, y}, picture.At(x, y));
        }
    }

    // The largest gap in any one of red, green and blue, with alpha left out. Channels run from 0
    // to 1, so 0.1 is about 25 steps of 255.
    static float Difference(Color a, Color b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }

    /// The pixels of the parts in the whole tiles, as `open` shows them, that `covered` shows unchanged: where a part
    /// is drawn over what covers the list. Pixels too dark for a dimming to change are not counted.
    int PartPixelsOverTheCover(const Picture& covered, const Picture& open) {
        int over = 0;
        for (const auto& name : WholeTiles()) {
            EachPixel(open, Part(name).ScrollItem()->PartContent->ScreenRect(), [&](Vector2Int at, Color pixel) {
                // The colour compared with is that of an empty tile, so a pixel that differs from
                // it clearly belongs to the part. A cover should have changed that pixel; one that
                // is the same to within 0.02 was drawn on top of the cover.
                const bool isPart = Difference(pixel, Color::FromBytes(0xF4, 0xF6, 0xFB)) > 0.1f &&
                                    std::max({pixel.r, pixel.g, pixel.b}) > 0.1f;
                if (isPart && Difference(pixel, covered.At(at.x, at.y)) < 0.02f) ++over;
            });
        }
        return over;
    }

    /// Every tile shown whole in the list shows its part. Thin parts, such as a coronary artery, cover little of
    /// their tiles, but they cover some.
    void ExpectEveryWholeTileShowsItsPart(const std::string& shape) {
        User().Settle();
        const Picture picture = User().Look();
        const std::vector<std::string> tiles = WholeTiles();
        // With no whole tile the loop below would check nothing and pass. A failed ASSERT leaves
        // this helper only, and the journey goes on to its next step.
        ASSERT_FALSE(tiles.empty()) << shape;
        for (const auto& name : tiles) {
            int drawn = 0;
            // The hint in the corner of the part's area is no part.
            const Rect hint =
                Part(name).ScrollItem()->ButtonPlacePart.GetButton()->Object().Find<RectTransform>()->ScreenRect();
            EachPixel(picture, Part(name).ScrollItem()->PartContent->ScreenRect(), [&](Vector2Int at, Color pixel) {
                // The hint's area is widened by two pixels, so that its edge is not counted as
                // part of the model either.
                if (hint.Expanded(2).Contains(Vector2(at))) return;
                if (Difference(pixel, Color::FromBytes(0xF4, 0xF6, 0xFB)) > 0.1f) ++drawn;
            });
            // More than 50 pixels is little enough for a thin part and still more than a few stray
            // ones.
            EXPECT_GT(drawn, 50) << shape << ": the tile of " << name << " shows nothing";
        }
    }

    /// A flower of three flat triangles that face the front: the stem and the leaves are the same triangle at the same
    /// place, as an exporter leaves a part's copy in two groups; the ovary is a triangle of its own beside them.
    static Bytes FlatFlower() {
        // Three blocks of nine floats, 36 bytes each and 108 in all: the shared triangle at 0, the
        // ovary's at 36 and, at 72, the normals along +z that both meshes use. The offsets,
        // lengths, min and max in the JSON below repeat these numbers, so a change to the corners
        // must be made in both places.
        const Bytes buffer = Packed<float>({-1, -1, 0, 1, -1, 0, 0, 1, 0}) +
                             Packed<float>({2, -0.5f, 0, 3, -0.5f, 0, 2.5f, 0.5f, 0}) +
                             Packed<float>({0, 0, 1, 0, 0, 1, 0, 0, 1});
        // Stem and Leaves name the same mesh, which lays two parts on one surface. The triangles
        // reach from -1 to 3 in x, and the parent's shift of -1 centres them, from -2 to 2.
        return MakeGlb(R"({
            "asset": {"version": "2.0"},
            "buffers": [{"byteLength": 108}],
            "bufferViews": [{"buffer": 0, "byteLength": 108}],
            "accessors": [
                {"bufferView": 0, "type": "VEC3", "componentType": 5126, "count": 3, "min": [-1, -1, 0], "max": [1, 1, 0]},
                {"bufferView": 0, "byteOffset": 36, "type": "VEC3", "componentType": 5126, "count": 3,
                 "min": [2, -0.5, 0], "max": [3, 0.5, 0]},
                {"bufferView": 0, "byteOffset": 72, "type": "VEC3", "componentType": 5126, "count": 3}],
            "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 2}}]},
                       {"primitives": [{"attributes": {"POSITION": 1, "NORMAL": 2}}]}],
            "nodes": [{"name": "Stem", "mesh": 0}, {"name": "Leaves", "mesh": 0}, {"name": "Ovary", "mesh": 1},
                      {"name": "Flower", "children": [0, 1, 2], "translation": [-1, 0, 0]}],
            "scenes": [{"nodes": [3]}]})",
                       buffer);
    }

    /// The tiles shown whole in the list, by their parts' names.
    std::vector<std::string> WholeTiles() {
        std::vector<std::string> names;
        for (const auto& name : PartNames()) {
            const auto* part = &Part(name);
            // The null test must come first: a placed part has no tile, and so drops out of the
            // list here.
            if (part->ScrollItem() && IsWhole(Ref<SceneObject>(&part->ScrollItem()->Object()))) names.push_back(name);
        }
        return names;
    }

    void CloseToHome() {
        User().Click("Back/Button_Close");
        ExpectHome();
    }

    /// On a phone on its side the panel's model selector, and the count above it, stand clear of the tools in the
    /// corner below; the phone is turned back upright afterwards.
    void ExpectClearOfTheToolsOnItsSide(const std::string& panel) {
        if (!IsPhone()) return;
        Turn();
        User().Settle();
        const Rect tools = User().Expect("Panel_ControlElements/Landscape/Tools")->Find<RectTransform>()->ScreenRect();
        for (const std::string item : {"Select", "Progress"}) {
            const std::string target = panel + "/Landscape/" + item;
            // An item that this panel does not show at the moment is passed over and not waited
            // for.
            if (!User().IsVisible(target)) continue;
            EXPECT_FALSE(User().Expect(target)->Find<RectTransform>()->ScreenRect().Overlaps(tools))
                << target << " stands over the tools";
        }
        // Turned back because callers go on with upright paths, such as "Portrait/Select/".
        Turn();
        User().Settle();
    }

    /// The colour panel, opened by its toggle in the shape shown, stands on the screen clear of the panel's own pills
    /// and of the bars; the toggle puts it away again. It may lie over the part list or the result.
    void ExpectColourPanelClearOf(const std::string& panel) {
        const Vector2Int size = Service<Screen>().Size();
        // The layout follows the shape of the screen and not the interface, so the same check
        // works after a turn.
        const std::string layout = size.y > size.x ? "Portrait/" : "Landscape/";
        User().Click("Panel_ControlElements/" + layout + "Tools/Toggle_Color");
        User().Settle();
        const Rect picker =
            User().Expect("Panel_ColorPicker/" + layout + "Picker")->Find<RectTransform>()->ScreenRect();
        const Rect screen(0, 0, static_cast<float>(size.x), static_cast<float>(size.y));
        EXPECT_TRUE(screen.Contains(picker.Min()) && screen.Contains(picker.Max())) << layout << "off the screen";
        // Names the pills and bars of every state at once. Those not on the screen are skipped, so
        // one list serves the running game and the result, with one model or with several.
        for (const std::string& other :
             {panel + "/" + layout + "Part", panel + "/" + layout + "Progress", panel + "/" + layout + "Select",
              panel + "/Title", "Panel_ScrollParts/" + layout + "Area/Card/Header/Count",
              "Panel_ControlElements/" + layout + "Tools", "Panel_ControlElements/" + layout + "Back",
              "Panel_Timer/" + layout + "Pill"}) {
            if (!User().IsVisible(other)) continue;
            EXPECT_FALSE(User().Expect(other)->Find<RectTransform>()->ScreenRect().Overlaps(picker))
                << "the colour panel covers " << other;
        }
        // The toggle must leave the panel shut: were it still open, the opening click in the next
        // shape would close it instead.
        User().Click("Panel_ControlElements/" + layout + "Tools/Toggle_Color");
        User().ExpectGone("Panel_ColorPicker/" + layout + "Picker");
    }

    void ExpectHome() {
        ExpectHomeWithout("Module_Puzzle");
        // A controller left behind would also mislead the next wait for a game, which could take
        // the old one for the new.
        EXPECT_FALSE(Root());
    }
};

class PuzzleJourney : public PuzzleJourneyBase, public testing::WithParamInterface<Interface> {
protected:
    PuzzleJourney() : PuzzleJourneyBase(GetParam()) {}

    // Runs before each journey of this fixture, so these begin signed in. The fixtures further
    // down leave starting and signing in to each journey.
    void SetUp() override {
        Start();
        SignIn();
    }
};
VRK_JOURNEYS(PuzzleJourney, Pc, Phone);

TEST_P(PuzzleJourney, ASinglePuzzleIsBuiltByDragsAndHintsAndStartsAgain) {
    StartPuzzle("Flower", "Build a flower");
    EXPECT_THAT(PartNames(), testing::UnorderedElementsAre("Petals", "Sepals", "Ovary", "Stem", "Leaves"));
    EXPECT_EQ(Count(), "0/5");
    const auto* model = ModelManager::Instance().Puzzle.FirstController();
    EXPECT_GT(model->OtherPartCount(), 0U) << "the stamens are no part of this puzzle";

    // Let go away from its place: back in its tile, and nothing is counted.
    DragPart("Stem", HomeOf("Stem") + Vector2(0, -200));
    EXPECT_FALSE(Part("Stem").IsPlaced());
    EXPECT_TRUE(Part("Stem").ScrollItem()->IsActive());
    EXPECT_EQ(Count(), "0/5");

    // Held over its place the ghost lights up, and there it stays.
    PressAndMove(TileOf("Stem"), HomeOf("Stem"));
    // The ghost has a controller of its own, found by the same record as the part. It is read
    // while the pointer is still down, because the release would place the part and end this
    // state.
    EXPECT_EQ(ModelManager::Instance().Silhouette.GetPartController(Part("Stem").Data.get())->CurrentSilhouetteType,
              Puzzle::GameElements::SilhouetteTypes::Correct);
    Release(HomeOf("Stem"));
    EXPECT_TRUE(Part("Stem").IsPlaced());
    EXPECT_EQ(Count(), "1/5");
    // A placed part takes its stored position exactly, and not the spot where the pointer let it
    // go.
    EXPECT_LT(glm::distance(Part("Stem").PartView().Object->Position(), Part("Stem").PartView().DefaultPosition),
              1e-4f);

    for (const char* name : {"Petals", "Sepals", "Ovary"}) Hint(name);
    EXPECT_EQ(Count(), "4/5");
    // Taken before the last part lands, since the result appears right after that.
    const Rect view = Camera::Main()->Viewport();
    // Not done through Hint, which waits two seconds: the count has to be read straight after the
    // click, while the part is still in flight.
    TileOf("Leaves");
    User().Click(Ref<SceneObject>(&Part("Leaves").ScrollItem()->ButtonPlacePart.GetButton()->Object()));
    EXPECT_EQ(Count(), "4/5") << "a hint counts when its part has landed";
    User().Expect(Text("You have finished the puzzle"));
    User().Expect(Text("5/5"));
    User().Expect(Text("Build a flower"));
    if (!IsPhone()) EXPECT_EQ(Camera::Main()->Viewport(), view) << "the result takes the list's place beside the view";

    User().Click(Text("Start again"));
    WaitForGame();
    EXPECT_EQ(Count(), "0/5");
    for (const auto& name : PartNames()) EXPECT_FALSE(Part(name).IsPlaced()) << name;
    CloseToHome();
}

TEST_P(PuzzleJourney, EveryPartIsInItsTileInTheFrameAfterTheGameBegins) {
    OpenFromTile("Flower", "Actions/Button_Puzzle", "Build a flower");
    // WaitForGame would wait the loading out and so hide a delay. Here RunFrames alone stands
    // between the start of the game and the check that nothing is loading any more.
    User().WaitUntil([] { return Root() && Root()->IsStarted(); }, "the puzzle");
    User().RunFrames();
    EXPECT_EQ(Root()->LoadingCount(), 0);
    for (const auto& name : PartNames()) {
        EXPECT_TRUE(Part(name).ScrollItem() && Part(name).PartView().Object->IsActiveInTree()) << name;
        // A zero vector would mean that no direction has been worked out for this part yet.
        EXPECT_NE(Part(name).DirectionCalculation().BestDirection, Vector3()) << name;
    }
    WaitForGame();
    CloseToHome();
}

TEST_P(PuzzleJourney, ItsStopwatchTicksEverySecondWhileTheLoopRestsBetween) {
    StartPuzzle("Flower", "Build a flower");
    // Two seconds go by uncounted, so that pictures still drawn for the start of the game do not
    // blur the figures.
    User().Live(2);
    const int drawn = Service<Screen>().Stats().framesDrawn;
    const int frames = User().Live(10);
    // Ten seconds hold ten ticks, one of which may fall just outside the span, hence 9. Three
    // frames for each tick make 30, and 35 leaves a little room above that.
    EXPECT_GE(Service<Screen>().Stats().framesDrawn - drawn, 9) << "a picture for each second";
    EXPECT_LE(frames, 35) << "three frames for each at most";
    CloseToHome();
}

TEST_P(PuzzleJourney, ItsStopwatchRunsOnTheApplicationsClockForAnHourAndMore) {
    StartPuzzle("Flower", "Build a flower");
    const std::string pill = IsPhone() ? "Panel_Timer/Portrait/Pill" : "Panel_Timer/Landscape/Pill";
    // Splits the text at the colon. The minutes run on past the hour and do not wrap: "65:07" is
    // read as 65 * 60 + 7 = 3907.
    const auto seconds = [&] {
        const std::string text = User().TextOf(pill);
        return std::stoi(text.substr(0, text.find(':'))) * 60 + std::stoi(text.substr(text.find(':') + 1));
    };
    const int before = seconds();
    // An hour in one frame, as a machine held up that long: the stopwatch counts it all the same.
    User().Pass(3907);
    User().Wait(1);
    // 3907 seconds in one frame and one more waited make 3908. One second either way is allowed,
    // as both readings are in whole seconds.
    EXPECT_NEAR(seconds() - before, 3908, 1) << User().TextOf(pill);
    // After the jump in time the game must still be playable: every hint has to bring its part
    // home and the result has to appear.
    for (const auto& name : PartNames()) Hint(name);
    User().Expect(Text("You have finished the puzzle"));
    CloseToHome();
}

TEST_P(PuzzleJourney, AHandIsPutTogetherAndItsTilesAreReadAloud) {
    // Turned on before the puzzle opens, so that the tiles are made with speech already in force.
    TurnOnSpeech();
    StartPuzzle("Skeleton of the hand", "Build a hand");
    EXPECT_THAT(PartNames(), testing::UnorderedElementsAre("Wrist bones", "Palm bones", "Thumb", "Index finger",
                                                           "Middle finger", "Ring finger", "Little finger"));
    DragPart("Thumb", HomeOf("Thumb"));
    EXPECT_TRUE(Part("Thumb").IsPlaced());

    TileOf("Index finger");
    User().Hover(Ref<SceneObject>(&Part("Index finger").ScrollItem()->Object()));
    User().Wait(1.5f);
    std::vector<std::string> said;
    // What was spoken is read from the requests sent to the speech service, whose JSON body holds
    // the words under input and text. On the phone there must be no such request at all.
    for (const auto& request : _server.Requests(ServerPaths::Synthesize))
        said.push_back(Decode<std::string>(ParseJson(request.body)["input"]["text"]));
    if (IsPhone()) {
        EXPECT_THAT(said, testing::IsEmpty()) << "the phone reads nothing aloud";
    } else {
        EXPECT_THAT(said, testing::Contains("Index finger"));
    }

    for (const auto& name : PartNames()) {
        // The thumb was placed by the drag and has no tile any more, and Hint needs one.
        if (!Part(name).IsPlaced()) Hint(name);
    }
    User().Expect(Text("7/7"));
    CloseToHome();
}

TEST_P(PuzzleJourney, AHintFliesAPartHomeAndADoubleTapShowsItsTileLarger) {
    StartPuzzle("Flower", "Build a flower");
    const Ref<SceneObject> tile(&Part("Ovary").ScrollItem()->Object());
    // Two clicks with no wait between them make the double tap.
    User().Click(tile);
    User().Click(tile);
    User().Expect("ViewPart/Card");
    User().Click("ViewPart/Card/Button_Close");
    User().ExpectGone("ViewPart/Card");

    User().Click(Ref<SceneObject>(&Part("Ovary").ScrollItem()->ButtonPlacePart.GetButton()->Object()));
    // Half a second in, the part is still flying: nothing is counted and the other hints are
    // locked. The further 1.5 seconds make up the two that a flight is given elsewhere.
    User().Wait(0.5);
    EXPECT_FALSE(Part("Petals").ScrollItem()->ButtonPlacePart.Interactable()) << "one flight at a time";
    EXPECT_EQ(Count(), "0/5");
    User().Wait(1.5);
    EXPECT_EQ(Count(), "1/5");
    EXPECT_TRUE(Part("Petals").ScrollItem()->ButtonPlacePart.Interactable());
    EXPECT_FALSE(Part("Ovary").ScrollItem()) << "its tile has gone";
    CloseToHome();
}

TEST_P(PuzzleJourney, TheEnlargedTileStandsWholeOnTheScreenAndClosesByItsButtonUprightTurnedAndTurnedOpen) {
    StartPuzzle("Flower", "Build a flower");
    const auto open = [&] {
        const std::vector<std::string> tiles = WholeTiles();
        ASSERT_FALSE(tiles.empty());
        // The tile is looked up anew each time the lambda runs, because after a turn the parts are
        // in the tiles of the other layout.
        const Ref<SceneObject> tile(&Part(tiles.front()).ScrollItem()->Object());
        User().Click(tile);
        User().Click(tile);
        User().Expect("ViewPart/Card");
    };
    const auto expectWhole = [&](const std::string& shape) {
        User().Settle();
        const Rect screen(0, 0, static_cast<float>(Service<Screen>().Size().x),
                          static_cast<float>(Service<Screen>().Size().y));
        for (const std::string target : {"ViewPart/Card", "ViewPart/Card/Button_Close"}) {
            const Rect rect = User().Expect(target)->Find<RectTransform>()->ScreenRect();
            // Cutting a rectangle to the screen leaves it as it was only if no edge stands
            // outside, so equality shows that it is whole.
            EXPECT_EQ(rect.Intersection(screen), rect) << shape << ": " << target << " is cut off";
        }
    };
    const auto close = [&] {
        User().Click("ViewPart/Card/Button_Close");
        User().ExpectGone("ViewPart/Card");
    };
    open();
    expectWhole("at first");
    close();
    if (IsPhone()) {
        // From here the card is also turned while it is open, both ways round: opened on its side
        // and turned upright, then opened upright and turned on its side.
        Turn();
        open();
        expectWhole("turned");
        Turn();
        expectWhole("turned upright while open");
        close();
        open();
        Turn();
        expectWhole("turned on its side while open");
        close();
    } else {
        // A small window, as a small laptop has, is the same.
        User().Resize({1024, 600});
        open();
        expectWhole("in a small window");
        close();
    }
    CloseToHome();
}

TEST_P(PuzzleJourney, ThePartsInTheTilesStandBehindTheDimmingAndBehindTheirHints) {
    StartPuzzle("Flower", "Build a flower");
    // Taken before anything lies over the list. The dimmed picture is later compared with it pixel
    // by pixel, so the list must not scroll in between.
    const Picture shown = User().Look();
    // A hint shows its own white and yellow only, however far its tile's part reaches.
    for (const auto& name : WholeTiles()) {
        const auto& hint = *Part(name).ScrollItem()->ButtonPlacePart.GetButton()->Object().Find<RectTransform>();
        int foreign = 0;
        // A fifth of the width is taken off each side to keep the hint's edge out of it: of 40
        // pixels, 8 go on either side and 24 stay.
        EachPixel(shown, hint.ScreenRect().Expanded(-hint.ScreenRect().width * 0.2f), [&](Vector2Int, Color pixel) {
            // The share of yellow is told from the blue channel, which is 1 in white and 0x57 /
            // 255 = 0.34 in the yellow. A blue of 0.67 gives 0.33 / 0.66 = 0.5, a pixel half-way
            // between the two as smoothing leaves it. Red and green must then fit the same
            // mixture, or the pixel belongs to something else.
            const float yellow = glm::clamp((1 - pixel.b) / (1 - 0x57 / 255.0f), 0.0f, 1.0f);
            if (Difference(pixel, Lerp(Color::White, Color::FromBytes(0xFF, 0xC8, 0x57), yellow)) > 0.12f) ++foreign;
        });
        EXPECT_EQ(foreign, 0) << "the part covers the hint of " << name;
    }

    // The enlarged view dims the whole list around its card, the parts in the tiles included.
    const std::vector<std::string> tiles = WholeTiles();
    ASSERT_FALSE(tiles.empty());
    const Ref<SceneObject> tile(&Part(tiles.front()).ScrollItem()->Object());
    User().Click(tile);
    User().Click(tile);
    const Rect card = User().Expect("ViewPart/Card")->Find<RectTransform>()->ScreenRect();
    User().Settle();
    const Picture dimmed = User().Look();
    int undimmed = 0;
    for (const auto& name : tiles) {
        const Rect area = Part(name).ScrollItem()->PartContent->ScreenRect();
        EachPixel(dimmed, area, [&](Vector2Int at, Color pixel) {
            // Inside the card the enlarged part shows undimmed by right, so the card is left out.
            // Elsewhere in the tiles, a pixel that has not changed by at least 0.02 was not
            // dimmed.
            if (!card.Contains(Vector2(at)) && Difference(pixel, shown.At(at.x, at.y)) < 0.02f) ++undimmed;
        });
    }
    EXPECT_EQ(undimmed, 0) << "pixels of the tiles outside the enlarged view are not dimmed";

    // In the enlarged view the part fills its card: it is drawn over most of the card's lower half too.
    const Rect container = User().Expect("ViewPart/Card/Container")->Find<RectTransform>()->ScreenRect();
    int covered = 0;
    int all = 0;
    // Rectangles count from the bottom, so the container's own y with half its height is its lower
    // half.
    EachPixel(dimmed, Rect(container.x, container.y, container.width, container.height / 2),
              [&](Vector2Int, Color pixel) {
                  ++all;
                  if (Difference(pixel, Color::FromBytes(0xF4, 0xF6, 0xFB)) > 0.1f) ++covered;
              });
    // The max keeps the division from a zero when the area holds no pixel; the share is then 0,
    // and the check fails as it should.
    EXPECT_GT(static_cast<float>(covered) / static_cast<float>(std::max(all, 1)), 0.05f)
        << "the lower half of the enlarged view is empty";
    User().Click("ViewPart/Card/Button_Close");
    User().ExpectGone("ViewPart/Card");
    CloseToHome();
}

TEST_P(PuzzleJourney, AHintFliesThePartHomeAtAboutItsSizeThere) {
    StartPuzzle("Flower", "Build a flower");
    const auto shownSize = [&](const std::string& name) {
        // Starting from the opposite extremes, the first corner sets both bounds. Every corner of
        // every box is projected, as any of them may be the outermost from the camera's angle, and
        // the longer side in pixels is the size.
        Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const auto& renderer : Part(name).PartView().Object->FindAllInChildren<Renderer>()) {
            for (const Vector3& corner : renderer->WorldBounds().Corners()) {
                const Vector2 point(Camera::Main()->WorldToScreenPoint(corner));
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
        }
        return std::max(high.x - low.x, high.y - low.y);
    };
    for (const char* name : {"Petals", "Leaves"}) {
        TileOf(name);
        User().Click(Ref<SceneObject>(&Part(name).ScrollItem()->ButtonPlacePart.GetButton()->Object()));
        float largest = 0;
        for (int step = 0; step < 8; ++step) {
            // The size is sampled every tenth of a second over the first 0.8 seconds. The later
            // wait lets the part land, and its size at home is the measure for the largest one
            // seen.
            User().Wait(0.1);
            largest = std::max(largest, shownSize(name));
        }
        User().Wait(1.5);
        ASSERT_TRUE(Part(name).IsPlaced()) << name;
        // Nearer the camera and at the edge of the view, it looks somewhat larger as it sets off.
        EXPECT_LT(largest, shownSize(name) * 2) << name << " flies in magnified";
    }
    CloseToHome();
}

TEST_P(PuzzleJourney, TheGhostOfAPartStandsOutOnWhiteOnBlackAndOnAColour) {
    StartPuzzle("Flower", "Build a flower");
    const std::string layout = IsPhone() ? "Portrait/" : "Landscape/";
    const std::string square = "Panel_ColorPicker/" + layout + "Picker/Palette/SaturationValue";
    const auto expectGhostsSeen = [&](const std::string& background) {
        User().Settle();
        const Picture picture = User().Look();
        const Color behind = Camera::Main()->BackgroundColor();
        const float height = static_cast<float>(picture.Height());
        for (const char* name : {"Stem", "Ovary"}) {
            const Vector2 at = HomeOf(name);
            // HomeOf counts y from the top and the picture from the bottom, hence the flip. At its
            // home each part is still a ghost here, as none has been placed.
            const Color ghost = picture.At(static_cast<int>(at.x), static_cast<int>(height - at.y));
            EXPECT_GT(Difference(ghost, behind), 0.3f)
                << "the ghost of " << name << " is " << ghost.ToHex() << " on " << background << " " << behind.ToHex();
        }
    };
    expectGhostsSeen("white");
    User().Click("Panel_ControlElements/" + layout + "Tools/Toggle_Color");
    // The palette's colour takes effect only while this is switched on.
    User().Click("Panel_ColorPicker/" + layout + "Picker/Toggle_Activate");
    const Rect area = User().Expect(square)->Find<RectTransform>()->ScreenRect();
    const float height = static_cast<float>(Service<Screen>().Size().y);
    // The lower edge of the square is black, its upper right corner the hue at full strength.
    User().ClickAt({area.x + area.width / 2, height - area.y - 2});
    // The panel is put away before the picture is taken, since it could stand over the ghosts
    // being read.
    User().Click("Panel_ControlElements/" + layout + "Tools/Toggle_Color");
    expectGhostsSeen("black");
    User().Click("Panel_ControlElements/" + layout + "Tools/Toggle_Color");
    // Two pixels inside the corner, so that the click surely lands on the square. The rectangle
    // counts from the bottom and the click from the top: on a screen 640 high with the square's
    // top edge at 500, y is 640 - 500 + 2 = 142.
    User().ClickAt({area.Max().x - 2, height - area.Max().y + 2});
    User().Click("Panel_ControlElements/" + layout + "Tools/Toggle_Color");
    expectGhostsSeen("red");
    CloseToHome();
}

TEST_P(PuzzleJourney, TheGhostOfPartsThatShareTheirSurfacesIsOneEvenFillUprightOrTurned) {
    // Only the model's file is exchanged; the puzzle in the catalogue stays the same. The nodes of
    // the flat flower must therefore bear names that this puzzle knows.
    _server.SetFault(ServerPaths::AssetFiles, Fault::Answer(FlatFlower()));
    StartPuzzle("Flower", "Build a flower");
    const auto expectOneFill = [&](const std::string& shape) {
        User().Settle();
        const Picture picture = User().Look();
        const auto at = [&](const Vector2 point) {
            return picture.At(static_cast<int>(point.x), static_cast<int>(picture.Height() - point.y));
        };
        // The stem's place is the leaves' place too, as they share a triangle, while the ovary
        // lies alone. Two see-through ghosts drawn over each other would come out stronger than
        // one, so the two colours must agree to within 0.05.
        const Color shared = at(HomeOf("Stem")), alone = at(HomeOf("Ovary"));
        EXPECT_GT(Difference(alone, Camera::Main()->BackgroundColor()), 0.3f) << shape << ": no ghost";
        EXPECT_LT(Difference(shared, alone), 0.05f)
            << shape << ": the shared surface is " << shared.ToHex() << ", a surface alone " << alone.ToHex();
    };
    expectOneFill("at first");
    Turn();
    expectOneFill("turned");
    CloseToHome();
}

TEST_P(PuzzleJourney, APartAsFlatAsASheetShowsInItsTileUprightAndTurned) {
    _server.SetFault(ServerPaths::AssetFiles, Fault::Answer(FlatFlower()));
    StartPuzzle("Flower", "Build a flower");
    // A sheet seen edge-on covers no pixels, so these parts show only if the tile turns their
    // faces to the user.
    ExpectEveryWholeTileShowsItsPart("at first");
    Turn();
    ExpectEveryWholeTileShowsItsPart("turned");
    CloseToHome();
}

TEST_P(PuzzleJourney, NoPartInATileIsDrawnOverTheListOfModelsUprightOrTurned) {
    Browse({"Activities", "Multi-model puzzles"});
    User().Click(Text("Engines and blossoms"));
    WaitForGame();
    User().Expect(Text("- Four-stroke engine - Flower"));
    // Both shapes are pictured while the list of models still covers the game, as it cannot be had
    // back after OK. Each is then compared with an open picture in its own shape, turned first
    // because the screen is still turned then; pixels are matched by place, so the shapes of a
    // pair must agree.
    const Picture upright = User().Look();
    Turn();
    User().Settle();
    const Picture turned = User().Look();
    User().Click(Text("OK"));
    User().ExpectGone(Text("- Four-stroke engine - Flower"));
    User().Settle();
    EXPECT_EQ(PartPixelsOverTheCover(turned, User().Look()), 0) << "turned";
    Turn();
    User().Settle();
    EXPECT_EQ(PartPixelsOverTheCover(upright, User().Look()), 0) << "upright";
    CloseToHome();
}

TEST_P(PuzzleJourney, TheBarColoursTheBackgroundAndPutsTheTurnedViewBack) {
    StartPuzzle("Flower", "Build a flower");
    const std::string layout = IsPhone() ? "Portrait/" : "Landscape/";
    const Color stage = Camera::Main()->BackgroundColor();
    User().Click("Panel_ControlElements/" + layout + "Tools/Toggle_Color");
    User().Click("Panel_ColorPicker/" + layout + "Picker/Toggle_Activate");
    User().Click("Panel_ColorPicker/" + layout + "Picker/Palette/SaturationValue");
    EXPECT_NE(Camera::Main()->BackgroundColor(), stage);
    EXPECT_EQ(BackgroundBehindModel(), Camera::Main()->BackgroundColor());
    User().Click("Panel_ColorPicker/" + layout + "Picker/Toggle_Activate");
    EXPECT_EQ(BackgroundBehindModel(), stage) << "switched off, the puzzle's own white is back";
    User().Click("Panel_ControlElements/" + layout + "Tools/Toggle_Color");
    User().ExpectGone("Panel_ColorPicker/" + layout + "Picker");

    // A drag over the free view turns the model; the reset button turns it back.
    User().Wait(2);
    const Vector3 home = Camera::Main()->Object().Position();
    // The points of the drag are shares of the screen, which keeps it over the free view on the
    // small and the large screen alike.
    const Vector2 size(Service<Screen>().Size());
    PressAndMove({size.x * 0.1f, size.y * 0.3f}, {size.x * 0.4f, size.y * 0.3f});
    Release({size.x * 0.4f, size.y * 0.3f});
    User().Wait(2);
    EXPECT_GT(glm::distance(Camera::Main()->Object().Position(), home), 0.5f) << "the drag turns the view";
    User().Click("Panel_ControlElements/" + layout + "Tools/Button_Reset");
    User().Wait(2);
    // A tenth of the distance that the drag had to reach, so a view put back only half-way does
    // not pass.
    EXPECT_LT(glm::distance(Camera::Main()->Object().Position(), home), 0.05f);
    CloseToHome();
}

TEST_P(PuzzleJourney, TurningTheScreenInTheMiddleOfAGameKeepsItsProgress) {
    StartPuzzle("Flower", "Build a flower");
    Hint("Stem");
    const Vector2Int size = Service<Screen>().Size();
    User().Resize({size.y, size.x});
    User().Settle();
    // This is the size from before the turn: a screen wider than it was high now stands upright.
    const bool isPortrait = size.y < size.x;
    const std::string layout = isPortrait ? "Portrait" : "Landscape";
    EXPECT_EQ(User().TextOf(layout + "/Area/Card/Header/Count"), "1/5");
    const auto& list = *Root()->Get<Puzzle::ComponentScrollParts>()->Shown();
    for (const auto& name : PartNames()) {
        if (name == "Stem") continue;
        ASSERT_TRUE(Part(name).ScrollItem()) << name;
        // The tile must hang under the layout now shown. One left under the old layout would still
        // exist but be out of sight.
        EXPECT_TRUE(Part(name).ScrollItem()->Object().IsWithin(list.Object())) << name << " is in the new layout";
    }
    ExpectEveryWholeTileShowsItsPart("turned");
    DragPart("Leaves", HomeOf("Leaves"));
    EXPECT_EQ(User().TextOf(layout + "/Area/Card/Header/Count"), "2/5");
    // Back in the first shape, so that Count reads the right layout again.
    User().Resize(size);
    User().Settle();
    EXPECT_EQ(Count(), "2/5");
    ExpectEveryWholeTileShowsItsPart("turned back");
    CloseToHome();
}

TEST_P(PuzzleJourney, APartHeldWhileTheScreenTurnsLeavesNoEmptyTileAndCannotBeTakenFromItsPlaceAgain) {
    StartPuzzle("Flower", "Build a flower");
    // The first tile in either layout, which both show as the game begins.
    const Vector2Int size = Service<Screen>().Size();
    // A spot over the model's view and away from the list, so that the part is well out of its
    // tile when the screen turns.
    const Vector2 overTheView(static_cast<float>(size.x) * 0.3f, static_cast<float>(size.y) * 0.3f);
    PressAndMove(TileOf("Leaves"), overTheView);
    Turn();
    User().Settle();
    EXPECT_FALSE(User().IsVisible(Text("Leaves"))) << "the held part's tile in the new layout stands empty";
    // The target is asked for after the turn, as the camera now shows the place elsewhere on the
    // screen.
    MoveHeld(overTheView, HomeOf("Leaves"));
    User().Settle();
    // The place is worked out once more and the pointer sent there again, so that the release
    // falls on it even if the view moved on while settling.
    MoveHeld(HomeOf("Leaves"), HomeOf("Leaves"));
    Release(HomeOf("Leaves"));
    User().Settle();
    // Told from the size before the turn: a screen that was higher than wide is now on its side.
    const std::string turned = size.y > size.x ? "Landscape" : "Portrait";
    EXPECT_EQ(User().TextOf(turned + "/Area/Card/Header/Count"), "1/5");
    EXPECT_FALSE(User().IsVisible(Text("Leaves"))) << "a placed part's tile stands empty";
    ExpectEveryWholeTileShowsItsPart("turned");
    Turn();
    User().Settle();
    EXPECT_EQ(Count(), "1/5");
    EXPECT_FALSE(User().IsVisible(Text("Leaves"))) << "turned back";
    ExpectEveryWholeTileShowsItsPart("turned back");
    CloseToHome();
}

TEST_P(PuzzleJourney, AMultiPuzzleShowsItsModelsOneAtATimeToTheEnd) {
    Browse({"Activities", "Multi-model puzzles"});
    User().Click(Text("Engines and blossoms"));
    WaitForGame();
    User().Expect(Text("- Four-stroke engine - Flower"));
    EXPECT_EQ(Root()->Get<Puzzle::ComponentTimer>()->Controller().TimeText.GetText(), "00:00")
        << "the stopwatch waits at zero behind the list, not blank";
    User().Click(Text("OK"));
    ExpectClearOfTheToolsOnItsSide("Panel_MultiPuzzleGame");
    if (IsPhone()) ExpectBelowTheView("Panel_MultiPuzzleGame/Portrait/Progress");
    const auto& game = Root()->Get<Puzzle::ComponentMultiPuzzleGame>()->Controller();
    EXPECT_EQ(game.SelectedModelText.GetText(), "Model: Four-stroke engine");
    const std::string select = IsPhone() ? "Portrait/Select/" : "Landscape/Select/";
    User().Click(select + "Button_Next");
    EXPECT_EQ(game.SelectedModelText.GetText(), "Model: Flower");
    User().Click(select + "Button_Next");
    EXPECT_EQ(game.SelectedModelText.GetText(), "Model: Four-stroke engine") << "round to the first";

    // A part of the model in view goes home by a drag; the hint of one of the other model shows that one first.
    User().Wait(1); // for the camera to come to rest on the model
    DragPart("Piston", HomeOf("Piston"));
    // Counted for the model in view alone. The header of the list counts the parts of both models
    // together.
    EXPECT_EQ(game.ProgressModelText.GetText(), "1 of 9 parts in place");
    // Not done through Hint, which waits two seconds: the change to the other model is to be seen
    // at once, before the part has landed.
    TileOf("Stem");
    User().Click(Ref<SceneObject>(&Part("Stem").ScrollItem()->ButtonPlacePart.GetButton()->Object()));
    EXPECT_EQ(game.SelectedModelText.GetText(), "Model: Flower");
    User().Wait(2);
    for (const auto& name : PartNames()) {
        if (!Part(name).IsPlaced()) Hint(name);
    }
    User().Expect(Text("You have finished the puzzle"));
    // One argument fills both places, so 14 parts would give "14/14".
    const std::string all = fmt::format("{0}/{0}", PartNames().size());
    User().Expect(Text(all));
    ExpectClearOfTheToolsOnItsSide("Panel_MultiPuzzleCompleted");
    if (IsPhone()) ExpectBelowTheView("Panel_MultiPuzzleCompleted/Portrait/Select");
    const auto& result = Root()->Get<Puzzle::ComponentMultiPuzzleCompleted>()->Controller();
    EXPECT_EQ(result.SelectedModelText.GetText(), "Model: Four-stroke engine");
    // The result begins at the first model again, and going back from there leads round to the
    // last.
    User().Click(select + "Button_Prev");
    EXPECT_EQ(result.SelectedModelText.GetText(), "Model: Flower");

    User().Click(Text("Start again"));
    WaitForGame();
    EXPECT_FALSE(User().IsVisible(Text("- Four-stroke engine - Flower"))) << "the models are listed once a visit";
    // With no list of models to put away this time, nothing else starts the stopwatch, so it must
    // be running already.
    EXPECT_TRUE(Root()->Get<Puzzle::ComponentTimer>()->Controller().IsStarted);
    EXPECT_EQ(Count(), fmt::format("0/{}", PartNames().size()));
    CloseToHome();
}

TEST_P(PuzzleJourney, TheColourPanelStandsClearOfTheCountTheModelSelectorAndTheBarsInEveryState) {
    Browse({"Activities", "Multi-model puzzles"});
    User().Click(Text("Engines and blossoms"));
    WaitForGame();
    User().Click(Text("OK"));
    InEachShape([&] { ExpectColourPanelClearOf("Panel_MultiPuzzleGame"); });
    // The hints serve only to reach the result, where other pills stand on the screen and the
    // colour panel has to keep clear of those.
    for (const auto& name : PartNames()) Hint(name);
    User().Expect(Text("You have finished the puzzle"));
    InEachShape([&] { ExpectColourPanelClearOf("Panel_MultiPuzzleCompleted"); });
    CloseToHome();

    StartPuzzle("Flower", "Build a flower");
    InEachShape([&] { ExpectColourPanelClearOf("Panel_SinglePuzzleGame"); });
    for (const auto& name : PartNames()) Hint(name);
    User().Expect(Text("You have finished the puzzle"));
    InEachShape([&] { ExpectColourPanelClearOf("Panel_SinglePuzzleCompleted"); });
    CloseToHome();
}

TEST_P(PuzzleJourney, RestartingOrClosingInTheMiddleOfADragLeavesNothingBehind) {
    StartPuzzle("Flower", "Build a flower");
    PressAndMove(TileOf("Stem"), HomeOf("Stem"));
    // Enters the state of the game anew from code, since the pointer is still down on the part and
    // cannot press a button.
    Root()->ActiveState<Puzzle::SinglePuzzleGameState>();
    User().Settle();
    EXPECT_TRUE(Part("Stem").ScrollItem()->IsActive()) << "the part is back in a tile of the new game";
    // The pointer comes up over the part's place, but its drag began in the game before, so it
    // must not place or count anything in the new one.
    Release(HomeOf("Stem"));
    EXPECT_FALSE(Part("Stem").IsPlaced());
    EXPECT_EQ(Count(), "0/5");

    // Chosen with the keys while the pointer holds the part: the interface follows one pointer, so no second finger
    // can tap it meanwhile.
    PressAndMove(TileOf("Stem"), HomeOf("Stem"));
    TabTo("Back/Button_Close");
    User().Press("Return");
    ExpectHome();
    // The pointer is let go on the home screen, when the part it held and the whole scene have
    // gone. No model may be left in the manager, which outlives the scene, or the next puzzle
    // would begin with old parts.
    Release({10, 10});
    User().Settle();
    EXPECT_TRUE(ModelManager::Instance().Puzzle.ModelControllers.empty());

    StartPuzzle("Flower", "Build a flower");
    EXPECT_EQ(Count(), "0/5");
    CloseToHome();
}

TEST_P(PuzzleJourney, APuzzleWhoseModelCannotBeReadOrAsksTooMuchTellsSoAndOpensOnceTheModelIsWhole) {
    struct Case {
        Bytes file;
        std::string asset, puzzle, count, message;
    };
    // Each on a model that is not in the cache yet. Trying again mends a file that came damaged, but not one that asks
    // for more than can be shown.
    for (const auto& [file, asset, puzzle, count, message] :
         {Case{"<\xFF{not what was asked for", "Flower", "Build a flower", "0/5",
               "We could not show this model. Please try again."},
          Case{RepeatedPrimitiveModel(), "Human eye", "Build the eye", "0/10",
               "We cannot show this model. Its file is not made in a way that we can show."}}) {
        _server.SetFault(ServerPaths::AssetFiles, Fault::Answer(file));
        // Opened without StartPuzzle, which would wait for a game that cannot begin with this
        // file.
        OpenFromTile(asset, "Actions/Button_Puzzle", puzzle);
        User().Expect(Text(message));
        User().Click(Text("OK"));
        ExpectHome();
        // These errors are expected, so they are taken out of the log before the second try.
        _log.TakeExceptions();
        _server.ClearFaults();
        // The refused file is not kept: the whole one is fetched in its place.
        StartPuzzle(asset, puzzle);
        EXPECT_EQ(Count(), count) << asset;
        CloseToHome();
    }
}

/// On a model of the library of real models beside the project, when it is there.
/// On the smallest screen of each interface.
class NarrowPuzzle : public PuzzleJourneyBase, public testing::WithParamInterface<Interface> {
protected:
    NarrowPuzzle() : PuzzleJourneyBase(GetParam()) {
        // Set in the constructor, so that the application comes up at this size and is not resized
        // to it later.
        _options.size = IsPhone() ? Vector2Int{360, 640} : Vector2Int{1024, 600};
    }
};
VRK_JOURNEYS(NarrowPuzzle, Pc, Phone);

TEST_P(NarrowPuzzle, EveryPartsNameIsWholeOnItsTileInNynorskAtTheLargeFont) {
    SignInInNynorskAtTheLargeFont();
    Search("Auget");
    User().Click(PartOf("Auget", IsPhone() ? "Actions/Button_More" : "Actions/Button_Puzzle"));
    User().Click(Text("Bygg auget"));
    WaitForGame();
    // "Hornhinne" is one word too long for a phone's tile at its part's width: the tile is as wide as the name. Each
    // name is at the size of the large font, as the heading of the list is, neither left at the normal one nor shrunk
    // back to it.
    const float divisor = App().Get<Models::AccessibilityModel>().ModulesFontSizeScaler;
    const float designed = Service<Templates>().Get("ScrollItemView").FindChild("Title/Text")->Get<Label>()->FontSize();
    for (const auto& name : PartNames()) {
        TileOf(name);
        const Label& title = *Part(name).ScrollItem()->TitleText;
        EXPECT_TRUE(title.Layout().IsWhole()) << name;
        EXPECT_GE(title.Layout().FontSize(), std::trunc(designed / divisor) - 0.5f) << name;
    }
    // Its words at the large font make the colour panel taller.
    InEachShape([&] { ExpectColourPanelClearOf("Panel_SinglePuzzleGame"); });
    CloseToHome();
}

TEST_P(NarrowPuzzle, TheResultFitsItsCardInEachShapeInNynorskAtTheLargeFont) {
    SignInInNynorskAtTheLargeFont();
    Search("Auget");
    User().Click(PartOf("Auget", IsPhone() ? "Actions/Button_More" : "Actions/Button_Puzzle"));
    User().Click(Text("Bygg auget"));
    WaitForGame();
    for (const auto& name : PartNames()) Hint(name);
    User().Expect(Text("Du er ferdig med puslespelet"));
    const auto expectWhole = [&] {
        User().Settle();
        // The card is chosen by what is visible, since this runs once in each shape.
        const std::string card =
            User().IsVisible("Panel_SinglePuzzleCompleted/Portrait/Area/Card") ? "Portrait" : "Landscape";
        // One pixel of room on each side for rounding.
        const Rect inside = User()
                                .Expect("Panel_SinglePuzzleCompleted/" + card + "/Area/Card")
                                ->Find<RectTransform>()
                                ->ScreenRect()
                                .Expanded(1);
        for (const std::string item :
             {"Completed", "ModelName", "WellDone", "Score/Label", "Score/Result", "Button_Restart/Text"}) {
            const Ref<SceneObject> shown = User().Expect("Panel_SinglePuzzleCompleted/" + card + "/Area/Card/" + item);
            const Rect rect = shown->Find<RectTransform>()->ScreenRect();
            EXPECT_TRUE(inside.Contains(rect.Min()) && inside.Contains(rect.Max())) << card << ": " << item;
            EXPECT_TRUE(shown->Find<Label>()->Layout().IsWhole()) << card << ": " << item;
            // A text can be whole and inside the card and still be broken into too many lines, so
            // the score is held to one line and the others to three.
            EXPECT_LE(shown->Find<Label>()->Layout().Lines().size(), item == "Score/Result" ? 1U : 3U)
                << card << ": " << item;
        }
    };
    expectWhole();
    if (IsPhone()) {
        const Vector2Int size = Service<Screen>().Size();
        User().Resize({size.y, size.x});
        expectWhole();
    }
}

/// A model three times as tall as it is wide, as a knee or a leg's muscles are.
class TallPuzzle : public PuzzleJourneyBase, public testing::WithParamInterface<Interface> {
protected:
    TallPuzzle() : PuzzleJourneyBase(GetParam(), {.libraries = {Library()}}) {}

    static Path Library() {
        // The folder is static, so one library serves all the journeys of the process and lives
        // until it ends. Both assets are written together, which is why finding the first is
        // enough to skip the writing.
        static const TemporaryFolder folder;
        if (!std::filesystem::exists(folder / "tall-arm")) {
            WriteTallArm(folder.GetPath());
            WriteLongNamedArm(folder.GetPath());
        }
        return folder.GetPath();
    }

    /// The arm of the samples whose biceps is named as anatomists name its larger part, with a puzzle of its own.
    static void WriteLongNamedArm(const Path& library) {
        const Path asset = library / "long-named-arm";
        // The node in the model and the label in the description below take their name from one
        // constant. They must be equal, as the label finds its part by that name.
        WriteFileAtomically(asset / "model.glb", ExportedArmWith("Biceps", [](Value& node) {
                                node.Set("name", Encode(std::string(LongName)));
                            }));
        // In this format doubled braces come out as single ones, and each plain pair takes the
        // long name.
        WriteFileAtomically(asset / "asset.yaml",
                            fmt::format("{{name: {{en-US: Long-named arm}}, type: 3d model, file: model.glb, "
                                        "place: [Grade 8, Science, The human body], labels: [{{name: {{en-US: {}}}}}, "
                                        "{{name: {{en-US: Humerus}}}}], "
                                        "puzzles: [{{name: {{en-US: Build the long-named arm}}}}]}}",
                                        LongName));
    }
    static constexpr char LongName[] = "Long head of biceps brachii";

    /// The boxes of the puzzle's models as the camera projects them, from the bottom left.
    static Rect ModelOnScreen() {
        Vector2 low(1e9f), high(-1e9f);
        for (const auto& renderer :
             Service<World>().FindScene("Module_Puzzle")->Top().Child("PuzzleModels")->FindAllInChildren<Renderer>()) {
            // Hidden objects and renderers switched off are left out, as their boxes would widen
            // the rectangle with nothing to be seen there.
            if (!renderer->Object().IsActiveInTree() || !renderer->IsEnabled()) continue;
            for (const Vector3& corner : renderer->WorldBounds().Corners()) {
                const Vector2 point(Camera::Main()->WorldToScreenPoint(corner));
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
        }
        return Rect::FromCorners(low, high);
    }
};
VRK_JOURNEYS(TallPuzzle, Phone);

TEST_P(TallPuzzle, FinishedOnItsSideAndTurnedBackUprightItStandsWholeAndClearOfTheButtons) {
    Start();
    SignIn();
    StartPuzzle("Tall arm", "Build the tall arm");
    Turn();
    User().Settle();
    for (const auto& name : PartNames()) Hint(name);
    User().Expect(Text("You have finished the puzzle"));
    Turn();
    // Three seconds for the camera to come to rest on a model that now has to fit the room above
    // the upright result.
    User().Wait(3);
    const Rect model = ModelOnScreen();
    // From the origin to the size of the screen, counted from the bottom left like the model's
    // rectangle, so the two can be compared directly.
    const Rect screen = Rect::FromCorners({}, Vector2(Service<Screen>().Size()));
    EXPECT_EQ(model.Intersection(screen), model);
    for (const char* bar : {"Panel_ControlElements/Portrait/Back", "Panel_ControlElements/Portrait/Tools",
                            "Panel_SinglePuzzleCompleted/Portrait/Area"}) {
        const Rect covered = User().Expect(bar)->Find<RectTransform>()->ScreenRect();
        EXPECT_FALSE(covered.Overlaps(model))
            << bar << " " << testing::PrintToString(covered) << " over the model " << testing::PrintToString(model);
    }
}

TEST_P(TallPuzzle, TheNameOfAPartBeingDraggedStandsWholeBesideThePartsOnEachShape) {
    Start();
    SignIn();
    StartPuzzle("Long-named arm", "Build the long-named arm");
    // Each round ends with a turn: the first goes upright, the second on its side, and the phone
    // is upright again at the end.
    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn == 0 ? "upright" : "on its side");
        // The viewport is given in shares of the screen from the bottom left. A centre at (0.5,
        // 0.7) on 360 x 640 is the point (180, 448), which for the pointer is 192 from the top.
        const Vector2 centre = Camera::Main()->Viewport().Center() * Vector2(Service<Screen>().Size());
        const Vector2 middle(centre.x, static_cast<float>(Service<Screen>().Size().y) - centre.y);
        // The part stays held until everything is measured, because the title names the part being
        // dragged.
        PressAndMove(TileOf(LongName), middle);
        const auto title = User().Expect("Panel_SinglePuzzleGame/Title");
        EXPECT_EQ(User().TextOf("Panel_SinglePuzzleGame/Title/Text"), fmt::format("Part: {}", LongName));
        EXPECT_TRUE(title->Get<Label>("Text")->Layout().IsWhole());
        const Rect pill = title->Find<RectTransform>()->ScreenRect();
        const Rect screen = Rect::FromCorners({}, Vector2(Service<Screen>().Size()));
        EXPECT_EQ(pill.Intersection(screen), pill);
        for (const char* shape : {"Panel_ScrollParts/Landscape/Area", "Panel_ScrollParts/Portrait/Area"}) {
            if (!User().IsVisible(shape)) continue;
            const Rect parts = User().Expect(shape)->Find<RectTransform>()->ScreenRect();
            EXPECT_FALSE(pill.Overlaps(parts))
                << "the parts stand over " << testing::PrintToString(pill) << ": " << testing::PrintToString(parts);
        }
        // The next round takes the same part from its tile again, so this release must not place
        // it.
        Release(middle);
        User().Settle();
        Turn();
        User().Settle();
    }
}

/// A puzzle of a model as thorough exporters leave one: in metres, off the origin, under two roots, its parts three
/// groups down, its meshes compressed and its surface painted with several maps.
class CompressedPuzzle : public PuzzleJourneyBase, public testing::WithParamInterface<Interface> {
protected:
    CompressedPuzzle() : PuzzleJourneyBase(GetParam(), {.libraries = {CompressedEarthLibrary()}}) {}
};
VRK_JOURNEYS(CompressedPuzzle, Pc, Phone);

TEST_P(CompressedPuzzle, ItIsPutTogetherByADragAndHintsWhileThePhoneTurns) {
    Start();
    SignIn();
    StartPuzzle("Compressed Earth", "Build the compressed Earth");
    EXPECT_THAT(PartNames(),
                testing::UnorderedElementsAre("Crust", "Upper mantle", "Lower mantle", "Outer core", "Inner core"));
    ExpectEveryWholeTileShowsItsPart("at first");
    // Only the phone turns. On the PC the checks that follow are made again in the same shape.
    if (IsPhone()) Turn();
    User().Settle();
    ExpectEveryWholeTileShowsItsPart("turned");
    DragPart("Inner core", HomeOf("Inner core"));
    EXPECT_TRUE(Part("Inner core").IsPlaced());
    if (IsPhone()) Turn();
    User().Settle();
    ExpectEveryWholeTileShowsItsPart("turned back");
    for (const auto& name : PartNames()) {
        if (!Part(name).IsPlaced()) Hint(name);
    }
    User().Expect(Text("5/5"));
    CloseToHome();
}

/// A puzzle of a model whose mesh repeats one primitive 20,000 times, in metres and off the origin, which the server
/// would move and scale.
class RepeatedPrimitivePuzzle : public PuzzleJourneyBase, public testing::WithParamInterface<Interface> {
protected:
    RepeatedPrimitivePuzzle() : PuzzleJourneyBase(GetParam(), {.libraries = {Library()}}) {}

    static Path Library() {
        static const TemporaryFolder folder;
        // The folder of the asset tells whether the library is already written, so the large model
        // is made once for both interfaces when they run in one process.
        const Path asset = folder.GetPath() / "larynx";
        if (std::filesystem::exists(asset)) return folder.GetPath();
        WriteFileAtomically(asset / "model.glb", RepeatedPrimitiveModel());
        WriteFileAtomically(asset / "asset.yaml",
                            "{name: {en-US: Repeated larynx}, type: 3d model, file: model.glb, "
                            "place: [Grade 8, Science, The human body], labels: [{name: {en-US: Capsule}}], "
                            "puzzles: [{name: {en-US: Build the repeated larynx}}]}");
        return folder.GetPath();
    }
};
VRK_JOURNEYS(RepeatedPrimitivePuzzle, Pc, Phone);

TEST_P(RepeatedPrimitivePuzzle, IsRefusedAtOnceWithAMessageAndLeavesNoEmptyScreen) {
    Start();
    SignIn();
    // The puzzle's own waiting helper is not used, as no game ever begins with this model.
    OpenFromTile("Repeated larynx", "Actions/Button_Puzzle", "Build the repeated larynx");
    DismissFailure("We cannot show this model. Its file is not made in a way that we can show.");
    ExpectHomeWithout("Module_Puzzle");
    // The server serves it as it is, and each side says why.
    EXPECT_THAT(_log.Text(), testing::HasSubstr("cannot be prepared for the viewer: The model is too large"));
    EXPECT_THAT(_log.Text(), testing::HasSubstr("was refused: The model is too large: it needs too many parts"));
    _log.TakeExceptions();
}

class LibraryPuzzle : public PuzzleJourneyBase, public testing::WithParamInterface<Interface> {
protected:
    // Looked for once, as the program starts. The path is empty where there is no such library,
    // and each journey below then skips itself.
    static inline const Path Shared = SharedLibrary();

    LibraryPuzzle() : PuzzleJourneyBase(GetParam(), Options()) {}

    /// Signs in and goes to the puzzles of several models, where this library's stand.
    void BrowsePuzzles() {
        Start();
        SignIn();
        Browse({"The human body", "Activities", "Multi-model puzzles"});
    }

    /// From there, past the list of its models.
    void OpenLibraryPuzzle(const std::string& title) {
        BrowsePuzzles();
        User().Click(Text(title));
        WaitForGame();
        // These puzzles hold one model each but open as those of several do, so the list of models
        // stands before the game and has to be put away.
        User().Click(Text("OK"));
    }

    static LocalServer::Options Options() {
        // Static, so that the folder with the puzzles outlives the options made here and serves
        // every journey of this fixture.
        static const TemporaryFolder puzzles;
        // The first two puzzles name a model alone and take their parts from its labels. The third
        // asks for a single label that lies inside another part, and the last journey expects it
        // to be missing from the catalogue.
        return SharedLibraryWith(puzzles, R"(puzzles:
  - id: 9102
    name: {en-US: Build the heart}
    places: [[Grade 8, Science, The human body]]
    models:
      - {asset: heart}
  - id: 9103
    name: {en-US: Build the female heart}
    places: [[Grade 8, Science, The human body]]
    models:
      - {asset: female-heart}
  - id: 9104
    name: {en-US: Find the aortic arch}
    places: [[Grade 8, Science, The human body]]
    models:
      - {asset: female-heart, labels: [VHF_aortic_arch]}
)");
    }
};
VRK_JOURNEYS(LibraryPuzzle, Pc, Phone);

TEST_P(LibraryPuzzle, APuzzleOfARealModelIsPutTogether) {
    // Skipping leaves the journey here, before the application is started.
    if (Shared.empty()) GTEST_SKIP() << "no library of real models beside the project";
    OpenLibraryPuzzle("Build the heart");
    // Read from the game and not written down, so the closing count follows whatever parts the
    // library's model has.
    const std::size_t total = PartNames().size();
    EXPECT_GE(total, 10U) << "the heart's parts are its labels";
    // Time for the view to rest once the list has gone: the end of the drag is worked out from the
    // camera as it stands.
    User().Wait(1);
    DragPart("Aorta", HomeOf("Aorta"));
    EXPECT_TRUE(Part("Aorta").IsPlaced());
    for (const auto& name : PartNames()) {
        if (!Part(name).IsPlaced()) Hint(name);
    }
    User().Expect(Text(fmt::format("{0}/{0}", total)));
    CloseToHome();
}

TEST_P(LibraryPuzzle, AModelAsItsMakerExportedItIsPutTogetherFromItsLabelledParts) {
    if (Shared.empty()) GTEST_SKIP() << "no library of real models beside the project";
    // Its labelled parts lie deep in two trees of groups; the server brings them up to the root.
    OpenLibraryPuzzle("Build the female heart");
    const std::size_t total = PartNames().size();
    EXPECT_EQ(total, 5U) << "the aortic arch goes with the aorta, a part of its own";
    User().Wait(1);
    // Their long names, such as "VHF_pulmonary_trunk", leave each tile's hint in reach.
    for (const auto& name : PartNames()) Hint(name);
    User().Expect(Text(fmt::format("{0}/{0}", total)));
    CloseToHome();
}

TEST_P(LibraryPuzzle, EveryTileStillShowsItsPartAfterTheScreenIsTurnedAndBack) {
    if (Shared.empty()) GTEST_SKIP() << "no library of real models beside the project";
    OpenLibraryPuzzle("Build the female heart");
    ExpectEveryWholeTileShowsItsPart("at first");
    const Vector2Int size = Service<Screen>().Size();
    User().Resize({size.y, size.x});
    ExpectEveryWholeTileShowsItsPart("turned");
    User().Resize(size);
    ExpectEveryWholeTileShowsItsPart("turned back");
    // Nothing was placed, so both turns had to carry every part into new tiles, and none may have
    // been counted on the way.
    EXPECT_EQ(Count(), fmt::format("0/{}", PartNames().size()));
    CloseToHome();
}

TEST_P(LibraryPuzzle, APuzzleOfPartsThatLieInsideAnotherPartIsNotListed) {
    if (Shared.empty()) GTEST_SKIP() << "no library of real models beside the project";
    BrowsePuzzles();
    // The arch lies inside the aorta, which stands right under the root as a part of its own.
    User().Expect(Text("Build the female heart"));
    // Looked for only after its neighbour from the same list has appeared. Before that, a missing
    // title would prove nothing.
    EXPECT_FALSE(User().IsVisible(Text("Find the aortic arch")));
}

} // namespace
} // namespace VRK::Testing
