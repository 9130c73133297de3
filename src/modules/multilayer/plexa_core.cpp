/*
 * Turns the selected asset's data into the state behind the layers and labels lists.
 * ManagerActivityData::Build copies the data, ManagerModel::Build then matches records to the
 * model's parts by name, and only after both can the layer and label managers build their groups.
 * ManagerElements holds what those two share: lookups by key, a select-all entry, and SetModel,
 * which switches an entry and raises the events. The layer manager acts on the model's own parts,
 * the label manager on signs that it has made and on the parts' highlight. ManagerLanguage
 * supplies texts, falling back to a second culture where the current one has none.
 */
#include "modules/multilayer/plexa_core.h"

#include "content/cache/cache_service.h"
#include "content/catalogue/content_model.h"
#include "content/localization/localization_model.h"
#include "content/popups/failure_keys.h"
#include "core/constants/content_constants.h"
#include "core/diagnostics/debug.h"
#include "modules/framework/utilities/utilities.h"
#include "platform/math/rotation.h"
#include "platform/tween/tween.h"
#include "viewer/highlighting/object_highlighter.h"

namespace VRK::Modules::Plexa::Core {

using namespace ActivityData;

namespace {

std::vector<LocalName> Converted(const auto& names) {
    std::vector<LocalName> converted;
    for (const auto& name : names) converted.push_back({name.Culture, name.Name});
    return converted;
}

// Joins the whole report into one warning, so ten bad records cost one log entry, and an empty
// report costs none.
void Warn(const std::vector<std::string>& report) {
    if (!report.empty()) Module::Debug::LogWarning(fmt::format("{}", fmt::join(report, "\n")));
}

} // namespace

// Reads "#RRGGBB" or "#RRGGBBAA": "#FF8000" gives red 1, green 128/255 or about 0.5, blue 0 and
// alpha 1. Any other length, a missing "#" or a digit that is not hexadecimal gives transparent
// black instead of an error.
Color ActivityData::ParseHighlightColor(std::string_view html) {
    const bool isCode = (html.size() == 7 || html.size() == 9) && html.front() == '#' &&
                        std::ranges::all_of(html.substr(1), [](char c) { return std::isxdigit(c) != 0; });
    if (!isCode) return {0, 0, 0, 0};
    // The digits have been checked by now, so stoi cannot throw on them.
    const auto pair = [&](std::size_t at) { return std::stoi(std::string(html.substr(at, 2)), nullptr, 16) / 255.0f; };
    return {pair(1), pair(3), pair(5), html.size() == 9 ? pair(7) : 1.0f};
}

// Prefers GoName, as the matching in CreatePartById does, then the first local name, so the log
// shows a name that can be looked for in the model. A record without either still shows its id.
std::string GetAssertMessage(const DataBase& record, std::string_view message) {
    const std::string name =
        !record.GoName.empty() ? record.GoName : (record.LocalNames.empty() ? "" : record.LocalNames.front().Name);
    return fmt::format("[ASSERT] {} -> Id:{} Name:{}", message, record.Id, name);
}

// Records

ManagerActivityData::ManagerActivityData(Models::ContentModel& content, Services::ICacheService& cache)
    : _content(content), _cache(cache) {}

// The selection and its details are checked before a field is written, so a start refused by those
// checks leaves the earlier data untouched.
void ManagerActivityData::Build() {
    const auto selected = _content.SelectedAsset();
    if (!selected || !selected->Asset) throw PlexaStartError(FailureKeys::Module, "no asset is selected");
    const auto& detail = selected->AssetDetail;
    if (!detail || !detail->AssetContentPlatform) {
        throw PlexaStartError(FailureKeys::AssetDetails, "the asset has no details");
    }
    AssetId = selected->Asset->Id;
    AssetVersion = selected->Asset->Version;
    FileHash = _cache.GetPathToAsset(AssetId, AssetVersion);
    ActivityLocal = selected->Asset->AssetLocal ? Converted(*selected->Asset->AssetLocal) : std::vector<LocalName>{};
    BackgroundUrl = detail->AssetContentPlatform->BackgroundUrl;
    // Without this, a second Build would append its layers to those of the first.
    GroupDataArray.clear();
    for (const Server::Layers& layer : detail->AssetContentPlatform->Layers) {
        // Records are shared: the copy of a group made in BuildGroups and the controllers built on
        // it point at these same records, and keep them alive even if a later Build clears the
        // array.
        GroupData group{.Layer = std::make_shared<LayerData>()};
        group.Layer->Id = layer.Id;
        group.Layer->GoName = layer.Name;
        group.Layer->LocalNames = Converted(layer.LayerLocal);
        for (const Server::Assetlabel& label : layer.Labels) {
            auto record = std::make_shared<LabelData>();
            record->Id = label.labelId;
            record->LocalNames = Converted(label.labelLocal);
            record->Position = {label.position.x, label.position.y, label.position.z};
            record->Rotation = FromEuler({label.rotation.x, label.rotation.y, label.rotation.z});
            record->Scale = {label.scale.x, label.scale.y, label.scale.z};
            record->LabelHotSpot = label.labelHotSpot;
            record->PartOrder = label.partOrder;
            record->HighlightColor = ParseHighlightColor(label.highlightColor);
            group.Labels.push_back(std::move(record));
        }
        GroupDataArray.push_back(std::move(group));
    }
}

std::string ManagerActivityData::GetAssetMessage(std::string_view message) const {
    return fmt::format("[Id:{}, Ver:{}] - {}", AssetId, AssetVersion, message);
}

// Parts

ElementView::ElementView(const Ref<SceneObject>& part) : ModelPartViewBase(part) {}

// The key follows from the record's actual type: LabelData gets a label key, any other record a
// layer key. Since _key reads _data, _data has to be declared before it in the class.
ElementController::ElementController(const Ref<SceneObject>& object, std::shared_ptr<const DataBase> data)
    : ModelPartControllerBase(std::make_shared<ElementView>(object)),
      _data(std::move(data)),
      _key(dynamic_cast<const LabelData*>(_data.get()) ? LabelKey(_data->Id) : LayerKey(_data->Id)) {
    RefreshVisible();
}

ModelController::ModelController(const Ref<SceneObject>& part, std::shared_ptr<const DataBase> record)
    : ElementController(part, std::move(record)) {
    const auto* label = dynamic_cast<const LabelData*>(&Data());
    // A layer's record ends here: its part gets no highlight materials, and SetHighlightColor then
    // does nothing for it.
    if (!label) return;
    const Color c = label->HighlightColor;
    // Start and end differ only in alpha, so the highlight fades without a shift of hue. The
    // label's own alpha is not used for the fade: "#FF000080" runs from (1, 0, 0, 0) to (1, 0, 0,
    // 0.8).
    _colorStart = _current = {c.r, c.g, c.b, 0};
    _colorEnd = {c.r, c.g, c.b, 0.8f};
    _xRayColor = c;
    for (const Ref<Renderer>& renderer : View().RendererArray) {
        // The part's own materials take the colour where they can, so that its mesh is not drawn twice.
        const auto material = AddHighlightMaterial(*renderer, _highlightMaterials);
        // The module never shows a part through what covers it: a clear x-ray colour leaves that pass out of the
        // drawing altogether, where a depth test that never passes would still cost the whole mesh once more.
        material->Set("_XRAyColor", _xRayColor.WithAlpha(0));
        material->Set("_ZTestXRay", 1);
    }
    // Leaves the part unhighlighted at first, which agrees with the label manager, where every
    // label starts switched off.
    ApplyHighlight(_colorStart);
}

void ModelController::SetHighlightColor(bool isHighlighted) {
    if (_highlightMaterials.empty()) return;
    // Starts from _current and not from the opposite end, so a change in the middle of a fade
    // carries on from the colour on screen without a jump.
    TweenValue(this, _current, isHighlighted ? _colorEnd : _colorStart, HIGHLIGHT_SPEED,
               &ModelController::ApplyHighlight)
        .SetEase(Ease::OutExpo);
}

void ModelController::ApplyHighlight(Color color) {
    // Recorded at every step of the fade, because the next SetHighlightColor starts from it.
    _current = color;
    for (const auto& material : _highlightMaterials) material->Set("_HighlightColor", color);
}

// The model

ManagerModel::~ManagerModel() {
    // Harmless after an explicit Dispose, since that leaves neither controllers nor a handler
    // behind.
    Dispose();
}

void ManagerModel::Build(std::shared_ptr<Module::Bundle::ICurrentObjectHandler> handler) {
    _handler = std::move(handler);
    const std::string name = _data.ActivityLocal.empty() ? "" : _data.ActivityLocal.front().Name;
    // The model has to be instantiated before the matching below, which works on the handler's
    // instances.
    _handler->Instantiate(Ref<SceneObject>(&_visibility.Transform()), name, "Mesh");
    std::vector<std::string> report;
    _modelById = CreatePartById(_handler->Instances(), _data.GroupDataArray, report);
    Warn(report);
}

// Finds the model part for each layer and label by comparing names as lists of words. Records that
// fail to match are reported and left out, so a key without a controller is a normal outcome that
// callers have to handle.
std::map<ElementKey, std::unique_ptr<ModelController>> ManagerModel::CreatePartById(
    const std::vector<Ref<SceneObject>>& instances, const std::vector<GroupData>& groups,
    std::vector<std::string>& report) {
    std::map<ElementKey, std::unique_ptr<ModelController>> byId;
    // With no instances there is nothing to compare, and the records are not reported as missing.
    if (instances.empty()) return byId;
    const auto candidates = Module::Core::Utilities::Transform::GetModifiedPartLabelsFromSceneObjects(instances);

    const auto wordsOf = [](const DataBase& record) {
        std::vector<Module::Core::Model::Words> arrays;
        // GoName, when present, is the only name tried; the local names, in all their languages,
        // serve only records without it.
        if (!record.GoName.empty()) {
            arrays.push_back(Module::Core::Utilities::Transform::GetModifiedLabels(record.GoName));
            return arrays;
        }
        for (const LocalName& name : record.LocalNames) {
            if (!name.Name.empty()) arrays.push_back(Module::Core::Utilities::Transform::GetModifiedLabels(name.Name));
        }
        return arrays;
    };
    const auto match = [&](const std::shared_ptr<const DataBase>& record, ElementKey key) {
        const auto arrays = wordsOf(*record);
        // The whole word list has to be equal, not just part of it. Candidates are tried in order
        // and the first match ends the search. A matched part stays available, so records with
        // different ids can share it.
        for (const auto& [part, words] : candidates) {
            // A name without words names nothing.
            if (words.empty() || std::ranges::find(arrays, words) == arrays.end()) continue;
            if (byId.contains(key)) {
                // A second record with the same key does not replace the first; it is only
                // reported.
                report.push_back(GetAssertMessage(*record, "Duplicated name in different places"));
            } else {
                byId.emplace(key, std::make_unique<ModelController>(part, record));
            }
            return;
        }
        report.push_back(GetAssertMessage(*record, "There is no object of that name in the model"));
    };
    for (const GroupData& group : groups) {
        match(group.Layer, LayerKey(group.Layer->Id));
        for (const auto& label : group.Labels) match(label, LabelKey(label->Id));
    }
    return byId;
}

void ManagerModel::SetHighlightPart(ElementKey key, bool isActive) {
    // A key without a part in the model is ignored.
    if (ModelController* controller = GetController(key)) controller->SetHighlightColor(isActive);
}

ModelController* ManagerModel::GetController(ElementKey key) const {
    const auto found = _modelById.find(key);
    return found == _modelById.end() ? nullptr : found->second.get();
}

bool ManagerModel::TryGetController(ElementKey key, ModelController*& controller) const {
    controller = GetController(key);
    return controller != nullptr;
}

void ManagerModel::Dispose() {
    // The controllers refer to parts that belong to the handler's model, so they go before it
    // does. Pointers taken from GetController end here as well.
    _modelById.clear();
    // The member is emptied before Dispose is called on the handler, so a second call finds
    // nothing left to release.
    if (_handler) std::exchange(_handler, nullptr)->Dispose();
}

// Languages

ManagerLanguage::ManagerLanguage(Models::LocalizationModel& localization) : _data(localization) {
    for (const Server::LanguageResource& language : localization.AvailableLanguages) {
        // The first language with an id wins; later ones are logged and dropped, so SetLanguage
        // never has two to choose from.
        if (std::ranges::count(_languages, language.Id, &LanguageResource::Id) > 0) {
            Module::Debug::LogWarning(this, fmt::format("{} is contains", language.Id));
            continue;
        }
        _languages.push_back({language.Id, language.Name, language.Culture});
    }
}

// An unknown id changes nothing and fires nothing. The culture is set before the events, because
// listeners receive this manager and read their texts from it; LastLocalizeEvent goes second, for
// work that has to follow the ordinary listeners.
void ManagerLanguage::SetLanguage(int id) {
    const auto found = std::ranges::find(_languages, id, &LanguageResource::Id);
    if (found == _languages.end()) return;
    _data.SetCurrentLanguageCultureCode(found->Culture);
    LocalizeEvent.Fire(*this);
    LastLocalizeEvent.Fire(*this);
}

std::string ManagerLanguage::GetCurrentCulture() const {
    const std::string& culture = _data.CurrentLanguageCultureCode();
    // No culture chosen yet means the fallback, so the lookups below always start from one of the
    // two.
    return culture.empty() ? _data.FallbackCultureCode : culture;
}

std::string ManagerLanguage::GetCurrentName() const {
    const auto found = std::ranges::find(_languages, GetCurrentCulture(), &LanguageResource::Culture);
    return found == _languages.end() ? NoTranslation : found->Name;
}

// Tries the current culture, then the fallback, then gives NoTranslation. If the current table
// exists but lacks the key, the fallback's text is returned and a warning logged; if the whole
// table is missing, the move to the fallback is silent.
std::string ManagerLanguage::GetCurrentTranslations(std::string_view key) const {
    const auto& tables = _data.AllSystemTranslations;
    const std::string culture = GetCurrentCulture();
    if (const auto table = tables.find(culture); table != tables.end()) {
        if (const auto text = table->second.find(std::string(key)); text != table->second.end()) return text->second;
        Module::Debug::LogWarningRed(this, key, fmt::format("No key in '{}' language", culture));
    }
    if (const auto table = tables.find(_data.FallbackCultureCode); table != tables.end()) {
        if (const auto text = table->second.find(std::string(key)); text != table->second.end()) return text->second;
    }
    Module::Debug::LogErrorRed(this, key, "No key in any language");
    return NoTranslation;
}

// The same order for the names that a record carries, but without logging. An empty name in the
// current culture counts as missing and leads to the fallback.
std::string ManagerLanguage::GetCurrentTranslations(const std::vector<LocalName>& names) const {
    const auto current = std::ranges::find(names, GetCurrentCulture(), &LocalName::Culture);
    if (current != names.end() && !current->Name.empty()) return current->Name;
    const auto fallback = std::ranges::find(names, _data.FallbackCultureCode, &LocalName::Culture);
    return fallback != names.end() ? fallback->Name : NoTranslation;
}

std::vector<LocalName> ManagerLanguage::GetAllTranslations(std::string_view key) const {
    std::vector<LocalName> all;
    for (const auto& [culture, table] : _data.AllSystemTranslations) {
        if (const auto text = table.find(std::string(key)); text != table.end()) all.push_back({culture, text->second});
    }
    if (all.empty()) {
        Module::Debug::LogErrorRed(this, key, "No key in any language");
        // The result is never empty, so the select-all record built from it has a first name to
        // show even when the key is unknown.
        all.push_back({_data.FallbackCultureCode, NoTranslation});
    }
    return all;
}

// What the two element managers share

std::vector<const GroupController*> ManagerElements::GetGroupControllerArray() const {
    std::vector<const GroupController*> groups;
    // Each group sits behind its own pointer, so these addresses stay valid while the list grows.
    // The select-all group comes last, since BuildGroups adds it after the others.
    for (const auto& group : _groups) groups.push_back(group.get());
    return groups;
}

std::string ManagerElements::FirstName(const DataBase& record) const {
    return record.LocalNames.empty() ? "" : record.LocalNames.front().Name;
}

// Takes over ownership and returns a plain pointer for the groups and lookups. Entries that come
// from the model manager must not be passed here, as that manager owns them.
ElementController* ManagerElements::Owned(std::unique_ptr<ElementController> entry) {
    return _owned.emplace_back(std::move(entry)).get();
}

// Makes an empty object to carry the on or off state of an entry that has no part or sign of its
// own. It is placed under _componentVisibility, which BuildGroups therefore creates first.
std::unique_ptr<ElementController> ManagerElements::MakeStateHolder(std::shared_ptr<const DataBase> data) {
    const Ref<SceneObject> holder =
        SceneObject::Create(fmt::format("Void: {} {}", FirstName(*data), data->Id), _componentVisibility);
    return std::make_unique<ElementController>(holder, std::move(data));
}

// Fills the groups and the three lookups from the activity data, then adds the select-all entry.
// MakeGroup is where the layer and label managers differ: it may refuse a group, which then
// appears nowhere.
void ManagerElements::BuildGroups(std::string_view suffix) {
    const std::string model = _activityData.ActivityLocal.empty() ? "" : _activityData.ActivityLocal.front().Name;
    _componentVisibility =
        SceneObject::Create(fmt::format("Model: {} - {}", model, suffix), Ref<SceneObject>(&_visibility.Transform()));
    std::vector<std::string> groupReport, layerReport, labelReport;
    const auto enter = [](auto& map, ElementKey key, auto value, const DataBase& record, std::string_view message,
                          std::vector<std::string>& report) {
        // A key that is already present keeps its first value, and the newcomer is reported. The
        // same rule in all three maps keeps them consistent with one another.
        if (map.emplace(key, value).second) return true;
        report.push_back(GetAssertMessage(record, message));
        return false;
    };
    for (const GroupData& data : _activityData.GroupDataArray) {
        auto made = MakeGroup(std::make_shared<const GroupData>(data));
        if (!made) continue;
        auto& group = *_groups.emplace_back(std::make_unique<GroupController>(std::move(*made)));
        enter(_groupByKey, group.LayerModelController->Key(), &group, group.LayerModelController->Data(),
              "Contains a key in the group dictionary", groupReport);
        for (ElementController* label : group.LabelModelControllers) {
            enter(_groupByKey, label->Key(), &group, label->Data(), "Contains a key in the group dictionary",
                  groupReport);
        }
        enter(_layerById, group.LayerModelController->Key(), group.LayerModelController,
              group.LayerModelController->Data(), "Contains a key in the layer dictionary", layerReport);
        for (ElementController* label : group.LabelModelControllers) {
            enter(_labelById, label->Key(), label, label->Data(), "Contains a key in the label dictionary",
                  labelReport);
        }
    }
    for (const auto* report : {&groupReport, &layerReport, &labelReport}) Warn(*report);

    auto selectAll = std::make_shared<GroupData>();
    selectAll->Layer = std::make_shared<LayerData>();
    selectAll->Layer->LocalNames = _language.GetAllTranslations("SelectAll");
    auto& group = *_groups.emplace_back(std::make_unique<GroupController>());
    group.Data = selectAll;
    group.LayerModelController = Owned(MakeStateHolder(selectAll->Layer));
    // The holder has first derived a layer key from its blank record; this replaces it, so that
    // events raised for the entry carry the select-all key.
    group.LayerModelController->SetKey(SelectAllKey);
    _groupByKey[SelectAllKey] = &group;
    _layerById[SelectAllKey] = group.LayerModelController;
    _selectAll = &group;
}

// Walks all groups, the select-all group among them, so that entry takes the same state as the
// rest and needs no step of its own.
void ManagerElements::SetActiveAll(bool isActive) {
    for (const auto& group : _groups) {
        group->LayerModelController->SetActiveAndRefresh(isActive);
        Raise(*group->LayerModelController);
        for (ElementController* label : group->LabelModelControllers) {
            label->SetActiveAndRefresh(isActive);
            Raise(*label);
        }
    }
}

// Run after any single switch, since "everything" may no longer hold. The next press on select-all
// then always switches everything on, and the one after that switches everything off.
void ManagerElements::DeactivateSelectAll() {
    if (!_selectAll) return;
    _selectAll->LayerModelController->SetActiveAndRefresh(false);
    OnSwitchModelEvent.Fire(SelectAllKey, false);
}

// The single entry point for a press in a list. After a layer or a label has been switched, the
// derived class adds its part through OnLabelSwitched and AfterSwitch. A key found in neither map
// changes no entry.
void ManagerElements::SetModel(ElementKey key) {
    if (const auto layer = _layerById.find(key); layer != _layerById.end()) {
        if (key == SelectAllKey) {
            SetActiveAll(!_selectAll->LayerModelController->IsActive);
        } else {
            ElementController& entry = *layer->second;
            entry.SwitchActiveAndRefresh();
            Raise(entry);
            // The labels copy the layer's new state and are not flipped one by one: with one of
            // three labels on, switching the layer on leaves all three on. The lookup cannot fail,
            // because BuildGroups enters every layer key in both maps.
            for (ElementController* label : _groupByKey.at(key)->LabelModelControllers) {
                label->SetActiveAndRefresh(entry.IsActive);
                Raise(*label);
            }
            DeactivateSelectAll();
        }
    }
    if (const auto label = _labelById.find(key); label != _labelById.end()) {
        label->second->SwitchActiveAndRefresh();
        Raise(*label->second);
        OnLabelSwitched(*_groupByKey.at(key));
        DeactivateSelectAll();
    }
    AfterSwitch(key);
}

// Layers

void ManagerLayer::Build() {
    BuildGroups("Layers");
    // The model starts fully visible, select-all included, so the first press on select-all hides
    // everything.
    SetActiveAll(true);
}

// Works on the model manager's own controllers and does not own them, so that manager has to be
// built first and stay undisposed while these groups are in use. Labels without a part are left
// out, but the layer stays.
std::optional<GroupController> ManagerLayer::MakeGroup(const std::shared_ptr<const GroupData>& data) {
    ModelController* layer = _model.GetController(LayerKey(data->Layer->Id));
    // The model manager has reported a layer without a part.
    if (!layer) return std::nullopt;
    GroupController group{.Data = data, .LayerModelController = layer};
    for (const auto& label : data->Labels) {
        if (ModelController* part = _model.GetController(LabelKey(label->Id)))
            group.LabelModelControllers.push_back(part);
    }
    return group;
}

// Gives the select-all entry the same ModelController type as the other layers. Its record is a
// layer's, so that constructor returns before it adds any highlight.
std::unique_ptr<ElementController> ManagerLayer::MakeStateHolder(std::shared_ptr<const DataBase> data) {
    const Ref<SceneObject> holder =
        SceneObject::Create(fmt::format("Void: {} {}", FirstName(*data), data->Id), _componentVisibility);
    return std::make_unique<ModelController>(holder, std::move(data));
}

void ManagerLayer::OnLabelSwitched(GroupController& group) {
    // A part switched on never stays under a hidden layer.
    ElementController& layer = *group.LayerModelController;
    // Only the layer itself is switched on. If a layer with three labels is hidden and one label
    // is pressed, the layer and that label show, and the other two stay off.
    if (!layer.IsActive) layer.SetActiveAndRefresh(true);
    Raise(layer);
}

// Labels

void ManagerLabel::Build(LabelElementFactory& labels) {
    // Set before BuildGroups, because MakeGroup takes its signs from this factory.
    _labels = &labels;
    BuildGroups("Labels");
    SetActiveAll(false);
    // Subscribed only after the labels' own groups exist, because the callback looks up their
    // state.
    _layers.OnSwitchModelEvent.Add(this, [this](ElementKey key, bool active) { SetModel(key, active); });
}

// Unlike the layer manager, always returns a group: a layer without a part still gets an entry
// here, on an empty holder. A label is left out if the model has no part for it or the factory
// gives no sign.
std::optional<GroupController> ManagerLabel::MakeGroup(const std::shared_ptr<const GroupData>& data) {
    GroupController group{.Data = data, .LayerModelController = Owned(MakeStateHolder(data->Layer))};
    for (const auto& label : data->Labels) {
        if (!_model.GetController(LabelKey(label->Id))) continue;
        const Ref<SceneObject> sign = _labels->MakeLabel(label, _componentVisibility);
        if (!sign) continue;
        sign->SetName(fmt::format("Label: {} {}", FirstName(*label), label->Id));
        sign->SetLocalPosition(label->Position);
        sign->SetLocalRotation(label->Rotation);
        sign->SetLocalScale(Vector3(1));
        group.LabelModelControllers.push_back(Owned(std::make_unique<ElementController>(sign, label)));
    }
    return group;
}

void ManagerLabel::OnLabelSwitched(GroupController& group) {
    // A group entry stands for all its labels, so a single switch clears it. With all three labels
    // on, switching one off clears the entry, and the next press on it switches all three on.
    group.LayerModelController->SetActiveAndRefresh(false);
    Raise(*group.LayerModelController);
}

void ManagerLabel::SetModel(ElementKey key) {
    // Declaring the two-argument overload in this class hides the inherited SetModel, so the
    // one-argument form is given again here.
    ManagerElements::SetModel(key);
}

// Brings the highlight of the model's parts in line with the labels after a press. A sign's
// controller and its part carry the same key, which is how the one finds the other.
void ManagerLabel::AfterSwitch(ElementKey key) {
    const auto highlight = [this](const GroupController& group) {
        for (ElementController* label : group.LabelModelControllers)
            _model.SetHighlightPart(label->Key(), label->IsActive);
    };
    if (_layerById.contains(key)) {
        if (key == SelectAllKey) {
            for (const auto& group : _groups) highlight(*group);
        } else {
            highlight(*_groupByKey.at(key));
        }
    } else if (const auto label = _labelById.find(key); label != _labelById.end()) {
        _model.SetHighlightPart(key, label->second->IsActive);
    }
}

// Answers a switch in the layers list and changes no state here: it only reports, for the same
// key, whether the element is on and whether its label entry is on.
void ManagerLabel::SetModel(ElementKey key, bool elementActive) {
    if (const auto layer = _layerById.find(key); layer != _layerById.end()) {
        OnSwitchGroupWithModelEvent.Fire(key, elementActive, layer->second->IsActive);
    }
    if (const auto label = _labelById.find(key); label != _labelById.end()) {
        OnSwitchGroupWithModelEvent.Fire(key, elementActive, label->second->IsActive);
    }
}

} // namespace VRK::Modules::Plexa::Core
