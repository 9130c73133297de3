/*
 * Builds list panels and a control bar from YAML templates and drives their controllers directly,
 * without pointer input. Each test gets its component from Build, fills the controller with data
 * or reads what it gathered, then checks rows and buttons by their alpha or active state. A row is
 * found through the address of the part data it was made from, so the tests keep that data and
 * look rows up with it.
 */
#include "modules/framework/engine/list_panels.h"
#include "platform/templates/templates.h"
#include "support/runtime_test.h"

namespace VRK::Module::Engine {
namespace {

using ScrollbarLabels::StateType;

class EngineWidgetsTest : public Testing::RuntimeTest {
protected:
    // Finds the component even on an inactive object and initialises it by hand. The root is kept
    // in _built, which a second call in the same test replaces.
    template <class T>
    Ref<T> Build(const std::string& yaml) {
        _built = Service<Templates>().Build(yaml);
        const auto found = _built->FindInChildren<T>(Inactive::Include);
        found->Initialize();
        return found;
    }

    static std::shared_ptr<ItemScrollbarPartData> Part(std::string guid, StateType state = StateType::None) {
        return std::make_shared<ItemScrollbarPartData>(guid, "Part " + guid, state);
    }

    // Looks at the alpha alone, so a row can be lit while its object is folded away and inactive.
    static bool IsLit(const Ref<ItemScrollbarRowView>& row) { return row->StateActiveCanvasGroup->Alpha() == 1; }

    Ref<SceneObject> _built;
};

// Serves both list tests, which swap the Content key for their own component. The ComponentContent
// line has to be removed first: it contains the text "Content: {" as well and would be altered by
// the second replacement.
constexpr char List[] = R"(
name: List
rect: {anchor: center, size: [400, 600]}
ComponentContent: {}
children:
  - name: Scroll
    use: ScrollList
    Content: {_view: {ScrollRect: ., ScrollContent: Viewport/Content}}
)";

TEST_F(EngineWidgetsTest, ALabelsListLightsThePartsThatAreOnAndTellsItsOwnerOfATap) {
    const auto list = Build<ContentScrollbarLabels>(
        ReplaceAll(ReplaceAll(List, "ComponentContent: {}\n", ""), "Content: {", "ContentScrollbarLabels: {"));
    auto& labels = list->Controller();
    std::vector<ItemScrollbarLabelsContentData> data;
    for (const auto& [group, parts] : {std::pair{"a", 3}, std::pair{"b", 2}}) {
        ItemScrollbarLabelsContentData entry{
            group, std::make_shared<ItemScrollbarLabelsGroupData>(group, group, StateType::None, true), {}};
        for (int i = 0; i < parts; ++i) entry.SubPartDataArray.push_back(Part(fmt::format("{}{}", group, i)));
        data.push_back(std::move(entry));
    }
    std::string tapped;
    labels.Initialize("ScrollbarEntry", "ScrollbarGroup", "ScrollbarPart", data,
                      [&](const std::string& guid) { tapped = guid; });

    ASSERT_EQ(labels.PartDataToController.size(), 5U);
    for (const auto& [part, row] : labels.PartDataToController) EXPECT_FALSE(IsLit(row)) << part->Guid;
    labels.SelectStateTypeOfActive("a1");
    for (const auto& [part, row] : labels.PartDataToController) EXPECT_EQ(IsLit(row), part->Guid == "a1") << part->Guid;

    // Copies of an entry share its parts, so the pointer held in data is still the key of the row
    // for b0.
    labels.PartDataToController.at(data[1].SubPartDataArray[0].get())->SelectButton.Invoke();
    EXPECT_EQ(tapped, "b0");

    // A second build keeps only the new rows; two rows of one key are refused.
    labels.Initialize("ScrollbarEntry", "ScrollbarGroup", "ScrollbarPart", {data[1]}, {});
    RunFrames(1);
    EXPECT_EQ(labels.PartDataToController.size(), 2U);
    // A new object with the guid a0, which is already in use: the guid makes the clash, not the
    // address.
    data[0].SubPartDataArray.push_back(Part("a0"));
    EXPECT_THROW(labels.Initialize("ScrollbarEntry", "ScrollbarGroup", "ScrollbarPart", {data[0]}, {}), Error);
}

TEST_F(EngineWidgetsTest, ALayersPartIsLitOnlyUnderALitLayerAndFoldsOutAtTheFirstTap) {
    const auto list = Build<ContentScrollbarLayers>(
        ReplaceAll(ReplaceAll(List, "ComponentContent: {}\n", ""), "Content: {", "ContentScrollbarLayers: {"));
    auto& layers = list->Controller();
    const ItemScrollbarLayersData skin{"skin", Part("skin"), {Part("hair", StateType::Active), Part("nail")}};
    const ItemScrollbarLayersData bone{"bone", Part("bone"), {}};
    layers.Initialize("ScrollbarEntry", "ScrollbarLayer", "ScrollbarPart", {skin, bone}, {});

    const auto row = [&](const std::shared_ptr<ItemScrollbarPartData>& part) {
        return layers.DataToController.at(part.get());
    };
    // Hair is active in its own right, yet its row stays dark until the layer is selected below;
    // nail stays dark even then.
    EXPECT_FALSE(IsLit(row(skin.SubPartDataArray[0]))) << "the layer is off";
    EXPECT_EQ(skin.SubPartDataArray[1]->EyeStateType, ScrollbarLabels::EyeStateType::Hidden);
    layers.SelectStateTypeOfActive("skin");
    EXPECT_TRUE(IsLit(row(skin.SubPartDataArray[0])));
    EXPECT_FALSE(IsLit(row(skin.SubPartDataArray[1])));

    const auto& skinEntry = layers.Entries.at("skin");
    EXPECT_EQ(skinEntry->SubContentType, ScrollbarLayers::SubContentType::Hide);
    EXPECT_FALSE(row(skin.SubPartDataArray[0])->Object().IsActiveSelf());
    skinEntry->LayerView->SubContentButton.Invoke();
    EXPECT_TRUE(row(skin.SubPartDataArray[0])->Object().IsActiveSelf());
    const auto& boneEntry = layers.Entries.at("bone");
    boneEntry->LayerView->SubContentButton.Invoke();
    EXPECT_EQ(boneEntry->SubContentType, ScrollbarLayers::SubContentType::None) << "nothing to fold";
}

TEST_F(EngineWidgetsTest, AnAutoRotationBarGroupsTheLayersToggleAloneAndHidesItsZoom) {
    const auto content = [](std::string_view name) {
        // Doubled braces come out of the formatting as single ones, and only the name is filled
        // in. The leading line break ends the "children:" line that the text is appended to.
        return fmt::format(R"(
  - name: {}
    Engine.ContentControlElements: {{_view: {{MenuScene: Scene, MenuModule: Module}}}}
    children:
      - name: Scene
        ContentMenuScene: {{ZoomPlusButton: Plus, ZoomMinusButton: Minus, ResetButton: Reset}}
        children: [{{name: Plus, holdButton: {{}}}}, {{name: Minus, holdButton: {{}}}}, {{name: Reset, button: {{}}}}]
      - name: Module
        ContentMenuModule: {{LanguagesToggle: Languages, LabelsToggle: Labels, LayersToggle: Layers}}
        children: [{{name: Languages, toggle: {{}}}}, {{name: Labels, toggle: {{}}}}, {{name: Layers, toggle: {{}}}}]
)",
                           name);
    };
    const auto bar = Build<ComponentControlElementsAutoRotation>(
        "name: Bar\nComponentControlElementsAutoRotation: {_view: {Landscape: Wide, Portrait: Tall}}\nchildren:" +
        content("Wide") + content("Tall"));
    auto& controls = bar->Controller();
    // One toggle from each of the two layouts. The language and label toggles exist in both as
    // well, but their groups stay empty.
    EXPECT_EQ(controls.MenuModuleLayersToggle.Toggles().size(), 2U);
    EXPECT_TRUE(controls.MenuModuleLanguagesToggle.Toggles().empty());
    EXPECT_TRUE(controls.MenuModuleLabelsToggle.Toggles().empty());
    EXPECT_EQ(controls.MenuSceneResetButton.Buttons().size(), 2U);
    for (const auto& zoom : controls.MenuSceneZoomPlusButton.ButtonTriggers)
        EXPECT_FALSE(zoom->Object().IsActiveSelf());
    // Without this count the loop above would pass on an empty list.
    EXPECT_EQ(controls.MenuSceneZoomPlusButton.ButtonTriggers.size(), 2U);
}

} // namespace
} // namespace VRK::Module::Engine
