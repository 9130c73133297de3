#pragma once

#include "core/settings/service_settings.h"
#include "core/signals/tool_signals.h"
#include "modules/multilayer/gui_core/fsm.h"
#include "modules/multilayer/gui_core/gui_core.h"
#include "modules/multilayer/plexa_core.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/label.h"
#include "ui/speech/hover_speech.h"
#include "ui/speech/speech_markers.h"
#include "ui/tooltips/tooltip_events.h"
#include "ui/tooltips/tooltip_panel.h"
#include "ui/widgets/component_button_triggers.h"
#include "ui/widgets/hsv_color_picker.h"

namespace VRK {
class SmoothOrbitCam;
namespace Services {
class AsyncProcessorService;
}
namespace Module::Common {
class ModuleEntryPoint;
}
namespace Models {
class ContentModel;
}
} // namespace VRK

/// The screens of the multilayer module: the lists of layers, labels and languages, the PC and phone control bars, the
/// background, the colour picker, the tooltip panel and the labels in the scene, with the small behaviours that sit
/// on their controls. Each screen is made from its template when the module starts and lives as long as its scene.
namespace VRK::Modules::Plexa {

using Core::ElementKey;
using Core::ILanguageHandler;
using Core::ILanguageListeners;
using Gui::Core::MultiButton;
using Gui::Core::MultiToggle;

namespace Constants::Data {
/// The distance steps of the zoom buttons, on each click and each repeat while held.
inline constexpr float ZOOM_PLUS_VALUE = 0.1f;
inline constexpr float ZOOM_MINUS_VALUE = -0.1f;
} // namespace Constants::Data

/// The templates of one interface, by name.
struct GuiTemplates {
    std::string GuiBackground;
    std::string GuiScrollbarLanguages;
    std::string GuiScrollbarLabels;
    std::string GuiScrollbarLayers;
    std::string GuiControlElements;
    std::string GuiColorPicker;
    std::string GuiTooltip;
    VRK_RECORD(GuiTemplates, (), GuiBackground, GuiScrollbarLanguages, GuiScrollbarLabels, GuiScrollbarLayers,
               GuiControlElements, GuiColorPicker, GuiTooltip)
};

struct GuiItemTemplates {
    std::string ItemScrollbarLanguages;
    std::string ItemScrollbarLabelsGroup;
    std::string ItemScrollbarLabelsLayer;
    std::string ItemScrollbarLabelsLabel;
    std::string ItemScrollbarLayersGroup;
    std::string ItemScrollbarLayersLayer;
    std::string ItemScrollbarLayersLabel;
    std::string ItemSceneElementLabel;
    VRK_RECORD(GuiItemTemplates, (), ItemScrollbarLanguages, ItemScrollbarLabelsGroup, ItemScrollbarLabelsLayer,
               ItemScrollbarLabelsLabel, ItemScrollbarLayersGroup, ItemScrollbarLayersLayer, ItemScrollbarLayersLabel,
               ItemSceneElementLabel)
};

class GuiScrollbarLanguagesSimpleController;
class GuiScrollbarLabelsSimpleController;
class GuiScrollbarLayersSimpleController;
class GuiControlElementsSimpleController;
class GuiControlElementsMultiController;
class GuiColorPickerSimpleController;
class GuiBackgroundController;
class GuiTooltipController;

/// The screens that exist, once they are made. A screen of the other interface stays empty: the PC has no phone bar.
struct GuiScreens {
    Ref<GuiBackgroundController> Background;
    Ref<GuiScrollbarLanguagesSimpleController> Languages;
    Ref<GuiScrollbarLabelsSimpleController> Labels;
    Ref<GuiScrollbarLayersSimpleController> Layers;
    Ref<GuiControlElementsSimpleController> ControlElementsSimple;
    Ref<GuiControlElementsMultiController> ControlElementsMulti;
    Ref<GuiColorPickerSimpleController> ColorPicker;
    Ref<GuiTooltipController> Tooltip;
};

// Signals of the phone bar's panels and of full screen

namespace Signal {
struct ControlElementsHideAllPanelsCommandSignal : ISignal {};
struct ControlElementsHideAllPanelsExceptCommandSignal : ISignal {
    Ref<Toggle> Toggle;
};
struct ControlElementsHidePanelCommandSignal : ISignal {
    Ref<Toggle> Toggle;
};
struct FullscreenCommandSignal : ISignal {
    bool IsActive = false;
};
} // namespace Signal

// Behaviours on the controls

/// Sits beside a button, and acts on its click.
class GuiButtonHandler : public Component {
public:
    void Inject(SignalBus& signals, GuiScreens& screens);
    virtual void SendSignal() = 0;

protected:
    SignalBus* _signal = nullptr;
    GuiScreens* _screens = nullptr;
    VRK_FIELDS(GuiButtonHandler, Component)
};

/// Sits beside a press-and-hold button, and acts on the click and on every repeat.
class GuiButtonTriggerHandler : public Component {
public:
    void Inject(SignalBus& signals, SmoothOrbitCam* camera);
    virtual void SendSignal() = 0;

protected:
    SmoothOrbitCam* _smoothOrbitCam = nullptr;
    VRK_FIELDS(GuiButtonTriggerHandler, Component)
};

/// Sits beside a toggle, and acts on its change.
class GuiToggleHandler : public Component {
public:
    void Inject(SignalBus& signals, GuiScreens& screens);
    virtual void SendSignal(bool isOn) = 0;
    const Ref<VRK::Toggle>& Toggle() const { return _toggle; }

protected:
    SignalBus* _signal = nullptr;
    GuiScreens* _screens = nullptr;
    Ref<VRK::Toggle> _toggle;
    VRK_FIELDS(GuiToggleHandler, Component)
};

class GuiButtonHandlerControlElementsClose final : public GuiButtonHandler {
public:
    void Inject(Module::Common::ModuleEntryPoint& entry) { _moduleEntryPoint = &entry; }
    void SendSignal() override;

private:
    Module::Common::ModuleEntryPoint* _moduleEntryPoint = nullptr;
    VRK_COMPONENT(GuiButtonHandlerControlElementsClose, GuiButtonHandler)
};

/// Moves the camera back, never nearer, until the signs of every label beside the model are in view: a narrow screen
/// would cut off those that stand beside it.
void KeepSignsInView(SmoothOrbitCam& camera, const SceneObject& models);

class GuiButtonHandlerControlElementsResetModel final : public GuiButtonHandler {
public:
    void Inject(SmoothOrbitCam* camera, Core::ComponentObjectVisibility& visibility);
    void SendSignal() override;
    void CameraReset(bool autoZoom, bool applyNewZoomDistance, bool selfTarget);

private:
    SmoothOrbitCam* _smoothOrbitCam = nullptr;
    Core::ComponentObjectVisibility* _visibility = nullptr;
    VRK_COMPONENT(GuiButtonHandlerControlElementsResetModel, GuiButtonHandler)
};

class GuiButtonHandlerHideAllPanels final : public GuiButtonHandler {
public:
    void SendSignal() override;
    VRK_COMPONENT(GuiButtonHandlerHideAllPanels, GuiButtonHandler)
};

/// A row of the labels or layers list: the key that it switches.
class GuiButtonHandlerScrollbarElementsItem : public GuiButtonHandler {
public:
    void Initialize(ElementKey key) { _id = key; }
    ElementKey Id() const { return _id; }

protected:
    ElementKey _id;
    VRK_FIELDS(GuiButtonHandlerScrollbarElementsItem, GuiButtonHandler)
};

class GuiButtonHandlerScrollbarLabelsItem final : public GuiButtonHandlerScrollbarElementsItem {
public:
    void Inject(Core::ILabelHandler& labels) { _managerLabelHandler = &labels; }
    void SendSignal() override { _managerLabelHandler->SetModel(_id); }

private:
    Core::ILabelHandler* _managerLabelHandler = nullptr;
    VRK_COMPONENT(GuiButtonHandlerScrollbarLabelsItem, GuiButtonHandlerScrollbarElementsItem)
};

class GuiButtonHandlerScrollbarLayersItem final : public GuiButtonHandlerScrollbarElementsItem {
public:
    void Inject(Core::ILayerHandler& layers) { _managerLayerHandler = &layers; }
    void SendSignal() override { _managerLayerHandler->SetModel(_id); }

private:
    Core::ILayerHandler* _managerLayerHandler = nullptr;
    VRK_COMPONENT(GuiButtonHandlerScrollbarLayersItem, GuiButtonHandlerScrollbarElementsItem)
};

class GuiButtonHandlerScrollbarLanguagesItem final : public GuiButtonHandler {
public:
    void Inject(Core::ManagerLanguage& language) { _managerLanguageHandler = &language; }
    void Initialize(int id) { _id = id; }
    void SendSignal() override { _managerLanguageHandler->SetLanguage(_id); }

private:
    ILanguageHandler* _managerLanguageHandler = nullptr;
    int _id = 0;
    VRK_COMPONENT(GuiButtonHandlerScrollbarLanguagesItem, GuiButtonHandler)
};

class GuiButtonTriggerHandlerControlElementsZoomPlus final : public GuiButtonTriggerHandler {
public:
    void SendSignal() override;
    VRK_COMPONENT(GuiButtonTriggerHandlerControlElementsZoomPlus, GuiButtonTriggerHandler)
};

class GuiButtonTriggerHandlerControlElementsZoomMinus final : public GuiButtonTriggerHandler {
public:
    void SendSignal() override;
    VRK_COMPONENT(GuiButtonTriggerHandlerControlElementsZoomMinus, GuiButtonTriggerHandler)
};

/// Opens its panel and closes the phone bar's others, or closes its panel.
class GuiToggleHandlerControlElementsPanel : public GuiToggleHandler {
public:
    void SendSignal(bool isOn) override;

protected:
    virtual Ref<Gui::Core::UiControllerBase> Panel() const = 0;
    VRK_FIELDS(GuiToggleHandlerControlElementsPanel, GuiToggleHandler)
};

class GuiToggleHandlerControlElementsColorPicker final : public GuiToggleHandlerControlElementsPanel {
    Ref<Gui::Core::UiControllerBase> Panel() const override;
    VRK_COMPONENT(GuiToggleHandlerControlElementsColorPicker, GuiToggleHandlerControlElementsPanel)
};
class GuiToggleHandlerControlElementsLabels final : public GuiToggleHandlerControlElementsPanel {
    Ref<Gui::Core::UiControllerBase> Panel() const override;
    VRK_COMPONENT(GuiToggleHandlerControlElementsLabels, GuiToggleHandlerControlElementsPanel)
};
class GuiToggleHandlerControlElementsLanguages final : public GuiToggleHandlerControlElementsPanel {
    Ref<Gui::Core::UiControllerBase> Panel() const override;
    VRK_COMPONENT(GuiToggleHandlerControlElementsLanguages, GuiToggleHandlerControlElementsPanel)
};
class GuiToggleHandlerControlElementsLayers final : public GuiToggleHandlerControlElementsPanel {
    Ref<Gui::Core::UiControllerBase> Panel() const override;
    VRK_COMPONENT(GuiToggleHandlerControlElementsLayers, GuiToggleHandlerControlElementsPanel)
};
class GuiToggleHandlerControlElementsFullscreen final : public GuiToggleHandler {
public:
    void SendSignal(bool isOn) override;
    VRK_COMPONENT(GuiToggleHandlerControlElementsFullscreen, GuiToggleHandler)
};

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
class UiScrollbarElementsController final : public Gui::Core::UiViewControllerBase<UiScrollbarView> {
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
    VRK_COMPONENT(UiScrollbarElementsController, UiViewControllerBase, List)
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

class UiScrollbarLanguagesController final : public Gui::Core::UiViewControllerBase<UiScrollbarView> {
public:
    void Inject(Core::ManagerLanguage& language, GuiItemTemplates& templates);
    void Initialize() override;
    const std::vector<Ref<ItemScrollbarLanguagesController>>& Items() const { return _languageControllerArray; }

private:
    Core::ManagerLanguage* _language = nullptr;
    GuiItemTemplates* _templates = nullptr;
    std::vector<Ref<ItemScrollbarLanguagesController>> _languageControllerArray;
    VRK_COMPONENT(UiScrollbarLanguagesController, Gui::Core::UiViewControllerBase<UiScrollbarView>)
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

// The PC bar

struct UiControlElementsPanelApplicationView {
    Ref<CanvasGroup> CanvasGroup;
    Module::Core::UIComponent::ComponentButton CloseButton;
    Module::Core::UIComponent::ComponentButton ScreenshotButton;
    Module::Core::UIComponent::ComponentToggle FullscreenToggle;
    Module::Core::UIComponent::ComponentToggle VideoRecordingToggle;
    Module::Core::UIComponent::ComponentButton VideoHelpButton;
    VRK_RECORD(UiControlElementsPanelApplicationView, (), CanvasGroup, CloseButton, ScreenshotButton, FullscreenToggle,
               VideoRecordingToggle, VideoHelpButton)
};
struct UiControlElementsPanelSceneView {
    Ref<CanvasGroup> CanvasGroup;
    Ref<Module::Core::UIComponent::ComponentButtonTriggers> ZoomPlusButton;
    Ref<Module::Core::UIComponent::ComponentButtonTriggers> ZoomMinusButton;
    Module::Core::UIComponent::ComponentToggle ColorPickerToggle;
    Module::Core::UIComponent::ComponentButton ResetButton;
    VRK_RECORD(UiControlElementsPanelSceneView, (), CanvasGroup, ZoomPlusButton, ZoomMinusButton, ColorPickerToggle,
               ResetButton)
};
struct UiControlElementsPanelAdditionalView {
    Ref<CanvasGroup> CanvasGroup;
    Module::Core::UIComponent::ComponentToggle LanguagesToggle;
    Module::Core::UIComponent::ComponentToggle LabelsToggle;
    Module::Core::UIComponent::ComponentToggle LayersToggle;
    VRK_RECORD(UiControlElementsPanelAdditionalView, (), CanvasGroup, LanguagesToggle, LabelsToggle, LayersToggle)
};
struct UiControlElementsPanelInformationalView {
    Ref<CanvasGroup> CanvasGroup;
    Ref<Label> Text;
    VRK_RECORD(UiControlElementsPanelInformationalView, (), CanvasGroup, Text)
};

class UiControlElementsPanelApplicationController final
    : public Gui::Core::UiViewControllerBase<UiControlElementsPanelApplicationView> {
    VRK_COMPONENT(UiControlElementsPanelApplicationController, UiViewControllerBase)
};
class UiControlElementsPanelSceneController final
    : public Gui::Core::UiViewControllerBase<UiControlElementsPanelSceneView> {
    VRK_COMPONENT(UiControlElementsPanelSceneController, UiViewControllerBase)
};
class UiControlElementsPanelAdditionalController final
    : public Gui::Core::UiViewControllerBase<UiControlElementsPanelAdditionalView> {
    VRK_COMPONENT(UiControlElementsPanelAdditionalController, UiViewControllerBase)
};
class UiControlElementsPanelInformationalController final
    : public Gui::Core::UiViewControllerBase<UiControlElementsPanelInformationalView> {
    VRK_COMPONENT(UiControlElementsPanelInformationalController, UiViewControllerBase)
};

struct UiControlElementsView {
    Ref<UiControlElementsPanelApplicationController> PanelApplication;
    Ref<UiControlElementsPanelSceneController> PanelScene;
    Ref<UiControlElementsPanelAdditionalController> PanelAdditional;
    Ref<UiControlElementsPanelInformationalController> PanelInformational;
    VRK_RECORD(UiControlElementsView, (), PanelApplication, PanelScene, PanelAdditional, PanelInformational)
};

class UiControlElementsController final : public Gui::Core::UiViewControllerBase<UiControlElementsView> {
public:
    void Inject(Module::Common::ModuleEntryPoint& entry, Core::ManagerActivityData& data,
                Core::ManagerLanguage& language, GuiScreens& screens, SignalBus& signals, const SiteSettings& sites);
    void Initialize() override;
    void Dispose() override;

    void FullscreenAction(bool isActive);
    void TakeScreenshot();
    void StartVideoRecording(bool isActive);
    void OpenUrlVideoHelp();
    void OnChangeRecordingState(const VideoRecordingStateSignal& signal);

private:
    void Localization(ILanguageHandler& handler);
    void SetAdditionalPanel(const Module::Core::UIComponent::ComponentToggle& toggle,
                            const Ref<Gui::Core::UiControllerBase>& panel, bool isOn);

    Module::Common::ModuleEntryPoint* _moduleEntryPoint = nullptr;
    Core::ManagerActivityData* _activityData = nullptr;
    Core::ManagerLanguage* _language = nullptr;
    GuiScreens* _screens = nullptr;
    SignalBus* _signal = nullptr;
    std::string _helpSite;
    VRK_COMPONENT(UiControlElementsController, UiViewControllerBase)
};

struct GuiControlElementsSimpleView {
    Ref<UiControlElementsController> Content;
    VRK_RECORD(GuiControlElementsSimpleView, (), Content)
};

class GuiControlElementsSimpleController final : public Gui::Core::GuiViewControllerBase<GuiControlElementsSimpleView> {
public:
    Ref<UiControlElementsPanelApplicationController> PanelApplication() const;
    Ref<UiControlElementsPanelSceneController> PanelScene() const;
    Ref<UiControlElementsPanelAdditionalController> PanelAdditional() const;
    Ref<UiControlElementsPanelInformationalController> PanelInformational() const;
    VRK_COMPONENT(GuiControlElementsSimpleController, GuiViewControllerBase)
};

// The phone bar

struct UiControlElementsMobileView {
    Ref<CanvasGroup> PanelTopCanvasGroup;
    Ref<CanvasGroup> PanelCenterCanvasGroup;
    Ref<Label> InformationText;
    Ref<Label> LanguagesText;
    Ref<Button> CloseButton;
    Ref<Button> ResetButton;
    Ref<Toggle> FullscreenToggle;
    Ref<Toggle> LanguagesToggle;
    Ref<Toggle> ColorPickerToggle;
    Ref<Toggle> LabelsToggle;
    Ref<Toggle> LayersToggle;
    Ref<Label> FullscreenHideInterfaceText;
    Ref<Label> FullscreenShowInterfaceText;
    Ref<Label> ResetText;
    Ref<Label> ColorPickerText;
    Ref<Label> LabelsText;
    Ref<Label> LayersText;
    VRK_RECORD(UiControlElementsMobileView, (), PanelTopCanvasGroup, PanelCenterCanvasGroup, InformationText,
               LanguagesText, CloseButton, ResetButton, FullscreenToggle, LanguagesToggle, ColorPickerToggle,
               LabelsToggle, LayersToggle, FullscreenHideInterfaceText, FullscreenShowInterfaceText, ResetText,
               ColorPickerText, LabelsText, LayersText)
};

class UiControlElementsMobileController final : public Gui::Core::UiViewControllerBase<UiControlElementsMobileView> {
public:
    void Inject(Core::ManagerLanguage& language) { _managerLanguageListeners = &language; }
    void Initialize() override;

private:
    Core::ManagerLanguage* _managerLanguageListeners = nullptr;
    VRK_COMPONENT(UiControlElementsMobileController, UiViewControllerBase)
};

struct GuiControlElementsMultiView {
    Ref<UiControlElementsMobileController> ContentLandscape;
    Ref<UiControlElementsMobileController> ContentPortrait;
    VRK_RECORD(GuiControlElementsMultiView, (), ContentLandscape, ContentPortrait)
};

class GuiControlElementsMultiController final : public Gui::Core::GuiViewControllerBase<GuiControlElementsMultiView> {
public:
    void Inject(Core::ManagerLanguage& language, Core::ManagerActivityData& data,
                Services::AsyncProcessorService& async, SignalBus& signals);
    void Initialize() override;
    void ScreenOrientationToLandscape() override;
    void ScreenOrientationToPortrait() override;

    MultiButton ResetButton;
    MultiToggle LanguagesToggles;
    MultiToggle LabelsToggles;
    MultiToggle LayersToggles;
    MultiToggle ColorPickerToggles;
    MultiToggle FullscreenToggles;

private:
    void Localization(ILanguageHandler& handler);

    Core::ManagerLanguage* _language = nullptr;
    Core::ManagerActivityData* _activityData = nullptr;
    Services::AsyncProcessorService* _asyncProcessor = nullptr;
    SignalBus* _signal = nullptr;
    VRK_COMPONENT(GuiControlElementsMultiController, GuiViewControllerBase)
};

// Background, colour picker and tooltips

class GuiBackgroundController final : public Gui::Core::GuiControllerBase {
public:
    void Inject(Core::ManagerActivityData& data, SignalBus& signals, Models::ContentModel& content);
    void Initialize() override;
    /// Shows the picture only once one is loaded.
    void SetActiveBackground(bool isActive);
    bool HasPicture() const { return _backgroundRawImage && _backgroundRawImage->GetTexture() != nullptr; }

private:
    void Show(std::shared_ptr<Texture> picture, int assetId);

    Core::ManagerActivityData* _activityData = nullptr;
    SignalBus* _signal = nullptr;
    Models::ContentModel* _contentModel = nullptr;
    Ref<Image> _backgroundRawImage;
    bool _isWanted = true;
    VRK_COMPONENT(GuiBackgroundController, GuiControllerBase, _backgroundRawImage)
};

struct UiColorPickerView {
    Ref<Views::HsvColorPicker> ColorPicker;
    Ref<Label> TitleText;
    Ref<Label> CloseText;
    Ref<Label> ActiveText;
    VRK_RECORD(UiColorPickerView, (), ColorPicker, TitleText, CloseText, ActiveText)
};

class UiColorPickerController final : public Gui::Core::UiViewControllerBase<UiColorPickerView> {
public:
    void Inject(GuiScreens& screens, Camera* camera);
    void Initialize() override;
    void Dispose() override;
    void Reset();
    void Refresh();
    void ChangeColor(Color color) { _currentModelBackgroundColor = color; }
    void ChangeCameraColor(Color color);
    Color CurrentColor() const { return _currentModelBackgroundColor; }

private:
    GuiScreens* _screens = nullptr;
    Camera* _backgroundCamera = nullptr;
    const Color _defaultModelBackgroundColor = Color::White;
    Color _currentModelBackgroundColor = Color::White;
    VRK_COMPONENT(UiColorPickerController, UiViewControllerBase)
};

struct GuiColorPickerSimpleView {
    Ref<UiColorPickerController> Content;
    VRK_RECORD(GuiColorPickerSimpleView, (), Content)
};

class GuiColorPickerSimpleController final : public Gui::Core::GuiViewControllerBase<GuiColorPickerSimpleView> {
public:
    void Inject(Core::ManagerLanguage& language) { _managerLanguageListeners = &language; }
    void Initialize() override;

private:
    void Localization(ILanguageHandler& handler);
    Core::ManagerLanguage* _managerLanguageListeners = nullptr;
    VRK_COMPONENT(GuiColorPickerSimpleController, GuiViewControllerBase)
};

struct GuiTooltipView {
    Ref<Views::TooltipPanel> TooltipPanel;
    VRK_RECORD(GuiTooltipView, (), TooltipPanel)
};

class GuiTooltipController final : public Gui::Core::GuiViewControllerBase<GuiTooltipView> {
public:
    const Ref<Views::TooltipPanel>& TooltipPanel() const { return _view.TooltipPanel; }
    VRK_COMPONENT(GuiTooltipController, GuiViewControllerBase)
};

/// A hover hint of the module's controls, in the module's language: `GuiTooltipHelper: {key: HideInterface}`, and for a
/// toggle whose hint changes with it, `onKey: ShowInterface` while it is on.
class GuiTooltipHelper final : public Views::TooltipEvents {
public:
    void Inject(Core::ManagerLanguage& language, GuiScreens& screens);
    std::string GetHint() const override;

protected:
    Ref<Views::TooltipPanel> GetTooltipPanel() const override;

private:
    void Localization(ILanguageHandler& handler);
    GuiScreens* _screens = nullptr;
    std::string _onKey;
    std::string _onHint;
    VRK_COMPONENT(GuiTooltipHelper, TooltipEvents, _onKey)
};

// Labels in the scene

struct ItemElementLabelView {
    Ref<SceneObject> Content;
    Ref<Label> DisplayText;
    Ref<RectTransform> HeaderTransform;
    Ref<RectTransform> BodyTransform;
    Ref<Image> HeaderImage;
    float TextScaleMultiplier = 2.2f;
    Ref<LineRenderer> LineRenderer;
    VRK_RECORD(ItemElementLabelView, (), Content, DisplayText, HeaderTransform, BodyTransform, HeaderImage,
               TextScaleMultiplier, LineRenderer)
};

/// A label's sign beside its part, in the module's language and the label's colour, with a leader line on the PC when
/// label lines are on. Hovering it draws the line through the model.
class ItemElementLabelController final : public Gui::Core::UiViewControllerBase<ItemElementLabelView>,
                                         public IHoverHandler {
public:
    void Inject(Core::ManagerLanguage& language, Core::ILabelListeners& labels, Core::ManagerModel& model,
                Camera* camera);
    void Initialize() override;
    void Initialize(std::shared_ptr<const Core::ActivityData::LabelData> data);
    void RefreshView();

    void SetLabelLineRendererActive(bool value);
    void SetLabelLineSceneObjectActive(bool value, bool overrideActive);
    void SetLabelLineXRayActive(bool value);
    bool IsCameraLookOnLabelFace(float value) const;
    bool IsMouseEnter() const { return _isMouseEnter; }
    bool IsLineCalculated() const { return _isCalculatedLabelLinePosition; }
    bool IsLineShown() const;
    /// Where its sign is in the world.
    std::array<Vector3, 4> SignCorners() const;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void OnLateUpdate() override;
    void CalculateLabelLinePosition();

    ILanguageHandler* _language = nullptr;
    Core::ManagerModel* _model = nullptr;
    Camera* _backgroundCamera = nullptr;
    std::shared_ptr<const Core::ActivityData::LabelData> _data;
    bool _isActiveLineRender = false;
    bool _isOnLabelLine = false;
    bool _isCalculatedLabelLinePosition = false;
    bool _isLinePending = false;
    bool _isMouseEnter = false;
    VRK_COMPONENT(ItemElementLabelController, UiViewControllerBase)
};

} // namespace VRK::Modules::Plexa
