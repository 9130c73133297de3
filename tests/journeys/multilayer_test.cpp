#include "content/localization/localization_model.h"
#include "core/constants/accessibility_constants.h"
#include "journeys/grid_journey.h"
#include "modules/multilayer/plexa_module.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/templates/templates.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/text/icon.h"
#include "server/paths.h"
#include "ui/accessibility/accessibility_model.h"

namespace VRK::Testing {
namespace {

using Modules::Plexa::ModulePlexaInstaller;
namespace Plexa = Modules::Plexa;

/// A pupil exploring a layered model: its layers and labels, the module's own language, the background and a capture.
class Multilayer : public GridJourneyBase, public testing::WithParamInterface<Interface> {
protected:
    explicit Multilayer(const LocalServer::Options& server = {}) : GridJourneyBase(GetParam(), server) {}

    Ref<ModulePlexaInstaller> Root() const { return ModulePlexaInstaller::Instance(); }

    void Open(const std::string& title) {
        OpenAsset(title);
        User().WaitUntil([&] { return Root() && Root()->IsStarted(); }, "the multilayer module");
        User().Settle();
    }

    void ExpectHome() { ExpectHomeWithout("Module_Plexa"); }

    /// A tool of the bar that is shown.
    Drive::Target Tool(const std::string& name) const {
        if (!IsPhone()) return "Panel_Additional/" + name;
        const Vector2Int size = Service<Screen>().Size();
        return (size.x < size.y ? "Portrait/Bottom/" : "Landscape/Bottom/") + name;
    }
    void Close() {
        if (!IsPhone()) return User().Click("Panel_Application/Button_Close");
        const Vector2Int size = Service<Screen>().Size();
        User().Click(size.x < size.y ? "Portrait/Top/Button_Close" : "Landscape/Top/Button_Close");
    }

    /// The object of that name in the module's scene.
    Ref<SceneObject> Named(std::string_view name) const {
        for (const auto& each : Root()->Object().GetScene().Top().Subtree()) {
            if (each->Name() == name) return each;
        }
        return nullptr;
    }
    bool IsShown(std::string_view name) const { return Named(name) && Named(name)->IsActiveInTree(); }
    /// The scene label whose name begins so.
    Ref<SceneObject> Sign(std::string_view name) const {
        for (const auto& each : Root()->Object().GetScene().Top().Subtree()) {
            if (each->Name().starts_with(fmt::format("Label: {} ", name))) return each;
        }
        return nullptr;
    }
    std::string ShownText(const Ref<SceneObject>& sign) { return sign->Get<Label>("Canvas/Header/Text")->Text(); }
    static constexpr std::array<const char*, 5> EarthParts = {"Crust", "Upper mantle", "Lower mantle", "Outer core",
                                                              "Inner core"};
    /// In pixels: the smallest text of the module's panels.
    float SmallestText() const {
        const auto panels = Root()->Object().GetScene().Top().FindChild(ModulePlexaInstaller::PATH_TO_CANVAS_OVERLAY);
        return Decode<float>(Service<Templates>().Token("small")) * panels->Get<Canvas>()->ScaleFactor();
    }
    /// Every sign of these parts shown, whole on the screen, clear of each other, of the bars and of the open list, and
    /// its text no smaller than the panels' smallest.
    void ExpectSignsWholeAndClear(const std::string& shape, std::span<const char* const> parts = EarthParts) {
        SCOPED_TRACE(shape);
        User().Wait(1);
        const Rect screen = Rect::FromCorners({}, Vector2(Service<Screen>().Size()));
        std::vector<Rect> bars;
        for (const char* name : {"Panel_Application", "Panel_Scene", "Panel_Additional", "Panel_Informational",
                                 "Portrait/Top", "Portrait/Bottom", "Landscape/Top", "Landscape/Bottom"}) {
            for (const auto& bar : User().FindAll(name)) bars.push_back(bar->Get<RectTransform>()->ScreenRect());
        }
        if (Root()->Screens().Labels->IsVisible())
            bars.push_back(Root()->Screens().Labels->Object().Get<RectTransform>("Card")->ScreenRect());
        ASSERT_FALSE(bars.empty());
        std::vector<std::pair<std::string, Rect>> shown;
        for (const char* part : parts) {
            if (!Sign(part)->IsActiveInTree()) continue;
            const auto header = Sign(part)->Get<RectTransform>("Canvas/Header");
            const Rect sign = header->ScreenRect();
            EXPECT_EQ(sign.Intersection(screen), sign) << part;
            const float text =
                Sign(part)->Get<Label>("Canvas/Header/Text")->FontSize() * sign.height / header->LocalRect().height;
            EXPECT_GE(text, SmallestText() - 0.5f) << part << " too small to read";
            for (const Rect& bar : bars) EXPECT_FALSE(sign.Overlaps(bar)) << part << " under a bar";
            for (const auto& [other, rect] : shown) EXPECT_FALSE(sign.Overlaps(rect)) << part << " over " << other;
            shown.emplace_back(part, sign);
        }
        EXPECT_EQ(shown.size(), parts.size());
    }
};
VRK_JOURNEYS(Multilayer, Pc, Phone);

TEST_P(Multilayer, LayersAndLabelsSwitchTheModelAndItsSignsAndTheModuleHasALanguageOfItsOwn) {
    Start();
    SignIn();
    Open("Layers of the Earth");
    // Everything shown, no sign; the PC opens the layers list.
    for (const char* part : {"Crust", "Upper mantle", "Lower mantle", "Outer core", "Inner core"}) {
        EXPECT_TRUE(IsShown(part)) << part;
        EXPECT_FALSE(Sign(part)->IsActiveInTree()) << part;
    }
    if (IsPhone()) User().Click(Tool("Toggle_Layers"));
    User().Click(Text("Mantle"));
    EXPECT_FALSE(IsShown("Upper mantle"));
    EXPECT_TRUE(IsShown("Outer core"));
    User().Click(Text("Mantle"));
    EXPECT_TRUE(IsShown("Lower mantle"));

    User().Click(Tool("Toggle_Labels"));
    User().Click(Text("Core"));
    EXPECT_TRUE(Sign("Inner core")->IsActiveInTree());
    EXPECT_TRUE(Sign("Outer core")->IsActiveInTree());
    EXPECT_FALSE(Sign("Crust")->IsActiveInTree());
    User().Wait(1);
    // However narrow the screen, the camera stands back far enough for the signs beside the model.
    const Rect screen = Rect::FromCorners({}, Vector2(Service<Screen>().Size()));
    for (const char* part : {"Inner core", "Outer core"}) {
        const Rect sign = Sign(part)->Get<RectTransform>("Canvas/Header")->ScreenRect();
        EXPECT_EQ(sign.Intersection(screen), sign) << part;
    }
    const auto tint = [&](int labelId) {
        return Root()->Model().GetController(Modules::Plexa::Core::LabelKey(labelId))->CurrentHighlight().a;
    };
    // Its part tinted in the label's colour: the sign is named after the label's id.
    const int innerCore = std::stoi(Sign("Inner core")->Name().substr(std::strlen("Label: Inner core ")));
    EXPECT_FLOAT_EQ(tint(innerCore), 0.8f);

    // On the PC the pointer on a sign draws its line through the model.
    if (!IsPhone()) {
        const auto element = Sign("Inner core")->Get<Plexa::ItemElementLabelController>();
        User().Hover(Sign("Inner core")->Child("Canvas/Header"));
        EXPECT_TRUE(element->IsMouseEnter());
        User().Hover("Panel_Informational");
        EXPECT_FALSE(element->IsMouseEnter());
    }

    // The module has no language of its own: a choice there is the application's, for the module's texts and the rest.
    User().Click(Tool("Toggle_Languages"));
    User().Click(Text("Norsk bokmål"));
    // One language at a time, so its rows are marked as radio buttons are.
    Ref<SceneObject> chosen;
    for (const auto& text : User().FindAll(Text("Norsk bokmål"))) {
        if (text->Parent()->FindChild("Light/On/Icon")) chosen = text->Parent();
    }
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->Child("Light/On/Icon")->Get<Icon>()->Name(), "radio_button_checked");
    EXPECT_EQ(chosen->Child("Light/Off/Icon")->Get<Icon>()->Name(), "radio_button_unchecked");
    EXPECT_EQ(ShownText(Sign("Inner core")), "Indre kjerne");
    User().Expect(Text("Jordas lag"));
    // The phone's sheet closes by itself too.
    if (IsPhone()) {
        User().Click("Header/Button_Close");
        EXPECT_FALSE(Root()->Screens().Languages->IsVisible());
    }

    // A plain colour behind the model.
    User().Click(IsPhone() ? Tool("Toggle_ColorPicker") : Drive::Target("Panel_Scene/Toggle_ColorPicker"));
    User().Click("Toggle_Activate");
    const auto camera = Named("ModuleCamera")->Get<Camera>();
    EXPECT_EQ(camera->GetClearMode(), ClearMode::Color);
    EXPECT_EQ(BackgroundBehindModel(camera), camera->BackgroundColor()) << "a camera above covers the colour";
    EXPECT_FALSE(IsShown("Picture"));
    User().Click("Toggle_Activate");
    EXPECT_EQ(camera->GetClearMode(), ClearMode::Stage);
    EXPECT_TRUE(IsShown("Picture"));

    Close();
    ExpectHome();
    _culture = "nb-NO";
    OpenUserMenu();
    EXPECT_EQ(User().TextOf(IsPhone() ? "LanguageButton/Label" : "LanguageDropdown/Label"), "Norsk bokmål")
        << "the choice stays";
    // Opened again, it speaks the application's language, which has changed meanwhile.
    ChangeLanguageAtHome("Norsk nynorsk");
    Open("Laga i jorda");
    EXPECT_EQ(ShownText(Sign("Crust")), "Jordskorpe");
    User().Expect(Text("Laga i jorda"));
    // The phone's tools stand in one line, where two of their names here take two lines.
    if (IsPhone()) {
        const auto iconTop = [&](const char* tool) {
            return User().Expect(Tool(tool))->Get<RectTransform>("Icon")->ScreenRect().Max().y;
        };
        for (const char* tool : {"Toggle_Labels", "Toggle_Languages", "Toggle_ColorPicker", "Button_Reset"})
            EXPECT_NEAR(iconTop(tool), iconTop("Toggle_Layers"), 0.5f) << tool;
    }
    Close();
    ExpectHome();
}

TEST_P(Multilayer, AListRowIsReadAloudWithWhetherItIsOn) {
    Start();
    SignIn();
    TurnOnSpeech();
    Open("Layers of the Earth");
    if (IsPhone()) User().Click(Tool("Toggle_Layers"));
    User().Hover(Text("Mantle"));
    User().Wait(1.5);
    if (IsPhone()) {
        EXPECT_THAT(SpokenTexts(), testing::IsEmpty()) << "the phone reads nothing aloud";
    } else {
        EXPECT_THAT(SpokenTexts(), testing::Contains("Mantle is on"));
    }
}

/// A phone turned on its side.
class MultilayerOnPhone : public Multilayer {};
VRK_JOURNEYS(MultilayerOnPhone, Phone);

TEST_P(MultilayerOnPhone, TurnedOnItsSideItsListsStandBesideTheModel) {
    Start();
    SignIn();
    Open("Layers of the Earth");
    const auto card = [&] { return Root()->Screens().Layers->Object().Get<RectTransform>("Card")->ScreenRect(); };
    const float width = static_cast<float>(Service<Screen>().Size().x);
    User().Click(Tool("Toggle_Layers"));
    EXPECT_LT(card().x, width * 0.25f) << "upright, across the screen";
    Turn();
    User().Settle();
    const float turned = static_cast<float>(Service<Screen>().Size().x);
    EXPECT_GE(card().x, turned * 0.5f);
    // The model's middle stays clear of it.
    const Vector3 middle = Named("ModuleCamera")->Get<Camera>()->WorldToScreenPoint(Vector3(0));
    EXPECT_LT(middle.x, card().x);
    User().Click("Header/Button_Close");
    Turn();
    User().Settle();
    User().Click(Tool("Toggle_Layers"));
    EXPECT_LT(card().x, width * 0.25f) << "upright again";
}

TEST_P(MultilayerOnPhone, ItsTextsFollowTheTextSizeAndItsColourCardFitsBetweenTheBarsInEitherShape) {
    // The bar's title, a row of a list and a sign.
    const auto sizes = [&] {
        Open("Laga i jorda");
        const auto size = [&](const Ref<SceneObject>& text) { return text->Get<Label>()->FontSize(); };
        std::vector found{size(User().Expect("Portrait/Top/Title"))};
        User().Click(Tool("Toggle_Labels"));
        found.push_back(size(User().Expect(Text("Vel alle"))));
        User().Click(Text("Vel alle"));
        found.push_back(size(Sign("Crust")->Child("Canvas/Header/Text")));
        User().Click("Header/Button_Close");
        return found;
    };
    Start();
    ChooseLanguage("Norsk nynorsk");
    SignIn();
    const auto normal = sizes();
    Close();
    ExpectHome();
    StoreFontSize(AccessibilityConstants::FontSizeLarge200);
    Start();
    SignIn();
    const auto large = sizes();
    for (std::size_t text = 0; text < normal.size(); ++text) EXPECT_NEAR(large[text], normal[text] / 0.755f, 1) << text;

    const auto expectBetweenTheBars = [&](const char* shape) {
        SCOPED_TRACE(shape);
        User().Settle();
        const Vector2Int size = Service<Screen>().Size();
        const Rect card = Root()->Screens().ColorPicker->Object().Get<RectTransform>("Card")->ScreenRect();
        const Rect screen = Rect::FromCorners({}, Vector2(size));
        EXPECT_EQ(card.Intersection(screen), card);
        for (const char* bar : {"Top", "Bottom"}) {
            const std::string path = fmt::format("{}/{}", size.x < size.y ? "Portrait" : "Landscape", bar);
            EXPECT_FALSE(card.Overlaps(User().Expect(path)->Get<RectTransform>()->ScreenRect())) << bar;
        }
    };
    User().Click(Tool("Toggle_ColorPicker"));
    expectBetweenTheBars("upright");
    Turn();
    expectBetweenTheBars("on its side");
    Turn();
    expectBetweenTheBars("upright again");
    Close();
    ExpectHome();
}

TEST_P(Multilayer, EverySignStaysWholeOnTheScreenAndClearOfTheBarsAndTheOpenList) {
    Start();
    SignIn();
    Open("Layers of the Earth");
    User().Click(Tool("Toggle_Labels"));
    User().Click(Text("Select all"));
    // The phone's list lies over the whole model, and over its signs: it is closed again there.
    if (IsPhone()) User().Click("Header/Button_Close");
    ExpectSignsWholeAndClear("as it opens");
    // Nearer, where the signs beside the model lie under the bars and beyond the edges.
    for (int step = 0; step < 6; ++step) {
        if (IsPhone()) {
            User().Pinch(Vector2(Service<Screen>().Size()) / 2.0f, 40, 300);
        } else {
            User().Click("Panel_Scene/Button_ZoomIn");
        }
    }
    ExpectSignsWholeAndClear("nearer");
    if (!IsPhone()) return;
    Turn();
    User().Settle();
    ExpectSignsWholeAndClear("on its side");
}

/// The phone's bar names both of its states in words.
class MultilayerOnPc : public Multilayer {};
VRK_JOURNEYS(MultilayerOnPc, Pc);

TEST_P(MultilayerOnPc, TheFullScreenToggleSaysWhatItWillDo) {
    Start();
    SignIn();
    Open("Layers of the Earth");
    const auto hint = Named("Toggle_Fullscreen")->Get<Modules::Plexa::GuiTooltipHelper>();
    EXPECT_EQ(hint->GetHint(), "Hide the controls");
    User().Click("Panel_Application/Toggle_Fullscreen");
    EXPECT_EQ(hint->GetHint(), "Show the controls");
    User().Click("Panel_Application/Toggle_Fullscreen");
    EXPECT_EQ(hint->GetHint(), "Hide the controls");
}

TEST_P(Multilayer, AScreenshotIsFiledUnderTheAssetThatIsShown) {
    if (IsPhone()) GTEST_SKIP() << "The phone bar has no capture tools";
    Start();
    SignIn();
    Open("Layers of the Earth");
    User().Click("Panel_Application/Button_Screenshot");
    User().Click("Button_Send");
    User().Click("InputField");
    User().Type("Jorda");
    User().Click("Ok_Button");
    User().Expect(Text("Saved in My content."));
    User().Click("btn_OK");
    EXPECT_EQ(_server.Requests(ServerPaths::SaveUserContent).back().Field("assetid"), "131");
    User().Click("Buttons/Button_Close");
    Close();
    ExpectHome();
}

TEST_P(Multilayer, ADamagedModelOrOneThatAsksTooMuchSaysSoAndLeavesAUsableHome) {
    Start();
    SignIn();
    _server.SetFault(ServerPaths::AssetFiles, Fault::Garbage());
    OpenAsset("Layers of the Earth");
    DismissFailure("We could not show this model. Please try again.");
    ExpectHome();

    _server.SetFault(ServerPaths::AssetFiles, Fault::Answer(RepeatedPrimitiveModel()));
    OpenAsset("Layers of the Earth");
    DismissFailure("We cannot show this model. Its file is not made in a way that we can show.");
    ExpectHome();
    _log.TakeExceptions();
}

TEST_P(Multilayer, OpeningAndClosingManyTimesLeavesNothingBehind) {
    Start();
    SignIn();
    Open("Layers of the Earth");
    Close();
    ExpectHome();
    User().Settle();
    const auto before = Footprint();
    for (int i = 0; i < 5; ++i) {
        Open("Layers of the Earth");
        User().Click(Tool("Toggle_Labels"));
        User().Click(Text("Select all"));
        Close();
        ExpectHome();
    }
    User().Settle();
    EXPECT_EQ(Footprint(), before);
}

/// The Earth's layers named, in Nynorsk, by the three letters that follow Z.
class NorwegianLayers : public Multilayer {
protected:
    NorwegianLayers() : Multilayer({.libraries = {Library()}}) {}

    static Path Library() {
        static TemporaryFolder folder;
        const Path asset = folder.GetPath() / "letter-layers";
        if (std::filesystem::exists(asset)) return folder.GetPath();
        std::filesystem::create_directories(asset);
        std::filesystem::create_symlink(InstallFolder() / "samples/inside-the-earth/model.glb", asset / "model.glb");
        WriteFileAtomically(asset / "asset.yaml",
                            "id: 9131\nname: {en-US: Lettered layers, nn-NO: Laga etter bokstavane}\n"
                            "type: multilayered\nfile: model.glb\nplace: [Grade 8, Geography, The Earth]\n"
                            "layers:\n"
                            "  - {name: {en-US: Layer A, nn-NO: Å-laget}, labels: [Crust]}\n"
                            "  - {name: {en-US: Layer AE, nn-NO: Æ-laget}, labels: [Upper mantle, Lower mantle]}\n"
                            "  - {name: {en-US: Layer O, nn-NO: Ø-laget}, labels: [Outer core, Inner core]}\n"
                            "labels:\n"
                            "  - {name: {en-US: Crust}}\n  - {name: {en-US: Upper mantle}}\n"
                            "  - {name: {en-US: Lower mantle}}\n  - {name: {en-US: Outer core}}\n"
                            "  - {name: {en-US: Inner core}}\n");
        return folder.GetPath();
    }
};
VRK_JOURNEYS(NorwegianLayers, Pc, Phone);

TEST_P(NorwegianLayers, AreListedInTheOrderOfTheNorwegianAlphabet) {
    Start();
    SignIn();
    ChangeLanguageAtHome("Norsk nynorsk");
    Open("Laga etter bokstavane");
    if (IsPhone()) User().Click(Tool("Toggle_Layers"));
    // Each below the one before: Z, Æ, Ø, Å, as a Norwegian reader expects.
    const auto height = [&](const char* name) {
        return User().Expect(Text(name))->Find<RectTransform>()->ScreenRect().y;
    };
    EXPECT_GT(height("Vel alle"), height("Æ-laget"));
    EXPECT_GT(height("Æ-laget"), height("Ø-laget"));
    EXPECT_GT(height("Ø-laget"), height("Å-laget"));
    Close();
    ExpectHome();
}

/// The Earth's layers over a model as its maker exported it: in metres, off the origin, and its parts three groups down
/// under one root of the exporter's own, which the server puts under a root of its own.
class ExportedLayers : public Multilayer {
protected:
    ExportedLayers() : Multilayer({.libraries = {Library()}}) {}

    static Path Library() {
        static const TemporaryFolder folder;
        const Path asset = folder.GetPath() / "exported-earth";
        if (std::filesystem::exists(asset)) return folder.GetPath();
        WriteExportedEarth(folder.GetPath());
        WriteFileAtomically(folder.GetPath() / "exported-layers/asset.yaml",
                            "{name: {en-US: Exported layers}, type: multilayered, shows: exported-earth, "
                            "place: [Grade 8, Geography, The Earth], layers: ["
                            "{name: {en-US: Shell}, labels: [Crust]}, "
                            "{name: {en-US: Mantle}, labels: [Upper mantle, Lower mantle]}, "
                            "{name: {en-US: Core}, labels: [Outer core, Inner core]}]}");
        return folder.GetPath();
    }
};
VRK_JOURNEYS(ExportedLayers, Pc, Phone);

/// The same Earth with its parts named at length, as exporters of anatomy name theirs.
class LongNamedLayers : public Multilayer {
protected:
    LongNamedLayers() : Multilayer({.libraries = {Library()}}) {}

    static constexpr std::array<const char*, 5> Parts = {"VH_F_outer_crust_of_earth_L", "VH_F_upper_mantle_of_earth_L",
                                                         "VH_F_lower_mantle_of_earth_L", "VH_F_outer_core_of_earth_L",
                                                         "VH_F_inner_core_of_earth_L"};

    static Path Library() {
        static const TemporaryFolder folder;
        const Path asset = folder.GetPath() / "long-earth";
        if (std::filesystem::exists(asset)) return folder.GetPath();
        std::map<std::string, std::string> renamed;
        std::string names, labels;
        for (std::size_t i = 0; i < Parts.size(); ++i) {
            renamed[EarthParts[i]] = Parts[i];
            names += fmt::format("{}{}", i ? ", " : "", Parts[i]);
            labels += fmt::format("{}{{name: {{en-US: {}}}}}", i ? ", " : "", Parts[i]);
        }
        WriteFileAtomically(asset / "model.glb",
                            AsExported(ReadFile(InstallFolder() / "samples/inside-the-earth/model.glb"), renamed));
        WriteFileAtomically(asset / "asset.yaml",
                            fmt::format("{{name: {{en-US: Long-named layers}}, type: multilayered, file: model.glb, "
                                        "place: [Grade 8, Geography, The Earth], labels: [{}], "
                                        "layers: [{{name: {{en-US: All}}, labels: [{}]}}]}}",
                                        labels, names));
        return folder.GetPath();
    }
};
VRK_JOURNEYS(LongNamedLayers, Pc, Phone);

TEST_P(LongNamedLayers, OpenedOnItsSideAndTurnedUprightTheCameraStandsBackForEverySign) {
    SignInInNynorskAtTheLargeFont();
    // The PC's window made narrow is the same.
    const Vector2Int wide = Service<Screen>().Size();
    if (IsPhone()) Turn();
    Open("Long-named layers");
    User().Click(Tool("Toggle_Labels"));
    User().Click(Text("Vel alle"));
    ExpectSignsWholeAndClear("beside the open list", Parts);
    if (IsPhone()) User().Click("Header/Button_Close");
    ExpectSignsWholeAndClear("on its side", Parts);
    if (IsPhone()) {
        Turn();
    } else {
        User().Resize({wide.y * 9 / 16, wide.y});
    }
    User().Settle();
    ExpectSignsWholeAndClear("upright", Parts);
    Close();
    ExpectHome();
}

TEST_P(ExportedLayers, ListTheirLabelsAndSwitchTheModelOnTheScreen) {
    Start();
    SignIn();
    Open("Exported layers");
    if (IsPhone()) User().Click(Tool("Toggle_Layers"));
    User().Wait(1);
    User().Settle();
    const Picture whole = User().Look();
    User().Click(Text("Shell"));
    User().Wait(1);
    User().Settle();
    EXPECT_FALSE(User().Look() == whole) << "the crust is still drawn";
    User().Click(Text("Shell"));

    User().Click(Tool("Toggle_Labels"));
    User().Click(Text("Core"));
    // The layer's labels, in the list and beside the model.
    User().Expect(Text("Inner core"));
    User().Expect(Text("Outer core"));
    EXPECT_TRUE(Sign("Inner core")->IsActiveInTree());
    Close();
    ExpectHome();
}

TEST_P(ExportedLayers, TheModelStandsWholeBesideEachOpenListOnEveryShapeOfTheScreen) {
    Start();
    SignIn();
    if (IsPhone()) Turn();
    Open("Exported layers");
    const auto camera = Named("ModuleCamera")->Get<Camera>();
    // Where the model is drawn, from the bottom left: the Earth's layers are balls, each seen as the round outline of
    // a ball as wide as its box.
    const auto modelOnScreen = [&] {
        Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const auto& renderer : Named("PlexaModels")->FindAllInChildren<MeshRenderer>()) {
            const Bounds bounds = renderer->WorldBounds();
            const float reach = std::max({bounds.Extents().x, bounds.Extents().y, bounds.Extents().z});
            const float away = glm::length(bounds.Center() - camera->Object().Position());
            // Lines from the eye that touch the ball pass that far from its middle, across the view.
            const float outline = reach * away / std::sqrt(std::max(away * away - reach * reach, 1e-3f));
            for (const Vector3& across : {Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 1, 0), Vector3(0, -1, 0)}) {
                const Vector3 point =
                    camera->WorldToScreenPoint(bounds.Center() + camera->Object().Rotation() * across * outline);
                low = glm::min(low, Vector2(point));
                high = glm::max(high, Vector2(point));
            }
        }
        return Rect::FromCorners(low, high);
    };
    const auto expectBeside = [&](const Ref<SceneObject>& list, const std::string& shape) {
        SCOPED_TRACE(fmt::format("{} {}", list->Name(), shape));
        User().Wait(1);
        User().Settle();
        const Rect card = list->Get<RectTransform>("Card")->ScreenRect();
        const Rect model = modelOnScreen();
        const Rect screen = Rect::FromCorners({}, Vector2(Service<Screen>().Size()));
        EXPECT_EQ(model.Intersection(screen), model) << "cut by the screen's edge";
        EXPECT_FALSE(model.Overlaps(card))
            << "behind the list: the model reaches " << model.Max().x << ", the list begins at " << card.x;
    };
    const Ref<SceneObject> layers(&Root()->Screens().Layers->Object());
    const Ref<SceneObject> labels(&Root()->Screens().Labels->Object());
    // The PC opens with the list of layers.
    if (IsPhone()) User().Click(Tool("Toggle_Layers"));
    expectBeside(layers, "on its side");
    User().Click(Tool("Toggle_Labels"));
    expectBeside(labels, "on its side");
    if (!IsPhone()) return;
    // Upright the list lies across the model; turned back, the model stands beside it again.
    Turn();
    User().Settle();
    Turn();
    expectBeside(labels, "turned upright and back");
    User().Click("Header/Button_Close");
    User().Wait(1);
    User().Settle();
    EXPECT_EQ(camera->LensShift(), Vector2()) << "the model stays aside with the list closed";
    Close();
    ExpectHome();
}

/// The digestive organs of the library of real models beside the project, in layers, when the library is there.
class LibraryMultilayer : public Multilayer {
protected:
    LibraryMultilayer() : Multilayer(SharedLibraryServer()) {}
};
VRK_JOURNEYS(LibraryMultilayer, Pc, Phone);

TEST_P(LibraryMultilayer, TheDigestiveOrgansComeInLayers) {
    if (SharedLibrary().empty()) GTEST_SKIP() << "The library of real models is not there";
    Start();
    SignIn();
    Open("Digestive organs in layers");
    if (IsPhone()) User().Click(Tool("Toggle_Layers"));
    User().Click(Text("Glands"));
    EXPECT_FALSE(IsShown("Liver"));
    EXPECT_TRUE(IsShown("Rectum"));
    User().Click(Tool("Toggle_Labels"));
    User().Click(Text("Large bowel"));
    EXPECT_TRUE(Sign("Appendix")->IsActiveInTree());
    User().Click(Tool("Toggle_Languages"));
    User().Click(Text("Norsk nynorsk"));
    EXPECT_EQ(ShownText(Sign("Appendix")), "Blindtarmsvedheng");
    // This asset has no picture: leaving the plain colour shows no empty one.
    User().Click(IsPhone() ? Tool("Toggle_ColorPicker") : Drive::Target("Panel_Scene/Toggle_ColorPicker"));
    User().Click("Toggle_Activate");
    User().Click("Toggle_Activate");
    EXPECT_FALSE(IsShown("Picture"));
    Close();
    ExpectHome();
}

} // namespace
} // namespace VRK::Testing
