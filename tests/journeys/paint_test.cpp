/*
 * Drives the paint tool through the running viewer, over a 3D model and over a video, and judges
 * strokes by the colour of pixels in the rendered picture. The tests share one sequence that
 * draws, erases and writes, and that starts and ends with painting off. Toggle_Paint3D flips the
 * mode, so each helper relies on the state the step before it left.
 */
#include "journeys/journey.h"
#include "platform/media/video_player.h"
#include "platform/scene/world.h"
#include "viewer/mediator/content_view_mediator_base.h"
#include "viewer/tools/paint/paint_controller.h"
#include "viewer/tools/paint/paint_manager_varnek.h"

namespace VRK::Testing {
namespace {

class Painting : public Journey {
protected:
    /// Whether the brush's first colour shows at a point, counted from the top left.
    bool IsPainted(Vector2Int point) {
        const Picture picture = User().Look();
        // Picture rows count from the bottom, so the row is flipped: in a picture 800 high, y 400
        // reads row 399.
        const Color shown = picture.At(point.x, picture.Height() - 1 - point.y);
        return glm::distance(shown.ToVector(), Color::Parse("#FFC857")->ToVector()) < 0.08f;
    }

    std::size_t CanvasCount() {
        User().RunFrames(2);
        return Service<World>().Scenes().back()->Top().FindAllInChildren<Views::PaintManagerVarnek>().size();
    }

    void StartPainting() {
        User().Click("Toggle_Paint3D");
        User().Wait(0.5);
        User().Settle();
    }

    // Call with painting off, since the first click toggles it; the last click turns it off again,
    // with the stroke and the text left in place.
    void StrokeEraseAndWrite() {
        StartPainting();
        User().Drag({400, 400}, {800, 400});
        EXPECT_TRUE(IsPainted({500, 400}) && IsPainted({700, 400}));

        User().Click("Toggle_Erase");
        // Crosses the stroke at x 700 only, so the paint at x 500 must survive.
        User().Drag({700, 350}, {700, 450});
        EXPECT_TRUE(IsPainted({500, 400}));
        EXPECT_FALSE(IsPainted({700, 400}));

        User().Click("Toggle_Text");
        User().ClickAt({300, 600});
        // Clicking elsewhere leaves the first text empty, and only the second one gets words,
        // hence the single TextInput expected below.
        User().ClickAt({450, 250});
        User().Type("Se på linsa");
        const Vector2 before = User().PointOf(Text("Se på linsa"));
        const Vector2 handle = User().PointOf("X_Top_Panel/Move");
        User().Drag(handle, handle + Vector2{0, 80});
        EXPECT_THAT(User().PointOf(Text("Se på linsa")), IsNear(before + Vector2{0, 80}, 12.0f));
        EXPECT_EQ(User().FindAll("Texts/TextInput").size(), 1u) << "The text that was left empty stays";
        User().Click("Toggle_Color");
        User().Click("Toggle_Paint3D");
    }
};
VRK_JOURNEYS(Painting, Pc);

TEST_P(Painting, StrokesAndTextsStayOverTheModelUntilTheyAreCleared) {
    Start();
    SignIn();
    OpenAsset(101);
    User().Wait(1);
    StrokeEraseAndWrite();

    StartPainting();
    User().Drag({400, 500}, {800, 500});
    // The point at y 400 belongs to the earlier session, so this also shows that closing the tool
    // kept its stroke.
    EXPECT_TRUE(IsPainted({500, 400}) && IsPainted({500, 500}));
    User().Click("Button_ClearAll");
    EXPECT_EQ(CanvasCount(), 1u);
    EXPECT_FALSE(IsPainted({500, 400}) || IsPainted({500, 500}) || User().IsVisible(Text("Se på linsa")));

    User().Click("Toggle_Paint3D");
    const Vector3 eye = Camera::Main()->Object().Position();
    // With painting off, the same gesture that drew a line must move the camera.
    User().Drag({400, 700}, {600, 700});
    EXPECT_NE(Camera::Main()->Object().Position(), eye);
}

TEST_P(Painting, PausesAVideoAndWorksOverIt) {
    Start();
    SignIn();
    OpenAsset("How we see");
    const auto player = User().Expect("Camera/Canvas/Picture")->Get<VideoPlayer>();
    // Without this wait, the check for a pause could pass on a video that had not begun.
    User().WaitUntil([&] { return player->IsPlaying(); });
    User().Click("Toggle_Paint3D");
    EXPECT_FALSE(player->IsPlaying());
    User().Click("Toggle_Paint3D");

    StrokeEraseAndWrite();
    EXPECT_TRUE(player->IsPlaying());
    User().Click("Panel_TopLeft/Button_Close");
    User().Expect("TopMenu");
}

TEST_P(Painting, LeavesNothingBehindWhereNothingWasPainted) {
    Start();
    SignIn();
    const Event<int>& modelShown = Views::ContentViewMediatorBase::InitializeModuleAction();
    // Taken before anything opens, so a listener left by either opening shows as a higher count.
    const std::size_t listeners = modelShown.ListenerCount();
    const std::function<void()> openings[] = {[&] { OpenAsset(101); }, [&] { OpenAsset("How we see"); }};
    for (const auto& open : openings) {
        open();
        const Ref<Views::PaintController> controller = User().Expect("PaintView")->Get<Views::PaintController>();
        User().Click(User().IsVisible("btn_Back") ? "btn_Back" : "Panel_TopLeft/Button_Close");
        User().Expect("TopMenu");
        // The reference turns null once the controller is destroyed; listeners are counted only
        // after that.
        User().WaitUntil([&] { return !controller; }, "the paint bar's controller to go");
        EXPECT_EQ(modelShown.ListenerCount(), listeners);
    }
}

} // namespace
} // namespace VRK::Testing
