/*
 * Checks where anchors, rows, columns, grids and canvas scaling put rectangles, and how much work
 * the layout queue spends on it. Most tests build children under a 400 by 300 root with Show,
 * change something and compare the strings of PlaceOf. Those strings count y from the top, while
 * anchors, offsets and positions count it upwards. After a change to a group, a text or a size the
 * tests run a frame or resize before looking, whereas moves and new parents are checked at once.
 */
#include "platform/scene/instantiate.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/layout/grid_layout.h"
#include "platform/ui/layout/layout_queue.h"
#include "platform/ui/layout/line_layout.h"
#include "platform/ui/text/label.h"
#include "platform/ui/ui_test.h"

namespace VRK {
namespace {

using LayoutTest = Testing::UiTest;

TEST_F(LayoutTest, PlacesRectanglesAsATemplateSays) {
    // Margins run left, top, right, bottom: [10, 20, 30, 40] leaves 400 - 10 - 30 = 360 by 300 -
    // 20 - 40 = 240. Anchors run left, bottom, right, top as fractions: [0.5, 0, 1, 0.5] is the
    // lower right quarter, 200 by 150 at 200 150, which a margin of 10 shrinks to 180 by 130 at
    // 210 160.
    const std::pair<std::string, std::string> cases[] = {
        {"{}", "0 0 400 300"},
        {"{margin: [10, 20, 30, 40]}", "10 20 360 240"},
        {"{size: [100, 50]}", "150 125 100 50"},
        {"{height: 50, margin: 10}", "10 125 380 50"},
        {"{anchor: topLeft, size: [200, 72], at: [24, -24]}", "24 24 200 72"},
        {"{anchor: bottomRight, size: 50, margin: 10}", "340 240 50 50"},
        {"{anchor: fillBottom, height: 60, margin: {left: 20, bottom: 5}}", "20 235 380 60"},
        {"{anchor: right, pivot: 0.5, size: 40}", "380 130 40 40"},
        {"{anchors: [0.5, 0, 1, 0.5], margin: 10}", "210 160 180 130"},
    };
    for (const auto& [rect, place] : cases) {
        Show("[{name: Between, children: [{name: A, rect: " + rect + "}]}]");
        EXPECT_EQ(PlaceOf("Between/A"), place) << rect;
    }
}

TEST_F(LayoutTest, FollowsItsAnchorsAfterBeingMovedClonedOrReparented) {
    Show(R"([{name: A, rect: {anchor: topRight, size: 50}},
             {name: Half, rect: {anchor: fillLeft, width: 200}}])");
    const Ref<SceneObject> a = _root->Child("A");
    a->SetPosition({350, 280, 0});
    // The parent's top right corner is at (400, 300) and the pivot now at (350, 280), so the
    // offset is (-50, -20). The checks below rest on this offset being kept.
    EXPECT_EQ(Get<RectTransform>("A")->AnchoredPosition(), Vector2(-50, -20));

    _user.Resize({500, 400});
    EXPECT_EQ(PlaceOf("A"), "400 20 50 50");

    // The clone keeps the offset but measures it from Half, which is 200 wide: its right edge
    // lands at 200 - 50 = 150 and its left one at 100.
    Instantiate(*a, _root->Child("Half"))->SetName("Copy");
    EXPECT_EQ(PlaceOf("Half/Copy"), "100 20 50 50");

    // Keeping the world pose leaves A where it was on the screen and recomputes its offset.
    // Keeping the local pose, as for the copy below, retains the offset and lets the place change,
    // back to 500 - 50 - 50 = 400.
    a->SetParent(_root->Child("Half"), Keep::WorldPose);
    EXPECT_EQ(PlaceOf("Half/A"), "400 20 50 50");
    _root->Child("Half/Copy")->SetParent(_root, Keep::LocalPose);
    EXPECT_EQ(PlaceOf("Copy"), "400 20 50 50");
}

TEST_F(LayoutTest, ScalesACanvasSoThatTheReferenceFits) {
    Show("[]");
    const auto canvas = Get<Canvas>("");
    canvas->SetReferenceSize(Vector2(1920, 1080));
    _user.Resize({1280, 800});
    // The smaller ratio decides: 1280 / 1920 = 0.667 against 800 / 1080 = 0.741. The height then
    // has room to spare, 800 / 0.667 = 1200 units.
    EXPECT_LT(glm::distance(canvas->GetRect().Size(), {1920, 1200}), 0.01f);

    canvas->SetReferenceSize(Vector2(1080, 1920));
    _user.Resize({640, 360});
    // Turned to 1920 by 1080, the reference gives 640 / 1920 = 360 / 1080 = 1/3. Unturned it would
    // give 360 / 1920, about 0.19.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1 / 3.0f) << "An upright reference turns with the screen";
}

TEST_F(LayoutTest, SharesOutARow) {
    Show(R"([{name: Row, rect: {anchor: fillTop, height: 50}, row: {spacing: 10, padding: 5}, children: [
        {name: Fixed, rect: {size: [100, 20]}},
        {name: Hidden, active: false, rect: {size: 100}},
        {name: Ignored, rect: {size: 10}, layout: {ignore: true}},
        {name: Grows, layout: {preferredWidth: 50, minWidth: 20, grow: 1}},
        {name: Last, layout: {preferredWidth: 100, preferredHeight: 30}}]}])");
    // Padding and two gaps leave 400 - 10 - 20 = 370 for three children that want 250, and Grows
    // takes the spare 120 on top of its 50. Hidden and Ignored claim neither width nor gap. Across
    // the row, a child with a height is centred in the inner 40, and one without fills it.
    EXPECT_EQ(PlaceOf("Row/Fixed"), "5 15 100 20");
    EXPECT_EQ(PlaceOf("Row/Grows"), "115 5 170 40");
    EXPECT_EQ(PlaceOf("Row/Last"), "295 10 100 30");
    EXPECT_EQ(PlaceOf("Row/Ignored"), "195 20 10 10");

    _root->Child("Row/Hidden")->SetActive(true);
    _user.Resize({340, 300});
    // Four children now want 350 and have 340 - 10 - 30 = 300. Grows gives up 30, down to its
    // minimum of 20, and Last bears the remaining 20.
    EXPECT_EQ(PlaceOf("Row/Grows"), "225 5 20 40") << "What grows gives way first";
    EXPECT_EQ(PlaceOf("Row/Last"), "255 10 80 30");
}

// An object may carry a column and a row and switch between them, its fitted size following the one that is on.
TEST_F(LayoutTest, LaysOutByWhicheverOfItsGroupsIsOn) {
    Show(R"([{name: Both, rect: {anchor: topLeft, width: 200}, fit: {height: true}, column: {}, row: {}, children: [
        {name: A, layout: {preferredWidth: 50, preferredHeight: 30}},
        {name: B, layout: {preferredWidth: 50, preferredHeight: 40}}]}])");
    EXPECT_EQ(PlaceOf("Both/B"), "0 30 200 40");
    // With the column off, the row alone sets the fitted height, the taller child's 40 instead of
    // 30 + 40 = 70. The children also go back from the full width of 200 to their own 50.
    Get<ColumnLayout>("Both")->SetEnabled(false);
    _user.RunFrames();
    EXPECT_EQ(PlaceOf("Both/B"), "50 0 50 40");
    EXPECT_EQ(PlaceOf("Both"), "0 0 200 40");
}

TEST_F(LayoutTest, SharesARowEquallyWhileTheLongestFits) {
    Show(R"([{name: Row, rect: {anchor: fillTop, height: 50}, row: {spacing: 10, equal: true}, children: [
        {name: Short, layout: {preferredWidth: 40}},
        {name: Long, layout: {preferredWidth: 150}}]}])");
    // Half of 400 - 10 is 195, enough for Long's 150, so both get the same.
    EXPECT_EQ(PlaceOf("Row/Short"), "0 0 195 50");
    EXPECT_EQ(PlaceOf("Row/Long"), "205 0 195 50");

    _user.Resize({230, 300});
    // Half of 220 is 110, too little for Long. The 30 left over after 40 + 150 is split evenly,
    // giving 55 and 165.
    EXPECT_EQ(PlaceOf("Row/Short"), "0 0 55 50") << "Each keeps what it needs, and they share the rest";
    EXPECT_EQ(PlaceOf("Row/Long"), "65 0 165 50");
}

TEST_F(LayoutTest, FollowsWrappedTextThroughNestedGroupsWithinAFrame) {
    Show(R"([{name: Card, rect: {anchor: topLeft, width: 200}, column: {padding: 10}, children: [
        {name: Row, row: {}, children: [{name: Text, label: {text: Short, size: 20}}]},
        {name: Below, rect: {height: 10}}]}])");
    const auto label = Get<Label>("Card/Row/Text");
    const float line = label->PreferredHeight();
    // The 30 is the padding above and below, 10 each, plus the 10 of Below.
    EXPECT_NEAR(Get<RectTransform>("Card")->Size().y, line + 30, 0.01);

    label->SetText("A text that is far too long for a single line of the card");
    // One frame has to carry the new height from the label through the row to the card.
    _user.RunFrames();
    EXPECT_GT(label->PreferredHeight(), 2 * line);
    EXPECT_NEAR(Get<RectTransform>("Card")->Size().y, label->PreferredHeight() + 30, 0.01);
}

TEST_F(LayoutTest, ReflowsAGridWhoseRowsKeepOneHeight) {
    Show(R"([{name: Grid, rect: {anchor: fillTop}, grid: {cell: [120, 0], spacing: 20}, children: [
        {name: A, rect: {height: 30}}, {name: B, aspect: {ratio: 2}}, {name: C, rect: {height: 40}}]}])");
    // Three cells of 120 and two gaps of 20 fill the 400 exactly. B's ratio makes it 120 / 2 = 60
    // high, and the whole first row takes that height.
    EXPECT_EQ(PlaceOf("Grid/C"), "280 0 120 60");

    _user.Resize({380, 300});
    // At 380 only two columns of at least 120 fit, each stretched to (380 - 20) / 2 = 180. B is
    // then 90 high, C starts a second row at 90 + 20, and the grid ends at 110 + 40 = 150.
    EXPECT_EQ(PlaceOf("Grid/A"), "0 0 180 90");
    EXPECT_EQ(PlaceOf("Grid/C"), "0 110 180 40");
    EXPECT_EQ(PlaceOf("Grid"), "0 0 380 150");
}

TEST_F(LayoutTest, KeepsRoomInAGridForCellsStillToCome) {
    Show(R"([{name: Grid, rect: {anchor: fillTop}, grid: {cell: [120, 0], spacing: 20}, children: [
        {name: A, rect: {height: 30}}, {name: B, rect: {height: 30}}, {name: C, rect: {height: 30}},
        {name: D, rect: {height: 60}}]}])");
    const auto grid = Get<GridLayout>("Grid");
    // Three rows of three: the last as tall as the two before it on average.
    grid->SetReservedCells(5);
    _user.RunFrames();
    // Four cells and five reserved ones make nine. The rows add up to 30 + 20 + 60 + 20 + 45 =
    // 175, 45 being the mean of 30 and 60.
    EXPECT_EQ(PlaceOf("Grid"), "0 0 400 175");
    EXPECT_EQ(PlaceOf("Grid/D"), "0 50 120 60");

    // One cell more and one reserved less is still nine, so the grid must not change its height as
    // cells arrive.
    Instantiate(*_root->Child("Grid/A"), _root->Child("Grid"));
    grid->SetReservedCells(4);
    _user.RunFrames();
    EXPECT_EQ(PlaceOf("Grid"), "0 0 400 175");

    grid->SetReservedCells(0);
    _user.RunFrames();
    EXPECT_EQ(PlaceOf("Grid"), "0 0 400 110");
}

TEST_F(LayoutTest, KeepsAPanelWithAListOnTheScreen) {
    Show(R"([{name: Panel, rect: {anchor: center, width: 200}, fit: {height: true, within: 10}, column: {}, children: [
        {name: Head, rect: {height: 40}},
        {name: List, use: ScrollList, children: [{name: Item, rect: {height: 100}}]}]}])");
    // Head and item make 40 + 100 = 140, centred at (300 - 140) / 2 = 80.
    EXPECT_EQ(PlaceOf("Panel"), "100 80 200 140");
    EXPECT_FALSE(_user.IsVisible("Scrollbar"));

    Get<RectTransform>("Panel/List/Viewport/Content/Item")->SetHeight(1000);
    _user.RunFrames();
    // The panel stops at 300 - 2 * 10 = 280 and starts at 10. Head keeps its 40, so the list gets
    // the other 240 and has to scroll.
    EXPECT_EQ(PlaceOf("Panel/List"), "100 50 200 240");
    EXPECT_TRUE(_root->Child("Panel/List/Scrollbar")->IsActiveSelf());
}

TEST_F(LayoutTest, LaysOutOnlyWhatChanged) {
    Show(R"([{name: List, column: {}, children: [{name: Row, row: {}, children: [{name: Text, label: {text: A}}]}]}])");
    for (int i = 0; i < 100; ++i) Instantiate(*_root->Child("List/Row"), _root->Child("List"));
    _user.RunFrames();

    const LayoutQueue& queue = Service<LayoutQueue>();
    // Read only after the clones have had their frame, or their first layout would count as work
    // of the idle frames.
    const std::size_t settled = queue.WorkDone();
    _user.RunFrames(3);
    EXPECT_EQ(queue.WorkDone(), settled);

    Get<Label>("List/Row/Text")->SetText("Another");
    _user.RunFrames();
    // The list holds 101 rows, so a pass that went over all of them again would exceed this bound.
    EXPECT_LT(queue.WorkDone() - settled, 12u);
}

TEST_F(LayoutTest, LaysOutANewGridOnceInEachDimension) {
    // As the home screen's tiles: a card with a picture, a title and a row of buttons, fifty of them at once.
    Show(R"([{name: Grid, rect: {anchor: fillTop}, grid: {cell: [120, 0], spacing: 20}, children: [
        {name: Card, column: {padding: 4}, children: [
            {name: Picture, aspect: {ratio: 1.5}},
            {name: Title, label: {text: A title that wraps}},
            {name: Buttons, row: {}, children: [{name: A, rect: {size: 20}}, {name: B, rect: {size: 20}}]}]}]}])");
    const LayoutQueue& queue = Service<LayoutQueue>();
    const std::size_t before = queue.WorkDone();
    constexpr int Cards = 50, RectsOfACard = 6;
    // Starts at 1 because the template already holds the first card.
    for (int i = 1; i < Cards; ++i) Instantiate(*_root->Child("Grid/Card"), _root->Child("Grid"));
    _user.RunFrames();

    // A card has six rectangles, itself included, and the 2 are Grid and the root. That makes 302,
    // each allowed one pass for width and one for height.
    const std::size_t rects = Cards * RectsOfACard + 2;
    EXPECT_LE(queue.WorkDone() - before, 2 * rects) << "A card's height is no reason to lay out its widths again";
}

} // namespace
} // namespace VRK
