#include "modules/lens/lens_bench.h"

#include "core/constants/preference_constants.h"
#include "core/services/preferences_extension.h"
#include "journeys/grid_journey.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/label.h"
#include "viewer/camera/smooth_orbit_cam.h"

namespace VRK::Testing {
namespace {

constexpr char Scene[] = "Module_Concave and Convex Lens Simulation";

/// A pupil at the lens bench: the focal length typed and slid, the object dragged, its cage bent, the rays switched.
class LensBench : public GridJourneyBase, public testing::WithParamInterface<Interface> {
protected:
    LensBench() : GridJourneyBase(GetParam()) {}

    static Ref<Lens::ApplicationView> Root() { return Lens::ApplicationView::Instance(); }
    static Lens::DataModel& Data() { return Lens::DataModel::Instance(); }

    /// From its tile, found by a search, or in another language straight from the catalogue.
    void Open(const std::string& language = "en-US") {
        Start();
        if (language != "en-US") ChooseLanguage(language);
        SignIn();
        if (language == "en-US") {
            OpenAsset("Concave and Convex Lens Simulation");
        } else {
            TapAsset(172);
        }
        User().WaitUntil([] { return Root() && Root()->IsStarted(); }, "the lens bench");
        User().Settle();
        User().Wait(0.5);
    }

    void ExpectHome() {
        User().Expect("TopMenu");
        User().WaitUntil([] { return !Service<World>().FindScene(Scene); }, "the module's end");
    }

    static Ref<SceneObject> Object() { return Lens::SceneController::CurrentObject(); }
    static Lens::ObjectState& State() { return *Data().Find(*Object()); }

    /// Where a point of the world is on the screen, from the top left.
    static Vector2 ScreenPointOf(Vector3 world) {
        const Vector3 point = Data().MainCamera->WorldToScreenPoint(world);
        return {point.x, static_cast<float>(Service<Screen>().Size().y) - point.y};
    }

    /// Drags a point of the bench to another, in the plane of the screen at its depth.
    void DragAlongBench(Vector3 from, Vector3 to) {
        User().Drag(ScreenPointOf(from), ScreenPointOf(to));
        User().Wait(0.3);
    }

    /// The image's height in the world, and whether it stands upright.
    static std::pair<float, bool> ImageHeight() {
        const auto& state = State();
        const auto& mirror = *Data().MirrorObjects;
        float low = 1e9f, high = -1e9f;
        std::size_t topmost = 0;
        for (std::size_t i = 0; i < state.DisplacedMirrorVertices.size(); ++i) {
            const float y = mirror.TransformPoint(state.DisplacedMirrorVertices[i]).y;
            low = std::min(low, y);
            high = std::max(high, y);
            if (state.DisplacedVertices[i].y > state.DisplacedVertices[topmost].y) topmost = i;
        }
        const bool isUpright = mirror.TransformPoint(state.DisplacedMirrorVertices[topmost]).y > 0;
        return {high - low, isUpright};
    }

    void SetFocus(float focus) {
        Data().SliderFocus->SetValue(focus);
        User().Wait(0.4);
    }

    void TypeFocus(const std::string& text) {
        if (!Data().InputFocusParent->IsActiveInTree()) User().Click("Focus/Button_Focus");
        User().Click("Field_Focus");
        User().Press("Ctrl+A");
        text.empty() ? User().Press("Backspace") : User().Type(text);
        User().Press("Return");
        User().Wait(0.4);
    }

    /// Where a world canvas's graphic stands on the screen.
    static Rect ScreenRectOf(const Component& graphic) {
        Vector2 low(1e9f), high(-1e9f);
        for (const Vector3& corner : graphic.Object().Get<RectTransform>()->WorldCorners()) {
            low = glm::min(low, ScreenPointOf(corner));
            high = glm::max(high, ScreenPointOf(corner));
        }
        return Rect::FromCorners(low, high);
    }

    /// The object's three rays and the three lines back to a virtual image, shown or not.
    int Lines() const {
        return static_cast<int>(Data().RaysObjectsTran->FindAllInChildren<LineRenderer>(Inactive::Include).size());
    }
};
VRK_JOURNEYS(LensBench, Pc, Phone);

TEST_P(LensBench, OpensFromItsTileWithACubeBeforeAConvexLensAndClosesHome) {
    Open();
    EXPECT_EQ(Object()->Position(), Vector3(0, 0, 10));
    EXPECT_EQ(Data().Focus, 3);
    EXPECT_EQ(Data().TextTypeLens->Text(), "Convex lens");
    EXPECT_EQ(Data().FocusText->Text(), "Focal length = 3.00 mm");
    User().Settle();
    EXPECT_NEAR(Data().TextTypeLens->GetRect().ScreenRect().x, Data().FocusText->GetRect().ScreenRect().x, 1)
        << "the lens's kind lines up with the words above it";
    // The image of an object at 10 before a lens of 3 stands 4.29 behind it, at 3/7 of its size and upturned.
    EXPECT_EQ(State().DistanceMirrorObject->Text(), "4.29 mm");
    EXPECT_EQ(State().DistanceSourceObject->Text(), "10.00 mm");
    EXPECT_EQ(State().Vertexs.size(), 8u);
    EXPECT_EQ(Lines(), 6);
    // The marks stand at f and 2f on both sides.
    EXPECT_EQ(Data().Marks2F->LocalPosition(), Vector3(0, 0, 6));
    EXPECT_EQ(Data().MarksF_Mirror->LocalPosition(), Vector3(0, 0, -3));
    // The distances can be read, on a phone's small screen too, and cover no focal mark, neither its dot nor its name.
    for (const auto& distance : {State().DistanceMirrorObject, State().DistanceSourceObject}) {
        const Rect box = ScreenRectOf(*distance->Object().Parent()->Get<Image>());
        EXPECT_GE(box.height, 18) << distance->Text();
        for (const auto& mark : {Data().MarksF, Data().Marks2F, Data().MarksF_Mirror, Data().Marks2F_Mirror}) {
            EXPECT_FALSE(box.Contains(ScreenPointOf(mark->Position()))) << distance->Text() << " over " << mark->Name();
            EXPECT_FALSE(box.Overlaps(ScreenRectOf(*mark->FindInChildren<Label>())))
                << distance->Text() << " over " << mark->Name();
        }
    }

    // The tools stand under the close button, as wide as it and apart from it.
    const Rect close = User().Expect("LensScreen/Button_Close")->Find<RectTransform>()->ScreenRect();
    const Rect tools = User().Expect("LensScreen/Tools")->Find<RectTransform>()->ScreenRect();
    EXPECT_NEAR(tools.x, close.x, 0.5f);
    EXPECT_NEAR(tools.Max().x, close.Max().x, 0.5f);
    EXPECT_LT(tools.Max().y, close.y);

    User().Click("LensScreen/Button_Close");
    ExpectHome();
}

TEST_P(LensBench, TheImageStandsWhereTheLensLawPutsItForAConvexAndAConcaveLens) {
    if (IsPhone()) GTEST_SKIP() << "The optics are the same on both.";
    Open();
    const float height = 1.4f; // of the cube
    for (const float f : {3.0f, -3.0f}) {
        SetFocus(f);
        for (const float u : {2.0f, 4.5f, 6.0f, 10.0f, 15.0f}) {
            Object()->SetPosition({0, 0, u});
            Object()->Get<Lens::MeshDeformerView>()->Recalculate();
            const float v = u * f / (u - f);
            const float m = -v / u;
            const std::string where = fmt::format("f = {}, u = {}", f, u);
            ASSERT_TRUE(State().HasImage) << where;
            EXPECT_NEAR(Lens::RaysController::ImageCentre(State()).z, -v, 1e-3f) << where;
            const auto [shown, isUpright] = ImageHeight();
            EXPECT_NEAR(shown, std::abs(m) * height, 1e-3f) << where;
            EXPECT_NEAR(State().MaxVertices.z - State().MinVertices.z, std::abs(m) * height, 1e-3f)
                << where << ": as deep as it is high, as the cube is";
            EXPECT_EQ(isUpright, m > 0) << where;
            EXPECT_EQ(State().DistanceMirrorObject->Text(), fmt::format("{:.2f} mm", std::abs(v))) << where;
            // An image on the object's side does not write its distance over the object's.
            User().RunFrames(1);
            const auto boxOf = [](const Ref<Label>& distance) {
                return ScreenRectOf(*distance->Object().Parent()->Get<Image>());
            };
            EXPECT_FALSE(boxOf(State().DistanceMirrorObject).Overlaps(boxOf(State().DistanceSourceObject))) << where;
        }
    }
    // In the focal plane no image forms.
    SetFocus(3);
    Object()->SetPosition({0, 0, 3});
    Object()->Get<Lens::MeshDeformerView>()->Recalculate();
    EXPECT_FALSE(State().HasImage);
    EXPECT_FALSE(State().MirrorModel->IsActiveSelf());
}

TEST_P(LensBench, AnImageFartherOffThanTheBenchShowsIsNotDrawnAndItsWordsSaySo) {
    Open();
    // Near the focal plane the image stands farther off than the bench shows: it is not drawn, the rays go on
    // towards it, and the words say where it is.
    for (const auto& [f, u] : {std::pair{3.0f, 3.05f}, std::pair{3.0f, 2.9f}, std::pair{9.9f, 10.0f}}) {
        const std::string where = fmt::format("f = {}, u = {}", f, u);
        SetFocus(f);
        Object()->SetPosition({0, 0, u});
        Object()->Get<Lens::MeshDeformerView>()->Recalculate();
        User().RunFrames(1);
        EXPECT_FALSE(State().HasImage) << where;
        EXPECT_FALSE(State().MirrorModel->IsActiveSelf()) << where;
        EXPECT_EQ(Lines(), 6) << where;
        EXPECT_LT(State().RaysUp->Points().back().z, -20) << where;
        EXPECT_EQ(State().DistanceMirrorObject->Text(), "The image is very far away") << where;
        EXPECT_TRUE(State().DistanceMirrorObject->Object().IsActiveInTree()) << where;
    }
}

TEST_P(LensBench, AnObjectInTheFocalPlaneHasItsImageSaidToBeVeryFarAway) {
    Open();
    // The cube stands at 10, as far as the longest focal length: typed, its rays leave the lens side by side.
    TypeFocus("10");
    ASSERT_EQ(Data().Focus, 10);
    EXPECT_FALSE(State().HasImage);
    EXPECT_EQ(Lines(), 6);
    EXPECT_EQ(State().DistanceMirrorObject->Text(), "The image is very far away");
    EXPECT_TRUE(State().DistanceMirrorObject->Object().IsActiveInTree());
    // Hidden with the rays and back with them, and gone once an image forms again.
    User().Click("Tools/Button_Objects");
    User().Click("Toggle_ShowRays");
    EXPECT_FALSE(State().DistanceMirrorObject->Object().IsActiveInTree());
    User().Click("Toggle_ShowRays");
    EXPECT_TRUE(State().DistanceMirrorObject->Object().IsActiveInTree());
    User().Click("PanelUI/Button_HidePanel");
    TypeFocus("4");
    EXPECT_EQ(State().DistanceMirrorObject->Text(), "6.67 mm");
}

TEST_P(LensBench, TheWordsForAnImageVeryFarAwayStayWholeOnTheScreenInNynorskAtTheLargeFont) {
    SignInInNynorskAtTheLargeFont();
    OpenAsset("Konkave og konvekse linser");
    User().WaitUntil([] { return Root() && Root()->IsStarted(); }, "the lens bench");
    User().Settle();
    User().Wait(0.5);
    DragAlongBench(Object()->Position(), {0, 0, 3.05f});
    ASSERT_TRUE(State().FarImageCentre);
    const Vector2Int upright = Service<Screen>().Size();
    for (const Vector2Int& size : {upright, IsPhone() ? Vector2Int{upright.y, upright.x} : Vector2Int{1024, 600}}) {
        User().Resize(size);
        User().Wait(1.5);
        EXPECT_EQ(State().DistanceMirrorObject->Text(), "Biletet er svært langt unna");
        const Rect screen{0, 0, float(size.x), float(size.y)};
        const Rect box = ScreenRectOf(*State().DistanceMirrorObject->Object().Parent()->Get<Image>());
        EXPECT_EQ(box.Intersection(screen), box) << size.x << "x" << size.y << ": the words run off the screen";
        EXPECT_LE(State().DistanceMirrorObject->PreferredWidth(),
                  State().DistanceMirrorObject->Object().Get<RectTransform>()->Size().x + 0.5f)
            << size.x << "x" << size.y << ": the words spill out of their box";
        EXPECT_FALSE(box.Overlaps(ScreenRectOf(*State().DistanceSourceObject->Object().Parent()->Get<Image>())));
    }
}

TEST_P(LensBench, AVirtualImageIsSeeThroughAndItsRaysGoOnThroughTheLensWithDashedLinesBackToIt) {
    Open();
    const auto alphaOf = [](const SceneObject& shown) {
        return shown.Get<MeshRenderer>()->SharedMaterials().front()->GetColor("_Color").a;
    };
    DragAlongBench(Object()->Position(), {0, 0, 2});
    ASSERT_TRUE(State().HasImage);
    const Vector3 image = Lens::RaysController::ImageCentre(State());
    ASSERT_GT(image.z, 0) << "before the lens";
    EXPECT_LT(alphaOf(*State().MirrorModel), alphaOf(*Object()));
    for (const auto& [ray, back] :
         {std::pair{State().RaysUp, State().BackUp}, std::pair{State().RaysDown, State().BackDown},
          std::pair{State().RaysCenter, State().BackCenter}}) {
        const auto& points = ray->Points();
        ASSERT_EQ(points.size(), 3u);
        EXPECT_LT(points.back().z, -10) << "on through the lens";
        // Spreading, as from the virtual image.
        EXPECT_GT(glm::dot(Normalized(points[2] - points[1]), Normalized(points[1] - image)), 0.999f);
        EXPECT_TRUE(back->Object().IsActiveInTree());
        EXPECT_GT(back->SharedMaterials().front()->GetFloat("_Dash"), 0);
        EXPECT_LT(glm::distance(back->Points().back(), image), 1e-4f);
    }
    // Beyond the focal length the image is real again, and solid, and no line goes back.
    DragAlongBench(Object()->Position(), {0, 0, 8});
    EXPECT_LT(Lens::RaysController::ImageCentre(State()).z, 0);
    EXPECT_EQ(alphaOf(*State().MirrorModel), alphaOf(*Object()));
    EXPECT_FALSE(State().BackUp->Object().IsActiveInTree());
}

TEST_P(LensBench, TheFocalLengthIsTypedInTheUsersLanguageAndSlidThroughConvexAndConcave) {
    Open("Norsk bokmål");
    TypeFocus("2,5");
    EXPECT_FLOAT_EQ(Data().Focus, 2.5f);
    EXPECT_EQ(Data().FocusText->Text(), "Brennvidde = 2,50 mm");
    EXPECT_EQ(Data().InputFocus->Text(), "2,50");
    // Its own text reads back, and what is no number leaves the focal length as it was, and says why.
    TypeFocus(Data().InputFocus->Text());
    EXPECT_FLOAT_EQ(Data().Focus, 2.5f);
    for (const std::string& refused : {"to og en halv", ""}) {
        TypeFocus(refused);
        EXPECT_FLOAT_EQ(Data().Focus, 2.5f);
        EXPECT_EQ(Data().InputFocus->Text(), "2,50");
        User().Expect("Focus/FocusProblem");
        EXPECT_EQ(User().TextOf("Focus/FocusProblem"),
                  "En brennvidde er et tall, som 4 eller -2,5: brennvidden blir 2,50 mm.")
            << refused;
    }
    EXPECT_EQ(Data().Marks2F->LocalPosition(), Vector3(0, 0, 5));
    // No lens has a focal length of 0, and the slider's range holds the others: each says so, and the lens stays.
    for (const std::string& refused : {"0", "-0", "0,001", "-0,004", "1e9", "-11"}) {
        TypeFocus(refused);
        EXPECT_FLOAT_EQ(Data().Focus, 2.5f) << refused;
        EXPECT_EQ(Data().TextTypeLens->Text(), "Konveks linse") << refused;
        User().Expect("Focus/FocusProblem");
        EXPECT_THAT(User().TextOf("Focus/FocusProblem"), testing::HasSubstr("2,50 mm")) << refused;
    }
    EXPECT_THAT(User().TextOf("Focus/FocusProblem"), testing::HasSubstr("-10,00"));
    TypeFocus("+3");
    EXPECT_FLOAT_EQ(Data().Focus, 3);
    User().ExpectGone("Focus/FocusProblem");
    TypeFocus("2,5");
    // A press on the words opens the field ready to be typed in.
    User().Wait(0.5);
    ASSERT_FALSE(Data().InputFocusParent->IsActiveInTree());
    User().Click("Focus/Button_Focus");
    User().Press("Ctrl+A");
    User().Type("4");
    User().Press("Return");
    User().Wait(0.4);
    EXPECT_FLOAT_EQ(Data().Focus, 4);

    // Sliding it below zero puts the concave lens in place.
    const auto slider = Data().SliderFocus->Object().Child("Track");
    const Rect track = slider->Get<RectTransform>()->ScreenRect();
    const float y = static_cast<float>(Service<Screen>().Size().y) - track.Center().y;
    User().Drag({track.Center().x + track.width * 0.12f, y}, {track.x + track.width * 0.2f, y});
    User().Wait(0.5);
    EXPECT_LT(Data().Focus, 0);
    EXPECT_EQ(Data().TextTypeLens->Text(), "Konkav linse");
    EXPECT_EQ(Data().LensObject->Get<MeshRenderer>()->GetMesh(), Data().ConcaveLensMesh);
    // Behind a concave lens the image is always virtual: upright, smaller, before the lens.
    EXPECT_GT(Lens::RaysController::ImageCentre(State()).z, 0);
    EXPECT_TRUE(ImageHeight().second);
    // The camera waits still while the focal length changes, and moves again after.
    EXPECT_TRUE(Data().SmoothOrbitCamera->IsEnabled());

    // The list of objects says in the user's language that it opens and closes, where the interface is read aloud.
    if (IsPhone()) return;
    // Turned on here rather than in the menu before, so that the bench's own steps above run as they do without it.
    PreferencesExtension::SetBool(PreferencesKeyConstants::AccessibilityTextToAudio, true);
    User().Click("Tools/Button_Objects");
    User().Click("PanelUI/Button_HidePanel");
    User().Settle();
    EXPECT_THAT(SpokenTexts(), testing::IsSupersetOf({"Innstillingene for valg av objekt er åpnet.",
                                                      "Innstillingene for valg av objekt er lukket."}));
}

TEST_P(LensBench, AResetTakesBackWhatWasSaidOfARefusedFocalLength) {
    Open();
    TypeFocus("5");
    TypeFocus("0");
    EXPECT_THAT(User().TextOf("Focus/FocusProblem"), testing::HasSubstr("5.00 mm"));
    User().Click("Tools/Button_Reset");
    User().Wait(0.4);
    EXPECT_EQ(Data().FocusText->Text(), "Focal length = 3.00 mm");
    User().ExpectGone("Focus/FocusProblem");
}

TEST_P(LensBench, TheObjectIsDraggedThroughTwoFocalLengthsAndOneAndItsCageBent) {
    Open();
    // From beyond 2f to between f and 2f: the image grows past the object's size.
    DragAlongBench({0, 0, 10}, {0, 0, 4.5f});
    EXPECT_NEAR(Object()->Position().z, 4.5f, 0.15f);
    EXPECT_GT(ImageHeight().first, 1.4f);
    EXPECT_FALSE(ImageHeight().second);
    EXPECT_TRUE(Data().SmoothOrbitCamera->IsEnabled());
    // Within f: the image is virtual and upright, on the object's side.
    DragAlongBench(Object()->Position(), {0, 0, 2});
    EXPECT_NEAR(Object()->Position().z, 2, 0.15f);
    EXPECT_TRUE(ImageHeight().second);
    EXPECT_GT(Lens::RaysController::ImageCentre(State()).z, 2);

    // Past the lens it stays on its side, clear of the lens, with its image.
    DragAlongBench(Object()->Position(), {0, 0, -5.3f});
    EXPECT_GE(Object()->Position().z, 0.7f + Lens::RelocatorView::ClearOfLens - 1e-3f);
    EXPECT_LT(Object()->Position().z, 1.5f);
    EXPECT_TRUE(State().HasImage);
    DragAlongBench(Object()->Position(), {0, 0, 2});

    // A corner handle pulls its corner of the cube, and the mesh keeps the bounds it had.
    const auto corner = State().Vertexs.at("topBackRight");
    const auto& mesh = Object()->Get<Lens::MeshDeformerView>()->DeformingMesh();
    const Bounds before = mesh->GetBounds();
    const Vector3 start = corner->Position();
    DragAlongBench(start, start + Vector3(0, 1, 0));
    EXPECT_GT(corner->LocalPosition().y, 0.7f + 0.5f);
    const auto& vertices = State().DisplacedVertices;
    const float highest = std::ranges::max(vertices, {}, &Vector3::y).y;
    EXPECT_NEAR(highest, corner->LocalPosition().y, 1e-3f);
    EXPECT_EQ(mesh->GetBounds().max, before.max);
    // The cage box follows the handles, a tenth wider.
    const float cage = std::ranges::max(State().BoundingBoxDisplacedVertices, {}, &Vector3::y).y;
    EXPECT_NEAR(cage, corner->LocalPosition().y * 1.1f, 1e-3f);
    // The distances and the rays are measured from the middles of the object's box and of its image's.
    Vector3 low = vertices.front(), high = low;
    for (const Vector3& vertex : vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    const Vector3 middle = Object()->TransformPoint((low + high) / 2.0f);
    ASSERT_GT(glm::distance(middle, Object()->Position()), 0.1f);
    EXPECT_EQ(State().DistanceSourceObject->Text(), fmt::format("{:.2f} mm", glm::length(middle)));
    EXPECT_LT(glm::distance(State().RaysCenter->Points().front(), middle), 1e-4f);
    // The image is virtual there: the line drawn back to it ends at its middle.
    EXPECT_LT(glm::distance(State().BackCenter->Points().back(), Lens::RaysController::ImageCentre(State())), 1e-4f);
}

TEST_P(LensBench, TheObjectKeepsItsOwnColourOnceThePointerHasPassedOverIt) {
    Open();
    const auto colourOf = [](const SceneObject& shown) {
        return shown.Get<MeshRenderer>()->SharedMaterials().front()->GetColor();
    };
    const Color own = colourOf(*Object());
    ASSERT_EQ(colourOf(*State().MirrorModel), own);
    User().Send({MouseMoved{Vector2(Data().MainCamera->WorldToScreenPoint(Object()->Position()))}});
    User().RunFrames(2);
    EXPECT_NE(colourOf(*Object()), own) << "darker under the pointer";
    User().Send({MouseMoved{Vector2(20, 20)}});
    User().RunFrames(2);
    EXPECT_EQ(colourOf(*Object()), own);
    EXPECT_EQ(colourOf(*State().MirrorModel), own);
}

TEST_P(LensBench, RaysAreHiddenAndShownAndANewObjectBringsOnlyItsOwn) {
    Open();
    User().Click("Button_Objects");
    User().Click("Toggle_ShowRays");
    EXPECT_FALSE(Data().RaysObjectsTran->IsActiveInTree());
    EXPECT_FALSE(State().DistanceMirrorObject->IsActiveAndEnabled() &&
                 State().DistanceMirrorObject->Object().IsActiveInTree());
    // Another shape while they are hidden: its rays alone, the old ones gone.
    const std::size_t cube = State().OriginalVertices.size();
    User().Click("ContentStandart/LensObjectItem1");
    EXPECT_NE(State().OriginalVertices.size(), cube);
    EXPECT_EQ(Lines(), 6);
    User().Click("Toggle_ShowRays");
    EXPECT_TRUE(Data().RaysObjectsTran->IsActiveInTree());
    EXPECT_TRUE(State().DistanceSourceObject->Object().IsActiveInTree());
    EXPECT_EQ(Object()->Position(), Vector3(0, 0, 10));

    User().Click("Toggle_ShowGrid");
    EXPECT_FALSE(Data().Grid->IsActiveInTree());
    EXPECT_FALSE(Data().NumbersGrid->IsActiveInTree());
    // The palette colours the background, and the panel goes down again from its own button.
    const Rect palette = User().Expect("Background/Picker/Palette")->Get<RectTransform>()->ScreenRect();
    User().ClickAt({palette.x + palette.width * 0.3f,
                    static_cast<float>(Service<Screen>().Size().y) - (palette.y + palette.height * 0.6f)});
    EXPECT_EQ(Data().MainCamera->GetClearMode(), ClearMode::Color);
    // Pressed where it shows, under which the panel's title runs.
    const Rect hide = User().Expect("Button_HidePanel")->Get<RectTransform>()->ScreenRect();
    User().ClickAt(
        {hide.x + hide.width / 2, static_cast<float>(Service<Screen>().Size().y) - (hide.y + hide.height / 2)});
    EXPECT_FALSE(Data().IsOpenUIPanel);
}

TEST_P(LensBench, TheObjectsPanelFitsTheScreenInNynorskAtTheLargeFontUprightTurnedAndBack) {
    SignInInNynorskAtTheLargeFont();
    OpenAsset("Konkave og konvekse linser");
    User().WaitUntil([] { return Root() && Root()->IsStarted(); }, "the lens bench");
    User().Settle();
    const Vector2Int upright = Service<Screen>().Size();
    const auto rectOf = [&](const std::string& path) {
        return User().Expect(path)->Find<RectTransform>()->ScreenRect();
    };
    const auto isWithin = [](const Rect& inner, const Rect& outer) {
        return inner.Intersection(outer.Expanded(0.5f)) == inner;
    };
    User().Click("Tools/Button_Objects");
    for (const Vector2Int& size : {IsPhone() ? Vector2Int{upright.y, upright.x} : Vector2Int{1024, 600}, upright}) {
        User().Resize(size);
        User().Settle();
        const std::string where = fmt::format("at {}x{}", size.x, size.y);
        const Rect screen{0, 0, float(size.x), float(size.y)};
        EXPECT_TRUE(isWithin(rectOf("PanelUI"), screen)) << where << ", the panel runs off";
        EXPECT_NEAR(rectOf("PanelUI").y, 0, 0.5f) << where << ", the panel stands on the bottom edge";
        for (const std::string& part :
             {"Title", "ContentStandart", "ContentOther", "Background/Picker", "Toggle_ShowRays", "Toggle_DynamicGrid"})
            EXPECT_TRUE(isWithin(rectOf(part), rectOf("PanelUI"))) << where << ", " << part << " cut off";
        // Each switch's words stand beside it, whole words on their lines.
        for (const std::string& toggle : {"Toggle_ShowRays", "Toggle_ShowGrid", "Toggle_DynamicGrid"}) {
            const auto label = User().Expect(toggle + "/Text")->Find<Label>();
            EXPECT_TRUE(label->Layout().IsWhole()) << where << ", " << label->Text();
        }
        // Every shape is there to be tapped, and the panel goes down and comes up again.
        User().Click("ContentOther/LensObjectItem0");
        User().Click("ContentStandart/LensObjectItem0");
        User().Click("PanelUI/Button_HidePanel");
        User().ExpectGone("PanelUI/Title");
        EXPECT_LE(User().FindAll("PanelUI").empty() ? 0 : rectOf("PanelUI").Max().y, 0.5f)
            << where << ", something of the panel is left over";
        User().Click("Tools/Button_Objects");
        User().Settle();
    }
    EXPECT_TRUE(Data().IsOpenUIPanel);
}

TEST_P(LensBench, TabGoesRoundTheControlsInSightAndReachesThePanelsOnlyWhileItIsUp) {
    Open();
    // From the last control round to the first and on to the last again, stopping only where the user sees the focus.
    TabTo("Tools/Button_Reset");
    const Ref<Selectable> reset = FocusedControl();
    for (int press = 0; press < 12 && (press == 0 || FocusedControl() != reset); ++press) {
        User().Press("Tab");
        ASSERT_TRUE(FocusedControl()) << "the focus is lost";
        EXPECT_TRUE(IsOnScreen(*FocusedControl()))
            << FocusedControl()->Object().Name() << " takes the focus out of sight";
    }
    EXPECT_EQ(FocusedControl(), reset) << "Tab does not go round";

    User().Click("Tools/Button_Objects");
    User().Settle();
    TabTo("Toggle_DynamicGrid");
    EXPECT_TRUE(IsOnScreen(*FocusedControl()));
}

TEST_P(LensBench, TurnedOnItsSideInTheMiddleOfADragTheBenchStillFillsTheScreenAndItsWordsCanBeRead) {
    if (!IsPhone()) GTEST_SKIP() << "A window is not turned.";
    Open();
    const Vector2Int upright = Service<Screen>().Size();
    const auto finger = [&](TouchPhase phase, Vector2 point) {
        User().Send({FingerChanged{0, phase, {point.x, static_cast<float>(Service<Screen>().Size().y) - point.y}}});
    };
    const auto distanceBox = [](const Ref<Label>& distance) {
        return ScreenRectOf(*distance->Object().Parent()->Get<Image>());
    };
    const float uprightHeight = distanceBox(State().DistanceSourceObject).height;
    // The object is taken towards 2F, and the phone turned before it is let go.
    const Vector2 from = ScreenPointOf(Object()->Position());
    finger(TouchPhase::Began, from);
    for (int step = 1; step <= 5; ++step) finger(TouchPhase::Moved, Lerp(from, ScreenPointOf({0, 0, 6}), step / 5.0f));
    User().Resize({upright.y, upright.x});
    User().RunFrames(2);
    const Vector2 there = ScreenPointOf({0, 0, 6});
    for (int step = 1; step <= 5; ++step) finger(TouchPhase::Moved, there);
    finger(TouchPhase::Ended, there);
    User().Wait(1.5);
    EXPECT_NEAR(Object()->Position().z, 6, 0.3f);
    EXPECT_TRUE(Data().SmoothOrbitCamera->IsEnabled());
    // On its side the screen is as tall as it was wide: the bench's words are as large as they were.
    for (const auto& [size, what] : {std::pair{Vector2Int{upright.y, upright.x}, "on its side"}, {upright, "back"}}) {
        User().Resize(size);
        User().Wait(1.5);
        for (const auto& distance : {State().DistanceMirrorObject, State().DistanceSourceObject}) {
            EXPECT_NEAR(distanceBox(distance).height, uprightHeight, uprightHeight * 0.1f)
                << what << ", " << distance->Text();
        }
        const Rect screen{0, 0, float(size.x), float(size.y)};
        for (const auto& mark : {Data().MarksF, Data().Marks2F, Data().MarksF_Mirror, Data().Marks2F_Mirror})
            EXPECT_TRUE(screen.Contains(ScreenPointOf(mark->Position()))) << what << ", " << mark->Name();
    }
}

TEST_P(LensBench, EachOpeningStartsAfresh) {
    Open();
    SetFocus(-4);
    User().Click("Button_Objects");
    User().Click("Toggle_ShowRays");
    User().Click("LensScreen/Button_Close");
    ExpectHome();

    OpenAsset("Concave and Convex Lens Simulation");
    User().WaitUntil([] { return Root() && Root()->IsStarted(); }, "the lens bench");
    User().Settle();
    EXPECT_EQ(Data().Focus, 3);
    EXPECT_EQ(Data().LensObject->Get<MeshRenderer>()->GetMesh(), Data().ConvexLensMesh);
    EXPECT_TRUE(Data().VisibilityRays);
    EXPECT_TRUE(Data().RaysObjectsTran->IsActiveInTree());
    EXPECT_FALSE(Data().IsOpenUIPanel);
}

} // namespace
} // namespace VRK::Testing
