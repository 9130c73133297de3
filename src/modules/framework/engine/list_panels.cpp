/*
 * Builds scrolling lists of labels, languages and layers by copying row templates under a scroll
 * view's content, and paints them from shared data records. Initialize of each list destroys the
 * old rows, refills the maps, makes the new rows and ends in RefreshState. After that, SetState
 * finds a record by its key, changes it and repaints the whole list. A row's own callback just
 * reports its key to onSelect, so whoever owns the list must answer with SetState for a light to
 * change. Rows are looked up by the address of their record, which the key maps keep alive.
 */
#include "modules/framework/engine/list_panels.h"

#include "modules/framework/utilities/utilities.h"
#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"

namespace VRK::Module::Engine {

VRK_REGISTER_COMPONENT(ItemScrollbarRowView);
VRK_REGISTER_COMPONENT(ItemScrollbarLabelsGroupView);
VRK_REGISTER_COMPONENT(ItemScrollbarLayersView);
VRK_REGISTER_COMPONENT(ItemScrollbarEntryView);
VRK_REGISTER_COMPONENT(ContentScrollbarLabels);
VRK_REGISTER_COMPONENT(ContentScrollbarLanguages);
VRK_REGISTER_COMPONENT(ContentScrollbarLayers);
VRK_REGISTER_COMPONENT(ComponentScrollbarLabelsSimple);
VRK_REGISTER_COMPONENT(ComponentScrollbarLanguagesSimple);
VRK_REGISTER_COMPONENT(ComponentScrollbarLayersSimple);
VRK_REGISTER_COMPONENT(ComponentScrollbarLayersAutoRotation);

using Core::Utilities::Component::SetActiveCanvasGroup;
using ScrollbarLabels::EyeStateType;
using ScrollbarLabels::LightStateType;
using ScrollbarLabels::StateType;
using ScrollbarLayers::SubContentType;

namespace {

/// A map of records by key; two records of one key are an error, as the list cannot tell them apart.
template <class Key, class Record>
void AddUnique(std::map<Key, Record>& map, const Key& key, Record record) {
    // The first record stays in the map when a second comes with its key; the throw ends the
    // building of the list.
    if (!map.emplace(key, std::move(record)).second) throw Error("Two rows of a list have the key \"{}\"", key);
}

} // namespace

// The two groups are always set to opposite values, so a row never looks both lit and unlit.
void ItemScrollbarRowView::SetLightState(bool isLit) const {
    SetActiveCanvasGroup(StateActiveCanvasGroup, isLit);
    SetActiveCanvasGroup(StateNoneCanvasGroup, !isLit);
}

void ItemScrollbarRowView::SetEyeState(EyeStateType state) const {
    SetActiveCanvasGroup(EyeStateShowCanvasGroup, state == EyeStateType::Shown);
    SetActiveCanvasGroup(EyeStateHideCanvasGroup, state == EyeStateType::Hidden);
    // Any state but Shown and Hidden falls to the None group, so exactly one of the three is on.
    SetActiveCanvasGroup(EyeStateNoneCanvasGroup, state != EyeStateType::Shown && state != EyeStateType::Hidden);
}

void ItemScrollbarRowView::SetBlockState(ScrollbarLabels::BlockStateType state) const {
    // Blocking has one group and no counterpart: every state other than Active just turns it off.
    SetActiveCanvasGroup(BlockCanvasGroup, state == ScrollbarLabels::BlockStateType::Active);
}

// The value is the present state, not the action offered: Hide means folded, Show means unfolded.
// With None the whole fold object goes inactive and both groups are off.
void ItemScrollbarLayersView::ShowFold(SubContentType fold) const {
    if (SubContentSceneObject) SubContentSceneObject->SetActive(fold != SubContentType::None);
    SetActiveCanvasGroup(SubContentHideCanvasGroup, fold == SubContentType::Hide);
    SetActiveCanvasGroup(SubContentShowCanvasGroup, fold == SubContentType::Show);
}

// Flips Hide to Show and back. None stays None, so a layer without parts cannot be unfolded. The
// alias is needed because the field SubContentType hides the enum's name inside this class.
void ItemScrollbarEntryView::SwitchContent() {
    using Fold = ScrollbarLayers::SubContentType;
    if (SubContentType == Fold::None) return;
    SetSubContent(SubContentType == Fold::Hide ? Fold::Show : Fold::Hide);
}

// Keeps the state, the layer's fold mark and the part rows in step, so change the fold through
// here and not by the field. Part rows are active for Show alone; Hide and None both switch them
// off.
void ItemScrollbarEntryView::SetSubContent(ScrollbarLayers::SubContentType fold) {
    SubContentType = fold;
    if (LayerView) LayerView->ShowFold(fold);
    for (const auto& part : PartViewArray) {
        if (part) part->Object().SetActive(fold == ScrollbarLayers::SubContentType::Show);
    }
}

// What the lists share

Ref<SceneObject> ContentScrollbarControllerBase::Rows() const {
    // Null when the view has no scroll content; Dispose and FocusToRow then do nothing.
    return View().ScrollContent ? Ref<SceneObject>(&View().ScrollContent->Object()) : nullptr;
}

void ContentScrollbarControllerBase::Dispose() {
    const auto rows = Rows();
    if (!rows) return;
    // The children are fetched once and destroyed from last to first, so that removing one does
    // not shift those still to come. They go immediately, as new rows are added right after and
    // FocusToRow counts the children. The maps are not touched here; Initialize clears them
    // itself.
    const auto children = rows->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->DestroyImmediately();
}

void ContentScrollbarControllerBase::Localize(const Kit::SystemTranslations& translations, std::string_view titleKey) {
    const auto found = translations.find(titleKey);
    // A missing text is an error even when the view has no title to put it in.
    if (found == translations.end()) throw Error("There is no text \"{}\" for a list's title", titleKey);
    if (View().TitleText) View().TitleText->SetText(found->second);
}

template <class T>
Ref<T> ContentScrollbarControllerBase::InstantiateTemplate(std::string_view path,
                                                           const Ref<SceneObject>& parent) const {
    const auto original = Core::Utilities::Resources::GetSceneObject(path);
    if (!original) throw Error("There is no row template \"{}\"", path);
    const auto copy = Instantiate(*original, parent);
    // Gives the copy a scale of 1 under its new parent, whatever scale the template had.
    copy->SetLocalScale(Vector3(1));
    // T may sit on a child of the copy, and on an inactive one, so the search covers both. The
    // returned component's object is therefore not always the root of the copy.
    const auto component = copy->FindInChildren<T>(Inactive::Include);
    if (!component) throw Error("The template \"{}\" has no {}", path, TypeName(typeid(T)));
    return component;
}

void ContentScrollbarControllerBase::FocusToRow(const Ref<ItemScrollbarRowView>& row) const {
    const auto rows = Rows();
    if (!row || !rows || !View().ScrollRect) return;
    const auto index = static_cast<float>(row->Object().SiblingIndex());
    const auto count = static_cast<float>(rows->Children().size());
    // The first index gives exactly 0 and the last exactly 1, so the list reaches its ends;
    // between them t is the middle of the index's share. With a count of 4, index 1 gives 0.5/4 +
    // 1/4 = 0.375, while index 0 gives 0 rather than 0.125. An index of 0 is tested first, so a
    // count of 1 gives 0.
    const float t = index == 0           ? 0.0f
                    : count == index + 1 ? 1.0f
                                         : std::clamp(0.5f / count + index / count, 0.0f, 1.0f);
    // The vertical position runs against the index: t = 0.375 becomes 0.625, and index 0 becomes
    // 1. The horizontal one takes t as it is.
    View().ScrollRect->SetVerticalPosition(1 - t);
    View().ScrollRect->SetHorizontalPosition(t);
}

// Labels

void ContentScrollbarLabelsController::Initialize(std::string_view entryTemplate, std::string_view groupTemplate,
                                                  std::string_view partTemplate,
                                                  std::vector<ItemScrollbarLabelsContentData> data,
                                                  std::function<void(const std::string&)> onSelect) {
    Dispose();
    _onSelect = std::move(onSelect);
    IdToGroupData.clear();
    IdToPartData.clear();
    PartDataToController.clear();
    // All keys are entered before a row is made, so a duplicate throws with the list still empty.
    // Groups and parts have separate maps: a group may share a Guid with a part, but two parts may
    // not, even in different entries. GroupData may be null, a part may not.
    for (const auto& entry : data) {
        if (entry.GroupData) AddUnique(IdToGroupData, entry.GroupData->Guid, entry.GroupData);
        for (const auto& part : entry.SubPartDataArray) AddUnique(IdToPartData, part->Guid, part);
    }
    for (const auto& entry : data) {
        const auto entryView = InstantiateTemplate<ItemScrollbarEntryView>(entryTemplate, Rows());
        const Ref<SceneObject> holder(&entryView->Object());
        // The group's header is made first and the parts after it under the same holder, so it
        // precedes them among the siblings. An entry without GroupData still gets the header, with
        // no label set.
        entryView->GroupView = InstantiateTemplate<ItemScrollbarLabelsGroupView>(groupTemplate, holder);
        if (entry.GroupData) entryView->GroupView->Initialize(entry.GroupData->DisplayLabel);
        for (const auto& part : entry.SubPartDataArray) {
            const auto row = InstantiateTemplate<ItemScrollbarRowView>(partTemplate, holder);
            entryView->PartViewArray.push_back(row);
            // The key is a bare address; IdToPartData shares ownership of the same record and so
            // keeps it valid.
            PartDataToController[part.get()] = row;
            // The Guid is copied into the callback, while `_onSelect` is read from the controller
            // when the callback runs.
            row->Initialize(part->DisplayLabel, this, [this, guid = part->Guid] {
                if (_onSelect) _onSelect(guid);
            });
            // A neutral start that does not depend on how the template was saved. RefreshState
            // then sets light and block from the records, but leaves the eye at None.
            row->SetLightState(false);
            row->SetEyeState(EyeStateType::None);
            row->SetBlockState(ScrollbarLabels::BlockStateType::None);
        }
    }
    RefreshState();
}

// Looks among the parts alone, so an unknown Guid, or that of a group, changes no record; the
// repaint runs all the same.
void ContentScrollbarLabelsController::SetState(const std::string& guid, StateType state) {
    if (const auto found = IdToPartData.find(guid); found != IdToPartData.end()) found->second->SetState(state);
    RefreshState();
}

void ContentScrollbarLabelsController::SetBlockState(const std::string& guid, ScrollbarLabels::BlockStateType state) {
    if (const auto found = IdToPartData.find(guid); found != IdToPartData.end()) found->second->SetBlockState(state);
    RefreshState();
}

void ContentScrollbarLabelsController::FocusToItem(const std::string& guid) const {
    const auto found = IdToPartData.find(guid);
    if (found == IdToPartData.end()) return;
    if (const auto row = PartDataToController.find(found->second.get()); row != PartDataToController.end()) {
        FocusToRow(row->second);
    }
}

// Works in two stages: first each record's light is derived from its StateType, then the rows are
// painted from the records. A light set on a record by hand is thus lost at the next refresh. Rows
// that are gone are skipped.
void ContentScrollbarLabelsController::RefreshState() {
    for (const auto& [guid, part] : IdToPartData) {
        part->SetLightState(part->StateType == StateType::Active ? LightStateType::Enable : LightStateType::Disable);
    }
    for (const auto& [part, row] : PartDataToController) {
        if (row) row->SetBlockState(part->BlockStateType);
    }
    for (const auto& [part, row] : PartDataToController) {
        if (row) row->SetLightState(part->LightStateType == LightStateType::Enable);
    }
}

// Languages

void ContentScrollbarLanguagesController::Initialize(std::string_view rowTemplate,
                                                     std::vector<std::shared_ptr<ItemScrollbarLanguagesData>> data,
                                                     std::function<void(int)> onSelect) {
    Dispose();
    _onSelect = std::move(onSelect);
    IdToData.clear();
    DataToView.clear();
    // As with the labels, duplicate Ids throw before any row exists.
    for (const auto& language : data) AddUnique(IdToData, language->Id, language);
    for (const auto& language : data) {
        const auto row = InstantiateTemplate<ItemScrollbarRowView>(rowTemplate, Rows());
        DataToView[language.get()] = row;
        row->Initialize(language->DisplayLabel, this, [this, id = language->Id] {
            if (_onSelect) _onSelect(id);
        });
        row->SetLightState(false);
    }
    RefreshState();
}

// Changes this one language. The one lit before keeps its state until SetState is called for it
// too, so a switch from one to another takes two calls.
void ContentScrollbarLanguagesController::SetState(int id, ScrollbarLanguages::ItemStateType state) {
    if (const auto found = IdToData.find(id); found != IdToData.end()) found->second->SetState(state);
    RefreshState();
}

void ContentScrollbarLanguagesController::RefreshState() {
    for (const auto& [language, row] : DataToView) {
        // The light comes from the record's SelectStateType, while SetState hands the record an
        // ItemStateType.
        if (row) row->SetLightState(language->SelectStateType == ScrollbarLanguages::SelectStateType::Active);
    }
}

// Layers

void ContentScrollbarLayersController::Initialize(std::string_view entryTemplate, std::string_view layerTemplate,
                                                  std::string_view partTemplate,
                                                  std::vector<ItemScrollbarLayersData> data,
                                                  std::function<void(const std::string&)> onSelect) {
    Dispose();
    _onSelect = std::move(onSelect);
    IdToLayerData.clear();
    IdToPartData.clear();
    DataToController.clear();
    Entries.clear();
    // A layer's own part and its sub-parts go into one map, so their Guids must differ across the
    // whole list. The layer's Guid is a key of another map and may equal its part's. The map keeps
    // a copy of the layer, but the part records in it are shared, so a state set through
    // IdToPartData is seen through the layer as well.
    for (const auto& layer : data) {
        AddUnique(IdToLayerData, layer.Guid, layer);
        if (layer.PartData) AddUnique(IdToPartData, layer.PartData->Guid, layer.PartData);
        for (const auto& part : layer.SubPartDataArray) AddUnique(IdToPartData, part->Guid, part);
    }
    // Layer rows and part rows are tied to their records in the same way, so onSelect gets a part
    // record's Guid from both and never the layer's own.
    const auto wire = [this](const Ref<ItemScrollbarRowView>& row, const ItemScrollbarLayersPartData& record) {
        DataToController[&record] = row;
        row->Initialize(record.DisplayLabel, this, [this, guid = record.Guid] {
            if (_onSelect) _onSelect(guid);
        });
        row->SetLightState(false);
    };
    for (const auto& layer : data) {
        const auto entryView = InstantiateTemplate<ItemScrollbarEntryView>(entryTemplate, Rows());
        const Ref<SceneObject> holder(&entryView->Object());
        // Every key of IdToLayerData gets its entry here, which RefreshState relies on when it
        // calls at().
        Entries[layer.Guid] = entryView;
        entryView->LayerView = InstantiateTemplate<ItemScrollbarLayersView>(layerTemplate, holder);
        if (layer.PartData) wire(entryView->LayerView, *layer.PartData);
        for (const auto& part : layer.SubPartDataArray) {
            const auto row = InstantiateTemplate<ItemScrollbarRowView>(partTemplate, holder);
            // Rows are appended in the order of SubPartDataArray, since RefreshState pairs the two
            // by index.
            entryView->PartViewArray.push_back(row);
            wire(row, *part);
            row->SetEyeState(EyeStateType::None);
        }
        // A layer with parts starts folded, so its part rows are made and then switched off; one
        // without parts gets no fold button.
        entryView->SetSubContent(layer.SubPartDataArray.empty() ? SubContentType::None : SubContentType::Hide);
        // Clears what the template's button may carry, so that one press flips the fold once. The
        // entry handles the press itself: folding does not reach onSelect and changes no record.
        entryView->LayerView->SubContentButton.RemoveAllListeners();
        entryView->LayerView->SubContentButton.AddListener(&*entryView, &ItemScrollbarEntryView::SwitchContent);
    }
    RefreshState();
}

// Takes the Guid of a layer's part record or of a sub-part. Switching a layer leaves the states of
// its sub-parts alone, so they come back as they were when it is on again.
void ContentScrollbarLayersController::SetState(const std::string& guid, StateType state) {
    if (const auto found = IdToPartData.find(guid); found != IdToPartData.end()) found->second->SetState(state);
    RefreshState();
}

void ContentScrollbarLayersController::FocusToItem(const std::string& guid) const {
    const auto found = IdToPartData.find(guid);
    if (found == IdToPartData.end()) return;
    if (const auto row = DataToController.find(found->second.get()); row != DataToController.end()) {
        FocusToRow(row->second);
    }
}

void ContentScrollbarLayersController::RefreshState() {
    for (const auto& [guid, layer] : IdToLayerData) {
        // A layer without PartData counts as off, so its sub-parts are never lit.
        const bool isLayerOn = layer.PartData && layer.PartData->StateType == StateType::Active;
        if (layer.PartData) layer.PartData->SetLightState(isLayerOn ? LightStateType::Enable : LightStateType::Disable);
        for (const auto& part : layer.SubPartDataArray) {
            const bool isOn = part->StateType == StateType::Active;
            // The light needs both the layer and the part to be on, while the eye follows the part
            // alone. Layer on and part off: unlit, eye Hidden. Layer off and part on: unlit, but
            // the eye is None, which tells that the part itself was not switched off.
            part->SetLightState(isLayerOn && isOn ? LightStateType::Enable : LightStateType::Disable);
            part->SetEyeState(isOn ? EyeStateType::None : EyeStateType::Hidden);
        }
    }
    // Painting waits until all records are derived, and reads nothing but them.
    for (const auto& [guid, layer] : IdToLayerData) {
        const auto& entry = Entries.at(guid);
        if (!entry) continue;
        if (layer.PartData && entry->LayerView) {
            entry->LayerView->SetLightState(layer.PartData->LightStateType == LightStateType::Enable);
        }
        // Pairs record i with row i and stops at the shorter of the two lists. Folded rows are
        // painted too, so they are right when they unfold.
        for (std::size_t i = 0; i < layer.SubPartDataArray.size() && i < entry->PartViewArray.size(); ++i) {
            const auto& part = layer.SubPartDataArray[i];
            entry->PartViewArray[i]->SetLightState(part->LightStateType == LightStateType::Enable);
            entry->PartViewArray[i]->SetEyeState(part->EyeStateType);
        }
    }
}

} // namespace VRK::Module::Engine
