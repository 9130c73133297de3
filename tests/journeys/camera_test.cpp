/*
 * Runs the viewer against a device camera whose picture comes from a clip, filmed from a sheet and
 * a camera shot, and checks what the user sees. The base fixture writes the clip and the settings
 * that name it, and both fixtures derived from it rely on that. One covers models standing on a
 * marker board and the plain camera background, the other the recognition of printed pictures. A
 * test that needs a camera points it before Start, and one that changes the sheet between two
 * openings first waits for the camera to close.
 */
#include "core/constants/scene_constants.h"
#include "journeys/journey.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/events/navigation.h"
#include "platform/vision/board_tracker.h"
#include "server/paths.h"
#include "support/camera_clip.h"
#include "support/sample_assets.h"
#include "viewer/labels/label_data.h"
#include "viewer/languages/content_view_model.h"

namespace VRK::Testing {
namespace {

using namespace SampleAssets;

using testing::HasSubstr;
using testing::IsEmpty;

constexpr char NoCamera[] =
    "We could not start a camera. Check that one is connected, and that no other program is using it.";

class DeviceCameraJourney : public Journey {
protected:
    /// The camera's file starts again at its end, so this also moves a camera that is running.
    void PointCamera(const Picture& sheet, const CameraShot& shot) {
        const Path clip = CameraClip().Film(sheet, shot).Save(_footage.GetPath());
        const Path settings = _footage / "camera.yaml";
        // The settings file is registered on the first call only. The check has to come before the
        // write: afterwards the file would always exist and never be registered.
        if (!exists(settings)) _options.settingsFiles.push_back(settings);
        // The doubled braces are fmt's escapes for single ones, so the file reads Camera: {Source:
        // "<clip>"}.
        WriteFileAtomically(settings, fmt::format("Camera: {{Source: \"{}\"}}", clip.string()));
    }

    static Ref<Scene> FindScene(std::string_view name) { return Service<World>().FindScene(name); }
    // The scene is dereferenced unchecked, so Module_3DModel must be open. A condition that polls
    // for it has to ask FindScene first.
    static Ref<SceneObject> InViewer(std::string_view path) { return FindScene("Module_3DModel")->Top().Child(path); }

    void WaitForCameraToClose() {
        User().WaitUntil([] { return !Service<DeviceCamera>().IsRunning(); }, "the camera to close");
    }

    TemporaryFolder _footage;
};

class AugmentedReality : public DeviceCameraJourney {
protected:
    // The mode is switched on before any asset is opened. The menu is then left by another control
    // on the phone, and by the toggle that opened it on the PC.
    void SignInWithArMode() {
        Start();
        SignIn();
        User().Click("RightMenuToggle");
        User().Click("AR_Mode");
        User().Click(IsPhone() ? "HomeToggle" : "RightMenuToggle");
    }

    // Returns once the tracker has worked out the new position to within 0.05. Only the position
    // is compared, not the direction, and the tracker's camera must already exist.
    void MoveCamera(const CameraShot& shot) {
        PointCamera(_board, shot);
        User().WaitUntil([&] { return glm::distance(TrackerCamera().Object().Position(), shot.position) < 0.05f; });
    }

    static Camera& TrackerCamera() { return *InViewer("ARCamera/TrackerCamera")->Get<Camera>(); }

    /// Where a point of the world is seen, in the driver's coordinates.
    static Vector2 OnScreen(Vector3 point) {
        // The camera counts y from the bottom and the driver from the top, hence the flip: on a
        // screen 1080 high, 200 becomes 880.
        const Vector3 seen = TrackerCamera().WorldToScreenPoint(point);
        return {seen.x, static_cast<float>(Service<Screen>().Size().y) - seen.y};
    }

    // The model's own x and z, with the lowest y among its renderers' bounds. The search starts
    // from the model's own y, so parts that all lie above its origin do not raise the foot.
    static Vector3 FootOf(const SceneObject& model) {
        Vector3 foot = model.Position();
        for (const auto& part : model.FindAllInChildren<Renderer>())
            foot.y = std::min(foot.y, part->WorldBounds().min.y);
        return foot;
    }

    /// To within 2 % of the camera's distance.
    static void ExpectStanding(const SceneObject& model, Vector3 place) {
        EXPECT_LT(glm::distance(FootOf(model), place),
                  0.02f * glm::distance(TrackerCamera().Object().Position(), place));
    }

    // The finger lifts exactly where it moved to, so the whole turn comes from the one move.
    void Swipe(Vector2 from, Vector2 by) {
        User().Send({FingerChanged{0, TouchPhase::Began, from}});
        User().Send({FingerChanged{0, TouchPhase::Moved, from + by}});
        User().Send({FingerChanged{0, TouchPhase::Ended, from + by}});
    }

    void AddModel(const std::string& name) {
        User().Click(IsPhone() ? "Toggle_Multimodel" : "Button_Multimodel");
        User().Click(IsPhone() ? "Bot_Panel/InputField" : "input_SearchModel");
        User().Type(name);
        User().Press("Return");
        User().Click("Content/" + name);
    }

    // The suffix picks the second model's toggle, a child of the toggle, or both: "_2/Selected" on
    // the phone gives "Toggle_ARPlaceModel_2/Selected".
    std::string PlaceToggle(std::string_view suffix = "") const {
        return fmt::format("{}_ARPlaceModel{}", IsPhone() ? "Toggle" : "tgl", suffix);
    }

    const Picture _board = PrintMarkerBoard();
};
VRK_JOURNEYS(AugmentedReality, Pc, Phone);

// One long journey in which each step starts from the state the last one left: the first model's
// place, heading and scale are checked again after the camera, the second model or the scene has
// changed.
TEST_P(AugmentedReality, PlacesMovesTurnsAndScalesTwoModels) {
    const CameraShot first{{-0.6f, 1.5f, -1.9f}, {-0.3f, 0, 0}};
    PointCamera(_board, first);
    SignInWithArMode();
    ExploreAsset(Eye);
    User().Click("PopupWarningAR/Panel/Body/Ok_Button");
    EXPECT_THAT(User().TextOf("Body/Scroll View"), HasSubstr("marker board"));
    // The choice matters further down: when the eye is opened again, the test goes from the
    // warning straight to placing.
    User().Click(Text("Don’t show this again"));
    User().Click("Ok_Button");
    User().Click(Text("Place here"));
    EXPECT_EQ(User().TextOf(PlaceToggle()), "Move");
    EXPECT_FALSE(User().IsVisible("btn_Reset"));
    EXPECT_FALSE(User().IsVisible("Toggle_Paint3D") || User().IsVisible("Button_Multipart"));

    const Ref<SceneObject> model = InViewer("3DModelContainer/model");
    const float scale = IsPhone() ? 1.0f / 6 : 1.0f / 9;
    // A model is placed at the point the camera looks at, and turned to the camera's own heading.
    ExpectStanding(*model, first.target);
    EXPECT_FLOAT_EQ(model->WorldScale().x, scale);
    const float heading = ToEuler(first.Rotation()).y;
    EXPECT_NEAR(model->EulerAngles().y, heading, 1);

    const CameraShot second{{0.5f, 1.7f, -1.8f}, {0.4f, 0, 0.1f}, 5};
    MoveCamera(second);
    // Still the first target: moving the camera must not drag along a model that is already
    // placed.
    ExpectStanding(*model, first.target);

    const Vector2 middle = Vector2(Service<Screen>().Size()) / 2.0f;
    Swipe(middle, {-100, 0});
    // A swipe of 100 to the left turns the model by 25 degrees, a quarter of a degree for each
    // unit.
    EXPECT_NEAR(model->EulerAngles().y, heading + 25, 1);

    const Vector3 aside(-0.1f, 0, 0.3f);
    // The pinch does two things: it brings the model to the point under the fingers and enlarges
    // it. The spread is a share of half the screen's height, so the gain is 0.02 on any screen; at
    // a height of 1080 the fingers go from 60 to 92.4 apart.
    User().Pinch(OnScreen(aside), 60, 60 + 0.06f * middle.y);
    ExpectStanding(*model, aside);
    EXPECT_NEAR(model->WorldScale().x, scale + 0.02f, 1e-4);
    EXPECT_EQ(InViewer("3DModelContainer/3DLabel")->Position(), model->Position());

    AddModel("Animal cell");
    User().Click(PlaceToggle("_2"));
    // The second model lands where the camera looks now, which is no longer where the first was
    // placed.
    ExpectStanding(*InViewer("SecondAR/model"), second.target);
    User().Expect(PlaceToggle("_2/Selected"));
    EXPECT_FALSE(User().IsVisible(PlaceToggle("/Selected")));
    const float secondHeading = InViewer("SecondAR/model")->EulerAngles().y;
    Swipe(middle, {-100, 0});
    // DeltaAngle copes with a heading that passes 360: from 350 to 15 is 25, where a plain
    // subtraction gives -335. The first model, no longer selected, must keep its heading.
    EXPECT_NEAR(DeltaAngle(secondHeading, InViewer("SecondAR/model")->EulerAngles().y), 25, 0.1);
    EXPECT_NEAR(model->EulerAngles().y, heading + 25, 1);

    User().Click(IsPhone() ? "Toggle_LabelList" : "Toggle_LabelList_2");
    if (IsPhone()) User().Click(Text("> Animal cell"));
    // Inactive labels are included because none has been chosen yet. The reference is kept to tell
    // later when the second model's labels are destroyed, as it then turns false.
    const Ref<Views::LabelData> label = InViewer("SecondAR")->FindInChildren<Views::LabelData>(Inactive::Include);
    User().Click("Content/Cell membrane");
    EXPECT_EQ(InViewer("SecondAR")->FindAllInChildren<Views::LabelData>().size(), 1);

    // A third takes the second's place, and its labels go with it.
    AddModel("Flower");
    User().WaitUntil([&] { return !label; }, "the third model");
    User().RunFrames(2);
    // The third model was never placed by hand, so it must have taken over the second's spot.
    ExpectStanding(*InViewer("SecondAR/model"), second.target);
    EXPECT_EQ(User().TextOf(PlaceToggle("_2")), "Move");
    User().Click(IsPhone() ? "Toggle_LabelList" : "Toggle_LabelList_2");
    User().Expect(IsPhone() ? Text("> Flower") : Text("Petals"));
    EXPECT_FALSE(User().IsVisible(Text("> Animal cell")) || User().IsVisible("Content/Cell membrane"));

    // The camera stays where it was but looks towards z = -5, away from the board around the
    // origin, so the tracker loses it and the hint must show.
    PointCamera(_board, {first.position, {0, 0, -5}});
    User().Expect(Text("Point the camera at the printed marker board."));
    User().Click("btn_Back");
    WaitForCameraToClose();

    PointCamera(_board, second);
    ExploreAsset(Eye);
    User().Click("PopupWarningAR/Panel/Body/Ok_Button");
    User().Click(Text("Place here"));
    if (IsPhone()) return;

    // The PC opens a related asset in the same scene. This one has handles, which must shrink with it.
    const Ref<SceneObject> eye = InViewer("3DModelContainer/model");
    User().Click("Toggle_RelatedContents");
    User().Click(Text("Human arm"));
    // The old model's reference turns false once it is destroyed. Looking up the path alone could
    // still find the eye.
    User().WaitUntil([&] { return !eye; }, "the related model");
    User().RunFrames(2);
    ExpectStanding(*InViewer("3DModelContainer/model"), second.target);
    EXPECT_FLOAT_EQ(InViewer("3DModelContainer/model")->WorldScale().x, scale);
    EXPECT_FALSE(User().IsVisible("Button_Multipart"));

    // Coming back from the home panel keeps the model on the board, still without painting or choosing parts.
    User().Click("Button_Home");
    User().Click("Explore_Button");
    User().Expect(PlaceToggle());
    ExpectStanding(*InViewer("3DModelContainer/model"), second.target);
    EXPECT_FALSE(User().IsVisible("Toggle_Paint3D") || User().IsVisible("Button_Multipart"));
}

// No camera is pointed here, so no settings file names a source and the start of the camera fails.
TEST_P(AugmentedReality, GivesTheOrdinaryViewBackWithoutACamera) {
    SignInWithArMode();
    ExploreAsset(Eye);
    User().Expect(Text(NoCamera));
    // The user is told, and nothing went wrong that anybody need hear of.
    EXPECT_THAT(_log.TakeExceptions(), IsEmpty());
    EXPECT_THAT(_log.Text(), HasSubstr("No camera is present"));
    User().Click(Text("OK"));

    // Time for anything late to happen, before checking that the model is still shown, no tracker
    // is left and the controls hidden in AR are back.
    User().Wait(5);
    EXPECT_TRUE(InViewer("3DModelContainer/model")->IsActiveInTree());
    EXPECT_TRUE(InViewer("3DModelContainer/3DLabel")->IsActiveInTree());
    EXPECT_FALSE(FindScene("Module_3DModel")->Top().FindInChildren<BoardTracker>());
    EXPECT_FALSE(User().IsVisible(PlaceToggle()));
    User().Expect("btn_Reset");
    if (!IsPhone()) EXPECT_TRUE(User().IsVisible("Toggle_Paint3D") && User().IsVisible("Button_Multipart"));

    User().Click("tgl_ARcamera");
    User().Expect(Text(NoCamera));
    User().Click(Text("OK"));
    // A camera that could not start must not leave its toggle on.
    EXPECT_FALSE(User().Expect("tgl_ARcamera")->Get<Toggle>()->IsOn());
    User().Click("btn_Back");
    User().Expect("TopMenu");
}

TEST_P(AugmentedReality, ShowsTheCameraBehindTheModelWhileItsToggleIsOn) {
    PointCamera(Picture({8, 8}, Color::White), {{0, 0.5f, -0.01f}, {}});
    Start();
    SignIn();
    OpenAsset(Eye);
    // A pixel at the left edge, halfway down, shows the background beside the model: bright while
    // the white sheet is filmed, dark without it.
    const auto brightnessAtTheEdge = [&] { return User().Look().At(2, Service<Screen>().Size().y / 2).g; };

    User().Click("tgl_ARcamera");
    User().WaitUntil([] { return Service<DeviceCamera>().IsRunning(); });
    EXPECT_GT(brightnessAtTheEdge(), 0.8f);
    User().Click("tgl_ARcamera");
    WaitForCameraToClose();
    EXPECT_LT(brightnessAtTheEdge(), 0.3f);
}

class ImageRecognition : public DeviceCameraJourney {
protected:
    void OpenRecognition() { User().Click(IsPhone() ? "Button_ImageRecognition" : "OpenImageRecognition"); }

    void HoldUp(const Path& sample) {
        PointCamera(Picture::Decode(ReadFile(InstallFolder() / "samples" / sample)), {{0.3f, 1.4f, -0.6f}, {}, 10});
    }

    // The message has to go once it is confirmed, and the recognition scene must be closed with
    // it.
    void ExpectMessageAndHome(const std::string& message) {
        User().Expect(Text(message));
        User().Click(Text("OK"));
        User().ExpectGone(Text(message));
        EXPECT_FALSE(FindScene(SceneNameConstants::ModuleImageRecognition));
    }
};
VRK_JOURNEYS(ImageRecognition, Pc, Phone);

TEST_P(ImageRecognition, OpensTheAssetOfAKnownPictureOnly) {
    HoldUp("the-four-strokes/thumbnail.png");
    Start();
    SignIn();
    OpenRecognition();
    User().Expect("ImageRecognition/Hint");
    // First the targets arrive, and then a search runs to its end.
    for (int round = 0; round < 2; ++round) {
        User().Wait(0.5);
        while (Runtime::Current().IsBusy()) User().RunFrames();
    }
    // Counted while the recognition screen lies over the home screen, whose controls must not be
    // reachable.
    EXPECT_EQ(ReachableControls().size(), 1) << "The home screen must not answer the keyboard";
    User().Click("ImageRecognition/Panel_Top/Button_Close");
    WaitForCameraToClose();
    // No asset was even asked for, which shows that the unknown picture matched nothing.
    EXPECT_TRUE(_server.Requests(ServerPaths::AssetDetails).empty());

    HoldUp("human-eye/target.png");
    OpenRecognition();
    // The scene is tested first because InViewer dereferences it, and this runs before the scene
    // exists.
    User().WaitUntil([] { return FindScene("Module_3DModel") && InViewer("3DModelContainer")->FindChild("model"); });
    const auto details = _server.Requests(ServerPaths::AssetDetails);
    // An ASSERT, since the next line reads the first element.
    ASSERT_EQ(details.size(), 1);
    EXPECT_EQ(details[0].Number("assetId"), Eye) << "the model shown is the eye's";
    EXPECT_FALSE(FindScene(SceneNameConstants::ModuleImageRecognition));
    WaitForCameraToClose();
}

TEST_P(ImageRecognition, SaysWhatIsMissingAndGoesBackHome) {
    HoldUp("the-four-strokes/thumbnail.png");
    Start();
    SignIn();
    // Valid JSON whose picture address is a local file: it must end in the same message as a
    // server error or an unreadable answer.
    const char* const brokenPicture = R"([{"Name": "101-eye", "ImageUrl": "file:///etc/passwd"}])";
    for (const Fault& fault : {Fault::Fail(500), Fault::Garbage(), Fault::Answer(brokenPicture)}) {
        _server.SetFault(ServerPaths::RecognitionTargets, fault);
        OpenRecognition();
        ExpectMessageAndHome("We could not fetch the pictures to look for. Please try again later.");
        _server.ClearFaults();
    }

    WaitForCameraToClose();
    // The settings still name a clip, but it is gone, so with the faults cleared the opening gets
    // past the targets and fails at the camera.
    remove(_footage / "camera.y4m");
    OpenRecognition();
    ExpectMessageAndHome(NoCamera);
}

} // namespace
} // namespace VRK::Testing
