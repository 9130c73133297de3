#include <fstream>

#include "journeys/grid_journey.h"
#include "modules/drawing/draw_script.h"
#include "modules/drawing/drawing_tool.h"
#include "platform/console/developer_console.h"
#include "platform/device/device.h"
#include "platform/device/user_folders.h"
#include "support/sample_assets.h"
#include "viewer/tools/capture/screen_recorder_manager.h"

namespace VRK::Testing {
namespace {

/// A developer opening the drawing tool over the viewer from the console, drawing and writing on it, and saving it.
class DrawingTools : public Journey {
protected:
    explicit DrawingTools(const LocalServer::Options& server = {}) : Journey(server) {}

    /// Signs in with the console's button shown, and opens the eye in the viewer.
    void Arrive() {
        ArriveHome();
        OpenAsset(SampleAssets::Eye);
    }
    void ArriveHome() {
        Start();
        User().Expect("Button_Varnek");
        for (int i = 0; i < 7; ++i) User().Click("Logo");
        SignIn();
    }

    void OpenFromConsole() {
        User().RunFrames(2);
        const Vector2 size = User().Look().Size();
        User().ClickAt({size.x - 50, size.y / 2});
        User().RunFrames(3);
        User().Type("draw");
        User().RunFrames(2);
        User().Press("Return");
        // The console's own close button, in its upper left corner.
        User().ClickAt({24, 17});
        User().WaitUntil([&] { return Board() && !Board()->History().size() && IsShown("Bar/Button_Undo"); },
                         "the drawing tool");
    }

    Ref<DrawingTool::DrawScript> Board() const { return DrawingTool::DrawScript::Instance(); }
    bool IsShown(const std::string& target) { return User().IsVisible(target); }

    std::vector<Path> Pictures() {
        std::vector<Path> found;
        const Path folder = Service<UserFolders>().Pictures() / ProductName;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) found.push_back(entry.path());
        return found;
    }
};
VRK_JOURNEYS(DrawingTools, Pc, Phone);

TEST_P(DrawingTools, AStrokeATextAnUndoAndASavedPictureThenBackToTheViewer) {
    Arrive();
    OpenFromConsole();
    // The brush and the colour shown on its button are the same black.
    EXPECT_EQ(Board()->BrushColor(), Color::Black);
    const auto swatch = User().Expect("Bar/Button_Color/Swatch");
    EXPECT_EQ(swatch->Find<Image>()->GetColor(), Color::Black);

    // The bar's panels: one at a time, and the same button closes its own again.
    User().Click("Bar/Button_Brush");
    User().Expect("BrushSizes/Sizes/Size_5");
    User().Click("Bar/Button_Text");
    User().Expect("TextSizes/Sizes/Size_5");
    EXPECT_FALSE(User().IsVisible("BrushSizes/Sizes/Size_5"));
    User().Click("Bar/Button_Text");
    User().ExpectGone("TextSizes/Sizes/Size_5");
    User().Click("Bar/Button_Brush");
    User().Click("BrushSizes/Sizes/Size_1");
    EXPECT_FALSE(Board()->IsUseTextTool());

    // While a stroke is drawn the bar stands aside.
    const Vector2 size = User().Look().Size();
    const float height = size.y;
    const auto mouse = [&](Vector2 point) { return MouseMoved{{point.x, height - point.y}}; };
    User().Send({mouse({size.x * 0.3f, size.y * 0.5f}), KeyPressed{Key::MouseLeft}});
    for (int step = 1; step <= 10; ++step)
        User().Send({mouse({size.x * (0.3f + 0.03f * static_cast<float>(step)), size.y * 0.5f})});
    EXPECT_FALSE(User().IsVisible("Bar/Button_Undo"));
    User().Send({KeyReleased{Key::MouseLeft}});
    ASSERT_EQ(Board()->History().size(), 1u);
    EXPECT_GT(Board()->History().front()->Children().size(), 10u);
    User().Expect("Bar/Button_Undo");

    // The text tool at its third size; a field opens where the board is tapped, and its words stay.
    User().Click("Bar/Button_Text");
    User().Click("TextSizes/Sizes/Size_3");
    EXPECT_TRUE(Board()->IsUseTextTool());
    EXPECT_EQ(Board()->BrushSize(), 30);
    User().ClickAt({size.x * 0.3f, size.y * 0.3f});
    User().Type("Hello");
    User().ClickAt({size.x * 0.7f, size.y * 0.8f});
    ASSERT_EQ(Board()->History().size(), 2u);
    EXPECT_EQ(Board()->History().back()->FindInChildren<Label>()->Text(), "Hello");
    User().Expect(Text("Hello"));

    User().Click("Bar/Button_Undo");
    EXPECT_EQ(Board()->History().size(), 1u);
    User().ExpectGone(Text("Hello"));

    User().Click("Bar/Button_Save");
    User().Settle();
    const auto pictures = Pictures();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(pictures.front().filename().string().starts_with("Screenshot-"));
    EXPECT_EQ(pictures.front().extension(), ".png");

    User().Click("Bar/Button_Close");
    User().WaitUntil([] { return !Service<World>().FindScene("Module_DrawingTool"); }, "the tool's end");
    User().Expect("btn_Reset");
    User().Settle();
    EXPECT_FALSE(User().IsVisible("TopMenu")) << "the viewer is back, not the home screen under its bars";
}

TEST_P(DrawingTools, OverTheHomeScreenItDrawsOnWhatWasShownAndGoesBackThere) {
    ArriveHome();
    User().Settle();
    const Picture home = User().Look();
    OpenFromConsole();
    // Low on the screen, away from the bar and from the console, which was open as the picture was taken, the board
    // shows the home screen as it was. A picture's rows count from the bottom.
    const Vector2Int at{home.Width() / 2, home.Height() / 8};
    const Color before = home.At(at.x, at.y);
    const Color shown = User().Look().At(at.x, at.y);
    EXPECT_LT(glm::distance(glm::vec3(shown.r, shown.g, shown.b), glm::vec3(before.r, before.g, before.b)), 0.05f)
        << "the board shows " << shown.ToHex() << " where the home screen showed " << before.ToHex();

    User().Click("Bar/Button_Close");
    User().WaitUntil([] { return !Service<World>().FindScene("Module_DrawingTool"); }, "the tool's end");
    User().Expect("TopMenu");
}

TEST_P(DrawingTools, ClosedOnAPhoneOnItsSideItLeavesTheViewerOnItsSide) {
    if (!IsPhone()) GTEST_SKIP() << "A window is not turned.";
    Arrive();
    User().Expect("btn_Reset");
    const Vector2Int upright = Service<Screen>().Size();
    User().Resize({upright.y, upright.x});
    User().Settle();
    OpenFromConsole();
    User().Click("Bar/Button_Close");
    User().Expect("btn_Reset");
    User().Settle();
    EXPECT_EQ(Service<Screen>().Size(), Vector2Int(upright.y, upright.x)) << "the viewer was turned upright";
    // Home again, the phone stands upright.
    User().Click("btn_Back");
    User().Expect("TopMenu");
    EXPECT_EQ(Service<Screen>().Size(), upright);
}

TEST_P(DrawingTools, ARecordingIsFramedAndEndsWithTheTool) {
    Arrive();
    OpenFromConsole();
    const auto frame =
        User().Expect("Panel_ControlElements")->GetScene().Top().FindChild("DrawingScreen/RecordingFrame");
    EXPECT_EQ(frame->Find<CanvasGroup>()->Alpha(), 0);
    User().Click("Bar/Button_Record");
    User().WaitUntil([&] { return frame->Find<CanvasGroup>()->Alpha() == 1; }, "the recording's frame");

    User().Click("Bar/Button_Close");
    User().Expect("btn_Reset");
    EXPECT_FALSE(User().IsVisible(Text("Recording"))) << "the recording ends with the tool";
    User().WaitUntil([] { return !Service<World>().FindScene("Module_DrawingTool"); }, "the tool's end");
}

TEST_P(DrawingTools, APictureThatCannotBeSavedIsToldOf) {
    Arrive();
    // A file where the pictures' folder should be.
    const Path folder = Service<UserFolders>().Pictures();
    std::filesystem::create_directories(folder);
    std::ofstream(folder / ProductName) << "in the way";
    OpenFromConsole();
    User().Click("Bar/Button_Save");
    User().Expect(Text("We could not save it. Check that there is room on the device, and try again."));
    _log.TakeExceptions();
}

/// Over a model as thorough exporters leave one, on a screen that turns in the middle of a stroke.
class DrawingOverExported : public DrawingTools {
protected:
    DrawingOverExported() : DrawingTools({.libraries = {CompressedEarthLibrary()}}) {}

    /// Presses, or moves while pressed, or lets go, at a point from the top left: with the mouse on the PC, with a
    /// finger on the phone.
    void Touch(TouchPhase phase, Vector2 point) {
        const Vector2 at(point.x, static_cast<float>(Service<Screen>().Size().y) - point.y);
        if (IsPhone()) return User().Send({FingerChanged{0, phase, at}});
        if (phase == TouchPhase::Began) return User().Send({MouseMoved{at}, KeyPressed{Key::MouseLeft}});
        if (phase == TouchPhase::Ended) return User().Send({MouseMoved{at}, KeyReleased{Key::MouseLeft}});
        User().Send({MouseMoved{at}});
    }
    /// Moves while pressed from one point to another in steps.
    void MoveHeld(Vector2 from, Vector2 to) {
        for (int step = 1; step <= 10; ++step) Touch(TouchPhase::Moved, Lerp(from, to, static_cast<float>(step) / 10));
    }

    Rect ScreenRectOf(const std::string& target) { return User().Expect(target)->Get<RectTransform>()->ScreenRect(); }
    /// Every stamp of every stroke, on the screen.
    std::vector<Rect> Stamps() {
        std::vector<Rect> stamps;
        for (const auto& stroke : Board()->History()) {
            for (const auto& stamp : stroke->Children()) stamps.push_back(stamp->Get<RectTransform>()->ScreenRect());
        }
        return stamps;
    }
};
VRK_JOURNEYS(DrawingOverExported, Pc, Phone);

TEST_P(DrawingOverExported, TurnedInTheMiddleOfAStrokeThePictureKeepsItsShapeAndTheDrawingStaysOnIt) {
    ArriveHome();
    OpenAsset("Compressed Earth");
    if (!IsPhone()) User().Click("Explore_Button");
    User().Expect("btn_Reset");
    User().Settle();
    OpenFromConsole();
    const Vector2 upright(Service<Screen>().Size());
    const Rect screen = Rect::FromCorners({}, upright);
    EXPECT_EQ(ScreenRectOf("DrawingSheet/Page"), screen) << "the picture fills the screen it was taken of";
    // A stroke across the middle, turned as it is drawn: the PC's window is made as tall as a phone.
    Touch(TouchPhase::Began, upright * Vector2(0.3f, 0.5f));
    MoveHeld(upright * Vector2(0.3f, 0.5f), upright * Vector2(0.5f, 0.5f));
    User().Resize({static_cast<int>(upright.y), static_cast<int>(upright.x)});
    User().Settle();
    const Vector2 turned(Service<Screen>().Size());
    const Rect page = ScreenRectOf("DrawingSheet/Page");
    SCOPED_TRACE(fmt::format("the page at ({}, {}), {} by {}", page.x, page.y, page.width, page.height));
    EXPECT_EQ(page.Intersection(Rect::FromCorners({}, turned)), page) << "the picture is cut by the screen's edge";
    EXPECT_NEAR(page.width / page.height, upright.x / upright.y, 0.02f) << "the picture is stretched";
    EXPECT_GE(std::max(page.width / turned.x, page.height / turned.y), 0.99f) << "the picture is not fitted to it";
    // Beside it, the stage's dark edge, not a white margin.
    const Picture shown = User().Look();
    const Vector2 beside = page.x > 2 ? Vector2(page.x / 2, turned.y / 2) : Vector2(turned.x / 2, page.y / 2);
    const Color margin = shown.At(static_cast<int>(beside.x), static_cast<int>(beside.y));
    EXPECT_LT(margin.r + margin.g + margin.b, 0.6f) << "beside the picture at " << beside.x << ", " << beside.y;
    // The turn ends the stroke, as lifting the finger would: the finger, still down, draws nothing until it is put
    // down again.
    MoveHeld(page.Center(), page.Center() + Vector2(page.width * 0.3f, 0));
    Touch(TouchPhase::Ended, page.Center() + Vector2(page.width * 0.3f, 0));
    ASSERT_EQ(Board()->History().size(), 1u);
    const std::size_t uprightStamps = Stamps().size();
    Touch(TouchPhase::Began, page.Center());
    MoveHeld(page.Center(), page.Center() + Vector2(page.width * 0.3f, page.height * 0.2f));
    Touch(TouchPhase::Ended, page.Center() + Vector2(page.width * 0.3f, page.height * 0.2f));
    ASSERT_EQ(Board()->History().size(), 2u);
    EXPECT_GT(Stamps().size(), uprightStamps + 5);
    for (const Rect& stamp : Stamps())
        EXPECT_TRUE(page.Contains(stamp.Center())) << "a stamp off the picture at " << stamp.x << ", " << stamp.y;
    // Upright again, the picture fills the screen, and all that was drawn on it turned is on it.
    User().Resize({static_cast<int>(upright.x), static_cast<int>(upright.y)});
    User().Settle();
    EXPECT_EQ(ScreenRectOf("DrawingSheet/Page"), screen);
    for (const Rect& stamp : Stamps()) EXPECT_TRUE(screen.Contains(stamp.Center())) << "a stamp off the screen";
    User().Click("Bar/Button_Close");
    User().Expect("btn_Reset");
}

} // namespace
} // namespace VRK::Testing
