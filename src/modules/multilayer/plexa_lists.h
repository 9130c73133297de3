#pragma once

#include "modules/multilayer/plexa_gui.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/text/label.h"
#include "ui/speech/hover_speech.h"
#include "ui/speech/speech_markers.h"

/// The multilayer module's lists of layers, labels and languages, and their rows.
namespace VRK::Modules::Plexa {

// List rows

namespace GuiScrollbar {
enum class ItemStateType { Disable = 0, Enable = 1 };
enum class SelectStateType { None = 0, Active = 1 };
enum class EyeStateType { None = 0, Shown = 1, Hidden = 2 };
enum class SubContentType { None = 0, Hide = 1, Show = 2 };
} // namespace GuiScrollbar

struct ItemScrollbarModel {
    std::string DisplayLabel;
    GuiScrollbar::ItemStateType ItemStateType = GuiScrollbar::ItemStateType::Enable;
    GuiScrollbar::SelectStateType SelectStateType = GuiScrollbar::SelectStateType::None;
    /// Rows of layers and labels.
    ElementKey Id;
    std::vector<Core::ActivityData::LocalName> LocalNames;
    GuiScrollbar::EyeStateType EyeStateType = GuiScrollbar::EyeStateType::None;
    /// Rows of languages.
    Core::LanguageResource Data;
};

struct ItemScrollbarView {
    Ref<Label> DisplayText;
    Ref<CanvasGroup> ItemStateCanvasGroup;
    Ref<CanvasGroup> SelectStateNoneCanvasGroup;
    Ref<CanvasGroup> SelectStateActiveCanvasGroup;
    Ref<Button> SelectButton;
    /// A header's.
    Module::Core::UIComponent::ComponentButton SubContentButton;
    Ref<SceneObject> SubContentSceneObject;
    Ref<CanvasGroup> SubContentHideCanvasGroup;
    Ref<CanvasGroup> SubContentShowCanvasGroup;
    /// A sub-item's.
    Ref<CanvasGroup> EyeStateNoneCanvasGroup;
    Ref<CanvasGroup> EyeStateShowCanvasGroup;
    Ref<CanvasGroup> EyeStateHideCanvasGroup;
    VRK_RECORD(ItemScrollbarView, (), DisplayText, ItemStateCanvasGroup, SelectStateNoneCanvasGroup,
               SelectStateActiveCanvasGroup, SelectButton, SubContentButton, SubContentSceneObject,
               SubContentHideCanvasGroup, SubContentShowCanvasGroup, EyeStateNoneCanvasGroup, EyeStateShowCanvasGroup,
               EyeStateHideCanvasGroup)
};

/// What a list row offers the hover speech.
class IItemHandler {
public:
    virtual const ItemScrollbarModel& GetModel() const = 0;
    virtual const ItemScrollbarView& GetView() const = 0;

protected:
    ~IItemHandler() = default;
};

/// A row: it shows its model, and follows the language.
class ItemScrollbarControllerBase : public Gui::Core::UiModelViewControllerBase<ItemScrollbarModel, ItemScrollbarView>,
                                    public IItemHandler {
public:
    void Inject(Core::ManagerLanguage& language) { _managerLanguageListeners = &language; }
    void Initialize() override;
    virtual void Initialize(const ItemScrollbarModel& model);
    virtual void RefreshView();
    virtual void ChangeOfLanguage(ILanguageHandler& handler);

    const ItemScrollbarModel& GetModel() const override { return _model; }
    const ItemScrollbarView& GetView() const override { return _view; }

protected:
    ILanguageListeners* _managerLanguageListeners = nullptr;
    VRK_FIELDS(ItemScrollbarControllerBase, UiModelViewControllerBase)
};

/// The hover speech of a list row: the row's name, and whether it is on.
class TextToSpeechOnHoverScrollbar final : public Views::TextToSpeechOnHoverUI, public Views::ISpokenListItem {
public:
    /// The row's controller; none until its row has one.
    const IItemHandler* Handler() const { return Object().FindInParents<IItemHandler>().Get(); }

    std::string DisplayLabel() const override { return Handler() ? Handler()->GetModel().DisplayLabel : ""; }
    bool IsActiveItem() const override {
        return Handler() && Handler()->GetModel().SelectStateType == GuiScrollbar::SelectStateType::Active;
    }

    VRK_COMPONENT(TextToSpeechOnHoverScrollbar, Views::TextToSpeechOnHoverUI)
};

/// Which manager a list of layers or of labels follows. The two lists differ in nothing else.
enum class ElementList { Labels, Layers };
VRK_ENUM(ElementList, Labels, Layers)

/// A row of the labels or the layers list, which follows its manager's events.
class ItemScrollbarElementsControllerBase : public ItemScrollbarControllerBase {
public:
    void Inject(Core::ILabelListeners& labels, Core::ILayerListeners& layers, Core::ILabelHandler& labelHandler);
    void Initialize() override;
    void Initialize(const ItemScrollbarModel& model) override;
    void ChangeOfLanguage(ILanguageHandler& handler) override;
    virtual void ChangeOfElement(ElementKey id, bool elementActive);
    virtual void ChangeOfElement(ElementKey, bool, bool) {}

    ElementList List = ElementList::Labels;

protected:
    Core::IElementListeners* _listeners = nullptr;
    Core::ILabelListeners* _labels = nullptr;
    Core::ILayerListeners* _layers = nullptr;
    VRK_FIELDS(ItemScrollbarElementsControllerBase, ItemScrollbarControllerBase, List)
};

/// The header of a group: the layer, with the fold of its sub-items.
class ItemScrollbarControllerLayer final : public ItemScrollbarElementsControllerBase {
public:
    void InitializeSubContent(GuiScrollbar::SubContentType type, std::function<void()> click);
    void SetSubContent(GuiScrollbar::SubContentType type);
    VRK_COMPONENT(ItemScrollbarControllerLayer, ItemScrollbarElementsControllerBase)
};

/// A sub-item: a part in the layers list, a label in the labels list, whose eye tells a hidden part.
class ItemScrollbarControllerLabel final : public ItemScrollbarElementsControllerBase {
public:
    void ChangeOfElement(ElementKey id, bool elementActive) override;
    void ChangeOfElement(ElementKey id, bool layerActive, bool labelActive) override;
    void RefreshView() override;
    VRK_COMPONENT(ItemScrollbarControllerLabel, ItemScrollbarElementsControllerBase)
};

/// A layer's header and its sub-items, sorted by their texts.
class ItemScrollbarControllerGroup final : public Gui::Core::UiControllerBase {
public:
    void Inject(Core::ManagerLanguage& language, GuiItemTemplates& templates);
    using UiControllerBase::Initialize;
    void Initialize(ElementList list, const ItemScrollbarModel& header, const std::vector<ItemScrollbarModel>& items);
    void SetSubContent(GuiScrollbar::SubContentType type);
    void SwitchContent();
    void SortContent();

    ElementKey Id() const { return _layerController->Model().Id; }
    std::string DisplayLabelForOrder() const { return _layerController->Model().DisplayLabel; }
    const Ref<ItemScrollbarControllerLayer>& Header() const { return _layerController; }
    const std::vector<Ref<ItemScrollbarControllerLabel>>& Items() const { return _labelControllerArray; }
    GuiScrollbar::SubContentType SubContent() const { return _subContentType; }

private:
    ILanguageListeners* _managerLanguageListeners = nullptr;
    GuiItemTemplates* _templates = nullptr;
    Ref<ItemScrollbarControllerLayer> _layerController;
    std::vector<Ref<ItemScrollbarControllerLabel>> _labelControllerArray;
    GuiScrollbar::SubContentType _subContentType = GuiScrollbar::SubContentType::None;
    VRK_COMPONENT(ItemScrollbarControllerGroup, UiControllerBase)
};

struct UiScrollbarView {
    Ref<RectTransform> ComponentContent;
    Ref<ScrollView> ScrollRect;
    Ref<RectTransform> ViewportRectTransform;
    Ref<RectTransform> ScrollContent;
    Ref<Label> TitleText;
    Ref<Label> CloseText;
    VRK_RECORD(UiScrollbarView, (), ComponentContent, ScrollRect, ViewportRectTransform, ScrollContent, TitleText,
               CloseText)
};

/// The labels list or the layers list, built once from its manager's groups.
/// The card of a list. On a phone turned on its side it stands in the right half between the bars, where across the
/// whole width it would leave no room for the model that its rows switch.
class UiScrollbarCardBase : public Gui::Core::UiViewControllerBase<UiScrollbarView> {
protected:
    void ScreenOrientationToLandscape() override;
    void ScreenOrientationToPortrait() override;
    VRK_FIELDS(UiScrollbarCardBase, Gui::Core::UiViewControllerBase<UiScrollbarView>)
};

class UiScrollbarElementsController final : public UiScrollbarCardBase {
public:
    void Inject(Core::ManagerLanguage& language, Core::ILabelHandler& labels, Core::ILayerHandler& layers,
                GuiItemTemplates& templates);
    void Initialize() override;
    void SortContent();
    const std::vector<Ref<ItemScrollbarControllerGroup>>& Groups() const { return _groupControllerArray; }

    ElementList List = ElementList::Labels;

private:
    void Localization(ILanguageHandler& handler);

    Core::ManagerLanguage* _language = nullptr;
    Core::IElementHandler* _handler = nullptr;
    GuiItemTemplates* _templates = nullptr;
    std::vector<Ref<ItemScrollbarControllerGroup>> _groupControllerArray;
    VRK_COMPONENT(UiScrollbarElementsController, UiScrollbarCardBase, List)
};

struct GuiScrollbarElementsSimpleView {
    Ref<UiScrollbarElementsController> Content;
    VRK_RECORD(GuiScrollbarElementsSimpleView, (), Content)
};

class GuiScrollbarLabelsSimpleController final
    : public Gui::Core::GuiViewControllerBase<GuiScrollbarElementsSimpleView> {
    VRK_COMPONENT(GuiScrollbarLabelsSimpleController, GuiViewControllerBase)
};
class GuiScrollbarLayersSimpleController final
    : public Gui::Core::GuiViewControllerBase<GuiScrollbarElementsSimpleView> {
    VRK_COMPONENT(GuiScrollbarLayersSimpleController, GuiViewControllerBase)
};

// Languages

class ItemScrollbarLanguagesController final : public ItemScrollbarControllerBase {
public:
    void Initialize(const ItemScrollbarModel& model) override;
    void ChangeOfLanguage(ILanguageHandler& handler) override;
    VRK_COMPONENT(ItemScrollbarLanguagesController, ItemScrollbarControllerBase)
};

class UiScrollbarLanguagesController final : public UiScrollbarCardBase {
public:
    void Inject(Core::ManagerLanguage& language, GuiItemTemplates& templates);
    void Initialize() override;
    const std::vector<Ref<ItemScrollbarLanguagesController>>& Items() const { return _languageControllerArray; }

private:
    Core::ManagerLanguage* _language = nullptr;
    GuiItemTemplates* _templates = nullptr;
    std::vector<Ref<ItemScrollbarLanguagesController>> _languageControllerArray;
    VRK_COMPONENT(UiScrollbarLanguagesController, UiScrollbarCardBase)
};

struct GuiScrollbarLanguagesSimpleView {
    Ref<UiScrollbarLanguagesController> Content;
    VRK_RECORD(GuiScrollbarLanguagesSimpleView, (), Content)
};

class GuiScrollbarLanguagesSimpleController final
    : public Gui::Core::GuiViewControllerBase<GuiScrollbarLanguagesSimpleView> {
public:
    void Inject(Core::ManagerLanguage& language) { _managerLanguageListeners = &language; }
    void Initialize() override;

private:
    Core::ManagerLanguage* _managerLanguageListeners = nullptr;
    VRK_COMPONENT(GuiScrollbarLanguagesSimpleController, GuiViewControllerBase)
};

} // namespace VRK::Modules::Plexa
