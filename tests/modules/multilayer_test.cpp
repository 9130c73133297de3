/*
 * Builds a small layered model in memory and drives the managers of the multilayer module over it,
 * then covers colour codes, the state machine, grouped toggles and a view's listeners. The
 * activity data names layers and labels, ManagerModel ties those records to scene objects, and
 * ManagerLayer and ManagerLabel switch parts and signs through keys. The managers share one
 * visibility component, the same data and, for the lists, the same language, so a switch made in
 * one can be told by another. Construction and building follow that dependency: the model first,
 * then layers, then labels.
 */
#include "content/cache/disk_cache.h"
#include "content/catalogue/content_model.h"
#include "content/localization/localization_model.h"
#include "modules/multilayer/gui_core/fsm.h"
#include "modules/multilayer/gui_core/gui_core.h"
#include "modules/multilayer/plexa_core.h"
#include "platform/device/user_folders.h"
#include "platform/di/container.h"
#include "platform/scene/component_type.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/toggle.h"
#include "support/runtime_test.h"

namespace VRK::Modules::Plexa::Core {
namespace {

using ActivityData::GroupData;
using ActivityData::LabelData;
using ActivityData::LayerData;
using testing::ElementsAre;

// The display name is the object name again, in English, so a layer made here is looked up by the
// same words in either field.
std::shared_ptr<LayerData> Layer(int id, std::string name) {
    auto layer = std::make_shared<LayerData>();
    layer->Id = id;
    layer->GoName = std::move(name);
    layer->LocalNames = {{"en-US", layer->GoName}};
    return layer;
}

std::shared_ptr<LabelData> Label(int id, std::vector<ActivityData::LocalName> names) {
    auto label = std::make_shared<LabelData>();
    label->Id = id;
    label->LocalNames = std::move(names);
    label->HighlightColor = {1, 0, 0, 1};
    return label;
}

/// A model of its own objects, as a loaded bundle's copy would be.
class ObjectsHandler final : public Module::Bundle::ICurrentObjectHandler {
public:
    // The root is also the single instance, so Instances() and ModelContainer() lead to the same
    // object. The bundle pointer stays null, as nothing is loaded.
    explicit ObjectsHandler(Ref<SceneObject> root) : _root(root), _instances{root} {}
    const std::shared_ptr<VRK::Bundle>& AssetBundle() const override { return _bundle; }
    const std::vector<Ref<SceneObject>>& Instances() const override { return _instances; }
    Ref<SceneObject> ModelContainer() const override { return _root; }
    void Instantiate(const Ref<SceneObject>&, std::string_view, std::string_view) override {}
    void Dispose() override {}
    void SetActive(bool value) override { _root->SetActive(value); }

private:
    std::shared_ptr<VRK::Bundle> _bundle;
    Ref<SceneObject> _root;
    std::vector<Ref<SceneObject>> _instances;
};

class SignMaker final : public LabelElementFactory {
public:
    // Makes a bare object under the given parent and ignores the label's data, so the tests can
    // switch signs on and off without any text or graphics.
    Ref<SceneObject> MakeLabel(const std::shared_ptr<const LabelData>&, const Ref<SceneObject>& parent) override {
        return SceneObject::Create("Sign", parent);
    }
};

/// A layered model of the Earth whose layer and label ids meet: the mantle layer and the crust's label are both 7.
class LayeredModel : public Testing::RuntimeTest {
protected:
    LayeredModel() {
        // Norwegian has no entry for "Layers" on purpose: the language test relies on that gap to
        // see the English text come back.
        localization.AllSystemTranslations = {{"en-US", {{"SelectAll", "Select all"}, {"Layers", "Layers"}}},
                                              {"nb-NO", {{"SelectAll", "Velg alle"}}}};
        // Id 2 occurs twice. The language test expects two resources from these three entries, and
        // id 2 to mean Norsk bokmål, so the first entry of an id is the one that counts.
        localization.AvailableLanguages = {{1, "English", "en-US"}, {2, "Norsk bokmål", "nb-NO"}, {2, "Twice", "x"}};
        localization.SetCurrentLanguageCultureCode("en-US");
        data.ActivityLocal = {{"en-US", "Earth"}};
        // The ids cover three cases: 7 is used by both a layer and a label, 11 has a Norwegian
        // name alone, and 9 has no scene object to match it.
        data.GroupDataArray = {
            GroupData{Layer(3, "Shell"), {Label(7, {{"en-US", "Crust"}})}},
            GroupData{Layer(7, "Mantle"),
                      {Label(11, {{"nb-NO", "Øvre mantel"}}), Label(12, {{"en-US", "Lower mantle"}})}},
            GroupData{Layer(9, "Missing"), {}},
        };
        const auto earth = SceneObject::Create("Earth", root);
        const auto shell = SceneObject::Create("Shell", earth);
        SceneObject::Create("Crust", shell);
        const auto mantle = SceneObject::Create("Mantle", earth);
        // The object names differ from the records' in spaces, case and underscores: "Øvre mantel"
        // has to find "ØvreMantel", and "Lower mantle" has to find "lower_mantle".
        SceneObject::Create("ØvreMantel", mantle);
        SceneObject::Create("lower_mantle", mantle);
        // Each emplace takes references to what was made before it, so this order cannot be
        // changed: dereferencing an optional that is still empty is undefined behaviour.
        language.emplace(localization);
        model.emplace(visibility, data);
        layers.emplace(visibility, data, *model, *language);
        labels.emplace(visibility, data, *model, *language, *layers);
        // The scene objects must stand under earth by now, since Build matches the records against
        // them. The lists are built afterwards, because a layer whose part was not found gets no
        // group.
        model->Build(std::make_shared<ObjectsHandler>(earth));
        layers->Build();
        labels->Build(signs);
    }

    // Asks for the state in the tree, so a part counts as hidden when its layer is off, even if
    // the part itself is on. The path starts below root and must exist, as the result is used
    // without a check.
    bool IsShown(std::string_view path) const { return root->FindChild(path)->IsActiveInTree(); }
    // Compares bare ids of labels, which is enough here because the three labels have different
    // ones. An unknown id throws, so a wrong number ends the test with a message.
    ElementController& SignOf(int labelId) {
        for (const auto* group : labels->GetGroupControllerArray()) {
            for (auto* label : group->LabelModelControllers) {
                if (label->Data().Id == labelId) return *label;
            }
        }
        throw Error("no sign {}", labelId);
    }

    // The order of the members matters: visibility is a reference to a component on root, cache
    // takes folders, and data takes content and cache. Destruction runs backwards, so the managers
    // go before what they refer to.
    Ref<SceneObject> root = SceneObject::Create("PlexaModels");
    Module::Core::UIComponent::ComponentObjectVisibility& visibility =
        *root->Add<Module::Core::UIComponent::ComponentObjectVisibility>();
    UserFolders folders;
    Services::CacheService cache{folders};
    Models::ContentModel content;
    Models::LocalizationModel localization;
    ManagerActivityData data{content, cache};
    // Made once the application's languages are there.
    std::optional<ManagerLanguage> language;
    std::optional<ManagerModel> model;
    std::optional<ManagerLayer> layers;
    std::optional<ManagerLabel> labels;
    SignMaker signs;
};

// LayerKey(7) and LabelKey(7) must be different keys. With the number alone as the key, the crust
// and the mantle would compete for one entry.
TEST_F(LayeredModel, EveryRecordFindsItsPartByWordsAndALayerAndALabelOfOneIdBothKeepTheirs) {
    // The crust's label and the mantle's layer share an id, and æøå are letters of a word.
    ASSERT_NE(model->GetController(LabelKey(7)), nullptr);
    EXPECT_EQ(model->GetController(LabelKey(7))->GetObject()->Name(), "Crust");
    EXPECT_EQ(model->GetController(LayerKey(7))->GetObject()->Name(), "Mantle");
    EXPECT_EQ(model->GetController(LabelKey(11))->GetObject()->Name(), "ØvreMantel");
    EXPECT_EQ(model->GetController(LabelKey(12))->GetObject()->Name(), "lower_mantle");
    EXPECT_EQ(model->GetController(LayerKey(9)), nullptr);
    // A layer without its part gets no group; select-all comes last.
    ASSERT_EQ(layers->GetGroupControllerArray().size(), 3u);
    EXPECT_EQ(layers->GetSelectAllController()->LayerModelController->Key(), SelectAllKey);
}

TEST_F(LayeredModel, SwitchingALayerLeavesTheLabelOfTheSameIdAlone) {
    // The mantle starts out shown, so this one call switches it off. With one layer off,
    // select-all may no longer read as active.
    layers->SetModel(LayerKey(7));
    EXPECT_FALSE(IsShown("Earth/Mantle"));
    EXPECT_TRUE(IsShown("Earth/Shell/Crust"));
    EXPECT_FALSE(layers->GetSelectAllController()->LayerModelController->IsActive);

    // A part switched on brings its layer back, with the layer's other parts still off.
    layers->SetModel(LabelKey(12));
    EXPECT_TRUE(IsShown("Earth/Mantle/lower_mantle"));
    EXPECT_FALSE(IsShown("Earth/Mantle/ØvreMantel"));

    // Select-all after any switch shows everything; again, it hides everything.
    layers->SetModel(SelectAllKey);
    for (const char* part : {"Earth/Shell/Crust", "Earth/Mantle/ØvreMantel", "Earth/Mantle/lower_mantle"}) {
        EXPECT_TRUE(IsShown(part)) << part;
    }
}

TEST_F(LayeredModel, ALabelShowsItsSignAndTintsItsPartAndHidingThePartTellsTheLabelsList) {
    EXPECT_FALSE(SignOf(7).IsActive);
    // Keeps every event in full: the key, whether the part is shown and whether its label is on.
    // The listener is added before the first switch, so the later count covers the label switches
    // as well.
    std::vector<std::tuple<ElementKey, bool, bool>> told;
    labels->OnSwitchGroupWithModelEvent.Add(
        this, [&](ElementKey key, bool layer, bool label) { told.emplace_back(key, layer, label); });

    labels->SetModel(LabelKey(7));
    EXPECT_TRUE(SignOf(7).IsActive);
    EXPECT_FALSE(SignOf(11).IsActive);

    // The layer of the mantle, id 7 too, switches the mantle's labels and not the crust's.
    labels->SetModel(LayerKey(7));
    EXPECT_TRUE(SignOf(11).IsActive);
    EXPECT_TRUE(SignOf(12).IsActive);
    EXPECT_TRUE(SignOf(7).IsActive);

    // Switches off the crust's part through the layers list while its sign stays on, which gives
    // the event (LabelKey(7), false, true).
    layers->SetModel(LabelKey(7));
    // The crust hidden while its label is on: the labels list shows an eye in place of the tick.
    EXPECT_THAT(told, testing::Contains(std::tuple(LabelKey(7), false, true)));
    // The projection takes the key out of each tuple. Since the whole record is searched, not even
    // switching the mantle's labels may be told under the layer's key.
    EXPECT_EQ(std::ranges::count(told, LayerKey(7), [](const auto& each) { return std::get<0>(each); }), 0);
}

TEST_F(LayeredModel, TheModuleLanguageIsTheApplicationsAndFallsBackToEnglish) {
    int localized = 0, changed = 0;
    language->LocalizeEvent.Add(this, [&] { ++localized; });
    localization.OnLanguageChanged.Add(this, [&] { ++changed; });
    EXPECT_EQ(language->GetLanguageResources().size(), 2u);
    language->SetLanguage(2);
    EXPECT_EQ(localization.CurrentLanguageCultureCode(), "nb-NO");
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(language->GetCurrentCulture(), "nb-NO");
    EXPECT_EQ(language->GetCurrentName(), "Norsk bokmål");
    EXPECT_EQ(language->GetCurrentTranslations("SelectAll"), "Velg alle");
    EXPECT_EQ(language->GetCurrentTranslations("Layers"), "Layers");
    // An empty Norwegian name counts as missing, so the English one is taken. The next line has
    // neither the current language nor English, which leaves the fixed text.
    EXPECT_EQ(language->GetCurrentTranslations({{"nb-NO", ""}, {"en-US", "Heart"}}), "Heart");
    EXPECT_EQ(language->GetCurrentTranslations({{"nn-NO", "Hjarta"}}), "No translation");
    // An unknown id changes nothing and raises nothing: localized stays at the 1 from
    // SetLanguage(2).
    language->SetLanguage(99);
    EXPECT_EQ(localized, 1);
    EXPECT_EQ(language->GetCurrentTranslations("Nowhere"), "No translation");
}

TEST(HighlightColor, ReadsHtmlCodesAndGivesClearForAnythingElse) {
    // Six digits give full opacity; eight carry alpha last, so 80 in hexadecimal is 128 of 255. A
    // colour name or a wrong number of digits gives all zeros, alpha included.
    const std::pair<const char*, Color> cases[] = {{"#FF0000", {1, 0, 0, 1}},
                                                   {"#00FF0080", {0, 1, 0, 128 / 255.0f}},
                                                   {"red", {0, 0, 0, 0}},
                                                   {"#12", {0, 0, 0, 0}}};
    for (const auto& [code, color] : cases) EXPECT_EQ(ActivityData::ParseHighlightColor(code), color) << code;
}

/// States of a test machine.
struct Marker {};
// The list is static and is not cleared anywhere, so it holds the entries of the whole run.
// Another test that enters StateA would have to clear it first, or the exact comparison below
// depends on test order.
std::vector<std::string>& Entered() {
    static std::vector<std::string> entered;
    return entered;
}
class StateA final : public Gui::Core::Fsm::FsmState, public Marker {
public:
    void EnterState() override { Entered().push_back("A"); }
    void ExitState() override { Entered().push_back("exit A"); }
};
// Ties StateA to Marker. The machine test expects exactly one registered state for Marker, so
// tying another state to it changes that count.
VRK_FSM_STATE(StateA, Marker)

class MachineTest : public Testing::RuntimeTest {};

TEST_F(MachineTest, EveryEntryMakesANewStateAndLeavesTheOldOne) {
    Container container(_world.ActiveScene(), nullptr);
    // The service needs the container itself, so it is made by a function that captures it by
    // reference; the container must outlive that function.
    container.BindMade<Gui::Core::Fsm::FsmService>(
        [&container] { return std::make_unique<Gui::Core::Fsm::FsmService>(container); });
    container.Start();
    auto& fsm = container.Resolve<Gui::Core::Fsm::FsmService>();
    fsm.RegisterStates<Marker>();
    EXPECT_EQ(fsm.RegisteredStates().size(), 1u);
    fsm.SetState<StateA>();
    EXPECT_FALSE(fsm.PrevStateType());
    // Kept for its address and not dereferenced later, because the second SetState replaces this
    // state.
    const auto* first = fsm.Current();
    // Asking for the state already current is no empty step: the old one is left, then a new
    // object of the same type is entered, giving "A", "exit A", "A".
    fsm.SetState<StateA>();
    EXPECT_NE(fsm.Current(), first);
    EXPECT_EQ(fsm.PrevStateType(), std::type_index(typeid(StateA)));
    EXPECT_THAT(Entered(), ElementsAre("A", "exit A", "A"));
}

TEST_F(MachineTest, AMultiToggleKeepsItsTogglesInOneStateTheFirstOnesAtTheStart) {
    const auto first = SceneObject::Create("First")->Add<Toggle>();
    const auto second = SceneObject::Create("Second")->Add<Toggle>();
    // The first toggle is on and the second is not, so the group has to copy the first one's state
    // to the second when it is made.
    first->SetOnSilently(true);
    const Gui::Core::MultiToggle group(this, {first, second});
    EXPECT_TRUE(second->IsOn());
    EXPECT_TRUE(group.isOn());
    int raised = 0;
    first->ValueChanged.Add(this, [&] { ++raised; });
    second->SetOn(false);
    EXPECT_FALSE(first->IsOn());
    EXPECT_FALSE(group.isOn());
    // The group is off already. Across this call and the switch through the second toggle, the
    // first toggle's listeners hear one change in total.
    group.SetIsOn(false);
    EXPECT_EQ(raised, 1);
}

struct ProbeView {
    Module::Core::UIComponent::ComponentButton Close;
    Module::Core::UIComponent::ComponentToggle Switch;
    VRK_RECORD(ProbeView, (), Close, Switch)
};

class ProbeScreen final : public Gui::Core::UiViewControllerBase<ProbeView> {
public:
    // Opens the inherited view to the test, which fills in the controls by hand.
    ProbeView& Controls() { return _view; }

    VRK_COMPONENT(ProbeScreen, UiViewControllerBase)
};
VRK_REGISTER_COMPONENT(ProbeScreen, "Test.ProbeScreen");

TEST_F(MachineTest, TheViewsDiagnosticHelpersLeaveItsControlsWithoutListeners) {
    const auto screen = SceneObject::Create("Screen")->Add<ProbeScreen>();
    screen->Controls().Close = SceneObject::Create("Close")->Add<Button>();
    screen->Controls().Switch = SceneObject::Create("Switch")->Add<Toggle>();
    int heard = 0;
    screen->Controls().Close.AddListener(this, [&] { ++heard; });
    screen->Controls().Switch.AddListener(this, [&](bool) { ++heard; });
    // Called after the two listeners are added, so that RemoveAllListeners has to clear both the
    // test's own and whatever this call adds.
    screen->AddDebuggerToButtons();
    screen->RemoveAllListeners();
    screen->Controls().Close.GetButton()->Clicked.Fire();
    screen->Controls().Switch.SetIsOn(true);
    EXPECT_EQ(heard, 0);
}

} // namespace
} // namespace VRK::Modules::Plexa::Core
