/*
 * Draws small UI scenes and checks the pixels and render counters that come out. A test builds its
 * scene from template text, through Show or the Templates service, then takes a picture with
 * _user.Look(), which brings the drawing about. The counters in _screen.Stats() are read after
 * that, so order matters: a look before a change sets the baseline, and the look after it measures
 * the change. A screen that a test does not resize is 400 by 300 pixels, and the sampled positions
 * rest on that.
 */
#include "platform/render/drawing_test.h"

#include "platform/scene/instantiate.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/canvas_system.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/controls/selectable.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/label.h"
#include "platform/ui/ui_test.h"

namespace VRK {
namespace {

using Testing::Blue;
using Testing::Green;
using Testing::LooksLike;
using Testing::Red;

class UiDrawingTest : public Testing::UiTest {
protected:
    UiDrawingTest() : UiTest(Drawing::On) {}

    // Positions count from the top left, but a picture's rows count from the bottom: on a screen
    // 300 high, y = 0 reads row 299. Each call takes a new look, so it sees the scene as it stands
    // then.
    Color ColorAt(int x, int y) const { return _user.Look().At(x, _screen.Size().y - 1 - y); }

    void ShowCards(int count) {
        _user.Resize({1280, 800});
        Show("[]");
        _root = Service<Templates>().Build(R"(
use: Screen
children:
  - use: Page
  - name: List
    use: ScrollGrid
    children:
      - name: Card
        use: Card
        button: {}
        column: {spacing: $gap}
        children:
          - {name: Top, use: Thumbnail, aspect: {ratio: 1.5}, children: [{name: Picture, active: true}]}
          - {use: Title, text: Human heart}
          - {row: {}, children: [{use: IconButton, icon: favorite, color: $bad}, {use: IconButton, icon: download}]})");
        const Ref<SceneObject> first = _root->Child("List/Viewport/Content/Card");
        for (int i = 1; i < count; ++i) {
            // Each copy gets a texture of its own, so the pictures do not share one that would let
            // them be drawn together.
            const auto picture = std::make_shared<Texture>(Picture({64, 64}, Color::FromHsv({i / 50.0f, 1, 1})));
            Instantiate(*first, first->Parent())->Get<Image>("Top/Picture")->SetTexture(picture);
        }
        _user.RunFrames();
    }
};

TEST_F(UiDrawingTest, DrawsBoxesToThePixel) {
    // The radial fill covers 0.375 of a turn, or 135 degrees. Clockwise from the top of its box,
    // the samples lie at about 45, 124 and 167 degrees, so the last is background. In the fourth
    // box the mask cuts a 200 pixel child to 50, and the group's alpha halves its white over the
    // black.
    Show(R"([{image: {color: "#000"}},
        {rect: {anchor: topLeft, size: 100, at: [10.4, -10.4]}, image: {color: "#F00", radius: [40, 0, 0, 0], border: 4, borderColor: "#0F0"}},
        {rect: {anchor: topRight, size: 100}, image: {color: "#00F", fillMode: radial, fillAmount: 0.375}},
        {rect: {anchor: bottomLeft, size: 100}, image: {color: "#F00", endColor: "#00F"}},
        {rect: {anchor: bottomRight, size: 50}, mask: {}, group: {alpha: 0.5}, children: [{rect: {size: 200}, image: {}}]}])");
    // The first box covers 10 to 109 on both axes, as 10.4 is snapped to a whole pixel, and its
    // border takes columns 106 to 109 on the right. At 14, 14 the background shows: the rounded
    // corner's centre is 50, 50, about 51 away, and its radius is 40.
    const std::tuple<int, int, Color> pixels[] = {
        {14, 14, Color::Black},
        {109, 10, Green},
        {110, 10, Color::Black},
        {105, 60, Red},
        {106, 60, Green},
        {395, 5, Blue},
        {395, 80, Blue},
        {360, 95, Color::Black},
        {50, 200, Red},
        {50, 299, Blue},
        {350, 250, {0.5, 0.5, 0.5}},
        {349, 250, Color::Black},
    };
    for (const auto& [x, y, color] : pixels) EXPECT_THAT(ColorAt(x, y), LooksLike(color)) << x << ", " << y;
}

// The red and blue boxes are alike enough to be drawn together, but a picture and an icon lie
// between them. Drawn along with the red one, the blue box would vanish under the icon. The
// picture spans 100 to 299 across, the icon's box 125 to 274 and the blue box 190 to 209, so each
// sample finds another layer on top.
TEST_F(UiDrawingTest, BatchingKeepsTheOrderOfWhatOverlaps) {
    Show(R"([{image: {color: "#F00"}}, {name: Picture, rect: {size: 200}, image: {}},
             {icon: {name: stop, size: 150, color: "#FFF"}}, {rect: {size: 20}, image: {color: "#00F"}}])");
    Get<Image>("Picture")->SetTexture(std::make_shared<Texture>(Picture({1, 1}, Green)));
    EXPECT_THAT(ColorAt(110, 150), LooksLike(Green));
    EXPECT_THAT(ColorAt(180, 150), LooksLike(Color::White));
    EXPECT_THAT(ColorAt(200, 150), LooksLike(Blue));
}

// The outer canvas sorts at -1, behind the mesh, and the one nested in it at 1, in front. The mask
// spans 150 to 249, though the quad is larger, so 140 shows the red canvas, 160 the mesh and 200
// the nested blue box.
TEST_F(UiDrawingTest, ACameraCanvasLiesBehindAndInFrontOfAMeshThatAMaskClips) {
    _root = Service<Templates>().Build(R"(
children:
  - {name: Eye, position: [0, 0, -10], camera: {}}
  - canvas: {mode: camera, camera: ../Eye, planeDistance: 10, sortingOrder: -1}
    image: {color: "#F00"}
    children:
      - rect: {size: 100}
        mask: {}
        children: [{scale: 200, mesh: {mesh: Quad, materials: [{shader: Unlit, _Color: "#0F0"}]}}]
      - {rect: {size: 20}, canvas: {overrideSorting: true, sortingOrder: 1}, image: {color: "#00F"}})");
    _user.RunFrames();
    EXPECT_THAT(ColorAt(140, 150), LooksLike(Red));
    EXPECT_THAT(ColorAt(160, 150), LooksLike(Green));
    EXPECT_THAT(ColorAt(200, 150), LooksLike(Blue));
}

// The held canvas is a child of the camera, so it stays put on the screen while the turntable
// carries the camera round the sphere. Its drawing can therefore be kept and copied until
// something in the canvas itself changes.
TEST_F(UiDrawingTest, WhatTheCameraHoldsBehindAModelIsCopiedOnceItStaysAsTheCameraTurns) {
    _root = Service<Templates>().Build(R"(
children:
  - name: Turntable
    children:
      - name: Eye
        position: [0, 0, -10]
        camera: {}
        children:
          - name: Held
            canvas: {mode: camera, camera: .., planeDistance: 10, sortingOrder: -1}
            image: {color: "#F008"}
  - {scale: 3, mesh: {mesh: Sphere, materials: [{shader: Unlit, _Color: "#0F0"}]}})");
    _user.RunFrames();
    const Color behind = ColorAt(20, 20);
    EXPECT_GT(behind.r, 0.4f);
    // The calls below pass a new angle each time, so that the camera moves and there is a new
    // frame to count.
    const auto callsTurnedBy = [&](float degrees) {
        _root->Child("Turntable")->SetEulerAngles({0, degrees, 0});
        _user.RunFrames();
        // Drawn as it is read.
        ColorAt(0, 0);
        return _screen.Stats().drawCalls;
    };
    // The same again and so kept, and then copied: the stage and the picture over it.
    const int drawn = callsTurnedBy(2);
    // The count stays down on the next turn too, so the copy is used again and not made anew.
    EXPECT_EQ(callsTurnedBy(4), drawn - 2);
    EXPECT_EQ(callsTurnedBy(6), drawn - 2);
    EXPECT_EQ(ColorAt(20, 20), behind);
    EXPECT_THAT(ColorAt(200, 150), LooksLike(Green));

    Get<Image>("Turntable/Eye/Held")->SetColor(Blue.WithAlpha(0.5f));
    EXPECT_EQ(callsTurnedBy(8), drawn);
    EXPECT_GT(ColorAt(20, 20).b, 0.3f);
}

TEST_F(UiDrawingTest, AMaskCutsMeshesToItsShapeAsEachViewSeesIt) {
    _root = Service<Templates>().Build(R"(
children:
  - {name: Eye, position: [0, 0, -10], camera: {}}
  - canvas: {mode: camera, camera: ../Eye, planeDistance: 10, sortingOrder: -1}
    image: {color: "#F00"}
    children:
      - name: Mask
        rect: {size: 100}
        rotation: [0, 0, 45]
        mask: {}
        children: [{scale: 400, mesh: {mesh: Quad, materials: [{shader: Unlit, _Color: "#0F0"}]}}])");
    _user.RunFrames();
    // A diamond: 70 pixels from its middle along the axes, and nothing at its box's corners.
    EXPECT_THAT(ColorAt(200 + 60, 150), LooksLike(Green));
    EXPECT_THAT(ColorAt(200, 150 - 60), LooksLike(Green));
    // 45 + 45 is 90, and the diamond ends where the two distances add up to about 71. Each alone
    // is below 71, so cutting to the upright box round the diamond would leave this green.
    EXPECT_THAT(ColorAt(200 + 45, 150 + 45), LooksLike(Red));
    EXPECT_THAT(ColorAt(200 + 80, 150), LooksLike(Red));

    // The same canvas filmed into a texture of another size is cut where that texture has the mask.
    const Picture filmed = Get<Camera>("Eye")->TakePicture({200, 150});
    const auto filmedAt = [&](int x, int y) { return filmed.At(x, filmed.Height() - 1 - y); };
    EXPECT_THAT(filmedAt(100 + 30, 75), LooksLike(Green));
    EXPECT_THAT(filmedAt(100 + 22, 75 + 22), LooksLike(Red));
    EXPECT_THAT(filmedAt(100 + 40, 75), LooksLike(Red));
}

TEST_F(UiDrawingTest, AControlShowsItsStates) {
    Show("[{use: Page}, {name: A, use: PrimaryButton, rect: {size: [200, 72]}}]");
    // The button covers 100 to 299 across, so 120 samples its fill and 99 the first pixel outside
    // its left edge. Joined, they tell apart states that differ in just one of the two.
    const auto look = [&] { return ColorAt(120, 150).ToHex() + ColorAt(99, 150).ToHex(); };

    std::set<std::string> looks{look()};
    _user.Press("Tab");
    looks.insert(look());
    _user.Send({MouseMoved{{200, 150}}, KeyPressed{Key::MouseLeft}});
    looks.insert(look());
    _user.Send({KeyReleased{Key::MouseLeft}});
    looks.insert(look());
    Get<Selectable>("A")->SetInteractable(false);
    looks.insert(look());
    EXPECT_EQ(looks.size(), 5u) << "At rest, focused, pressed, hovered and disabled";
}

/// The ratio of the lighter colour's luminance to the darker's, each with the usual flare, from 1 to 21.
float ContrastOf(Color a, Color b) {
    const auto luminance = [](Color colour) {
        const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(colour.r) + 0.7152f * linear(colour.g) + 0.0722f * linear(colour.b);
    };
    const float first = luminance(a);
    const float second = luminance(b);
    // The arguments may come in either order. White against black gives 1.05 / 0.05 = 21, a colour
    // against itself 1.
    return (std::max(first, second) + 0.05f) / (std::min(first, second) + 0.05f);
}

TEST_F(UiDrawingTest, TheFocusRingStandsApartFromAControlOfAnyColourOnAnyBackground) {
    // The accent of the active tool and of the user's initial, on the bar and on the page, and the other fills.
    const std::pair<const char*, const char*> cases[] = {{"$accent", "$ink"},   {"$accent", "$page"},
                                                         {"$primary", "$page"}, {"$white", "$page"},
                                                         {"$ink", "$page"},     {"$primary", "$ink"}};
    for (const auto& [fill, background] : cases) {
        Show(fmt::format(
            "[{{image: {{color: \"{}\"}}}}, {{name: A, use: PrimaryButton, fill: \"{}\", rect: {{size: [200, "
            "72]}}}}]",
            background, fill));
        const Picture before = _user.Look();
        _user.Press("Tab");
        _user.RunFrames();
        const Picture after = _user.Look();
        // A column of pixels out from the middle of the control's lower edge, as it is now and as it was.
        const auto at = [&](const Picture& picture, int y) { return picture.At(200, _screen.Size().y - 1 - y); };
        // Counted from the top, the button covers rows 114 to 185. Row 120 is inside it; row 90 is
        // 24 pixels off, beyond the 10 searched for the ring, so it gives the background.
        const Color control = at(after, 150 - 30);
        const Color around = at(after, 150 - 60);
        constexpr int Reach = 10;
        std::array<Color, Reach> now;
        std::array<bool, Reach> isRing;
        for (int out = 0; out < Reach; ++out) {
            now[out] = at(after, 150 - 36 - 1 - out);
            isRing[out] = now[out] != at(before, 150 - 36 - 1 - out);
        }
        // Where a band of two pixels or more ends that stands out from `against`, of the ring alone or of anything.
        const auto bandEnds = [&](Color against, bool ofRing) {
            // Notes each place from a band's second pixel onward: a band over 2, 3 and 4 gives 3
            // and 4. So front() is where a band first is two pixels wide, and an empty list means
            // there is none.
            std::vector<int> ends;
            int band = 0;
            for (int out = 0; out < Reach; ++out) {
                band = ContrastOf(now[out], against) >= 3 && (!ofRing || isRing[out]) ? band + 1 : 0;
                if (band >= 2) ends.push_back(out);
            }
            return ends;
        };
        // Stays -1 if the focus changed no pixel. No band can end before that, so a missing ring
        // fails both checks.
        int lastOfRing = -1;
        for (int out = 0; out < Reach; ++out) {
            if (isRing[out]) lastOfRing = out;
        }
        const std::vector<int> parting = bandEnds(control, false);
        // The ring may stand out by its own colour or by a gap before it. With a contrasting gap
        // at 0 to 2 and a ring in the control's colour at 3 to 5, the gap is first wide enough at
        // 1, before 5, so the ring is apart.
        const bool isApart = !bandEnds(control, true).empty() || (!parting.empty() && parting.front() < lastOfRing);
        const std::string what = fmt::format("{} on {}", fill, background);
        EXPECT_TRUE(isApart) << what << ": the ring reads as more of the control";
        EXPECT_FALSE(bandEnds(around, true).empty()) << what << ": the ring melts into the background";
    }
}

TEST_F(UiDrawingTest, AButtonThatMovesIsDrawnAgainOnlyWhereItWasAndIs) {
    _user.Resize({1280, 800});
    Show(
        "[{use: Page}, {name: A, use: PrimaryButton, rect: {size: [200, 72]}}, "
        "{name: B, use: PrimaryButton, rect: {size: [100, 40]}}]");
    _user.Look();
    Get<RectTransform>("B")->SetAnchoredPosition({300, 200});
    const Picture moved = _user.Look();
    // The old and the new place of a 100 by 40 button come to 8,000 pixels, well under the 102,400
    // allowed.
    EXPECT_LT(_screen.Stats().redrawnPixels, 1280 * 800 / 10);

    // Switching grayscale on and off, with a look between, has the whole screen drawn again. The
    // partly redrawn picture must equal that one, or something of the button was left at its old
    // place.
    _screen.SetGrayscale(true);
    _user.Look();
    _screen.SetGrayscale(false);
    EXPECT_EQ(_user.Look(), moved);
    EXPECT_EQ(_screen.Stats().redrawnPixels, 1280 * 800);
}

TEST_F(UiDrawingTest, APanelOfOpaqueColourTellsTheRendererWhatItHidesButForItsRoundedCorners) {
    _user.Resize({1280, 800});
    Show(R"([{name: Panel, rect: {size: 300, at: [-300, 0]}, image: {color: "#FFF", radius: 20}},
             {name: Glass, rect: {size: 300, at: [100, 0]}, image: {color: "#FFFFFF80"}},
             {name: Faded, rect: {size: 300, at: [400, 0]}, group: {alpha: 0.5}, image: {color: "#FFF"}}])");
    _user.RunFrames();
    View overlay = View::Overlay(_screen.Size());
    Service<CanvasSystem>().CollectDraws(nullptr, overlay);
    std::vector<Rect> opaque;
    for (const Draw& draw : overlay.draws) std::ranges::copy(draw.opaqueAreas, std::back_inserter(opaque));
    const auto hidden = [&](const std::string& name, Vector2 offset) {
        const Vector2 point = Get<RectTransform>(name)->ScreenRect().Center() + offset;
        return std::ranges::any_of(opaque, [&](const Rect& area) { return area.Contains(point); });
    };
    EXPECT_TRUE(hidden("Panel", {0, 0}));
    // This is 10 from the right edge, within the 20 that the corners take up; between the corners
    // the panel must still count as opaque.
    EXPECT_TRUE(hidden("Panel", {140, 0}));
    // The corner's centre is 130, 130 from the middle. This point is 15 further on both axes,
    // about 21 away and so outside the radius of 20, where what lies behind still shows.
    EXPECT_FALSE(hidden("Panel", {145, 145})) << "a rounded corner";
    EXPECT_FALSE(hidden("Glass", {0, 0}));
    EXPECT_FALSE(hidden("Faded", {0, 0}));
}

TEST_F(UiDrawingTest, ATextThatChangesIsDrawnAgainOnlyAroundItsGlyphsThoughItsBatchSpansThePage) {
    // The two labels' glyphs are one mesh from the page's bottom left to its top right, as a stopwatch's and a
    // title's are. The readings have as many glyphs, but of other widths, so the mesh's bounds change with them; the
    // title has put every digit into the glyphs' texture already.
    _user.Resize({1280, 800});
    Show(
        "[{use: Page}, {name: Title, label: {text: 0123456789 at the left}, rect: {anchor: bottomLeft, size: [400, "
        "40], "
        "at: [20, 20]}}, {name: Watch, label: {text: '00:09'}, rect: {anchor: topRight, size: [200, 40], at: [-20, "
        "-20]}}]");
    _user.Look();
    // Those of more or fewer glyphs take as many quads more or fewer into the mesh.
    for (const char* reading : {"00:10", "00:11", "00:44", "100:44", "4", "00:12"}) {
        // From 100:44 to 4 the label loses five glyphs, whose pixels must be cleared, and 00:12
        // then adds four again.
        Get<Label>("Watch")->SetText(reading);
        const Picture changed = _user.Look();
        // The label's box is 8,000 pixels. The mesh's bounds span nearly the whole page of
        // 1,024,000, so redrawing by them would fail here.
        EXPECT_LT(_screen.Stats().redrawnPixels, 200 * 40 + 4000) << reading;

        _screen.SetGrayscale(true);
        _user.Look();
        _screen.SetGrayscale(false);
        EXPECT_EQ(_user.Look(), changed) << "Drawn whole, the picture is the same: nothing of the old text is left";
    }
}

TEST_F(UiDrawingTest, ABlinkingCaretIsDrawnAgainOnlyWhereItIs) {
    _user.Resize({1280, 800});
    Show(
        "[{use: Page}, {name: Title, label: {text: A title over the page}, rect: {anchor: top, size: [600, 60], "
        "at: [0, -40]}}, {name: Name, use: Field, rect: {size: [400, 72]}}, {name: Password, use: Field, rect: "
        "{size: [400, 72], at: [0, -100]}}, {name: Go, use: PrimaryButton, rect: {size: [400, 72], at: [0, -200]}}]");
    // The caret's quad then lies among the shapes of the fields and the button after it, in one batch.
    _user.Click("Name");
    _user.Look();
    const int drawn = _screen.Stats().framesDrawn;
    // A blink shows the caret, and the next hides it.
    std::set<std::string> looks;
    for (int blink = 0; blink < 2; ++blink) {
        _user.Wait(0.6);
        const Picture blinked = _user.Look();
        EXPECT_LT(_screen.Stats().redrawnPixels, 40 * 72) << blink;
        // Each pass draws three frames: the blink, the grayscale look and the look in colour
        // again. So the blink is frame drawn + 1 in the first pass and drawn + 4 in the second,
        // and a needless frame would show.
        EXPECT_EQ(_screen.Stats().framesDrawn, drawn + 1 + 3 * blink);
        looks.insert(blinked.EncodePng());

        _screen.SetGrayscale(true);
        _user.Look();
        _screen.SetGrayscale(false);
        EXPECT_EQ(_user.Look(), blinked) << "Drawn whole, the picture is the same";
    }
    EXPECT_EQ(looks.size(), 2u) << "the caret shown and hidden";
}

TEST_F(UiDrawingTest, ALongListIsDrawnInFewCallsAndOnlyWhenItChanges) {
    ShowCards(500);
    Get<ScrollView>("List")->SetVerticalPosition(0.5f);
    _user.Look();
    const RenderStats drawn = _screen.Stats();
    EXPECT_LT(drawn.drawCalls, 30);
    // Two quads for each of 500 cards would already make 2,000 triangles, so the cards out of
    // sight have to be left out.
    EXPECT_LT(drawn.triangles, 2000);

    _user.RunFrames();
    _user.Look();
    EXPECT_EQ(_screen.Stats().framesDrawn, drawn.framesDrawn);
}

TEST_F(UiDrawingTest, ACanvasIsDrawnAgainWhateverChangesInIt) {
    // Each change shows, and the picture is the same as that of the canvas drawn from nothing.
    const auto picture = std::make_shared<Texture>(Picture({1, 1}, Green));
    // The changes look their objects up by name when called, not when the table is made, as Show
    // builds the scene anew for each entry.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a colour", [&] { Get<Image>("A")->SetColor(Blue); }},
        {"a text", [&] { Get<Label>("Words")->SetText("Copper"); }},
        {"a place",
         [&] {
             Get<RectTransform>("A")->SetAnchoredPosition({150, -20});
         }},
        {"a place deeper down",
         [&] {
             Get<RectTransform>("Faded/Inner")->SetAnchoredPosition({-20, 0});
         }},
        {"a size",
         [&] {
             Get<RectTransform>("A")->SetSize({40, 40});
         }},
        {"an object switched off", [&] { _root->Child("A")->SetActive(false); }},
        {"a graphic switched off", [&] { Get<Image>("B")->SetEnabled(false); }},
        {"a new object", [&] { SceneObject::Create("C", _root)->Add<Image>()->SetColor(Blue); }},
        {"an object destroyed", [&] { _root->Child("B")->DestroyImmediately(); }},
        {"the order of siblings", [&] { _root->Child("A")->SetAsLastSibling(); }},
        {"a new parent", [&] { _root->Child("B")->SetParent(_root->Child("Faded")); }},
        {"a group's alpha", [&] { Get<CanvasGroup>("Faded")->SetAlpha(1); }},
        {"a picture", [&] { Get<Image>("B")->SetTexture(picture); }},
        {"a picture of another size",
         [&] {
             picture->SetPicture(Picture({4, 1}, Red));
         }},
        {"a control hovered",
         [&] {
             // The button's middle, with y counted from the bottom: it lies 10 to 58 below the
             // top, so its middle is 34 down, and 300 - 34 is 266.
             _user.Send({MouseMoved{{330, 266}}});
         }},
        {"a control that no longer answers", [&] { Get<Selectable>("Button")->SetInteractable(false); }},
        {"a control focused by the keyboard", [&] { _user.Press("Tab"); }},
    };
    for (const auto& [change, make] : changes) {
        // A and B overlap from 60 to 109 on both axes, so that a change of their order shows.
        Show(R"([{image: {color: "#000"}},
            {name: A, rect: {anchor: topLeft, size: 100, at: [10, -10]}, image: {color: "#F00"}},
            {name: B, rect: {anchor: topLeft, size: 100, at: [60, -60]}, image: {color: "#FFF", fit: contain}},
            {name: Words, rect: {anchor: bottomLeft, size: [200, 40], at: [10, 10]}, label: {text: Iron, color: "#FFF"}},
            {name: Faded, rect: {anchor: bottomRight, size: 80}, group: {alpha: 0.5},
             children: [{name: Inner, rect: {size: 40}, image: {color: "#00F"}}]},
            {name: Button, use: PrimaryButton, rect: {anchor: topRight, size: [120, 48], at: [-10, -10]}}])");
        if (std::string_view(change) == "a picture of another size") Get<Image>("B")->SetTexture(picture);
        const Picture before = _user.Look();
        make();
        _user.RunFrames();
        const Picture after = _user.Look();
        EXPECT_NE(after, before) << change;

        const Ref<Canvas> canvas = _root->Get<Canvas>();
        // Frames run while the canvas is off, so that its absence takes effect before it returns
        // and has to be drawn afresh.
        canvas->SetEnabled(false);
        _user.RunFrames();
        canvas->SetEnabled(true);
        _user.RunFrames();
        EXPECT_EQ(_user.Look(), after) << change;
        // The entries share this texture, so the one that made it 4 by 1 and red must not pass
        // that on.
        picture->SetPicture(Picture({1, 1}, Green));
    }
}

TEST_F(UiDrawingTest, LabelsInTheWorldThatOnlyMoveAreNeitherSurveyedNorPaintedAgain) {
    Show("[]");
    _root = Service<Templates>().Build(R"(
children:
  - {name: Eye, position: [0, 0, -12], camera: {}}
  - name: Tiles
    children:
      - name: Tile
        children:
          - name: Face
            scale: 0.01
            rect: {size: 90}
            canvas: {mode: world}
            image: {color: "#00F"}
            children: [{name: Symbol, label: {text: Fe, size: 40, align: center}}])");
    const Ref<SceneObject> tiles = _root->Child("Tiles");
    const Ref<SceneObject> first = tiles->Child("Tile");
    for (int i = 1; i < 100; ++i) Instantiate(*first, tiles);
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            // Tiles stand one unit apart, from -4.5 to 4.5, and a face is 90 * 0.01 = 0.9 units
            // wide, so neighbours do not touch.
            tiles->Children()[row * 10 + column]->SetPosition(
                {static_cast<float>(column) - 4.5f, static_cast<float>(row) - 4.5f, 0});
        }
    }
    // Looked at before the counters are read, so that the first survey and painting of the tiles
    // are not counted.
    Picture picture = _user.Look();

    const CanvasSystem& canvases = Service<CanvasSystem>();
    const std::size_t surveys = canvases.SurveysTaken(), paintings = canvases.PaintingsMade();
    for (int frame = 0; frame < 5; ++frame) {
        for (const Ref<SceneObject>& tile : tiles->Children())
            tile->SetPosition(tile->Position() + Vector3(0.1f, 0, 0));
        _user.RunFrames();
        const Picture moved = _user.Look();
        EXPECT_NE(moved, picture) << "The tiles move on the screen";
        picture = moved;
    }
    EXPECT_EQ(canvases.SurveysTaken(), surveys);
    EXPECT_EQ(canvases.PaintingsMade(), paintings);

    first->Get<Label>("Face/Symbol")->SetText("Cu");
    _user.RunFrames();
    EXPECT_NE(_user.Look(), picture);
    EXPECT_EQ(canvases.PaintingsMade(), paintings + 1) << "Only the tile whose text changed";
}

} // namespace
} // namespace VRK
