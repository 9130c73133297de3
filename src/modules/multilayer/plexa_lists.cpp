/*
 * Fills the layers, labels and languages lists with rows made from templates, and keeps the rows'
 * texts, selection and eye in step with the managers' events. A list controller clears its scroll
 * content, turns manager data into ItemScrollbarModel values and instantiates a row or a group for
 * each entry. After that a row looks after itself: its listeners edit _model and then call
 * RefreshView, which paints the view from the model. Sorting only changes sibling indexes, so the
 * stored arrays keep the order in which they were built. Inject has to come before Initialize,
 * which uses the injected pointers.
 */
#include "modules/multilayer/plexa_lists.h"

#include "core/services/device_info.h"
#include "modules/framework/utilities/utilities.h"
#include "modules/multilayer/plexa_controls.h"
#include "platform/scene/component_type.h"
#include "platform/text/unicode.h"
#include "platform/ui/controls/scroll_view.h"

namespace VRK::Modules::Plexa {

VRK_REGISTER_COMPONENT(TextToSpeechOnHoverScrollbar);
VRK_REGISTER_COMPONENT(ItemScrollbarControllerLayer);
VRK_REGISTER_COMPONENT(ItemScrollbarControllerLabel);
VRK_REGISTER_COMPONENT(ItemScrollbarControllerGroup);
VRK_REGISTER_COMPONENT(UiScrollbarElementsController);
VRK_REGISTER_COMPONENT(GuiScrollbarLabelsSimpleController);
VRK_REGISTER_COMPONENT(GuiScrollbarLayersSimpleController);
VRK_REGISTER_COMPONENT(ItemScrollbarLanguagesController);
VRK_REGISTER_COMPONENT(UiScrollbarLanguagesController);
VRK_REGISTER_COMPONENT(GuiScrollbarLanguagesSimpleController);

using namespace GuiScrollbar;
using Module::Core::Utilities::Component::SetActiveCanvasGroup;
using Module::Core::Utilities::Component::SetText;

// Rows

void ItemScrollbarControllerBase::Initialize() {
    UiModelViewControllerBase::Initialize();
    // ChangeOfLanguage is virtual, so this one subscription serves the element rows and the
    // language rows, which override it in different ways.
    _managerLanguageListeners->LocalizeEvent.Add(this,
                                                 [this](ILanguageHandler& handler) { ChangeOfLanguage(handler); });
}

// The model is stored whole before the virtual RefreshView runs, so an override such as the label
// row's eye is painted from the new model too.
void ItemScrollbarControllerBase::Initialize(const ItemScrollbarModel& model) {
    _model = model;
    RefreshView();
}

void ItemScrollbarControllerBase::RefreshView() {
    SetText(_view.DisplayText, _model.DisplayLabel);
    if (_view.ItemStateCanvasGroup)
        _view.ItemStateCanvasGroup->SetInteractable(_model.ItemStateType == ItemStateType::Enable);
    // The two groups get opposite conditions, so exactly one of them is active whatever the state
    // is.
    SetActiveCanvasGroup(_view.SelectStateNoneCanvasGroup, _model.SelectStateType != SelectStateType::Active);
    SetActiveCanvasGroup(_view.SelectStateActiveCanvasGroup, _model.SelectStateType == SelectStateType::Active);
}

void ItemScrollbarControllerBase::ChangeOfLanguage(ILanguageHandler&) {}

void ItemScrollbarElementsControllerBase::Inject(Core::ILabelListeners& labels, Core::ILayerListeners& layers,
                                                 Core::ILabelHandler&) {
    _labels = &labels;
    _layers = &layers;
}

// Needs the listeners from Inject and a List that is already set, because the choice of manager is
// made once, here.
void ItemScrollbarElementsControllerBase::Initialize() {
    ItemScrollbarControllerBase::Initialize();
    // The cast gives both branches of the conditional one type; without it the label and layer
    // pointers would be two different interface types.
    _listeners = List == ElementList::Labels ? static_cast<Core::IElementListeners*>(_labels) : _layers;
    // The two events differ in their number of arguments and land in the two ChangeOfElement
    // overloads. The three-argument one is empty in the base, so a header ignores group events and
    // only a sub-item acts on them.
    _listeners->OnSwitchModelEvent.Add(this, [this](ElementKey id, bool active) { ChangeOfElement(id, active); });
    _listeners->OnSwitchGroupWithModelEvent.Add(
        this, [this](ElementKey id, bool layer, bool label) { ChangeOfElement(id, layer, label); });
}

void ItemScrollbarElementsControllerBase::Initialize(const ItemScrollbarModel& model) {
    ItemScrollbarControllerBase::Initialize(model);
    if (!_view.SelectButton) return;
    // The button's handler is given the row's id, so that a press can name the element it belongs
    // to. This reads _model, so it has to follow the base call that stores it.
    if (const auto item = _view.SelectButton->Object().Find<GuiButtonHandlerScrollbarElementsItem>()) {
        item->Initialize(_model.Id);
    }
}

void ItemScrollbarElementsControllerBase::ChangeOfLanguage(ILanguageHandler& handler) {
    // A row without local names keeps the label it was given, instead of having it replaced by a
    // translation of nothing.
    if (_model.LocalNames.empty()) return;
    _model.DisplayLabel = handler.GetCurrentTranslations(_model.LocalNames);
    RefreshView();
}

void ItemScrollbarElementsControllerBase::ChangeOfElement(ElementKey id, bool elementActive) {
    // The manager's event reaches the rows of the list alike, so each one drops the ids that are
    // not its own.
    if (id != _model.Id) return;
    _model.SelectStateType = elementActive ? SelectStateType::Active : SelectStateType::None;
    RefreshView();
}

void ItemScrollbarControllerLayer::InitializeSubContent(SubContentType type, std::function<void()> click) {
    SetSubContent(type);
    // Old listeners go first so that a second call cannot stack handlers. With two of them, one
    // click would run SwitchContent twice, Hide to Show and back to Hide, and nothing would appear
    // to happen.
    _view.SubContentButton.RemoveAllListeners();
    _view.SubContentButton.AddListener(this, [click = std::move(click)] { click(); });
}

void ItemScrollbarControllerLayer::SetSubContent(SubContentType type) {
    // None removes the fold button altogether, for a header with nothing below it. Otherwise Hide
    // means the sub-items are folded away and Show that they are visible.
    if (_view.SubContentSceneObject) _view.SubContentSceneObject->SetActive(type != SubContentType::None);
    SetActiveCanvasGroup(_view.SubContentHideCanvasGroup, type == SubContentType::Hide);
    SetActiveCanvasGroup(_view.SubContentShowCanvasGroup, type == SubContentType::Show);
}

// What the flag changes depends on the eye. With no eye it sets the selection; with an eye, in the
// labels list, it flips the eye and leaves the selection alone.
void ItemScrollbarControllerLabel::ChangeOfElement(ElementKey id, bool elementActive) {
    if (id != _model.Id) return;
    if (_model.EyeStateType == EyeStateType::None) {
        _model.SelectStateType = elementActive ? SelectStateType::Active : SelectStateType::None;
    } else if (List == ElementList::Labels) {
        _model.EyeStateType = elementActive ? EyeStateType::Hidden : EyeStateType::Shown;
    }
    RefreshView();
}

// Combines the state of the layer with that of the label. Layer on and label on gives Active with
// no eye; layer off and label on gives None with the eye Hidden; layer off and label off gives
// None with the eye Shown. The eye set here decides how the two-argument overload reads its next
// event.
void ItemScrollbarControllerLabel::ChangeOfElement(ElementKey id, bool layerActive, bool labelActive) {
    if (id != _model.Id || List != ElementList::Labels) return;
    if (layerActive) {
        _model.SelectStateType = labelActive ? SelectStateType::Active : SelectStateType::None;
        _model.EyeStateType = EyeStateType::None;
    } else {
        _model.SelectStateType = SelectStateType::None;
        _model.EyeStateType = labelActive ? EyeStateType::Hidden : EyeStateType::Shown;
    }
    RefreshView();
}

// Adds the eye to what the base paints. The three conditions exclude one another, so one eye group
// is active at a time.
void ItemScrollbarControllerLabel::RefreshView() {
    ItemScrollbarElementsControllerBase::RefreshView();
    SetActiveCanvasGroup(_view.EyeStateHideCanvasGroup, _model.EyeStateType == EyeStateType::Hidden);
    SetActiveCanvasGroup(_view.EyeStateShowCanvasGroup, _model.EyeStateType == EyeStateType::Shown);
    SetActiveCanvasGroup(_view.EyeStateNoneCanvasGroup, _model.EyeStateType == EyeStateType::None);
}

// Lists

void UiScrollbarCardBase::ScreenOrientationToLandscape() {
    // Only the lower anchor moves: x = 0.5 starts the card at the middle of its parent, and the
    // portrait handler puts it back to 0. Other devices keep the anchors of their template.
    if (const auto rect = Rect(); rect && DeviceInfo::GetUI() == DeviceUI::Mobile) rect->SetAnchorMin({0.5f, 0});
}

void UiScrollbarCardBase::ScreenOrientationToPortrait() {
    if (const auto rect = Rect(); rect && DeviceInfo::GetUI() == DeviceUI::Mobile) rect->SetAnchorMin({0, 0});
}

// Groups and lists of layers and labels

void ItemScrollbarControllerGroup::Inject(Core::ManagerLanguage& language, GuiItemTemplates& templates) {
    _managerLanguageListeners = &language;
    _templates = &templates;
    // The sort reads DisplayLabel, which the rows rewrite on LocalizeEvent, so it waits for the
    // separate LastLocalizeEvent. Sorting during LocalizeEvent could compare new texts with old
    // ones.
    _managerLanguageListeners->LastLocalizeEvent.Add(this, [this] { SortContent(); });
}

void ItemScrollbarControllerGroup::Initialize(ElementList list, const ItemScrollbarModel& header,
                                              const std::vector<ItemScrollbarModel>& items) {
    const bool isLabels = list == ElementList::Labels;
    _layerController = InstantiateTemplate<ItemScrollbarControllerLayer>(
        isLabels ? _templates->ItemScrollbarLabelsLayer : _templates->ItemScrollbarLayersLayer);
    _layerController->Initialize(header);
    for (const ItemScrollbarModel& model : items) {
        const auto item = InstantiateTemplate<ItemScrollbarControllerLabel>(
            isLabels ? _templates->ItemScrollbarLabelsLabel : _templates->ItemScrollbarLayersLabel);
        item->Initialize(model);
        _labelControllerArray.push_back(item);
    }
    // A group with sub-items starts folded; one without gets None, which SwitchContent never
    // leaves.
    _subContentType = _labelControllerArray.empty() ? SubContentType::None : SubContentType::Hide;
    _layerController->InitializeSubContent(_subContentType, [this] { SwitchContent(); });
    // InitializeSubContent has set up the header only; this call also deactivates the sub-items'
    // objects.
    SetSubContent(_subContentType);
    SortContent();
}

// The one place where the stored state, the header's fold and the sub-items' visibility change
// together. Setting one of them elsewhere would let them drift apart.
void ItemScrollbarControllerGroup::SetSubContent(SubContentType type) {
    _subContentType = type;
    _layerController->SetSubContent(type);
    for (const auto& item : _labelControllerArray) item->Object().SetActive(type == SubContentType::Show);
}

void ItemScrollbarControllerGroup::SwitchContent() {
    if (_subContentType == SubContentType::None) return;
    SetSubContent(_subContentType == SubContentType::Hide ? SubContentType::Show : SubContentType::Hide);
}

void ItemScrollbarControllerGroup::SortContent() {
    // Sorts a copy of the references, so Items() keeps the order of the group's data while only
    // the order on screen changes.
    auto sorted = _labelControllerArray;
    SortByName(sorted, [](const auto& item) -> const std::string& { return item->Model().DisplayLabel; });
    // Index 0 belongs to the header, hence the + 1: sub-items \"Vein\" and \"Artery\" end with
    // Artery at 1 and Vein at 2.
    for (std::size_t i = 0; i < sorted.size(); ++i) sorted[i]->Object().SetSiblingIndex(static_cast<int>(i) + 1);
}

void UiScrollbarElementsController::Inject(Core::ManagerLanguage& language, Core::ILabelHandler& labels,
                                           Core::ILayerHandler& layers, GuiItemTemplates& templates) {
    _language = &language;
    _handler = List == ElementList::Labels ? static_cast<Core::IElementHandler*>(&labels) : &layers;
    _templates = &templates;
}

void UiScrollbarElementsController::Initialize() {
    UiViewControllerBase::Initialize();
    const Ref<SceneObject> rows(&_view.ScrollContent->Object());
    // Whatever already stands under ScrollContent goes at once, so that the indexes set by
    // SortContent count the new rows alone.
    for (const auto& child : rows->Children()) child->DestroyImmediately();
    _groupControllerArray.clear();
    // Takes a snapshot of an element: its text in the current language and whether it is active
    // now. Later changes arrive through the row's own listeners. The eye keeps its default, None.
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
        // The group's layer becomes the header and its labels the sub-items, in both lists; List
        // only selects the templates and the manager.
        controller->Initialize(List, modelOf(*group->LayerModelController), items);
        _groupControllerArray.push_back(controller);
    }
    SortContent();
    _language->LocalizeEvent.Add(this, &UiScrollbarElementsController::Localization);
    _language->Invoke([this](ILanguageHandler& handler) { Localization(handler); });
    // A new language gives the headers new texts, so the groups are put in order again.
    _language->LastLocalizeEvent.Add(this, [this] { SortContent(); });
}

void UiScrollbarElementsController::SortContent() {
    auto sorted = _groupControllerArray;
    SortByName(sorted, [](const auto& group) { return group->DisplayLabelForOrder(); });
    for (std::size_t i = 0; i < sorted.size(); ++i) sorted[i]->Object().SetSiblingIndex(static_cast<int>(i));
    // The group with SelectAllKey goes first whatever its name. This must follow the loop, which
    // would otherwise move it back: from Bones 0, All 1, Skin 2, moving All to 0 gives All, Bones,
    // Skin. A list without such a group stays purely alphabetical.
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
        item->Initialize(_model.Data.Id);
    }
}

// A language is shown under its own name, not a translation, so the handler serves only to tell
// which culture is current. The row whose culture matches becomes Active and the others None.
void ItemScrollbarLanguagesController::ChangeOfLanguage(ILanguageHandler& handler) {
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
        // The current language is marked here as well, so the row is right before the first
        // language event reaches it.
        model.SelectStateType =
            language.Culture == _language->GetCurrentCulture() ? SelectStateType::Active : SelectStateType::None;
        model.Data = language;
        model.DisplayLabel = language.Name;
        const auto item =
            InstantiateTemplate<ItemScrollbarLanguagesController>(_templates->ItemScrollbarLanguages, rows);
        item->Initialize(model);
        _languageControllerArray.push_back(item);
    }
    // One sort is enough: it goes by Data.Name, which does not change with the language, so there
    // is no listener to sort again.
    auto sorted = _languageControllerArray;
    SortByName(sorted, [](const auto& item) -> const std::string& { return item->Model().Data.Name; });
    for (std::size_t i = 0; i < sorted.size(); ++i) sorted[i]->Object().SetSiblingIndex(static_cast<int>(i));
}

void GuiScrollbarLanguagesSimpleController::Initialize() {
    GuiViewControllerBase::Initialize();
    // The same function is subscribed for later changes and passed to Invoke. It sets the texts of
    // the inner Content, whose controller does not localize its own title and close button, unlike
    // the list of elements.
    const auto localize = [this](ILanguageHandler& handler) {
        if (!_view.Content) return;
        SetText(_view.Content->View().TitleText, handler.GetCurrentTranslations("SelectLanguage"));
        SetText(_view.Content->View().CloseText, handler.GetCurrentTranslations("Close"));
    };
    _managerLanguageListeners->LocalizeEvent.Add(this, localize);
    _managerLanguageListeners->Invoke(localize);
}

} // namespace VRK::Modules::Plexa
