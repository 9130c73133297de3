/*
 * Opens models and panoramas through the app's own controls and checks what the viewer then shows:
 * labels, camera, background, layout, messages and the way back. SetUp signs in, Explore brings an
 * asset past its first screen, and the other helpers read the live scene through View or measure
 * rectangles on the screen. Layout checks project the model through the camera and compare it with
 * the panels, so they wait until the camera has come to rest. Faults on the server must be set
 * before the step that sends the request. Derived fixtures narrow the platforms or supply a
 * library of their own models.
 */
#include "content/cache/cache_service.h"
#include "core/util/mesh_extension.h"
#include "journeys/grid_journey.h"
#include "journeys/journey.h"
#include "platform/render/animation.h"
#include "platform/render/line_renderer.h"
#include "platform/render/screen.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/world.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/controls/selectable.h"
#include "support/exported_model.h"
#include "support/sample_assets.h"
#include "viewer/highlighting/object_highlighter.h"
#include "viewer/labels/label_data.h"
#include "viewer/languages/content_view_model.h"
#include "viewer/materials/manager_materials.h"
#include "viewer/posing/relocator_view.h"
#include "viewer/screen/content_view_mobile.h"
#include "viewer/screen/content_view_pc.h"

namespace VRK::Testing {
namespace {

using namespace SampleAssets;

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The dash closes the number, so that the text for asset 10 is no prefix of the one for asset 101.
std::string FileOf(int assetId) {
    return ServerPaths::AssetFiles + std::to_string(assetId) + "-";
}

class Viewer : public Journey {
protected:
    // Derived fixtures pass server options here, as the server has to know its libraries before
    // SetUp starts the app.
    explicit Viewer(const LocalServer::Options& server = {}) : Journey(server) {}

    void SetUp() override {
        Start();
        SignIn("teacher");
    }

    // Looks the view up anew at each call, because the viewer's scene comes and goes with the
    // assets. It can be used only while such a scene is open.
    Views::ContentViewBase& View() { return FindInScenes<Views::ContentViewBase>(); }

    void Explore(const std::string& title) {
        OpenAsset(title);
        // Some assets open on a first screen with an Explore button and others go straight to the
        // controls. Waiting for either one covers both, and the button is clicked only where it
        // exists.
        User().WaitUntil([&] { return User().IsVisible("Explore_Button") || User().IsVisible("btn_Reset"); },
                         "the model");
        if (User().IsVisible("Explore_Button")) User().Click("Explore_Button");
    }

    void ExpectAsset(std::string_view name) {
        const Drive::Target title = IsPhone() ? "ModelName_Text" : "panel_Main/Text";
        // Visibility is asked first, so the text is read only from a title that is there. Polling
        // is needed because the old title can stand until the next asset has loaded.
        User().WaitUntil([&] { return User().IsVisible(title) && User().TextOf(title) == name; }, name);
    }

    void OpenRelated(std::string_view name) {
        // On the PC this is a toggle: with the list already open, the click would close it and the
        // name could not be found. Callers must start with the list closed.
        User().Click(IsPhone() ? "Button_RelatedContent" : "Toggle_RelatedContents");
        User().Click(Text(name));
    }

    void DismissFailure(std::string_view message) {
        User().Expect(Text(message));
        User().Click(Text("OK"));
        User().ExpectGone(Text(message));
    }

    void ExpectHome() {
        User().Expect("TopMenu");
        // Home must be in view and the viewer's scene gone, not merely covered.
        EXPECT_FALSE(Service<World>().FindScene("Module_3DModel"));
    }

    static Rect ScreenRect() { return {0, 0, float(Service<Screen>().Size().x), float(Service<Screen>().Size().y)}; }

    Rect LabelListRect() {
        // The panel is the first object that the dropdown's toggle switches on, so its rectangle
        // means something only while the list is open.
        return View()
            .labelsListDropdownToggle->DropdownListToggle->WhenOn()
            .front()
            ->Get<RectTransform>()
            ->ScreenRect();
    }

    /// The model's parts as the camera projects their boxes, which are a little larger than the parts themselves.
    Rect ModelOnScreen() {
        const Camera& camera = *View().model3DCamera;
        std::vector<Vector3> seen;
        for (const auto& part : View().load3DModelContainer->Model()->FindAllInChildren<Renderer>()) {
            for (const Vector3& corner : part->WorldBounds().Corners())
                seen.push_back(camera.WorldToScreenPoint(corner));
        }
        // An empty list has no front, so a model without renderers has to stop here before the box
        // is begun.
        if (seen.empty()) throw std::runtime_error("the model has no parts");
        // The box starts as a single point, not at zero, or the screen's corner would count as
        // part of the model.
        Bounds box{seen.front(), seen.front()};
        for (const Vector3& point : seen) box.Encapsulate(point);
        return Rect::FromCorners(box.min, box.max);
    }

    void ExpectModelWholeAndClearOf(const Rect& panel) {
        const Rect model = ModelOnScreen();
        // The intersection equals the model only if nothing sticks out. A model from x = -10 to 50
        // would be cut to 0 to 50 and differ.
        EXPECT_EQ(model.Intersection(ScreenRect()), model);
        EXPECT_FALSE(panel.Overlaps(model));
    }

    std::vector<std::string> ListedLabels() {
        std::vector<std::string> captions;
        for (const auto& entry : View().labelsListDropdownToggle->ToggleGroupContainer->Object().Children()) {
            // Inactive rows are left out, so the result is what the list offers, in its order. On
            // the PC that includes the row "Select all".
            if (entry->IsActiveSelf()) captions.push_back(Views::CaptionOf(*entry)->Text());
        }
        return captions;
    }

    std::vector<std::string> ShownLabels() {
        std::vector<std::string> texts;
        for (const auto& label : View().load3DModelContainer->Object().FindAllInChildren<Views::LabelData>()) {
            texts.push_back(label->LabelText());
        }
        return texts;
    }

    void Orbit() {
        const Vector2 start = IsPhone() ? Vector2(100, 200) : Vector2(60, 300);
        // A drag of 200 to the right, begun at a spot chosen for each platform. The wait lets the
        // camera finish its movement before positions are read.
        User().Drag(start, start + Vector2(200, 0));
        User().Wait(1);
    }
};
VRK_JOURNEYS(Viewer, Pc, Phone);

TEST_P(Viewer, ShowsALabelledModelThatTurnsAndTranslates) {
    Explore("Human eye");
    ExpectAsset("Human eye");
    EXPECT_THAT(ShownLabels(), ElementsAre());

    User().Click("Toggle_LabelList");
    User().Click("Content/Cornea");
    // The phone shows a badge with the label's place in the sorted list instead of its name:
    // Cornea is third, so "3".
    EXPECT_THAT(ShownLabels(), ElementsAre(IsPhone() ? "3" : "Cornea"));
    if (IsPhone()) {
        EXPECT_EQ(ListedLabels().front(), "1. Choroid");
        EXPECT_EQ(User().TextOf("Screen_Label"), "3. Cornea");
    } else {
        const Ref<Toggle> selectAll = View().labelsListDropdownToggle->Template->Get<Toggle>();
        User().Click(Text("Select all"));
        // All ten labels are on after "Select all". Taking Iris away leaves nine and must also
        // clear "Select all"; ticking it again completes the set and must set it again.
        User().Click("Content/Iris");
        EXPECT_EQ(ShownLabels().size(), 9u);
        EXPECT_FALSE(selectAll->IsOn());
        User().Click("Content/Iris");
        EXPECT_TRUE(selectAll->IsOn());
    }

    User().Click(IsPhone() ? "Button_Language" : "Toggle_Languages");
    User().Click(Text("Norsk bokmål"));
    // On the phone the language takes effect only when confirmed with this button.
    if (IsPhone()) User().Click("Panel_Language/Panel/Buttons/RightButton");
    ExpectAsset("Øyet");
    // The list is sorted again by the translated names. Cornea moves from third to first as
    // Hornhinne, and Choroid from first to last as Årehinne, since Å ends the Norwegian alphabet.
    EXPECT_EQ(ListedLabels().front(), IsPhone() ? "1. Hornhinne" : "Velg alle");
    EXPECT_EQ(ListedLabels().back(), IsPhone() ? "10. Årehinne" : "Årehinne");
    // The label chosen in English stays on through the change, but its badge follows the new
    // order, from "3" to "1".
    EXPECT_THAT(ShownLabels(), Contains(IsPhone() ? "1" : "Hornhinne"));
    User().Wait(1);

    const Ref<SceneObject> rig = View().cameraOrigin;
    Orbit();
    EXPECT_GT(std::abs(rig->Position().x), 1);
    User().Click("btn_Reset");
    User().Wait(1);
    EXPECT_NEAR(rig->Position().x, 0, 0.01);

    // The first click hides the controls and the second brings them back, without which the back
    // button could not be clicked.
    User().Click("tgl_Fullscreen");
    User().ExpectGone("btn_Reset");
    User().Click("tgl_Fullscreen");
    User().Click("btn_Back");
    ExpectHome();

    Explore("Four-stroke engine");
    ExpectAsset("Four-stroke engine");
    const Ref<Animation> animation = View().load3DModelContainer->Model()->Get<Animation>();
    User().Click("btn_PauseAnimation");
    // The time is read after the pause and compared exactly, so even one frame of movement during
    // the wait would show.
    const float pausedAt = animation->CurrentTime();
    User().Wait(0.3);
    EXPECT_EQ(animation->CurrentTime(), pausedAt);
    User().Click("btn_PlayAnimation");
    EXPECT_FALSE(animation->IsFrozen());
}

TEST_P(Viewer, ALabelLineStaysLegibleOverItsPartAndAPhoneBadgeSitsOnIt) {
    // Label lines are switched on from the menu at home, before the model opens. On the phone the
    // journey then has to leave that menu to reach the catalogue.
    User().Click("RightMenuToggle");
    User().Click("LabelLines");
    if (IsPhone()) User().Click("HomeToggle");
    Explore("Human eye");
    User().Click("Toggle_LabelList");
    User().Click("Content/Cornea");
    User().Wait(1);

    const Ref<Views::LabelData> label = View().load3DModelContainer->Object().FindInChildren<Views::LabelData>();
    const Ref<SceneObject> part = label->FindModelPart()->Object();
    const Camera& camera = *View().smoothOrbitCam->GetMyCamera();
    // Takes the posed vertices, as the part stands now, and finds the one nearest to the label.
    // Its distance from the label shows whether the badge sits on the part.
    const Vector3 onPart =
        MeshExtension::GetClosestPositionTo(MeshExtension::GetPosedVertexPosition(*part), label->Object().Position());
    if (IsPhone()) {
        // On the front of its part, as the camera sees it: nothing nearer of the part lies under the badge.
        EXPECT_LT(glm::distance(onPart, label->Object().Position()), 0.001f);
        const Vector3 badge = camera.WorldToScreenPoint(onPart);
        for (const Vector3& vertex : MeshExtension::GetPosedVertexPosition(*part)) {
            const Vector3 seen = camera.WorldToScreenPoint(vertex);
            // Dropping z compares places on the screen, and only vertices within 3 pixels of the
            // badge count. Their depth may be at most 0.05 less than the badge's, which allows for
            // rounding and slight curvature.
            if (glm::distance(Vector2(seen), Vector2(badge)) < 3) EXPECT_GE(seen.z, badge.z - 0.05f);
        }
        return;
    }

    // Across the line, where it lies over the part: a light core and a dark border, a few pixels wide in all.
    const auto line = label->Object().FindInChildren<LineRenderer>();
    const Vector2 from = camera.WorldToScreenPoint(line->Points().at(0));
    const Vector2 to = camera.WorldToScreenPoint(line->Points().at(1));
    // Turns the line's direction by a quarter: a line from (0, 0) to (10, 0) gives (0, 10),
    // normalized to (0, 1). Steps along it are then whole pixels.
    const Vector2 across = Normalized(Vector2(from.y - to.y, to.x - from.x));
    // Nine tenths of the way from the first point to the second, near the end that lies over the
    // part.
    const Vector2 middle = glm::mix(from, to, 0.9f);
    const Picture picture = User().Look();
    int light = 0;
    int dark = 0;

    for (int step = -6; step <= 6; ++step) {
        const Vector2 at = middle + across * float(step);
        const Color color = picture.At(RoundToInt(at.x), RoundToInt(at.y)); // Both count from the bottom.
        // The usual weights for red, green and blue give 1 for white and 0 for black. Thirteen
        // samples are taken, and those between 0.2 and 0.9 count as neither light nor dark.
        const float luminance = 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
        light += luminance > 0.9f;
        dark += luminance < 0.2f;
    }
    EXPECT_GE(light, 2);
    EXPECT_GE(dark, 2);
}

TEST_P(Viewer, LeadsToAPanoramaAndBackWithItsOwnCameraAndBackground) {
    Explore("Inside the Earth");
    // The picture arrives apart from the model. It must be there first, or its absence in the
    // panorama would prove nothing.
    User().WaitUntil([&] { return View().backdrop->GetPicture() != nullptr; }, "the background");

    OpenRelated("Norwegian fjord");
    ExpectAsset("Norwegian fjord");
    User().ExpectGone("btn_Back");
    Orbit();
    EXPECT_FALSE(View().backdrop->GetPicture());
    // Inside a panorama the camera turns on the spot, so even after a drag its rig stays at the
    // origin.
    EXPECT_NEAR(glm::length(View().cameraOrigin->Position()), 0, 0.01);

    User().Click("Button_Return");
    ExpectAsset("Inside the Earth");
    User().Wait(1);
    // The panorama holds the camera at the centre. Back at the model it must again circle the
    // container, at a distance greater than zero, and stand well in front of it.
    EXPECT_EQ(View().smoothOrbitCam->target->Name(), "3DModelContainer");
    EXPECT_GT(View().smoothOrbitCam->distanceMin, 0);
    EXPECT_LT(View().cameraOrigin->Position().z, -7);

    User().Click("tgl_ColorPiker");
    User().Click(Text("Use this colour"));
    EXPECT_EQ(View().model3DCamera->GetClearMode(), ClearMode::Color);
    User().ExpectGone("X_BackgroundImage");

    User().Click("btn_Back");
    ExpectHome();
}

TEST_P(Viewer, ComesBackAsItWasAfterARelatedVideo) {
    Explore("Human eye");
    // Held from before the video, so that the check below is on this very object and not on a copy
    // loaded afresh.
    const Ref<SceneObject> model = View().load3DModelContainer->Model();
    OpenRelated("How we see");
    User().ExpectGone("btn_Reset");
    User().Click("Button_Close");

    ExpectAsset("Human eye");
    EXPECT_TRUE(model && model->IsActiveInTree());
    EXPECT_FALSE(User().IsVisible("TopMenu"));
    User().Click("btn_Back");
    ExpectHome();
}

TEST_P(Viewer, AFileThatAsksForMoreThanCanBeShownSaysSoWithoutTryingAgainAndLogsWhy) {
    // The fault has no Once and would meet a second attempt as well. The message therefore differs
    // from the one for a broken download: it does not invite the user to try again.
    _server.SetFault(FileOf(Eye), Fault::Answer(RepeatedPrimitiveModel()));
    OpenAsset("Human eye");
    DismissFailure("We cannot show this model. Its file is not made in a way that we can show.");
    ExpectHome();
    EXPECT_THAT(_log.TakeExceptions(),
                Contains(HasSubstr("Load Asset Error /: The model is too large: it needs too many parts")));
}

TEST_P(Viewer, AFileThatIsNoModelGivesAMessageAndIsFetchedAgain) {
    _server.SetFault(FileOf(Eye), Fault::Garbage().Once());
    OpenAsset("Human eye");
    DismissFailure("We could not show this model. Please try again.");
    ExpectHome();
    EXPECT_THAT(_log.TakeExceptions(), Contains(HasSubstr("Load Asset Error /: The file is not a glTF binary")));

    Explore("Human eye");
    ExpectAsset("Human eye");
    // The first request got garbage and the second the real file. A single request would mean that
    // the bad file had been taken from the cache.
    EXPECT_EQ(_server.Requests(FileOf(Eye)).size(), 2u);
}

TEST_P(Viewer, ShowsNoControlBehindTheOverlayWhileItsModelLoads) {
    // Frame by frame, from the tap on the tile until the overlay goes: the catalogue stays behind the overlay until
    // then, and the viewer's controls must not show over it.
    Search("Human eye");
    User().Click("Human eye/Thumbnail");
    // A set, because the same control may be seen in many frames.
    std::set<std::string> early;
    bool hasWaited = false;
    User().WaitUntil(
        [&] {
            const Ref<Scene> viewer = Service<World>().FindScene("Module_3DModel");
            const bool isWaiting = User().IsVisible("Panel/Waiting");
            // While the scene is missing the wait goes on. With the scene there and the overlay
            // gone it ends, but only if both were seen together before; otherwise it could end
            // before the loading had begun, with nothing checked.
            if (!viewer || !isWaiting) return viewer && hasWaited;
            hasWaited = true;
            for (const auto& control : viewer->Top().FindAllInChildren<Selectable>()) {
                if (User().IsVisible(Ref<SceneObject>(control->Object()))) early.insert(control->Object().Name());
            }
            return false;
        },
        "the model");
    EXPECT_THAT(early, testing::IsEmpty());
    User().Expect(IsPhone() ? "btn_Reset" : "Explore_Button");
}

TEST_P(Viewer, TheOpenLabelListLeavesTheModelAndItsLabelsWholeAndUncovered) {
    Explore("Human eye");
    Camera& camera = *View().model3DCamera;
    // Read before the list opens, as the value to which the later checks compare.
    const float field = camera.FieldOfView();
    User().Click("Toggle_LabelList");
    for (const auto& entry : View().labelsListDropdownToggle->ToggleGroupContainer->Object().Children()) {
        // The toggles are set directly, not clicked, so rows scrolled out of sight are ticked too.
        if (entry->IsActiveSelf()) entry->Get<Toggle>()->SetOn(true);
    }
    User().Wait(1);

    const Rect screen = ScreenRect();
    const Rect list = LabelListRect();
    ExpectModelWholeAndClearOf(list);
    int shown = 0;
    for (const auto& label : View().load3DModelContainer->Object().FindAllInChildren<Views::LabelData>()) {
        if (!label->Object().IsActiveInTree()) continue;
        ++shown;
        const Rect header = label->Object().Get<RectTransform>("Canvas/Header")->ScreenRect();
        SCOPED_TRACE(label->LabelText());
        // A header cut off by the edge of the screen would differ from its intersection with it.
        EXPECT_EQ(header.Intersection(screen), header);
        EXPECT_FALSE(header.Overlaps(list));
    }
    // Without the count, a model with no labels showing would pass the loop above unchecked.
    EXPECT_EQ(shown, 10);

    // At the field it had, so that the model keeps its size and shape, only moved off the middle.
    EXPECT_EQ(camera.FieldOfView(), field);
    EXPECT_NE(camera.LensShift(), Vector2(0));
    User().Click("Toggle_LabelList");
    // No wait stands between the click and this check: the shift has to be gone as soon as the
    // list closes.
    EXPECT_EQ(camera.LensShift(), Vector2(0));
    if (IsPhone()) return;

    // The asset's first screen shows the model as it was, without the list.
    User().Click("Toggle_LabelList");
    EXPECT_NE(camera.LensShift(), Vector2(0));
    User().Click("Button_Home");
    User().Expect("Explore_Button");
    EXPECT_EQ(camera.LensShift(), Vector2(0));
    EXPECT_EQ(camera.FieldOfView(), field);
}

TEST_P(Viewer, TheOpenLabelListStaysClearOfTheModelWhenTheScreenTurnsAndBack) {
    Explore("Human eye");
    const Vector2Int size = Service<Screen>().Size();
    // A phone is turned on its side, a window on the PC made smaller; the camera glides to the distance that fits.
    User().Resize(IsPhone() ? Vector2Int{size.y, size.x} : Vector2Int{1024, 600});
    User().Click("Toggle_LabelList");
    User().Wait(3);
    const Rect turned = LabelListRect();
    // After the turn only the model's centre must be clear of the list. The full check, with the
    // whole model in view, follows once the first size is back.
    EXPECT_FALSE(turned.Contains(ModelOnScreen().Center()));
    if (IsPhone()) EXPECT_GE(turned.x, Service<Screen>().Size().x * 0.5f) << "the list stands beside the model";

    User().Resize(size);
    User().Wait(3);
    ExpectModelWholeAndClearOf(LabelListRect());
}

TEST_P(Viewer, KeepsOneSetOfTheMaterialsOfItsSceneHoweverOftenItOpens) {
    // Two visits are needed, since a second set could appear only when the scene opens again.
    for (int visit = 0; visit < 2; ++visit) {
        Explore("Flower");
        User().Click("btn_Back");
        ExpectHome();
    }
    std::vector<Ref<ManagerMaterials>> kept;
    for (const auto& scene : Service<World>().Scenes()) {
        // Searches all loaded scenes and inactive objects too, so a leftover set that is switched
        // off would still be counted.
        std::ranges::copy(scene->Top().FindAllInChildren<ManagerMaterials>(Inactive::Include),
                          std::back_inserter(kept));
    }
    EXPECT_THAT(kept, ElementsAre(ManagerMaterials::Instance()));
}

TEST_P(Viewer, ZoomsIntoAPictureAllAroundAndResetsToItsWholeView) {
    Explore("Norwegian fjord");
    User().Wait(1);
    const Camera& camera = *View().model3DCamera;
    // The view is narrowed by the camera's field, not by moving it, so this value is what the
    // reset has to restore.
    const float whole = camera.FieldOfView();
    // The wheel on the PC, a pinch outwards on the phone, in the middle of the view.
    const Vector2 middle = Vector2(Service<Screen>().Size()) / 2.0f;
    if (IsPhone()) {
        User().Pinch(middle, 40, 300);
    } else {
        // The pointer is moved first, so that the wheel turns over the middle of the view.
        User().Send({MouseMoved{{middle.x, middle.y}}, WheelTurned{{0, 4}}});
    }
    User().Wait(1);
    EXPECT_LT(camera.FieldOfView(), whole * 0.9f) << "nearer, from where it stands";
    User().Click("btn_Reset");
    User().Wait(1);
    EXPECT_FLOAT_EQ(camera.FieldOfView(), whole);
}

class PcViewer : public Viewer {};
VRK_JOURNEYS(PcViewer, Pc);

TEST_P(PcViewer, KeepsTheModelAndTheWayBackWhenAnotherCannotBeOpened) {
    Explore("Human eye");
    _server.SetFault(ServerPaths::AssetDetails, Fault::Fail().Once());
    OpenRelated("Animal cell");
    DismissFailure("We could not open this. Please try again.");

    _server.SetFault(FileOf(Cell), Fault::Stall());
    User().Click(Text("Animal cell"));
    // Cancelling makes sense only once the download has begun, hence the wait for its request.
    User().WaitUntil([&] { return !_server.Requests(FileOf(Cell)).empty(); }, "the download");
    User().Click("CancelProgressButton");
    _server.ClearFaults();
    ExpectAsset("Human eye");

    // The list is still open from before, so the name is clicked directly. OpenRelated would click
    // the toggle and close the list.
    User().Click(Text("Animal cell"));
    ExpectAsset("Animal cell");

    // Empties the cache, so that going back to the eye needs a new download, which the next fault
    // then breaks off.
    std::filesystem::remove_all(CachedAssetsFolder());
    _server.SetFault(FileOf(Eye), Fault::Drop().Once());
    User().Click("Button_Return");
    DismissFailure("The download did not finish. Please try again.");
    _server.SetFault(FileOf(Dna), Fault::Garbage());
    OpenRelated("DNA");
    DismissFailure("We could not show this model. Please try again.");
    ExpectAsset("Animal cell");
    _log.TakeExceptions();

    // The list was left open by the failed attempt. It is closed here so that the click in
    // OpenRelated opens it.
    User().Click("Toggle_RelatedContents");
    OpenRelated("Flower");
    ExpectAsset("Flower");
    // Each step back leads to an asset that was really shown. The failed DNA added no step, and
    // the return that broke off did not use up the step to the eye.
    for (const char* name : {"Animal cell", "Human eye"}) {
        User().Click("Button_Return");
        ExpectAsset(name);
    }
    User().Click("btn_Back");
    ExpectHome();
}

TEST_P(PcViewer, SendsFeedbackOnTheAssetOnShowAndKeepsAMessageThatFailed) {
    Explore("Human eye");
    User().ExpectGone("btn_Note");
    User().Click("tgl_Feedback");
    // Two spaces are text but no message, so sending must stay disabled. The word typed next is
    // added after them.
    User().Type("  ");
    EXPECT_FALSE(User().Expect("SendButton")->Get<Button>()->IsInteractable());
    User().Type("Sharp");

    // Both a refused request and an empty answer count as failures. Nothing is typed between the
    // attempts, so each one sends the message that was kept.
    for (const Fault& fault : {Fault::Fail(), Fault::Answer("")}) {
        _server.SetFault(ServerPaths::Feedback, fault.Once());
        User().Click("SendButton");
        User().Expect(Text("We could not send your feedback. Please try again."));
        User().Click("btn_OK");
        EXPECT_FALSE(User().IsVisible("panel_Sent_Feedback"));
    }
    _log.TakeExceptions();
    User().Click("SendButton");
    User().Click("panel_Sent_Feedback/OkButton");
    User().ExpectGone("panel_Sent_Feedback");

    const auto requests = _server.Requests(ServerPaths::Feedback);
    // Two failed attempts and one that went through. The count must hold before the list is
    // indexed, so this assertion ends the test if it does not.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].form, requests[2].form);
}

TEST_P(PcViewer, ReportsFaultyRecordsOnceAndShowsTheRest) {
    // Doubled braces stand for single ones in the format. named("en-US", "Lens") gives a record
    // with the colour #FF0000 and one English name, Lens.
    const auto named = [](std::string culture, std::string name, std::string color = "#FF0000") {
        return fmt::format(R"({{"highlightColor": "{}", "labelLocal": [{{"Culture": "{}", "Name": "{}"}}]}})", color,
                           culture, name);
    };
    Explore("Human eye");
    User().Click("btn_Back");
    // Of the five labels one repeats a name, one has no English name, one has a word that is no
    // colour and one names a part that the model lacks. The related assets hold an unknown id and
    // one id twice.
    _server.SetFault(ServerPaths::AssetDetails,
                     Fault::Answer(fmt::format(
                         R"([{{"AssetContents": [{{"assetLabel": [{}, {}, {}, {}, {}]}}],
              "AssociatedContents": [{{"AssetId": 7}}, {{"AssetId": 102}}, {{"AssetId": 102}}]}}])",
                         named("en-US", "Lens"), named("en-US", "Lens"), named("nb-NO", "Pupill"),
                         named("en-US", "Iris", "blueish"), named("en-US", "Tail"))));
    Explore("Human eye");

    // A bad colour or a missing part does not keep a label off the list; a repeated name or a
    // missing English one does.
    EXPECT_THAT(ListedLabels(), ElementsAre("Select all", "Iris", "Lens", "Tail"));
    User().Click("Toggle_RelatedContents");
    EXPECT_EQ(User().FindAll("Item_Button").size(), 1u);
    // The matcher takes these messages in this order and no others, so a fault reported twice
    // would fail here.
    EXPECT_THAT(_log.TakeExceptions(),
                ElementsAre(HasSubstr("repeats the name Lens"), HasSubstr("has no name"), HasSubstr("no valid colour"),
                            HasSubstr("Label not found: Tail, assetID: 101"), HasSubstr("Missing Associated Content"),
                            HasSubstr("Already added associated content")));
}

TEST_P(PcViewer, ShowsEachAssetItsOwnModelWhereTheirFilesHaveOneName) {
    Explore("Animal cell");
    User().Click("btn_Back");
    Explore("Human eye");

    // The cell's file, in the cache by now, is said to lie elsewhere under the name of the eye's, as another server's
    // addresses might have it.
    auto& content = App().Get<Models::ContentModel>();
    const std::string eyeFile = content.GetAssetById(Eye)->File()->FileUrl;
    const std::size_t name = eyeFile.rfind('/');
    // Puts a folder before the last part of the address: "a/b/eye.glb" becomes
    // "a/b/elsewhere/eye.glb". The two files then share a name but not an address.
    content.GetAssetById(Cell)->File()->FileUrl = eyeFile.substr(0, name) + "/elsewhere" + eyeFile.substr(name);
    OpenRelated("Animal cell");
    ExpectAsset("Animal cell");
    const Ref<SceneObject> model = View().load3DModelContainer->Model();
    // The title alone would not reveal a mix-up, so the model is recognized by a part that it has
    // and one that only the eye has.
    EXPECT_TRUE(model->FindChild("Cell membrane") && !model->FindChild("Cornea"));
}

/// The longest edge of the mesh's triangles: a vertex torn from its neighbours makes a long one.
float LongestEdge(const Mesh& mesh) {
    const MeshData& data = mesh.Data();
    float longest = 0;
    // Three indices make a triangle. The bound leaves out an incomplete one at the end, and a mesh
    // without triangles gives 0.
    for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        for (std::size_t k = 0; k < 3; ++k) {
            // The remainder closes the triangle: k = 0, 1, 2 compares the corners 0-1, 1-2 and
            // 2-0.
            longest = std::max(longest, glm::distance(data.positions[data.indices[i + k]],
                                                      data.positions[data.indices[i + (k + 1) % 3]]));
        }
    }
    return longest;
}

TEST_P(Viewer, PosingTheArmByItsHandAndThenItsWristBendsTheMusclesWithoutTearingThem) {
    Explore("Human arm");
    User().Wait(2);
    const Ref<SceneObject> model = View().load3DModelContainer->Model();
    const Camera& camera = *View().model3DCamera;
    // The camera counts y from the bottom and the pointer from the top. On a screen 640 high, y =
    // 600 becomes 40.
    const auto onScreen = [&](Vector3 world) {
        const Vector3 point = camera.WorldToScreenPoint(world);
        return Vector2(point.x, static_cast<float>(Service<Screen>().Size().y) - point.y);
    };
    // A chain's handle stands on the bone at its end.
    const auto handleOn = [&](std::string_view bone) {
        const auto bones = model->Subtree();
        const auto named =
            std::ranges::find_if(bones, [&](const Ref<SceneObject>& each) { return each->Name() == bone; });
        if (named == bones.end()) throw Error("No bone {}", bone);
        const Vector3 end = (*named)->Position();
        // The search starts at the model's parent, so it also finds handles that hang beside the
        // model and not under it.
        const auto handles = model->Parent()->FindAllInChildren<IK::RelocatorView>();
        const auto nearest = std::ranges::min_element(handles, {}, [&](const Ref<IK::RelocatorView>& handle) {
            return glm::distance(handle->Object().Position(), end);
        });
        return onScreen((*nearest)->Object().Position());
    };
    std::map<std::string, float> atRest;
    for (const auto& skin : model->FindAllInChildren<SkinnedMeshRenderer>())
        atRest[skin->Object().Name()] = LongestEdge(*skin->ShownMesh());
    // Makes sure that the muscles were found at all; with no skins, the loop at the end would pass
    // without comparing anything.
    ASSERT_TRUE(atRest.contains("Biceps"));

    const float reach = static_cast<float>(Service<Screen>().Size().y) / 6;
    const Vector2 hand = handleOn("Fingertips");
    // With y counted from the top, taking the same amount from both coordinates moves the hand up
    // and to the left, by a sixth of the screen's height each way.
    Stroke(hand, hand + Vector2(-reach, -reach));
    User().Wait(1);
    // Looked up only now, because the first stroke has moved the arm and the wrist's handle with
    // it.
    const Vector2 wrist = handleOn("Hand_RIG");
    Stroke(wrist, wrist + Vector2(-reach, -reach));
    User().Wait(1);
    for (const auto& skin : model->FindAllInChildren<SkinnedMeshRenderer>()) {
        // Bending stretches the skin a little, so up to three times the length at rest is
        // accepted. A vertex left behind would go far beyond that.
        EXPECT_LT(LongestEdge(*skin->ShownMesh()), 3 * atRest[skin->Object().Name()]) << skin->Object().Name();
    }
}

/// The eye as its maker exported it: in metres, off the origin, its parts named at length as some exporters name them,
/// one of them at such length that no screen holds it.
class ExportedViewer : public Viewer {
protected:
    // Library is static, so it can be called here, before the base and its server exist.
    ExportedViewer() : Viewer({.libraries = {Library()}}) {}

    static constexpr const char* LongName = "VH_M_anterior_transparent_surface_of_cornea";
    // Adds 15 characters at a time to the first 16 until there are at least 240, which takes 15
    // rounds and gives 241.
    static std::string EndlessName() {
        std::string name = "VH_M_optic_nerve";
        while (name.size() < 240) name += "_and_its_sheath";
        return name;
    }

    static Path Library() {
        // Lives until the process ends, so the fixtures share one folder and the model is written
        // on the first call only.
        static const TemporaryFolder folder;
        const Path asset = folder.GetPath() / "exported-eye";
        if (std::filesystem::exists(asset)) return folder.GetPath();
        // Renames two parts inside the model. The labels below must use exactly the same names, as
        // a label is matched to its part by name.
        WriteFileAtomically(asset / "model.glb", AsExported(ReadFile(InstallFolder() / "samples/human-eye/model.glb"),
                                                            {{"Cornea", LongName}, {"Optic nerve", EndlessName()}}));
        std::string labels;
        for (const std::string& name : {std::string(LongName), std::string("Iris"), std::string("Pupil"),
                                        std::string("Lens"), std::string("Ciliary body"), std::string("Retina"),
                                        std::string("Choroid"), std::string("Sclera"), EndlessName()}) {
            // Gives for example "{name: {en-US: Iris}}, ". The comma left after the last entry is
            // allowed in a YAML list.
            labels += fmt::format("{{name: {{en-US: {}}}}}, ", name);
        }
        WriteFileAtomically(asset / "asset.yaml",
                            "{name: {en-US: Exported eye}, type: 3d model, file: model.glb, "
                            "place: [Grade 8, Science, The human body], labels: [" +
                                labels + "]}");
        return folder.GetPath();
    }

    /// What lies over the model: the PC's tool column and its bars above and below, the phone's bars, its card of the
    /// label last chosen and its open list of labels.
    std::vector<Rect> Bars() {
        std::vector<Rect> bars;
        const std::vector<const char*> names =
            IsPhone() ? std::vector<const char*>{"UI/Panel_Top", "UI/Panel_Bot", "Screen_Label", "UI/Label_Panel"}
                      : std::vector<const char*>{
                            "Panel_Top/Panel_TopLeft", "Panel_Top/Panel_TopRight",  "Panel_Right",
                            "Panel_Bot/Panel_BotLeft", "Panel_BotRight/panel_Main", "X_Panel_Paint3D/List_Container"};
        for (const char* name : names) {
            // A name that finds nothing adds no rectangle and does not fail, so the same names
            // serve whether a panel is open or not.
            for (const auto& bar : User().FindAll(name)) bars.push_back(bar->Get<RectTransform>()->ScreenRect());
        }
        return bars;
    }
};
VRK_JOURNEYS(ExportedViewer, Pc, Phone);

TEST_P(ExportedViewer, KeepsEverySignWholeOnTheScreenAndClearOfTheBars) {
    Explore("Exported eye");
    User().Click("Toggle_LabelList");
    if (IsPhone()) {
        // Its list shows a few rows at a time: each is ticked as it comes into view.
        std::set<std::string> ticked;
        for (int scroll = 0; scroll < 5; ++scroll) {
            for (const std::string& caption : ListedLabels()) {
                // A second click would untick a row. Insert reports true only for a new caption,
                // and it is reached only when the row is in view, so a hidden row is left for a
                // later round.
                if (User().IsVisible(Text(caption)) && ticked.insert(caption).second) User().Click(Text(caption));
            }
            const Vector2 list = User().PointOf("Label_Panel/Scroll View");
            // The stroke goes up by 120, which brings the next rows into view.
            Stroke(list, list - Vector2(0, 120));
        }
        EXPECT_EQ(ticked.size(), 9u);
    } else {
        User().Click(Text("Select all"));
    }
    User().Click("Toggle_LabelList");

    const auto look = [&](const std::string& shape) {
        SCOPED_TRACE(shape);
        User().Wait(1);
        const Rect screen = Rect::FromCorners({}, Vector2(Service<Screen>().Size()));
        const std::vector<Rect> bars = Bars();
        // A failed assertion here leaves the lambda only; the test goes on with the next look.
        ASSERT_FALSE(bars.empty());
        int shown = 0;
        for (const auto& label : View().load3DModelContainer->Object().FindAllInChildren<Views::LabelData>()) {
            if (!label->Object().IsActiveInTree()) continue;
            ++shown;
            SCOPED_TRACE(label->ModelPartName());
            const Rect header = label->Object().Get<RectTransform>("Canvas/Header")->ScreenRect();
            EXPECT_EQ(header.Intersection(screen), header);
            for (const Rect& bar : bars) EXPECT_FALSE(header.Overlaps(bar)) << "under a bar";
            if (IsPhone() || shape != "as it opens") continue;
            // Facing the camera, a name is shortened only where the room between the bars cannot hold it.
            const auto& text = *label->Object().Get<Label>("Canvas/Header/Text");
            if (label->ModelPartName() == EndlessName()) {
                // The name of 241 characters must get clearly less room than it wants, while the
                // others get their full width to within half a unit.
                EXPECT_LT(text.GetRect().LocalRect().width, text.PreferredWidth() - 1);
            } else {
                EXPECT_GE(text.GetRect().LocalRect().width, text.PreferredWidth() - 0.5f);
            }
        }
        EXPECT_EQ(shown, 9);
    };
    look("as it opens");
    // Nearer, where parts lie under the bars and beyond the edges.
    if (IsPhone()) {
        for (int step = 0; step < 4; ++step) User().Pinch(Vector2(Service<Screen>().Size()) / 2.0f, 40, 300);
    } else {
        for (int step = 0; step < 4; ++step) User().Click("btn_ZoomPlus");
    }
    look("nearer");
    Orbit();
    look("turned about");
    if (!IsPhone()) {
        // The drawing tools open beside the right-hand bar, over the model.
        User().Click("Toggle_Paint3D");
        User().Expect("X_Panel_Paint3D/List_Container");
        look("with the drawing tools");
        return;
    }
    User().Resize({640, 360});
    User().Settle();
    look("on its side");
    User().Resize({360, 640});
    User().Settle();
    // Opening the list adds its panel to the bars, so the signs must now keep clear of that as
    // well.
    User().Click("Toggle_LabelList");
    look("upright, with the list open");
}

class PhoneViewer : public Viewer {};
VRK_JOURNEYS(PhoneViewer, Phone);

/// A tall model, as a knee or a leg's muscles are.
class TallPhoneViewer : public Viewer {
protected:
    TallPhoneViewer() : Viewer({.libraries = {Library()}}) {}

    static Path Library() {
        static const TemporaryFolder folder;
        if (!std::filesystem::exists(folder / "tall-arm")) WriteTallArm(folder.GetPath());
        return folder.GetPath();
    }
};
VRK_JOURNEYS(TallPhoneViewer, Phone);

TEST_P(TallPhoneViewer, TheOpenLabelListFitsTheModelIntoTheRoomThatItLeaves) {
    Explore("Tall arm");
    User().Wait(2);
    User().Click("Toggle_LabelList");
    // The camera needs time to move to where the model fits, so the rectangles are measured only
    // after the wait.
    User().Wait(2);
    const Rect model = ModelOnScreen();
    for (const char* bar : {"UI/Panel_Top", "UI/Label_Panel"}) {
        const Rect covered = User().Expect(bar)->Get<RectTransform>()->ScreenRect();
        EXPECT_FALSE(covered.Overlaps(model))
            << bar << " " << testing::PrintToString(covered) << " over the model " << testing::PrintToString(model);
    }
    EXPECT_EQ(model.Intersection(ScreenRect()), model);
}

TEST_P(PhoneViewer, AVideoOpenedFromTheUprightViewerGivesTheScreenBackUpright) {
    Explore("Human eye");
    const Vector2Int upright = Service<Screen>().Size();
    // The journey has to begin upright, or the comparison at its end would say nothing about
    // turning back.
    ASSERT_LT(upright.x, upright.y);
    OpenRelated("How we see");
    User().Expect("Canvas/Picture");
    EXPECT_GT(Service<Screen>().Size().x, Service<Screen>().Size().y) << "a video is shown on its side";
    User().Click("Panel_TopLeft/Button_Close");
    User().ExpectGone("Panel_TopLeft");
    ExpectAsset("Human eye");
    User().Settle();
    EXPECT_EQ(Service<Screen>().Size(), upright);
    ExpectModelWholeAndClearOf(User().Expect("UI/Panel_Bot")->Get<RectTransform>()->ScreenRect());
}

TEST_P(PhoneViewer, NoBadgeHidesAnotherWithEveryLabelShownUprightAndTurned) {
    Explore("Human eye");
    User().Click("Toggle_LabelList");
    for (const auto& entry : View().labelsListDropdownToggle->ToggleGroupContainer->Object().Children()) {
        if (!entry->IsActiveSelf()) continue;
        const Ref<SceneObject> list(&entry->FindInParents<ScrollView>()->Object());
        // Scrolls up to 20 notches one way and then 20 back, stopping as soon as the row is in
        // view, so rows on either side of the present place are found.
        for (int notch = 0; notch < 40 && !User().IsVisible(entry); ++notch) User().Scroll(list, notch < 20 ? -1 : 1);
        User().Click(entry);
    }
    User().Click("Toggle_LabelList");
    // The badges of the pupil, the iris and the lens would stand on one spot, as the camera first sees the eye.
    const auto expectApart = [&](const std::string& shape) {
        User().Wait(3);
        std::vector<std::pair<std::string, Rect>> signs;
        for (const auto& label : View().load3DModelContainer->Object().FindAllInChildren<Views::LabelData>()) {
            if (label->Object().IsActiveInTree())
                signs.emplace_back(label->LabelText(),
                                   label->Object().Get<RectTransform>("Canvas/Header")->ScreenRect());
        }
        EXPECT_EQ(signs.size(), 10U) << shape;
        // Starting j after i compares each pair once and no sign with itself: 45 pairs for ten
        // signs.
        for (std::size_t i = 0; i < signs.size(); ++i) {
            for (std::size_t j = i + 1; j < signs.size(); ++j) {
                // Both rectangles are drawn in by one before the comparison, so signs that merely
                // touch are accepted.
                EXPECT_FALSE(signs[i].second.Expanded(-1).Overlaps(signs[j].second.Expanded(-1)))
                    << shape << ": " << signs[i].first << " and " << signs[j].first << " lie on each other";
            }
        }
    };
    expectApart("at first");
    const Vector2Int size = Service<Screen>().Size();
    User().Resize({size.y, size.x});
    expectApart("turned");
}

TEST_P(PhoneViewer, TheChosenLabelsCardStandsBesideTheOpenListWhenThePhoneIsTurned) {
    Explore("Human eye");
    const Vector2Int size = Service<Screen>().Size();
    User().Resize({size.y, size.x});
    User().Click("Toggle_LabelList");
    User().Click("Content/Cornea");
    User().Wait(1);
    // Measured anew at each call, because the card moves when the list opens or closes.
    const auto card = [&] { return User().Expect("Screen_Label")->Get<RectTransform>()->ScreenRect(); };
    EXPECT_EQ(card().Intersection(ScreenRect()), card());
    EXPECT_FALSE(card().Overlaps(LabelListRect()));

    User().Click("Toggle_LabelList");
    User().Wait(1);
    // With the list closed the card goes back to the middle of the screen's width.
    EXPECT_NEAR(card().Center().x, ScreenRect().Center().x, 1);
}

TEST_P(PhoneViewer, NumbersALabelWhoseNameHasDotsOfItsOwn) {
    Explore("Human eye");
    User().Click("btn_Back");
    // The Norwegian name itself opens with a number and a dot, like the prefix that the list puts
    // before names. It must survive whole, whatever is done with the prefix.
    _server.SetFault(ServerPaths::AssetDetails, Fault::Answer(R"([{"AssetContents": [{"assetLabel": [
        {"highlightColor": "#FF0000", "labelLocal": [{"Culture": "en-US", "Name": "Lens"},
                                                      {"Culture": "nb-NO", "Name": "1. St. John"}]},
        {"highlightColor": "#00FF00", "labelLocal": [{"Culture": "en-US", "Name": "Iris"},
                                                      {"Culture": "nb-NO", "Name": "Regnbuehinne"}]}]}]}])"));
    Explore("Human eye");
    User().Click("Toggle_LabelList");
    User().Click("Content/Lens");
    EXPECT_THAT(ListedLabels(), ElementsAre("1. Iris", "2. Lens"));
    EXPECT_EQ(User().TextOf("Screen_Label"), "2. Lens");

    User().Click("Button_Language");
    User().Click(Text("Norsk bokmål"));
    User().Click("Panel_Language/Panel/Buttons/RightButton");
    User().Settle();
    // In Norwegian the digit sorts before the letter, so Lens moves from second to first and its
    // caption holds both numbers, the list's and its own.
    EXPECT_THAT(ListedLabels(), ElementsAre("1. 1. St. John", "2. Regnbuehinne"));
    EXPECT_EQ(User().TextOf("Screen_Label"), "1. 1. St. John");
    // The badge shows the place in the list alone, without the rest of the caption.
    EXPECT_THAT(ShownLabels(), ElementsAre("1"));
}

} // namespace
} // namespace VRK::Testing
