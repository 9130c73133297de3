/*
 * Plays a user who opens the eye in the viewer, compares it with another model or picks parts of
 * it, and checks what each camera shows. The fixture signs in and opens the eye before each test,
 * so the tests begin from a single full-screen view. Clicks go through User(), while the checks
 * read the scene: Layout() maps layers to viewports and ShownLabels() lists the label texts.
 * ExpectOneView() serves as the way back between steps, proving that nothing of a compare is left
 * before the next one opens.
 */
#include "journeys/journey.h"
#include "platform/input/collider_pointer.h"
#include "platform/render/rendering.h"
#include "platform/render/screen.h"
#include "platform/ui/events/event_system.h"
#include "support/sample_assets.h"
#include "viewer/compare/multi_view.h"
#include "viewer/compare/viewport_rect_presets.h"
#include "viewer/labels/label_data.h"
#include "viewer/languages/content_view_model.h"
#include "viewer/screen/content_view_pc.h"

namespace VRK::Testing {
namespace {

using namespace SampleAssets;

using namespace ViewportRectPresets;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// The margin of 0.1 lets the viewport tween end before a layout is read; a shorter wait would
// catch rectangles in mid-move.
constexpr double Transition = ViewportTweenTime + 0.1;

// Both halves have controls of the same name, such as Menu/Toggle_Languages, so a path needs one
// of these prefixes to say which half is meant.
const std::string Left = "X_Multimodel_Panel/";
const std::string Right = "MultimodelView/";

class Compare : public Journey {
protected:
    void SetUp() override {
        Start();
        SignIn();
        OpenAsset(Eye);
    }

    Views::ContentViewPC& View() { return FindInScenes<Views::ContentViewPC>(); }
    SceneObject& Top() { return View().Object().GetScene().Top(); }

    /// The share of the screen that each layer has.
    std::map<int, Rect> Layout() {
        // Keyed by layer, so the entries come out in ascending order and ElementsAre can list them
        // without caring in which order the cameras were found.
        std::map<int, Rect> layout;
        for (const auto& camera : Top().FindAllInChildren<Camera>()) {
            // A camera may draw its own layer and no other; a wider mask would show one half's
            // model in the other half too.
            EXPECT_EQ(camera->CullingMask(), Layers::MaskOf(camera->Object().Layer()));
            EXPECT_TRUE(layout.emplace(camera->Object().Layer(), camera->Viewport()).second) << "a shared layer";
        }
        return layout;
    }

    std::vector<std::string> ShownLabels() {
        std::vector<std::string> texts;
        for (const auto& label : Top().FindAllInChildren<Views::LabelData>()) texts.push_back(label->LabelText());
        return texts;
    }

    /// A point well inside what can be seen of a part.
    Vector2 PointOn(std::string_view part) {
        User().Wait(1);
        const Vector2 size = Service<Screen>().Size();
        // A part counts as hit only if the pick finds it by name and no UI element lies at that
        // point, since a control there would take the click instead.
        const auto isOnPart = [&](Vector2 point) {
            const Ref<SceneObject> object = Service<ColliderPointer>().Pick(point);
            return object && object->Name() == part && Service<EventSystem>().HitTestAll(point).empty();
        };
        for (Vector2 point{0, 0}; point.y < size.y; point.y += 12) {
            for (point.x = 0; point.x < size.x; point.x += 12) {
                // The two neighbours, 2 units away on the diagonal, must be on the part as well,
                // which rules out points on its very edge.
                if (isOnPart(point) && isOnPart(point - 2.0f) && isOnPart(point + 2.0f)) {
                    // Picking and clicking count y from opposite edges. On a screen 720 high, a
                    // hit at (240, 36) is returned as (240, 684).
                    return {point.x, size.y - point.y};
                }
            }
        }
        throw Error("{} is not in sight", part);
    }

    void ClickPart(std::string_view part) { User().ClickAt(PointOn(part)); }

    void CompareWithCell() {
        // The list can still be open from an earlier compare, and clicking its toggle then would
        // close it. This method returns once the right title bar is there, which may be before the
        // tween ends, so callers that need the final layout wait for Transition themselves.
        if (!User().IsVisible("List_RelatedContents")) User().Click("Toggle_RelatedContents");
        User().Click("Animal cell/X_Button_Plus");
        User().Expect(Right + "TitleBar");
    }

    void ExpectOneView() {
        User().Expect("Button_Multimodel");
        User().Wait(Transition);
        EXPECT_THAT(Layout(), ElementsAre(Pair(9, FullScreen)));
        EXPECT_THAT(ShownLabels(), IsEmpty());
        EXPECT_FALSE(User().IsVisible("X_Multimodel_Panel") || User().IsVisible("X_MultipartPanel_Top"));
    }
};
VRK_JOURNEYS(Compare, Pc);

TEST_P(Compare, EachHalfHasItsOwnLabelsLanguageCameraAndColour) {
    // The fault strikes once: the first attempt ends in the error message and a single view, and
    // CompareWithCell() below can then load the same model.
    _server.SetFault(ServerPaths::AssetFiles + std::to_string(Cell) + "-", Fault::Garbage().Once());
    User().Click("Toggle_RelatedContents");
    User().Click("Animal cell/X_Button_Plus");
    User().Click(Text("OK"));
    EXPECT_THAT(_log.TakeExceptions(), Contains(HasSubstr("Load Asset Error /: ")));
    ExpectOneView();

    CompareWithCell();
    User().Click(Left + "Menu/Toggle_Languages");
    User().Click(Text("Norsk bokmål"));
    EXPECT_THAT(Layout(), ElementsAre(Pair(9, LeftOfTwo), Pair(10, RightOfTwo)));
    User().Click(Left + "Menu/Toggle_LabelList");
    // Rows and parts are found by object name, which stays English; the text shown for this one is
    // now "Netthinne".
    User().Click("Content/Retina");
    ClickPart("Nucleus");
    // One label from each half: the left follows its new language and the right keeps English.
    EXPECT_THAT(ShownLabels(), ElementsAre("Netthinne", "Nucleus"));
    EXPECT_EQ(User().TextOf(Left + "TitleBar"), "Øyet");
    EXPECT_EQ(User().TextOf(Right + "TitleBar"), "Animal cell");

    const Ref<SmoothOrbitCam> second = User().Expect("MultimodelView")->Get<Views::RenderView>()->SmoothOrbitCam;
    // The drag belongs to the right half, so its camera must move, to either side, while the main
    // view's origin stays at 0.
    User().Drag({800, 150}, {900, 150});
    User().Wait(1);
    EXPECT_GT(std::abs(second->Object().Position().x), 0.3);
    EXPECT_NEAR(View().cameraOrigin->Position().x, 0, 0.01);

    User().Click(Left + "Tools/tgl_ColorPiker");
    User().Click(Text("Bruk denne fargen"));
    // The colour was chosen in the left half, whose button is Norwegian by now; the right camera
    // must keep its stage background.
    EXPECT_EQ(second->GetMyCamera()->GetClearMode(), ClearMode::Stage);

    // The point is read once, because the button may be gone by the second click. A double click
    // has to close the compare and do nothing more.
    const Vector2 close = User().PointOf(Right + "TitleBar/btn_CloseScreen");
    User().ClickAt(close);
    User().ClickAt(close);
    ExpectOneView();
    // Back in one view the language is English again, but the colour picked during the compare
    // stays.
    EXPECT_EQ(User().TextOf("panel_Main/Text"), "Human eye");
    EXPECT_EQ(View().model3DCamera->GetClearMode(), ClearMode::Color);
    EXPECT_TRUE(View().colorPicker->ActivatedToggle()->IsOn());
    ClickPart("Retina");
    EXPECT_THAT(ShownLabels(), ElementsAre("Retina"));

    // Closed while it is still opening.
    CompareWithCell();
    User().Click(Right + "TitleBar/btn_CloseScreen");
    ExpectOneView();

    User().Click("Button_Multimodel");
    User().Type("flower");
    User().Click("btn_SearchModel_Go");
    User().Click("Flower/Thumbnail");
    User().Expect(Left + "Tools");
    User().Wait(Transition);
    const float distance = View().smoothOrbitCam->distance;
    User().Click(Left + "Tools/btn_ZoomPlus");
    // A zoom handler left behind by an earlier compare would act on the same click as well, taking
    // 1.0 or more off the distance instead of 0.5.
    EXPECT_FLOAT_EQ(View().smoothOrbitCam->distance, distance - 0.5f) << "one step, also in the third compare";
    EXPECT_EQ(User().TextOf(Right + "TitleBar"), "Flower");
}

TEST_P(Compare, ClosedItLeavesTheModelWhereAResetPutsIt) {
    CompareWithCell();
    User().Wait(Transition + 1);
    User().Click(Right + "TitleBar/btn_CloseScreen");
    ExpectOneView();
    User().Wait(2);
    const SmoothOrbitCam& camera = *View().smoothOrbitCam;
    // Copied before the reset, whereas camera is a reference and gives the live distance when it
    // is compared below.
    const float distance = camera.distance;
    const Vector3 place = View().cameraOrigin->Position();
    User().Click("btn_Reset");
    User().Wait(2);
    EXPECT_NEAR(camera.distance, distance, 0.01f) << "the model came back larger or smaller";
    EXPECT_NEAR(glm::distance(View().cameraOrigin->Position(), place), 0, 0.01f) << "the model came back aside";
}

TEST_P(Compare, EitherHalfZoomsInOnOnePart) {
    CompareWithCell();
    User().Click(Right + "Menu/Toggle_Languages");
    User().Click(Text("Norsk bokmål"));
    User().Click(Right + "Menu/Button_ZoomPart");
    User().ExpectGone("btn_CloseScreen");
    // Applying with nothing chosen changes nothing: the prompt stays and there are still two
    // views.
    User().Click("btn_PartApply");
    EXPECT_EQ(User().TextOf("SelectedPart"), "Velg deler");
    EXPECT_EQ(Layout().size(), 2u);

    ClickPart("Cell membrane");
    ClickPart("Nucleus");
    // Choosing here holds one part at a time, so the nucleus replaces the membrane.
    EXPECT_THAT(ShownLabels(), ElementsAre("Cellekjerne"));
    EXPECT_EQ(User().TextOf("Tooltip"), "Cellekjerne");
    User().Click("btn_PartApply");
    User().Wait(Transition);
    EXPECT_THAT(Layout(), Contains(Pair(12, RightOfTwo)));
    EXPECT_EQ(User().TextOf("MultipartView/TitleBar"), "Cellekjerne");
    User().Click("MultipartView/TitleBar/btn_CloseScreen");
    EXPECT_EQ(User().TextOf("SelectedPart"), "Velg deler");
    User().Click("btn_PartBack");

    User().Click(Left + "Menu/Button_ZoomPart");
    ClickPart("Retina");
    User().Click("btn_PartApply");
    User().Wait(Transition);
    // The left half's part view has layer 11 and lies over the same rectangle as layer 9, whose
    // camera remains; the right half's part view had layer 12 above.
    EXPECT_THAT(Layout(), ElementsAre(Pair(9, LeftOfTwo), Pair(10, RightOfTwo), Pair(11, LeftOfTwo)));
    // Closes the whole compare while the left part view is open, so its layer 11 must go as well.
    User().Click(Right + "TitleBar/btn_CloseScreen");
    ExpectOneView();

    CompareWithCell();
    User().Expect(Left + "Menu");
    ClickPart("Retina");
    ClickPart("Sclera");
    // Two labels prove that choosing has ended, since a half still choosing would have swapped the
    // first for the second.
    EXPECT_THAT(ShownLabels(), ElementsAre("Retina", "Sclera")) << "the half is choosing no longer";
}

TEST_P(Compare, ShowsUpToThreePartsSideBySide) {
    // Left before the main view has settled.
    User().Click("Button_Multipart");
    User().Click("btn_MultipartBack");
    ExpectOneView();

    User().Click("Button_Multipart");
    User().Click("btn_ApplyMultipart");
    EXPECT_EQ(User().TextOf("SelectedPart Text"), "Select parts");
    // One part more than fits: the fourth choice pushes out the first, Sclera, and the count stays
    // at 3/3.
    for (const char* part : {"Sclera", "Retina", "Lens", "Optic nerve"}) ClickPart(part);
    EXPECT_EQ(User().TextOf("SelectedPart Text"), "3/3 parts selected");
    EXPECT_THAT(ShownLabels(), ElementsAre("Lens", "Retina", "Optic nerve"));

    // Shown again before the first views have gone.
    for (const char* button : {"btn_ApplyMultipart", "btn_BackToSelectPart", "btn_ApplyMultipart"})
        User().Click(button);
    User().Wait(Transition);
    EXPECT_THAT(Layout(), ElementsAre(Pair(9, TopLeftZero), Pair(10, LeftOfThree), Pair(11, MiddleOfThree),
                                      Pair(12, RightOfThree)));

    const auto closeView = [&](int index) {
        // The index counts the close buttons present at that moment, so it shifts as views close.
        // ScreenRect() measures y from the other edge than ClickAt(), hence the flip.
        const Vector2 point = User().FindAll("btn_CloseScreen").at(index)->Get<RectTransform>()->ScreenRect().Center();
        User().ClickAt({point.x, Service<Screen>().Size().y - point.y});
        User().Wait(Transition);
    };
    closeView(1);
    // The middle view, layer 11, is gone; the others keep their layers and widen from thirds to
    // halves.
    EXPECT_THAT(Layout(), ElementsAre(Pair(9, TopLeftZero), Pair(10, LeftOfTwo), Pair(12, RightOfTwo)));
    closeView(0);
    EXPECT_EQ(User().TextOf("ScreenName"), "Optic nerve");
    // The last view has index 0 again, and closing it leads back to choosing with an empty
    // selection.
    closeView(0);
    EXPECT_EQ(User().TextOf("SelectedPart Text"), "Select parts");

    ClickPart("Lens");
    EXPECT_EQ(User().TextOf("SelectedPart Text"), "1/3 parts selected");
    for (const char* button : {"btn_ApplyMultipart", "btn_BackToSelectPart", "btn_MultipartBack"}) User().Click(button);
    ExpectOneView();
}

} // namespace
} // namespace VRK::Testing
