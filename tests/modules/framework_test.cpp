/*
 * Runs small probe controllers, states and a panel through the module framework and compares what
 * they were told with the expected order. The probes append to one shared list, which the fixture
 * empties before it defines a scene; Start loads that scene and runs two frames, and a test then
 * triggers a change and reads the list. Other tests cover the pieces around it: screen
 * orientation, splitting names into words, font sizes, matching model parts to records, bundle
 * names, event handlers and translated texts.
 */
#include "modules/framework/bundle/current_object_controller.h"
#include "modules/framework/component/component_base.h"
#include "modules/framework/core/event_action.h"
#include "modules/framework/model/model_controller_base.h"
#include "modules/framework/model/silhouette.h"
#include "modules/framework/texts/module_texts.h"
#include "modules/framework/utilities/utilities.h"
#include "platform/render/screen.h"
#include "platform/scene/component_type.h"
#include "platform/ui/text/label.h"
#include "support/runtime_test.h"

namespace VRK::Module::Core {

/// What the controllers of the test scene were told, in order.
std::vector<std::string>& Heard() {
    // One list for the whole process, made at the first call. It outlives a test, so it has to be
    // cleared before the next one reads it.
    static std::vector<std::string> heard;
    return heard;
}

// The number tells the instances apart in the list. A probe never registers itself for the
// screen's shape; it hears of it because the module follows the orientation.
template <int N>
class Probe : public ControllerBase, public IScreenOrientationChange {
public:
    void Initialize() override { Heard().push_back(fmt::format("init {}", N)); }
    void Release() override { Heard().push_back(fmt::format("release {}", N)); }
    void ScreenOrientationToLandscape() override { Heard().push_back(fmt::format("landscape {}", N)); }
    void ScreenOrientationToPortrait() override { Heard().push_back(fmt::format("portrait {}", N)); }

    VRK_FIELDS(Probe, ControllerBase)
};

// Calls the base first and logs afterwards, so an entry shows that the base's step has returned.
// It has no Release of its own, so the release of a state leaves no entry.
template <int N>
class ProbeState : public StateControllerBase {
public:
    void Initialize() override { Heard().push_back(fmt::format("init state {}", N)); }
    void EnterState() override {
        StateControllerBase::EnterState();
        Heard().push_back(fmt::format("enter {}", N));
    }
    void ExitState() override {
        StateControllerBase::ExitState();
        Heard().push_back(fmt::format("exit {}", N));
    }

    VRK_FIELDS(ProbeState, StateControllerBase)
};

class Probe1 final : public Probe<1> {
    VRK_COMPONENT(Probe1, Probe)
};
class Probe2 final : public Probe<2> {
    VRK_COMPONENT(Probe2, Probe)
};
class ProbeState1 final : public ProbeState<1> {
    VRK_COMPONENT(ProbeState1, ProbeState)
};
class ProbeState2 final : public ProbeState<2> {
    VRK_COMPONENT(ProbeState2, ProbeState)
};

class ProbeModule : public ModuleControllerBase {
public:
    // The order of these calls gives the tail of the start sequence: init module, then landscape 1
    // and 2 from following the orientation, then enter 1 with landscape 1 and 2 again.
    void Initialize() override {
        ModuleControllerBase::Initialize();
        Heard().push_back("init module");
        FollowScreenOrientation();
        ActiveState<ProbeState1>();
    }
    // Logged before the base's release, so the probes' entries that come ahead of it cannot stem
    // from that call.
    void Release() override {
        Heard().push_back("release module");
        ModuleControllerBase::Release();
    }

    VRK_COMPONENT(ProbeModule, ModuleControllerBase)
};

// Registered but placed in no scene, so asking for it is the case of a missing state.
class Unasked : public StateControllerBase {
    VRK_COMPONENT(Unasked, StateControllerBase)
};

struct ProbePanelView {
    UIComponent::ComponentButton Close;
    VRK_RECORD(ProbePanelView, (), Close)
};

class ProbePanelController : public ComponentControllerBase<ProbePanelView> {};

class ProbePanel : public ComponentVCBase<ProbePanelView, ProbePanelController> {
    VRK_COMPONENT(ProbePanel, ComponentVCBase)
};

VRK_REGISTER_COMPONENT(Probe1);
VRK_REGISTER_COMPONENT(Probe2);
VRK_REGISTER_COMPONENT(ProbeState1);
VRK_REGISTER_COMPONENT(ProbeState2);
VRK_REGISTER_COMPONENT(ProbeModule);
VRK_REGISTER_COMPONENT(Unasked);
VRK_REGISTER_COMPONENT(ProbePanel);

namespace {

class ModuleFrameworkTest : public Testing::RuntimeTest {
protected:
    ModuleFrameworkTest() {
        Heard().clear();
        // Probe2 joins the root after both children, yet is expected to start before their states,
        // so the start order is not the order of adding. The orientation controller and the camera
        // sit on objects of their own beside the root.
        _world.DefineScene("Module_Probe", [](Scene& scene) {
            const auto root = scene.CreateObject("Root");
            root->Add<ProbeModule>();
            root->Add<Probe1>();
            SceneObject::Create("States", root)->Add<ProbeState1>();
            SceneObject::Create("Other", root)->Add<ProbeState2>();
            root->Add<Probe2>();
            scene.CreateObject("Orientation")->Add<ScreenOrientationController>();
            scene.CreateObject("Camera")->Add<Camera>();
        });
    }

    Ref<ProbeModule> Start() {
        const auto scene = _world.LoadSceneNow("Module_Probe");
        RunFrames(2);
        return scene->Top().FindInChildren<ProbeModule>();
    }
};

TEST_F(ModuleFrameworkTest, ControllersStartBeforeTheModuleAndStopInTheReverseOrder) {
    // Both cameras lie outside the module's scene. One is on and one off, to show that unloading
    // turns on again only what had been on before.
    const auto on = SceneObject::Create("Main camera on")->Add<Camera>();
    const auto off = SceneObject::Create("Main camera off")->Add<Camera>();
    off->SetEnabled(false);

    const auto module = Start();
    ASSERT_TRUE(module);
    EXPECT_THAT(Heard(), testing::ElementsAre("init 1", "init 2", "init state 1", "init state 2", "init module",
                                              "landscape 1", "landscape 2", "enter 1", "landscape 1", "landscape 2"))
        << "the panels are told the screen's shape when they begin to follow it, and at every state";
    EXPECT_FALSE(on->IsEnabled()) << "the module's scene alone is seen";
    EXPECT_TRUE(module->Object().GetScene().Top().FindInChildren<Camera>()->IsEnabled());
    EXPECT_EQ(ModuleControllerBase::Instance(), Ref<ModuleControllerBase>(module));

    Heard().clear();
    module->Object().GetScene().Unload();
    RunFrames(2);
    EXPECT_THAT(Heard(), testing::ElementsAre("release 2", "release 1", "release module"))
        << "states release like any other controller, and none is exited";
    EXPECT_TRUE(on->IsEnabled());
    EXPECT_FALSE(off->IsEnabled());
    EXPECT_FALSE(ModuleControllerBase::Instance()) << "an instance is found, never made";
}

TEST_F(ModuleFrameworkTest, AStateThatTheSceneLacksIsLoggedAndTheCurrentOneGoesOn) {
    const auto module = Start();
    Heard().clear();

    // The request is dropped before anything is exited: no entry appears at all, and ProbeState1
    // stays current.
    module->ActiveState<Unasked>();
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(module->CurrentState(), Ref<StateControllerBase>(module->Get<ProbeState1>()));

    // Asking for the state that is already current is not ignored. It is exited and entered anew,
    // and both probes are told the shape again after each entry.
    module->ActiveState<ProbeState2>();
    module->ActiveState<ProbeState2>();
    EXPECT_THAT(Heard(), testing::ElementsAre("exit 1", "enter 2", "landscape 1", "landscape 2", "exit 2", "enter 2",
                                              "landscape 1", "landscape 2"));
    // Both ProbeState classes derive from this base, yet asking for the base finds neither.
    EXPECT_FALSE(module->Get<StateControllerBase>()) << "only the exact class is looked up";
}

TEST_F(ModuleFrameworkTest, APanelStartsHiddenAndLetsGoOfItsButtonsWhenTheModuleStops) {
    const auto panel = SceneObject::Create("Panel");
    panel->Add<CanvasGroup>();
    const auto button = SceneObject::Create("Close", panel)->Add<Button>();
    panel->Add<ProbePanel>()->Initialize();

    EXPECT_FALSE(panel->Find<CanvasGroup>()->IsInteractable());
    EXPECT_EQ(panel->Find<CanvasGroup>()->Alpha(), 0);
    panel->Find<ProbePanel>()->ShowComponent();
    EXPECT_EQ(panel->Find<CanvasGroup>()->Alpha(), 1);
    EXPECT_EQ(panel->Find<RectTransform>()->AnchorMin(), Vector2(0, 0));

    // Releasing unhooks the button and also puts the panel back where it is hidden: its anchor
    // goes from x 0, shown, to x 1.
    panel->Find<ProbePanel>()->Release();
    EXPECT_EQ(button->Clicked.ListenerCount(), 0U);
    EXPECT_EQ(panel->Find<RectTransform>()->AnchorMin(), Vector2(1, 0)) << "hidden one width to the right";
}

TEST_F(ModuleFrameworkTest, ASquareScreenCountsAsLandscapeAndEveryShapeIsToldAtOnce) {
    struct Layouts : Owner, IScreenOrientationChange {
        void ScreenOrientationToLandscape() override { heard += "landscape "; }
        void ScreenOrientationToPortrait() override { heard += "portrait "; }
        std::string heard;
    } panel;
    Service<Screen>().Resize({1200, 1200});
    const auto orientation = SceneObject::Create("Orientation")->Add<ScreenOrientationController>();
    orientation->AddScreenOrientationChange({Ref<IScreenOrientationChange>(&panel)});
    // Registering alone brings the first message, with no resize in between. Taking the text and
    // emptying it in one step leaves each check only what came since the last.
    EXPECT_EQ(std::exchange(panel.heard, {}), "landscape ");

    Service<Screen>().Resize({1080, 1920});
    Service<Screen>().Resize({1080, 1920});
    EXPECT_EQ(std::exchange(panel.heard, {}), "portrait ") << "an unchanged size is no change";

    orientation->RemoveScreenOrientationChange({Ref<IScreenOrientationChange>(&panel)});
    Service<Screen>().Resize({1920, 1080});
    EXPECT_EQ(panel.heard, "");
}

TEST(ModuleWords, NamesSplitAsTheirMakersRanThemTogether) {
    using Words = std::vector<std::string>;
    // A capital starts a new word only after a small letter or a digit: HTMLParser stays one word,
    // and Rib12Left becomes rib12 and left. Digits stay with the letters before them. Underscores,
    // spaces and hyphens separate and vanish, which leaves no words in the last case. Lowering
    // covers Ø and Æ too.
    const std::pair<std::string_view, Words> cases[] = {
        {"LeftVentricle", {"left", "ventricle"}},
        {"aortaArch", {"aorta", "arch"}},
        {"HEART", {"heart"}},
        {"Left_atrium 2", {"left", "atrium", "2"}},
        {"Rib12Left", {"rib12", "left"}},
        {"HTMLParser", {"htmlparser"}},
        {"Lårbein", {"lårbein"}},
        {"Øre_Æble", {"øre", "æble"}},
        {"--  --", {}},
    };
    for (const auto& [name, words] : cases) {
        EXPECT_EQ(Model::ModelControllerBase::GetModifiedLabels(name), words) << name;
    }
}

class ModuleFontSizes : public Testing::RuntimeTest {};

TEST_F(ModuleFontSizes, EachModuleCutsToAWholeSizeTheTextsItsLookWants) {
    using Utilities::Text::WholeSizes;
    struct Case {
        WholeSizes whole;
        float divisor;
        float plain, rich, fraction;
    };
    // 26 / 1.25 is 20.8 and 26.5 / 1.25 is 21.2. With OfPlainTexts only the plain label is cut, to
    // 20. With WhereTheyWere the texts that had a whole size are cut, so the rich one gets 20 as
    // well, while 26.5 keeps a fraction. The cut goes down, as rounding would give 21. A divisor
    // of 0 leaves the sizes alone.
    for (const Case& each :
         {Case{WholeSizes::OfPlainTexts, 1.25f, 20, 20.8f, 21.2f},
          Case{WholeSizes::WhereTheyWere, 1.25f, 20, 20, 21.2f}, Case{WholeSizes::WhereTheyWere, 1, 26, 26, 26.5f},
          Case{WholeSizes::OfPlainTexts, 0, 26, 26, 26.5f}}) {
        const auto top = SceneObject::Create("Module");
        const auto plain = SceneObject::Create("Plain", top)->Add<PlainLabel>();
        const auto rich = SceneObject::Create("Rich", top)->Add<Label>();
        const auto fraction = SceneObject::Create("Hidden", top)->Add<Label>();
        // Inactive texts are resized too: this one still goes to 21.2.
        fraction->Object().SetActive(false);
        plain->SetFontSize(26);
        rich->SetFontSize(26);
        fraction->SetFontSize(26.5f);
        Utilities::Text::ChangeFontSize(*top, each.divisor, each.whole);
        const auto why =
            fmt::format("{} by {}", each.whole == WholeSizes::OfPlainTexts ? "plain" : "whole", each.divisor);
        EXPECT_FLOAT_EQ(plain->FontSize(), each.plain) << why;
        EXPECT_FLOAT_EQ(rich->FontSize(), each.rich) << why;
        EXPECT_FLOAT_EQ(fraction->FontSize(), each.fraction) << why;
    }
}

class ModulePartControllers : public Testing::RuntimeTest {};

TEST_F(ModulePartControllers, APartIsShownWhileItIsActiveAndASilhouettePartFromTheStart) {
    enum class Kinds { Normal };
    struct Silhouette : Model::SilhouettePartController<Kinds> {
        explicit Silhouette(const Ref<SceneObject>& part)
            : SilhouettePartController(std::make_shared<Model::ModelPartViewBase>(part), nullptr, "Silhouette", {},
                                       Kinds::Normal) {}
    };
    const auto hidden = SceneObject::Create("Kept hidden by its model");
    hidden->SetActive(false);
    Silhouette part(hidden);
    EXPECT_TRUE(hidden->IsActiveSelf()) << "a silhouette shows every part of its copy";

    // The same value twice, to show that it is set and not toggled; SwitchActiveAndRefresh is the
    // one that flips.
    part.SetActiveAndRefresh(false);
    part.SetActiveAndRefresh(false);
    EXPECT_FALSE(hidden->IsActiveSelf());
    part.SwitchActiveAndRefresh();
    EXPECT_TRUE(hidden->IsActiveSelf());
}

class ModulePartsTest : public Testing::RuntimeTest {};

TEST_F(ModulePartsTest, APartIsClaimedByTheFirstRecordOneOfWhoseNamesHasItsWords) {
    const auto root = SceneObject::Create("Root");
    for (const char* name : {"LeftVentricle", "Lær", "Left_Ventricle", "???", "Aorta2"})
        SceneObject::Create(name, root);
    const auto part = [](std::string shown, std::vector<std::string> names) {
        return std::make_shared<Data::ModelPartData>(Data::ModelPartData{std::move(shown), std::move(names)});
    };
    const Data::ModelParts asked = {
        part("Venstre", {"Left ventricle", "Venstre hjertekammer"}),
        part("Lår", {"Lår"}),
        part("Tom", {"", "!!!"}),
        part("Aorta", {"Aorta"}),
    };

    // The result has one claim for each child of the root, in the order of their creation, with a
    // null claimer where nothing fits. LeftVentricle and Left_Ventricle both come down to the
    // words left and ventricle, but the first uses up the record.
    const auto claims = Model::MatchParts({root}, asked);
    ASSERT_EQ(claims.size(), 5U);
    EXPECT_EQ(claims[0].claimer, asked[0]);
    EXPECT_EQ(claims[1].claimer, nullptr) << "å and æ are letters, so Lær is not Lår";
    EXPECT_EQ(claims[2].claimer, nullptr) << "a record claims one part";
    EXPECT_EQ(claims[3].claimer, nullptr) << "no words match nothing, not even no words";
    EXPECT_EQ(claims[4].claimer, nullptr) << "Aorta2 is not Aorta";
}

TEST_F(ModulePartsTest, AGroupThatNoRecordClaimsGivesWayToTheClaimedPartsThatItHolds) {
    const auto root = SceneObject::Create("Root");
    const auto layer = SceneObject::Create("Shell", root);
    const auto crust = SceneObject::Create("Crust", SceneObject::Create("Group.001", layer));
    const auto kidney = SceneObject::Create("Kidney", root);
    SceneObject::Create("Cortex", kidney);
    const auto empty = SceneObject::Create("Empty", root);
    SceneObject::Create("Mesh", empty);
    const auto part = [](std::string name) {
        return std::make_shared<Data::ModelPartData>(Data::ModelPartData{name, {name}});
    };
    const Data::ModelParts asked = {part("Crust"), part("Kidney"), part("Cortex")};

    // Shell and Group.001 match nothing but hold Crust, so Crust appears in their place and
    // neither gets a claim. Kidney is claimed itself, so Cortex within it is left out although a
    // record asks for it. Empty holds only Mesh, which no record names, and remains one unclaimed
    // part.
    const auto claims = Model::MatchParts({root}, asked);
    ASSERT_EQ(claims.size(), 3U);
    EXPECT_EQ(claims[0].part, crust);
    EXPECT_EQ(claims[0].claimer, asked[0]) << "found in its layer, and in a group there";
    EXPECT_EQ(claims[1].part, kidney);
    EXPECT_EQ(claims[1].claimer, asked[1]) << "a claimed part is taken whole, with the one within it";
    EXPECT_EQ(claims[2].part, empty);
    EXPECT_EQ(claims[2].claimer, nullptr) << "a group that holds nothing asked stays one part";
}

TEST(ModuleBundles, ACachedFileIsTheBundleOfItsNameOrOfItsAssetId) {
    using Bundle::CurrentObjectController;
    EXPECT_TRUE(CurrentObjectController::IsBundleOfFile("12_3", "12_3"));
    EXPECT_TRUE(CurrentObjectController::IsBundleOfFile("12", "12_3"));
    EXPECT_FALSE(CurrentObjectController::IsBundleOfFile("12_7", "12_3"));
    EXPECT_FALSE(CurrentObjectController::IsBundleOfFile("heart", "heartglb"));
    // What stands between the first underscore and the extension does not count, so this file
    // comes down to heart.glb, as 12_3 comes down to 12. The stem has to match as a whole: a
    // common beginning, as with heart and heartglb, is not enough.
    EXPECT_TRUE(CurrentObjectController::IsBundleOfFile("heart.glb", "heart_prefixID_88.glb"));
    EXPECT_FALSE(CurrentObjectController::IsBundleOfFile("12", "_3")) << "an underscore first leaves no stem";
}

TEST_F(ModuleFrameworkTest, AnEventActionRunsAHandlerAsOftenAsItWasAddedAndOverASnapshot) {
    struct Counter : Owner {
        void Count() { ++count; }
        int count = 0;
    } counter;
    EventAction<> action;
    action.AddListener(&counter, &Counter::Count);
    action.AddListener(&counter, &Counter::Count);
    action.Invoke();
    EXPECT_EQ(counter.count, 2);

    // Takes out one of the two copies, so the next run adds one and not two.
    action.RemoveListener(&counter, &Counter::Count);
    action.Invoke();
    EXPECT_EQ(counter.count, 3);

    // A handler that removes the one after it: that one is skipped in this run.
    action.AddListener(
        this, [&] { action.RemoveListener(&counter, &Counter::Count); }, this);
    // The list now holds Count and then the handler that removes it: Count brings the total to 4
    // and is then gone. The later run, with the handler taken out as well, finds an empty list and
    // changes nothing.
    action.Invoke();
    EXPECT_EQ(counter.count, 4) << "the remaining copy came first";
    action.RemoveListenersOf(this);
    action.Invoke();
    EXPECT_EQ(counter.count, 4);
    EXPECT_FALSE(action.HasListeners());

    // Added once, a handler keeps its place.
    struct Order : Owner {
        void First() { heard += "first "; }
        void Second() { heard += "second "; }
        std::string heard;
    } order;
    action.AddListenerOnce(&order, &Order::First);
    action.AddListenerOnce(&order, &Order::Second);
    // Adding First again neither runs it twice nor moves it behind Second.
    action.AddListenerOnce(&order, &Order::First);
    action.Invoke();
    EXPECT_EQ(order.heard, "first second ");
}

} // namespace
} // namespace VRK::Module::Core

namespace VRK::Module::Texts {
namespace {

// Used only as template arguments, so they need no definition. Lying in the unnamed namespace,
// they are types of this file alone, and no test elsewhere can have loaded their tables.
struct Bench;
struct Table;

class ModuleTextsTest : public Testing::RuntimeTest {};

TEST_F(ModuleTextsTest, EachFamilyReadsItsOwnTableInTheCulturesLanguageWithoutFallingBack) {
    // Lens stands only under English, which lets the test see that a Norwegian culture does not
    // borrow it.
    constexpr char Texts[] = R"(<Data>
  <English><Item Key="Start" Word="Start"/><Entry Word="Lens" Key="Lens"/></English>
  <Norwegian_NB><Item Key="Start" Word="Begynn"/></Norwegian_NB>
  <Norwegian_NN><Item Key="Start" Word="Byrj"/></Norwegian_NN>
</Data>)";
    // A culture has to match exactly, case included: NN-NO is not nn-NO and reads English, as do
    // an unknown and an empty culture.
    const std::pair<std::string_view, Language> cultures[] = {
        {"nb-NO", Language::Norwegian_NB}, {"nn-NO", Language::Norwegian_NN}, {"en-US", Language::English},
        {"sv-SE", Language::English},      {"", Language::English},           {"NN-NO", Language::English}};
    for (const auto& [culture, language] : cultures) EXPECT_EQ(LanguageOf(culture), language) << culture;

    LocalizationController<Bench>::Init("nb-NO", Texts);
    EXPECT_EQ(LocalizationController<Bench>::GetWord("Start"), "Begynn");
    EXPECT_EQ(LocalizationController<Bench>::GetWord("Lens"), "") << "no English word stands in";
    EXPECT_EQ(LocalizationController<Table>::GetWord("Start"), "") << "another family's table is its own";
    EXPECT_TRUE(LocalizationController<Table>::GetKeys().empty()) << "a family whose table is not loaded has no words";

    // Loading one family leaves the other as it was: Bench still answers in Norwegian afterwards.
    LocalizationController<Table>::Init("en-US", R"(<Data><English><Item Key="Gold" Word="Gold"/></English></Data>)");
    EXPECT_EQ(LocalizationController<Table>::GetWord("Lens"), "");
    EXPECT_EQ(LocalizationController<Bench>::GetWord("Start"), "Begynn");

    // Four ways to make Init throw: an entry without its word, another root element, one language
    // twice, and an element that is never closed.
    for (const char* broken : {"<Data><English><Item Key='A'/></English></Data>", "<Texts/>",
                               "<Data><English/><English/></Data>", "<Data><English>"}) {
        EXPECT_THROW(LocalizationController<Bench>::Init("en-US", broken), std::exception) << broken;
    }
}

} // namespace
} // namespace VRK::Module::Texts
