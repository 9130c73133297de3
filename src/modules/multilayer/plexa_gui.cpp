/*
 * Runs the module's interface: buttons and toggles, the lists of layers, labels and languages, the
 * PC and phone bars, the background picture, the colour picker, tooltips and the signs in the
 * scene. Inject stores the collaborators and has to come before Initialize, which subscribes to
 * them and draws the first state. User actions go out to the camera, the entry point, a panel or
 * the signal bus, while changes of layers, labels and language come back as events. A row answers
 * an event by changing its own model and redrawing from it. GuiScreens links the toggles to their
 * panels, and a panel may be absent.
 */
#include "modules/multilayer/plexa_gui.h"

#include "content/catalogue/content_model.h"
#include "core/constants/preference_constants.h"
#include "core/constants/server_constants.h"
#include "core/screens/module_entry_point.h"
#include "core/services/async_processor_service.h"
#include "core/services/device_info.h"
#include "core/services/preferences_extension.h"
#include "core/signals/application_signals.h"
#include "core/util/mesh_extension.h"
#include "modules/framework/utilities/utilities.h"
#include "platform/input/input.h"
#include "platform/scene/component_type.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/layout/layout_queue.h"
#include "viewer/camera/smooth_orbit_cam.h"
#include "viewer/requests/request_signals.h"

namespace VRK::Modules::Plexa {

VRK_REGISTER_COMPONENT(GuiButtonHandlerControlElementsClose);
VRK_REGISTER_COMPONENT(GuiButtonHandlerControlElementsResetModel);
VRK_REGISTER_COMPONENT(GuiButtonHandlerHideAllPanels);
VRK_REGISTER_COMPONENT(TextToSpeechOnHoverScrollbar);
VRK_REGISTER_COMPONENT(GuiButtonHandlerScrollbarLabelsItem);
VRK_REGISTER_COMPONENT(GuiButtonHandlerScrollbarLayersItem);
VRK_REGISTER_COMPONENT(GuiButtonHandlerScrollbarLanguagesItem);
VRK_REGISTER_COMPONENT(GuiButtonTriggerHandlerControlElementsZoomPlus);
VRK_REGISTER_COMPONENT(GuiButtonTriggerHandlerControlElementsZoomMinus);
VRK_REGISTER_COMPONENT(GuiToggleHandlerControlElementsColorPicker);
VRK_REGISTER_COMPONENT(GuiToggleHandlerControlElementsLabels);
VRK_REGISTER_COMPONENT(GuiToggleHandlerControlElementsLanguages);
VRK_REGISTER_COMPONENT(GuiToggleHandlerControlElementsLayers);
VRK_REGISTER_COMPONENT(GuiToggleHandlerControlElementsFullscreen);
VRK_REGISTER_COMPONENT(ItemScrollbarControllerLayer);
VRK_REGISTER_COMPONENT(ItemScrollbarControllerLabel);
VRK_REGISTER_COMPONENT(ItemScrollbarControllerGroup);
VRK_REGISTER_COMPONENT(UiScrollbarElementsController);
VRK_REGISTER_COMPONENT(GuiScrollbarLabelsSimpleController);
VRK_REGISTER_COMPONENT(GuiScrollbarLayersSimpleController);
VRK_REGISTER_COMPONENT(ItemScrollbarLanguagesController);
VRK_REGISTER_COMPONENT(UiScrollbarLanguagesController);
VRK_REGISTER_COMPONENT(GuiScrollbarLanguagesSimpleController);
VRK_REGISTER_COMPONENT(UiControlElementsPanelApplicationController);
VRK_REGISTER_COMPONENT(UiControlElementsPanelSceneController);
VRK_REGISTER_COMPONENT(UiControlElementsPanelAdditionalController);
VRK_REGISTER_COMPONENT(UiControlElementsPanelInformationalController);
VRK_REGISTER_COMPONENT(UiControlElementsController);
VRK_REGISTER_COMPONENT(GuiControlElementsSimpleController);
VRK_REGISTER_COMPONENT(UiControlElementsMobileController);
VRK_REGISTER_COMPONENT(GuiControlElementsMultiController);
VRK_REGISTER_COMPONENT(GuiBackgroundController);
VRK_REGISTER_COMPONENT(UiColorPickerController);
VRK_REGISTER_COMPONENT(GuiColorPickerSimpleController);
VRK_REGISTER_COMPONENT(GuiTooltipController);
VRK_REGISTER_COMPONENT(GuiTooltipHelper);
VRK_REGISTER_COMPONENT(ItemElementLabelController);

using namespace GuiScrollbar;
using Module::Core::Utilities::Component::SetActiveCanvasGroup;
using Module::Core::Utilities::Component::SetText;

namespace {

/// The runtime's order of texts, ignoring case; equal texts keep their order.
bool TextBefore(const std::string& a, const std::string& b) {
    // Compares byte by byte with both sides lowered, so "bone" comes before "Skin" although 'S' is
    // the smaller byte, and "Layer 10" comes before "Layer 2". The parameters are unsigned because
    // std::tolower is undefined for negative values, which the bytes of non-ASCII text can be
    // where char is signed.
    return std::ranges::lexicographical_compare(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
}

} // namespace

// Behaviours

void GuiButtonHandler::Inject(SignalBus& signals, GuiScreens& screens) {
    // The bus and the screens are stored before the click is hooked up, because the SendSignal of
    // a derived handler reads them. An object without a Button gets no listener and stays silent.
    _signal = &signals;
    _screens = &screens;
    if (const auto button = Object().Find<Button>()) button->Clicked.Add(this, [this] { SendSignal(); });
}

void GuiButtonTriggerHandler::Inject(SignalBus&, SmoothOrbitCam* camera) {
    // The camera comes as a pointer and may be null; the zoom handlers test it at each click.
    _smoothOrbitCam = camera;
    if (const auto button = Object().Find<Module::Core::UIComponent::ComponentButtonTriggers>()) {
        button->OnPointerClickEvent.Add(this, [this] { SendSignal(); });
    }
}

void GuiToggleHandler::Inject(SignalBus& signals, GuiScreens& screens) {
    _signal = &signals;
    _screens = &screens;
    // The toggle is kept, not just listened to: the panel toggles send it along in their signals
    // to tell which one was switched.
    _toggle = Object().Find<VRK::Toggle>();
    if (_toggle) _toggle->ValueChanged.Add(this, [this](bool isOn) { SendSignal(isOn); });
}

void GuiButtonHandlerControlElementsClose::SendSignal() {
    if (_moduleEntryPoint) _moduleEntryPoint->CloseModule();
}

void GuiButtonHandlerControlElementsResetModel::Inject(SmoothOrbitCam* camera,
                                                       Core::ComponentObjectVisibility& visibility) {
    _smoothOrbitCam = camera;
    _visibility = &visibility;
}

void GuiButtonHandlerControlElementsResetModel::SendSignal() {
    // The automatic zoom is asked for on phones; elsewhere CameraReset adds it for a tablet held
    // upright. The target stays as it is.
    CameraReset(DeviceInfo::IsMobile(), false, false);
}

void GuiButtonHandlerControlElementsResetModel::CameraReset(bool autoZoom, bool applyNewZoomDistance, bool selfTarget) {
    if (!_smoothOrbitCam) return;
    SmoothOrbitCam& camera = *_smoothOrbitCam;
    // The camera is enabled first, so a reset also brings back one that had been switched off.
    camera.SetEnabled(true);
    if (const Ref<SceneObject> place = Module::Core::Utilities::Camera::FindCameraPosition()) {
        if (selfTarget) camera.SetTarget(place);
        // The default distance is the length from the camera position to the target, or to the
        // world origin when there is no target. A place at (0, 3, 4) with no target gives 5.
        const Vector3 target = camera.target ? camera.target->Position() : Vector3();
        camera.SetDefaultValue(glm::length(place->Position() - target), _visibility->Transform().Position(),
                               camera.target ? camera.target->EulerAngles() : Vector3());
    } else {
        // With no camera position in the scene the view falls back to a distance of 8, with zero
        // vectors for the rest.
        camera.SetDefaultValue(8, Vector3(), Vector3());
    }
    camera.ResetMainValues();
    const Vector2Int screen = Service<Screen>().Size();
    // A screen of 800 by 1280 counts as portrait, while 1280 by 800 or a square one does not.
    const bool isTabletPortrait = DeviceInfo::IsTablet() && screen.x < screen.y;
    if (autoZoom || isTabletPortrait) camera.AutoZoomOnTarget(applyNewZoomDistance, false);
    // This comes last because it compares against the distance that the reset and the automatic
    // zoom have left. Run earlier, its correction could be overwritten by either of them.
    if (_visibility) KeepSignsInView(camera, _visibility->Transform());
}

void KeepSignsInView(SmoothOrbitCam& camera, const SceneObject& models) {
    // Pending layout is carried out first, since the corners read below depend on the final size
    // and place of the signs.
    Service<LayoutQueue>().Flush();
    std::vector<Vector3> corners;
    // Inactive signs are counted too, so a label switched on later already fits in the view.
    for (const auto& sign : models.FindAllInChildren<ItemElementLabelController>(Inactive::Include)) {
        const auto signCorners = sign->SignCorners();
        corners.insert(corners.end(), signCorners.begin(), signCorners.end());
    }
    const float needed = camera.DistanceToSee(corners);
    // The camera is moved out but not in. At a distance of 6, a need of 9 sets 9, while a need of
    // 4 leaves 6.
    if (needed > camera.distance) camera.SetZoomDistance(needed);
}

void GuiButtonHandlerHideAllPanels::SendSignal() {
    _signal->Fire(Signal::ControlElementsHideAllPanelsCommandSignal{});
}

void GuiButtonTriggerHandlerControlElementsZoomPlus::SendSignal() {
    if (_smoothOrbitCam) _smoothOrbitCam->Zoom(Constants::Data::ZOOM_PLUS_VALUE);
}

void GuiButtonTriggerHandlerControlElementsZoomMinus::SendSignal() {
    if (_smoothOrbitCam) _smoothOrbitCam->Zoom(Constants::Data::ZOOM_MINUS_VALUE);
}

// The signal goes out before the panel changes. On opening, the other panels are told to hide
// first, and the toggle in the signal names the one to spare. The panel is looked up at the moment
// of the switch, so one registered in GuiScreens after injection is still found, and a missing one
// is skipped.
void GuiToggleHandlerControlElementsPanel::SendSignal(bool isOn) {
    if (isOn) {
        _signal->Fire(Signal::ControlElementsHideAllPanelsExceptCommandSignal{.Toggle = _toggle});
    } else {
        _signal->Fire(Signal::ControlElementsHidePanelCommandSignal{.Toggle = _toggle});
    }
    if (const auto panel = Panel()) panel->SetStateComponent(isOn);
}

Ref<Gui::Core::UiControllerBase> GuiToggleHandlerControlElementsColorPicker::Panel() const {
    return _screens->ColorPicker;
}
Ref<Gui::Core::UiControllerBase> GuiToggleHandlerControlElementsLabels::Panel() const {
    return _screens->Labels;
}
Ref<Gui::Core::UiControllerBase> GuiToggleHandlerControlElementsLanguages::Panel() const {
    return _screens->Languages;
}
Ref<Gui::Core::UiControllerBase> GuiToggleHandlerControlElementsLayers::Panel() const {
    return _screens->Layers;
}

void GuiToggleHandlerControlElementsFullscreen::SendSignal(bool isOn) {
    _signal->Fire(Signal::FullscreenCommandSignal{.IsActive = isOn});
}

// Rows

void ItemScrollbarControllerBase::Initialize() {
    UiModelViewControllerBase::Initialize();
    // This overload subscribes and the one with a model fills the row. Both are needed: without
    // the first, a row keeps the language it was created in.
    _managerLanguageListeners->LocalizeEvent.Add(this,
                                                 [this](ILanguageHandler& handler) { ChangeOfLanguage(handler); });
}

void ItemScrollbarControllerBase::Initialize(const ItemScrollbarModel& model) {
    // The row keeps its own copy of the model. Event handlers change that copy and then call
    // RefreshView, so the picture on screen can be rebuilt from the model alone.
    _model = model;
    RefreshView();
}

void ItemScrollbarControllerBase::RefreshView() {
    SetText(_view.DisplayText, _model.DisplayLabel);
    if (_view.ItemStateCanvasGroup)
        _view.ItemStateCanvasGroup->SetInteractable(_model.ItemStateType == ItemStateType::Enable);
    // The two groups are exact opposites: whatever state is not Active shows the "none" picture,
    // so one of the two is on after each refresh.
    SetActiveCanvasGroup(_view.SelectStateNoneCanvasGroup, _model.SelectStateType != SelectStateType::Active);
    SetActiveCanvasGroup(_view.SelectStateActiveCanvasGroup, _model.SelectStateType == SelectStateType::Active);
}

// Does nothing by default. Rows with translated names, and the language rows, override it.
void ItemScrollbarControllerBase::ChangeOfLanguage(ILanguageHandler&) {}

void ItemScrollbarElementsControllerBase::Inject(Core::ILabelListeners& labels, Core::ILayerListeners& layers,
                                                 Core::ILabelHandler&) {
    _labels = &labels;
    _layers = &layers;
}

void ItemScrollbarElementsControllerBase::Initialize() {
    ItemScrollbarControllerBase::Initialize();
    // The cast is needed for the conditional to compile: the label and layer listener types are
    // siblings, and neither converts to the other, so one side has to be brought to their common
    // base. Inject must have run by now, as it sets both pointers.
    _listeners = List == ElementList::Labels ? static_cast<Core::IElementListeners*>(_labels) : _layers;
    _listeners->OnSwitchModelEvent.Add(this, [this](ElementKey id, bool active) { ChangeOfElement(id, active); });
    // The three-argument event also carries whether the part is shown. The label rows override its
    // handler to switch between the selection mark and the eye.
    _listeners->OnSwitchGroupWithModelEvent.Add(
        this, [this](ElementKey id, bool layer, bool label) { ChangeOfElement(id, layer, label); });
}

void ItemScrollbarElementsControllerBase::Initialize(const ItemScrollbarModel& model) {
    ItemScrollbarControllerBase::Initialize(model);
    if (!_view.SelectButton) return;
    if (const auto item = _view.SelectButton->Object().Find<GuiButtonHandlerScrollbarElementsItem>()) {
        // The button's handler is given the row's key, so that a click can tell which entry it
        // belongs to. Rows without a button, or with another kind of handler, are left alone.
        item->Initialize(_model.Id);
    }
}

void ItemScrollbarElementsControllerBase::ChangeOfLanguage(ILanguageHandler& handler) {
    // A row without translations keeps the text it was given; asking for a translation of an empty
    // list would replace it.
    if (_model.LocalNames.empty()) return;
    _model.DisplayLabel = handler.GetCurrentTranslations(_model.LocalNames);
    RefreshView();
}

void ItemScrollbarElementsControllerBase::ChangeOfElement(ElementKey id, bool elementActive) {
    // Rows hear the switches of the whole list and pick out their own. The key includes the kind,
    // so a layer with id 7 does not react to a label with id 7.
    if (id != _model.Id) return;
    _model.SelectStateType = elementActive ? SelectStateType::Active : SelectStateType::None;
    RefreshView();
}

void ItemScrollbarControllerLayer::InitializeSubContent(SubContentType type, std::function<void()> click) {
    SetSubContent(type);
    // Old listeners are dropped first. With two of them, one click would open the group and close
    // it again at once.
    _view.SubContentButton.RemoveAllListeners();
    _view.SubContentButton.AddListener(this, [click = std::move(click)] { click(); });
}

void ItemScrollbarControllerLayer::SetSubContent(SubContentType type) {
    // None switches the whole arrow object off. The Hide picture stands for a folded group and the
    // Show picture for an open one: they tell the current state, not what a click will do.
    if (_view.SubContentSceneObject) _view.SubContentSceneObject->SetActive(type != SubContentType::None);
    SetActiveCanvasGroup(_view.SubContentHideCanvasGroup, type == SubContentType::Hide);
    SetActiveCanvasGroup(_view.SubContentShowCanvasGroup, type == SubContentType::Show);
}

void ItemScrollbarControllerLabel::ChangeOfElement(ElementKey id, bool elementActive) {
    if (id != _model.Id) return;
    // Without an eye the row behaves like an ordinary entry. With an eye its part is hidden, so in
    // the label list a switch changes the eye and leaves the selection mark off. In the layer list
    // a row with an eye keeps its state.
    if (_model.EyeStateType == EyeStateType::None) {
        _model.SelectStateType = elementActive ? SelectStateType::Active : SelectStateType::None;
    } else if (List == ElementList::Labels) {
        _model.EyeStateType = elementActive ? EyeStateType::Hidden : EyeStateType::Shown;
    }
    RefreshView();
}

void ItemScrollbarControllerLabel::ChangeOfElement(ElementKey id, bool layerActive, bool labelActive) {
    if (id != _model.Id || List != ElementList::Labels) return;
    // Selection and eye exclude each other. Take a label that is on: when its part is hidden the
    // row goes to None with the eye at Hidden, and when the part returns it goes to Active with no
    // eye. A label that is off gives Shown, then None with no eye.
    if (layerActive) {
        _model.SelectStateType = labelActive ? SelectStateType::Active : SelectStateType::None;
        _model.EyeStateType = EyeStateType::None;
    } else {
        _model.SelectStateType = SelectStateType::None;
        _model.EyeStateType = labelActive ? EyeStateType::Hidden : EyeStateType::Shown;
    }
    RefreshView();
}

void ItemScrollbarControllerLabel::RefreshView() {
    // The base draws the text and the selection first. The three eye groups below then cover the
    // three eye states, one group being active at a time.
    ItemScrollbarElementsControllerBase::RefreshView();
    SetActiveCanvasGroup(_view.EyeStateHideCanvasGroup, _model.EyeStateType == EyeStateType::Hidden);
    SetActiveCanvasGroup(_view.EyeStateShowCanvasGroup, _model.EyeStateType == EyeStateType::Shown);
    SetActiveCanvasGroup(_view.EyeStateNoneCanvasGroup, _model.EyeStateType == EyeStateType::None);
}

// Groups and lists of layers and labels

void ItemScrollbarControllerGroup::Inject(Core::ManagerLanguage& language, GuiItemTemplates& templates) {
    _managerLanguageListeners = &language;
    _templates = &templates;
    // Sorting waits for the last event because it compares the DisplayLabel that the rows rewrite
    // on LocalizeEvent. The subscription is made before any rows exist, which does no harm:
    // sorting an empty list moves nothing.
    _managerLanguageListeners->LastLocalizeEvent.Add(this, [this] { SortContent(); });
}

void ItemScrollbarControllerGroup::Initialize(ElementList list, const ItemScrollbarModel& header,
                                              const std::vector<ItemScrollbarModel>& items) {
    const bool isLabels = list == ElementList::Labels;
    // The header row is created before the label rows; SortContent counts on it keeping the first
    // place among the siblings.
    _layerController = InstantiateTemplate<ItemScrollbarControllerLayer>(
        isLabels ? _templates->ItemScrollbarLabelsLayer : _templates->ItemScrollbarLayersLayer);
    _layerController->Initialize(header);
    for (const ItemScrollbarModel& model : items) {
        const auto item = InstantiateTemplate<ItemScrollbarControllerLabel>(
            isLabels ? _templates->ItemScrollbarLabelsLabel : _templates->ItemScrollbarLayersLabel);
        item->Initialize(model);
        _labelControllerArray.push_back(item);
    }
    // A group with labels starts folded. One without labels gets None, which also removes its
    // arrow.
    _subContentType = _labelControllerArray.empty() ? SubContentType::None : SubContentType::Hide;
    _layerController->InitializeSubContent(_subContentType, [this] { SwitchContent(); });
    // The line above set the arrow alone. This call also switches the label rows off, as they were
    // created active or not according to their template.
    SetSubContent(_subContentType);
    SortContent();
}

void ItemScrollbarControllerGroup::SetSubContent(SubContentType type) {
    // Three things must agree here: the stored state, the header's arrow and the activity of the
    // label rows. Changing the fold through this method keeps them together.
    _subContentType = type;
    _layerController->SetSubContent(type);
    for (const auto& item : _labelControllerArray) item->Object().SetActive(type == SubContentType::Show);
}

void ItemScrollbarControllerGroup::SwitchContent() {
    // None has to be caught here: the choice below would turn it into Hide and give an arrow to a
    // group with nothing to unfold.
    if (_subContentType == SubContentType::None) return;
    SetSubContent(_subContentType == SubContentType::Hide ? SubContentType::Show : SubContentType::Hide);
}

void ItemScrollbarControllerGroup::SortContent() {
    // A copy is sorted, so the member keeps the order in which the rows were created. Equal names
    // then fall back to that order after each language change, not to the order of the previous
    // language.
    auto sorted = _labelControllerArray;
    std::ranges::stable_sort(sorted, TextBefore, [](const auto& item) { return item->Model().DisplayLabel; });
    // Index 0 is left to the header row, so three labels take places 1, 2 and 3.
    for (std::size_t i = 0; i < sorted.size(); ++i) sorted[i]->Object().SetSiblingIndex(static_cast<int>(i) + 1);
}

void UiScrollbarElementsController::Inject(Core::ManagerLanguage& language, Core::ILabelHandler& labels,
                                           Core::ILayerHandler& layers, GuiItemTemplates& templates) {
    _language = &language;
    // The list type decides once which manager this panel reads. The cast brings the two sibling
    // types to their common base, which the conditional expression needs.
    _handler = List == ElementList::Labels ? static_cast<Core::IElementHandler*>(&labels) : &layers;
    _templates = &templates;
}

void UiScrollbarElementsController::Initialize() {
    UiViewControllerBase::Initialize();
    const Ref<SceneObject> rows(&_view.ScrollContent->Object());
    // Rows left in the template are destroyed at once, not at some later point, so that they do
    // not take up sibling places while the new rows are being ordered.
    for (const auto& child : rows->Children()) child->DestroyImmediately();
    _groupControllerArray.clear();
    // Builds a row's model from a manager's entry. The state is read from the entry itself, so a
    // list made after some switches starts out with the right marks.
    const auto modelOf = [this](const Core::ElementController& controller) {
        ItemScrollbarModel model;
        model.Id = controller.Key();
        model.LocalNames = controller.Data().LocalNames;
        model.DisplayLabel = _language->GetCurrentTranslations(model.LocalNames);
        model.SelectStateType = controller.IsActive ? SelectStateType::Active : SelectStateType::None;
        return model;
    };
    const bool isLabels = List == ElementList::Labels;
    for (const Core::GroupController* group : _handler->GetGroupControllerArray()) {
        std::vector<ItemScrollbarModel> items;
        for (const Core::ElementController* label : group->LabelModelControllers) items.push_back(modelOf(*label));
        const auto controller = InstantiateTemplate<ItemScrollbarControllerGroup>(
            isLabels ? _templates->ItemScrollbarLabelsGroup : _templates->ItemScrollbarLayersGroup, rows);
        // The group's layer entry supplies the header row and is dereferenced without a test, so
        // each group given by the handler must have one.
        controller->Initialize(List, modelOf(*group->LayerModelController), items);
        _groupControllerArray.push_back(controller);
    }
    SortContent();
    _language->LocalizeEvent.Add(this, &UiScrollbarElementsController::Localization);
    // The event reports later changes, whereas Invoke runs the action at once in the current
    // language. Without it the title would keep the template's text until the first change.
    _language->Invoke([this](ILanguageHandler& handler) { Localization(handler); });
    _language->LastLocalizeEvent.Add(this, [this] { SortContent(); });
}

void UiScrollbarElementsController::SortContent() {
    auto sorted = _groupControllerArray;
    // A group is sorted by its header's text. The copy keeps the member in the manager's order, to
    // which equal names return.
    std::ranges::stable_sort(sorted, TextBefore, [](const auto& group) { return group->DisplayLabelForOrder(); });
    for (std::size_t i = 0; i < sorted.size(); ++i) sorted[i]->Object().SetSiblingIndex(static_cast<int>(i));
    // The select-all group is lifted to the top after the sort, whatever its translated name.
    // Sorted as "Bones", "Muscles", "Select all", the list ends up as "Select all", "Bones",
    // "Muscles". A list without that group stays as sorted.
    const auto selectAll = std::ranges::find(sorted, Core::SelectAllKey, [](const auto& group) { return group->Id(); });
    if (selectAll != sorted.end()) (*selectAll)->Object().SetSiblingIndex(0);
}

void UiScrollbarElementsController::Localization(ILanguageHandler& handler) {
    SetText(_view.TitleText, handler.GetCurrentTranslations(List == ElementList::Labels ? "Labels" : "Layers"));
    SetText(_view.CloseText, handler.GetCurrentTranslations("Close"));
}

// Languages

void ItemScrollbarLanguagesController::Initialize(const ItemScrollbarModel& model) {
    ItemScrollbarControllerBase::Initialize(model);
    if (!_view.SelectButton) return;
    if (const auto item = _view.SelectButton->Object().Find<GuiButtonHandlerScrollbarLanguagesItem>()) {
        // Languages are chosen by their id, while the mark of the chosen one is found by culture.
        item->Initialize(_model.Data.Id);
    }
}

void ItemScrollbarLanguagesController::ChangeOfLanguage(ILanguageHandler& handler) {
    // No separate selection event is needed: a new language makes the rows compare their culture
    // again, which clears the old mark and sets the new one. The text remains the language's own
    // name and is not translated.
    _model.SelectStateType =
        _model.Data.Culture == handler.GetCurrentCulture() ? SelectStateType::Active : SelectStateType::None;
    _model.DisplayLabel = _model.Data.Name;
    RefreshView();
}

void UiScrollbarLanguagesController::Inject(Core::ManagerLanguage& language, GuiItemTemplates& templates) {
    _language = &language;
    _templates = &templates;
}

void UiScrollbarLanguagesController::Initialize() {
    UiViewControllerBase::Initialize();
    const Ref<SceneObject> rows(&_view.ScrollContent->Object());
    for (const auto& child : rows->Children()) child->DestroyImmediately();
    _languageControllerArray.clear();
    for (const Core::LanguageResource& language : _language->GetLanguageResources()) {
        ItemScrollbarModel model;
        // The mark is set here as well, since ChangeOfLanguage does not run until the language
        // changes.
        model.SelectStateType =
            language.Culture == _language->GetCurrentCulture() ? SelectStateType::Active : SelectStateType::None;
        model.Data = language;
        model.DisplayLabel = language.Name;
        const auto item =
            InstantiateTemplate<ItemScrollbarLanguagesController>(_templates->ItemScrollbarLanguages, rows);
        item->Initialize(model);
        _languageControllerArray.push_back(item);
    }
    // One sort is enough: the names of the languages do not depend on the current one, so there is
    // no subscription to LastLocalizeEvent here.
    auto sorted = _languageControllerArray;
    std::ranges::stable_sort(sorted, TextBefore, [](const auto& item) { return item->Model().Data.Name; });
    for (std::size_t i = 0; i < sorted.size(); ++i) sorted[i]->Object().SetSiblingIndex(static_cast<int>(i));
}

void GuiScrollbarLanguagesSimpleController::Initialize() {
    GuiViewControllerBase::Initialize();
    // One lambda serves both the later changes and the first filling below, so the two cannot
    // drift apart. A screen without content is skipped.
    const auto localize = [this](ILanguageHandler& handler) {
        if (!_view.Content) return;
        SetText(_view.Content->View().TitleText, handler.GetCurrentTranslations("SelectLanguage"));
        SetText(_view.Content->View().CloseText, handler.GetCurrentTranslations("Close"));
    };
    _managerLanguageListeners->LocalizeEvent.Add(this, localize);
    _managerLanguageListeners->Invoke(localize);
}

// The PC bar

void UiControlElementsController::Inject(Module::Common::ModuleEntryPoint& entry, Core::ManagerActivityData& data,
                                         Core::ManagerLanguage& language, GuiScreens& screens, SignalBus& signals,
                                         const SiteSettings& sites) {
    _moduleEntryPoint = &entry;
    _activityData = &data;
    _language = &language;
    _screens = &screens;
    _signal = &signals;
    // The help site's address is copied as text, and OpenUrlVideoHelp appends the page's path to
    // it.
    _helpSite = sites.Help;
}

void UiControlElementsController::Initialize() {
    UiViewControllerBase::Initialize();
    // The asset's title is drawn before the controls are wired up; Localization needs nothing but
    // the view, the records and the language.
    _language->LocalizeEvent.Add(this, &UiControlElementsController::Localization);
    _language->Invoke([this](ILanguageHandler& handler) { Localization(handler); });

    const auto& application = _view.PanelApplication->View();
    application.CloseButton.AddListener(this, [this] { _moduleEntryPoint->CloseModule(); });
    application.FullscreenToggle.AddListener(this, &UiControlElementsController::FullscreenAction);
    application.ScreenshotButton.AddListener(this, &UiControlElementsController::TakeScreenshot);
    application.VideoRecordingToggle.AddListener(this, &UiControlElementsController::StartVideoRecording);
    application.VideoHelpButton.AddListener(this, &UiControlElementsController::OpenUrlVideoHelp);
    _signal->Subscribe<VideoRecordingStateSignal>(this, &UiControlElementsController::OnChangeRecordingState);

    const auto& scene = _view.PanelScene->View();
    scene.ColorPickerToggle.AddListener(this, [this](bool isOn) {
        if (_screens->ColorPicker) _screens->ColorPicker->SetStateComponent(isOn);
    });
    // The listener is attached before the toggle is set to off and invoked, so the starting state
    // reaches the picker by the same path as a click. In the other order, a picker left open by
    // its template would stay open.
    scene.ColorPickerToggle.SetIsOn(false);
    scene.ColorPickerToggle.Invoke();

    const auto& additional = _view.PanelAdditional->View();
    // The listener captures the controller and asks for the view again, because the local
    // reference ends with this method while the listener lives on.
    additional.LanguagesToggle.AddListener(this, [this](bool isOn) {
        SetAdditionalPanel(_view.PanelAdditional->View().LanguagesToggle, _screens->Languages, isOn);
    });
    additional.LabelsToggle.AddListener(this, [this](bool isOn) {
        SetAdditionalPanel(_view.PanelAdditional->View().LabelsToggle, _screens->Labels, isOn);
    });
    additional.LayersToggle.AddListener(this, [this](bool isOn) {
        SetAdditionalPanel(_view.PanelAdditional->View().LayersToggle, _screens->Layers, isOn);
    });
    // These three toggles form a group in which one panel at most is open; all of them start
    // switched off.
    for (const auto* toggle : {&additional.LanguagesToggle, &additional.LabelsToggle, &additional.LayersToggle}) {
        toggle->SetIsOn(false);
        toggle->Invoke();
    }
}

void UiControlElementsController::Dispose() {
    // The bus holds callbacks bound to this controller, so they are removed before the base lets
    // the view go. The test covers a controller that is disposed of without having been injected.
    if (_signal) _signal->UnsubscribeAll(this);
    UiViewControllerBase::Dispose();
}

void UiControlElementsController::Localization(ILanguageHandler& handler) {
    SetText(_view.PanelInformational->View().Text, handler.GetCurrentTranslations(_activityData->ActivityLocal));
}

void UiControlElementsController::SetAdditionalPanel(const Module::Core::UIComponent::ComponentToggle& toggle,
                                                     const Ref<Gui::Core::UiControllerBase>& panel, bool isOn) {
    // Switching one on switches the others off. If that calls their listeners, this method is
    // entered again with isOn false, skips the loop and just closes their panel, so the calls
    // cannot go round in circles. With Labels open, switching on Layers thus closes Labels before
    // the layer panel opens.
    if (isOn) {
        const auto& additional = _view.PanelAdditional->View();
        for (const auto* other : {&additional.LanguagesToggle, &additional.LabelsToggle, &additional.LayersToggle}) {
            // The underlying control is compared, which identifies the toggle that was switched
            // even though it arrives through a wrapper.
            if (other->Toggle != toggle.Toggle) other->SetIsOn(false);
        }
    }
    if (panel) panel->SetStateComponent(isOn);
}

void UiControlElementsController::FullscreenAction(bool isActive) {
    // The application panel is missing from this list on purpose: it holds the fullscreen toggle,
    // which the user needs to come back.
    for (const auto& group : {_view.PanelScene->View().CanvasGroup, _view.PanelAdditional->View().CanvasGroup,
                              _view.PanelInformational->View().CanvasGroup}) {
        SetActiveCanvasGroup(group, !isActive);
    }
    const auto& additional = _view.PanelAdditional->View();
    const std::pair<Ref<Gui::Core::UiControllerBase>, bool> panels[] = {
        {_screens->Languages, additional.LanguagesToggle.IsOn()},
        {_screens->Labels, additional.LabelsToggle.IsOn()},
        {_screens->Layers, additional.LayersToggle.IsOn()},
        {_screens->ColorPicker, _view.PanelScene->View().ColorPickerToggle.IsOn()},
    };
    for (const auto& [panel, isOn] : panels) {
        // The toggles keep their state during fullscreen and serve as its memory. With Labels on,
        // entering gives false and closes the panel, and leaving gives true and opens it again. A
        // panel whose toggle is off stays closed both times.
        if (panel) panel->SetStateComponent(!isActive && isOn);
    }
}

void UiControlElementsController::TakeScreenshot() {
    // Filed under the asset that is shown, as the viewer's are.
    _signal->Fire(TakeScreenshotSignal{.AssetID = _activityData->AssetId, .CultureCore = ""});
}

void UiControlElementsController::StartVideoRecording(bool isActive) {
    _signal->Fire(
        StartVideoRecordingSignal{.IsRecording = isActive,
                                  .AssetID = _activityData->AssetId,
                                  .ToggleVideoRecording = _view.PanelApplication->View().VideoRecordingToggle.Toggle,
                                  .CultureCore = ""});
}

void UiControlElementsController::OpenUrlVideoHelp() {
    _signal->Fire(OpenUrlCommandSignal{.Url = _helpSite + ServerConstants::HelpVideoRecordingUrl});
}

void UiControlElementsController::OnChangeRecordingState(const VideoRecordingStateSignal& signal) {
    // Closing the module is blocked while the state is StartRecording, and each other state allows
    // it again.
    _view.PanelApplication->View().CloseButton.SetInteractable(signal.State != RecordingState::StartRecording);
}

Ref<UiControlElementsPanelApplicationController> GuiControlElementsSimpleController::PanelApplication() const {
    // The four getters reach through the screen's content without a test, so the content must be
    // set before they are called.
    return _view.Content->View().PanelApplication;
}
Ref<UiControlElementsPanelSceneController> GuiControlElementsSimpleController::PanelScene() const {
    return _view.Content->View().PanelScene;
}
Ref<UiControlElementsPanelAdditionalController> GuiControlElementsSimpleController::PanelAdditional() const {
    return _view.Content->View().PanelAdditional;
}
Ref<UiControlElementsPanelInformationalController> GuiControlElementsSimpleController::PanelInformational() const {
    return _view.Content->View().PanelInformational;
}

// The phone bar

void UiControlElementsMobileController::Initialize() {
    UiViewControllerBase::Initialize();
    // The asset's title and the name of the language are not written here:
    // GuiControlElementsMultiController writes them for both layouts.
    const auto localize = [this](ILanguageHandler& handler) {
        SetText(_view.ResetText, handler.GetCurrentTranslations("DefaultPosition"));
        SetText(_view.ColorPickerText, handler.GetCurrentTranslations("BackgroundColor"));
        SetText(_view.LabelsText, handler.GetCurrentTranslations("Labels"));
        SetText(_view.LayersText, handler.GetCurrentTranslations("Layers"));
        SetText(_view.FullscreenHideInterfaceText, handler.GetCurrentTranslations("HideInterface"));
        SetText(_view.FullscreenShowInterfaceText, handler.GetCurrentTranslations("ShowInterface"));
    };
    _managerLanguageListeners->LocalizeEvent.Add(this, localize);
    _managerLanguageListeners->Invoke(localize);
}

void GuiControlElementsMultiController::Inject(Core::ManagerLanguage& language, Core::ManagerActivityData& data,
                                               Services::AsyncProcessorService& async, SignalBus& signals) {
    _language = &language;
    _activityData = &data;
    _asyncProcessor = &async;
    _signal = &signals;
}

void GuiControlElementsMultiController::Initialize() {
    GuiViewControllerBase::Initialize();
    _language->LocalizeEvent.Add(this, &GuiControlElementsMultiController::Localization);
    _language->Invoke([this](ILanguageHandler& handler) { Localization(handler); });

    // Collects one control, named by a pointer to member, from the landscape and the portrait
    // layout. A missing layout is left out, so the result has two, one or no entries. The decltype
    // is not evaluated, so a missing landscape layout is not dereferenced there.
    const auto both = [this](auto member) {
        std::vector<std::decay_t<decltype(_view.ContentLandscape->View().*member)>> controls;
        for (const auto& content : {_view.ContentLandscape, _view.ContentPortrait}) {
            if (content) controls.push_back(content->View().*member);
        }
        return controls;
    };
    using View = UiControlElementsMobileView;
    // Each group joins the two copies of one control, so that the rest of the code can treat them
    // as a single one, whichever way the phone is held.
    ResetButton = MultiButton(both(&View::ResetButton));
    LanguagesToggles = MultiToggle(this, both(&View::LanguagesToggle));
    LabelsToggles = MultiToggle(this, both(&View::LabelsToggle));
    LayersToggles = MultiToggle(this, both(&View::LayersToggle));
    ColorPickerToggles = MultiToggle(this, both(&View::ColorPickerToggle));
    FullscreenToggles = MultiToggle(this, both(&View::FullscreenToggle));
    // Whatever the template's toggles say, the bar starts with every panel closed and the interface shown.
    _asyncProcessor->Wait(0, this, [this] {
        // The call is put off through the async processor so that it comes after this method,
        // leaving room for listeners to be attached to the groups before they are switched off.
        for (const MultiToggle* group :
             {&LanguagesToggles, &LabelsToggles, &LayersToggles, &ColorPickerToggles, &FullscreenToggles}) {
            group->Invoke(false);
        }
    });
    // The collector is copied into the listener and run at each signal. Both close buttons are
    // changed, including the one of the hidden layout, so turning the phone while recording does
    // not bring up a usable one.
    _signal->Subscribe<VideoRecordingStateSignal>(this, [both](const VideoRecordingStateSignal& signal) {
        for (const auto& close : both(&View::CloseButton)) {
            if (close) close->SetInteractable(signal.State != RecordingState::StartRecording);
        }
    });
}

void GuiControlElementsMultiController::Localization(ILanguageHandler& handler) {
    for (const auto& content : {_view.ContentLandscape, _view.ContentPortrait}) {
        if (!content) continue;
        SetText(content->View().InformationText, handler.GetCurrentTranslations(_activityData->ActivityLocal));
        // This shows the name of the current language, not a translated caption, so it has to be
        // rewritten with each change like the title above.
        SetText(content->View().LanguagesText, handler.GetCurrentName());
    }
}

void GuiControlElementsMultiController::ScreenOrientationToLandscape() {
    // The other layout is hidden before this one is shown, so the two bars are not on together.
    // Either may be missing.
    if (_view.ContentPortrait) _view.ContentPortrait->HideComponent();
    if (_view.ContentLandscape) _view.ContentLandscape->ShowComponent();
}

void GuiControlElementsMultiController::ScreenOrientationToPortrait() {
    if (_view.ContentLandscape) _view.ContentLandscape->HideComponent();
    if (_view.ContentPortrait) _view.ContentPortrait->ShowComponent();
}

// Background

void GuiBackgroundController::Inject(Core::ManagerActivityData& data, SignalBus& signals,
                                     Models::ContentModel& content) {
    _activityData = &data;
    _signal = &signals;
    _contentModel = &content;
}

void GuiBackgroundController::Initialize() {
    GuiControllerBase::Initialize();
    const int id = _activityData->AssetId;
    // The frame stays hidden until a picture arrives, since the download may finish much later or
    // not at all.
    if (_backgroundRawImage) _backgroundRawImage->Object().SetActive(false);
    // An asset without a background also records that none is wanted, and no download is
    // requested.
    if (!_contentModel->HasBackground(id)) return SetActiveBackground(false);
    _signal->Fire(DownloadBackgroundCommandSignal{.ID = id, .AssetDownloaded = {this, &GuiBackgroundController::Show}});
}

void GuiBackgroundController::Show(std::shared_ptr<Texture> picture, int assetId) {
    // An answer is dropped when it carries no picture, when it belongs to an asset other than the
    // current one, or when there is no image to show it in.
    if (!picture || assetId != _activityData->AssetId || !_backgroundRawImage) return;
    _backgroundRawImage->SetTexture(std::move(picture));
    // The texture has to be set before this call, which asks HasPicture. The stored wish is used
    // instead of plain true, so a picture that arrives while the colour picker is active stays
    // hidden.
    SetActiveBackground(_isWanted);
    // The image starts out transparent and is then faded in, so it does not pop up over the scene.
    _backgroundRawImage->SetColor(Color::White.WithAlpha(0));
    TweenColor(_backgroundRawImage, Color::White, 1);
}

void GuiBackgroundController::SetActiveBackground(bool isActive) {
    // The wish is stored even while there is no picture; Show reads it when the download ends.
    _isWanted = isActive;
    // A picture that has not come, or that the asset lacks, is never shown as an empty frame.
    if (_backgroundRawImage) _backgroundRawImage->Object().SetActive(isActive && HasPicture());
}

// Colour picker

void UiColorPickerController::Inject(GuiScreens& screens, Camera* camera) {
    _screens = &screens;
    _backgroundCamera = camera;
}

void UiColorPickerController::Initialize() {
    UiViewControllerBase::Initialize();
    if (!_view.ColorPicker) return;
    // Two listeners hear a new colour: ChangeColor on the controller's side, and
    // ChangeCameraColor, which paints the camera's background.
    _view.ColorPicker->OnValueChanged.Add(this, &UiColorPickerController::ChangeColor);
    _view.ColorPicker->OnValueChanged.Add(this, &UiColorPickerController::ChangeCameraColor);
    _view.ColorPicker->ActivationChanged.Add(this, [this](bool isActive) {
        // A plain colour and the background picture exclude each other, so activating the picker
        // hides the picture and deactivating it asks for the picture again.
        if (_screens->Background) _screens->Background->SetActiveBackground(!isActive);
        if (_backgroundCamera) {
            _backgroundCamera->SetClearMode(isActive ? ClearMode::Color : ClearMode::Stage);
            // The camera is given the current colour on activation, as the user may not touch the
            // picker afterwards and no change of value would then set it.
            if (isActive) _backgroundCamera->SetBackgroundColor(_currentModelBackgroundColor);
        }
    });
}

void UiColorPickerController::Dispose() {
    if (_view.ColorPicker) {
        _view.ColorPicker->OnValueChanged.Remove(this, &UiColorPickerController::ChangeColor);
        _view.ColorPicker->OnValueChanged.Remove(this, &UiColorPickerController::ChangeCameraColor);
    }
    UiViewControllerBase::Dispose();
}

void UiColorPickerController::ChangeCameraColor(Color color) {
    if (_backgroundCamera) _backgroundCamera->SetBackgroundColor(color);
}

void UiColorPickerController::Reset() {
    // The default is copied before Refresh, which hands the current colour to the picker; in the
    // other order the picker would show the old colour.
    _currentModelBackgroundColor = _defaultModelBackgroundColor;
    Refresh();
}

void UiColorPickerController::Refresh() {
    if (_view.ColorPicker) _view.ColorPicker->ResetColor(_currentModelBackgroundColor);
}

void GuiColorPickerSimpleController::Initialize() {
    GuiViewControllerBase::Initialize();
    _managerLanguageListeners->LocalizeEvent.Add(this, &GuiColorPickerSimpleController::Localization);
    _managerLanguageListeners->Invoke([this](ILanguageHandler& handler) { Localization(handler); });
}

void GuiColorPickerSimpleController::Localization(ILanguageHandler& handler) {
    if (!_view.Content) return;
    const auto& view = _view.Content->View();
    SetText(view.TitleText, handler.GetCurrentTranslations("BackgroundColor"));
    SetText(view.CloseText, handler.GetCurrentTranslations("Close"));
    SetText(view.ActiveText, handler.GetCurrentTranslations("Activate"));
}

// Tooltips

void GuiTooltipHelper::Inject(Core::ManagerLanguage& language, GuiScreens& screens) {
    _screens = &screens;
    language.LocalizeEvent.Add(this, &GuiTooltipHelper::Localization);
    language.Invoke([this](ILanguageHandler& handler) { Localization(handler); });
}

void GuiTooltipHelper::Localization(ILanguageHandler& handler) {
    // A tooltip can have two translated texts: the ordinary one, and another for a toggle that is
    // on. A text without a key is left as it is.
    if (!GetKey().empty()) SetHint(handler.GetCurrentTranslations(GetKey()));
    if (!_onKey.empty()) _onHint = handler.GetCurrentTranslations(_onKey);
}

std::string GuiTooltipHelper::GetHint() const {
    const Ref<Toggle> toggle = Object().Find<Toggle>();
    // The second text is used when it exists and the object has a toggle that is on. In each other
    // case, a plain button included, the ordinary hint is shown.
    return !_onHint.empty() && toggle && toggle->IsOn() ? _onHint : TooltipEvents::GetHint();
}

Ref<Views::TooltipPanel> GuiTooltipHelper::GetTooltipPanel() const {
    // The module's own tooltip panel is preferred; until that screen exists the base's choice
    // applies.
    return _screens && _screens->Tooltip ? _screens->Tooltip->TooltipPanel() : TooltipEvents::GetTooltipPanel();
}

// Labels in the scene

void ItemElementLabelController::Inject(Core::ManagerLanguage& language, Core::ILabelListeners& labels,
                                        Core::ManagerModel& model, Camera* camera) {
    _language = &language;
    _model = &model;
    _backgroundCamera = camera;
    language.LocalizeEvent.Add(this, [this] {
        // Injection comes before the record is given, so a language change in between finds no
        // record. The test keeps RefreshView from reading it.
        if (_data && !_data->LocalNames.empty()) RefreshView();
    });
    labels.OnSwitchGroupWithModelEvent.Add(this, [this](ElementKey id, bool layerActive, bool) {
        // The sign's content follows whether the part is shown, so a label does not point at
        // something hidden. The key is built with the label kind, since a layer may have the same
        // id.
        if (_data && id == Core::LabelKey(_data->Id) && _view.Content) _view.Content->SetActive(layerActive);
    });
}

void ItemElementLabelController::Initialize() {
    UiViewControllerBase::Initialize();
}

void ItemElementLabelController::Initialize(std::shared_ptr<const Core::ActivityData::LabelData> data) {
    // The record is stored first: both RefreshView and the calculation of the line read it.
    _data = std::move(data);
    _isOnLabelLine =
        !DeviceInfo::IsMobile() && PreferencesExtension::GetBool(PreferencesKeyConstants::AccessibilityLabelLines);
    // The renderer is enabled or disabled before the line's object is activated, because the next
    // call starts the calculation for an enabled renderer alone. Where lines are off, the vertices
    // are thus not gathered at all.
    SetLabelLineRendererActive(_isOnLabelLine);
    SetLabelLineSceneObjectActive(true, true);
    SetLabelLineXRayActive(false);
    RefreshView();
}

void ItemElementLabelController::RefreshView() {
    SetText(_view.DisplayText, _language->GetCurrentTranslations(_data->LocalNames));
    // The record's alpha is replaced by 1, so the sign is opaque even when the highlight is
    // translucent. A record with the default colour of all zeros gives opaque black instead of
    // nothing.
    if (_view.HeaderImage) _view.HeaderImage->SetColor(_data->HighlightColor.WithAlpha(1));
    if (_view.LineRenderer) {
        if (const auto& material = _view.LineRenderer->OwnMaterial())
            material->Set("_Color", _data->HighlightColor.WithAlpha(1));
    }
}

void ItemElementLabelController::SetLabelLineRendererActive(bool value) {
    if (_view.LineRenderer) _view.LineRenderer->SetEnabled(value);
}

void ItemElementLabelController::SetLabelLineSceneObjectActive(bool value, bool overrideActive) {
    // With overrideActive the value becomes the lasting wish; without it the change is a passing
    // one, as made by the camera test. The wish is stored even when there is no line.
    if (overrideActive) _isActiveLineRender = value;
    if (!_view.LineRenderer) return;
    // The points are calculated the first time the line is needed. Until they are known the object
    // stays inactive, so no line is drawn at the template's position, and the callback shows it
    // later.
    if (value && _view.LineRenderer->IsEnabled() && !_isCalculatedLabelLinePosition) CalculateLabelLinePosition();
    _view.LineRenderer->Object().SetActive(value && _isCalculatedLabelLinePosition);
}

std::array<Vector3, 4> ItemElementLabelController::SignCorners() const {
    // Without a header the label's own position is returned four times, so KeepSignsInView still
    // takes the label into account as a point.
    if (!_view.HeaderTransform)
        return {Object().Position(), Object().Position(), Object().Position(), Object().Position()};
    return _view.HeaderTransform->WorldCorners();
}

bool ItemElementLabelController::IsLineShown() const {
    // The renderer's own switch and the activity of its object and parents are separate, and the
    // line is visible when both agree.
    return _view.LineRenderer && _view.LineRenderer->IsEnabled() && _view.LineRenderer->Object().IsActiveInTree();
}

void ItemElementLabelController::SetLabelLineXRayActive(bool value) {
    if (!_view.LineRenderer) return;
    // 8 always passes, so that the line is drawn over the model; 2 lets the model hide it.
    if (const auto& material = _view.LineRenderer->OwnMaterial()) material->Set("_ZTest", value ? 8 : 2);
}

void ItemElementLabelController::CalculateLabelLinePosition() {
    Core::ModelController* part = nullptr;
    // One request at a time: the vertices of a large part take a few frames.
    if (_isLinePending || !_model->TryGetController(Core::LabelKey(_data->Id), part)) return;
    // The flag is set before the request, so it ends up right even if the callback were to run at
    // once; set afterwards, it would then stay true and block later attempts.
    _isLinePending = true;
    MeshExtension::GetAllVertexPosition(
        *part->GetObject(), true,
        {this, [this](const MeshExtension::Positions& vertices) {
             _isLinePending = false;
             // The pending flag is already cleared here, while the line is not marked as
             // calculated. A part that gave no vertices can therefore be tried again on a later
             // call.
             if (!_view.HeaderTransform || vertices.empty()) return;
             // The part's end is the vertex closest to the label's object. The sign's end is then
             // chosen as the point of the header closest to that vertex, which keeps the line
             // short.
             const Vector3 nearest = MeshExtension::GetClosestPositionTo(vertices, Object().Position());
             const auto header = MeshExtension::GetAllVertexPosition(_view.HeaderTransform->Object());
             // A sign of the UI has no mesh: its line starts at its edge, not across its text.
             const Vector3 from = header.empty() ? _view.HeaderTransform->ClosestWorldPoint(nearest)
                                                 : MeshExtension::GetClosestPositionTo(header, nearest);
             // Both ends are world positions, so the renderer must not apply its object's
             // transform to them.
             _view.LineRenderer->SetWorldSpace(true);
             _view.LineRenderer->SetPoints({from, nearest});
             // The line's template marks the part's end with a dot.
             if (const Ref<SceneObject> dot = _view.LineRenderer->Object().FindChild("Dot")) dot->SetPosition(nearest);
             // The points are calculated once: this flag keeps later calls from gathering the
             // vertices again.
             _isCalculatedLabelLinePosition = true;
             // The lasting wish may have changed while the request was running, so it is read now.
             // The next OnLateUpdate applies the camera test on top of it.
             _view.LineRenderer->Object().SetActive(_isActiveLineRender);
         }});
}

bool ItemElementLabelController::IsCameraLookOnLabelFace(float value) const {
    if (!_backgroundCamera) return false;
    // For unit directions the product is the cosine of the angle between them. Looking the same
    // way as the label gives 1, side-on gives 0 and from behind gives -1, so a threshold of 0.2
    // accepts angles up to about 78 degrees.
    return glm::dot(Object().Forward(), _backgroundCamera->Object().Forward()) > value;
}

void ItemElementLabelController::OnLateUpdate() {
    // Hides the line while the label is seen from the side or from behind. The false matters: with
    // true, turning away would clear the lasting wish, this condition would fail from then on and
    // the line would not come back.
    if (_isActiveLineRender && _isOnLabelLine) SetLabelLineSceneObjectActive(IsCameraLookOnLabelFace(0.2f), false);
}

void ItemElementLabelController::OnPointerEnter(const PointerEvent&) {
    // Hovering is meant for a mouse, so it is ignored while a finger is down. A repeated enter is
    // ignored as well.
    if (_isMouseEnter || !Service<Input>().Touches().empty()) return;
    SetLabelLineXRayActive(true);
    _isMouseEnter = true;
}

void ItemElementLabelController::OnPointerExit(const PointerEvent&) {
    // While a finger is down, both the flag and the way the line is drawn are left as they are.
    if (!Service<Input>().Touches().empty()) return;
    _isMouseEnter = false;
    SetLabelLineXRayActive(false);
}

} // namespace VRK::Modules::Plexa
