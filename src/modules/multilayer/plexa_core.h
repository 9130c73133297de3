#pragma once

#include <map>

#include "content/fwd.h"
#include "content/server/records/asset_detail.h"
#include "modules/framework/bundle/current_object_controller.h"
#include "modules/framework/model/model_controller_base.h"
#include "modules/framework/ui/ui_components.h"
#include "platform/base/event.h"
#include "platform/scene/scene_object.h"

/// The multilayer module's records, its model and the managers of its layers, labels and language. Each is bound once
/// in the module scene's container and lives as long as it; the records and the model are read once the module starts.
namespace VRK::Modules::Plexa::Core {

using Module::Core::UIComponent::ComponentObjectVisibility;

namespace ActivityData {

struct LocalName {
    std::string Culture;
    std::string Name;
};

struct DataBase {
    virtual ~DataBase() = default;
    int Id = 0;
    /// The part's object name: a layer's name, empty for a label.
    std::string GoName;
    std::vector<LocalName> LocalNames;
};

struct LayerData final : DataBase {};

struct LabelData final : DataBase {
    Color HighlightColor{0, 0, 0, 0};
    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale{1};
    std::vector<Server::AssociatedAsset> LabelHotSpot;
    int PartOrder = 0;
};

struct GroupData {
    std::shared_ptr<LayerData> Layer;
    std::vector<std::shared_ptr<LabelData>> Labels;
};

/// "#RRGGBB" or "#RRGGBBAA"; anything else is all zeros.
Color ParseHighlightColor(std::string_view html);

} // namespace ActivityData

/// Layer ids and label ids come from two lists of the content service, and may be equal: an entry is known by both.
enum class ElementKind { Layer, Label, SelectAll };
struct ElementKey {
    ElementKind Kind = ElementKind::Layer;
    int Id = 0;
    auto operator<=>(const ElementKey&) const = default;
};
inline ElementKey LayerKey(int id) {
    return {ElementKind::Layer, id};
}
inline ElementKey LabelKey(int id) {
    return {ElementKind::Label, id};
}
inline constexpr ElementKey SelectAllKey{ElementKind::SelectAll, 0};

/// Why the module cannot start, with the translation key of what the user is told.
struct PlexaStartError : std::runtime_error {
    PlexaStartError(std::string key, const std::string& why) : std::runtime_error(why), Key(std::move(key)) {}
    std::string Key;
};

/// The records of the selected asset.
class ManagerActivityData {
public:
    ManagerActivityData(Models::ContentModel& content, Services::ICacheService& cache);

    /// Throws `PlexaStartError` when no multilayered asset with details is selected, or its file is not cached.
    void Build();
    std::string GetAssetMessage(std::string_view message) const;

    int AssetId = 0;
    int AssetVersion = 0;
    Path FileHash;
    std::vector<ActivityData::LocalName> ActivityLocal;
    std::vector<ActivityData::GroupData> GroupDataArray;
    /// The asset's background picture, empty when it has none.
    std::string BackgroundUrl;

private:
    Models::ContentModel& _content;
    Services::ICacheService& _cache;
};

/// "[ASSERT] message -> Id:id Name:name".
std::string GetAssertMessage(const ActivityData::DataBase& record, std::string_view message);

/// The view of one part: what it is made of, taken once.
class ElementView final : public Module::Core::Model::ModelPartViewBase {
public:
    explicit ElementView(const Ref<SceneObject>& part);
};

/// A switchable entry of a manager: a part, a scene label or a state holder, with the record it stands for.
class ElementController : public Owner, public Module::Core::Model::ModelPartControllerBase {
public:
    ElementController(const Ref<SceneObject>& object, std::shared_ptr<const ActivityData::DataBase> data);

    /// A layer's or a label's by its record; the select-all entry's is set.
    ElementKey Key() const { return _key; }
    void SetKey(ElementKey key) { _key = key; }
    const ActivityData::DataBase& Data() const { return *_data; }
    const std::shared_ptr<const ActivityData::DataBase>& SharedData() const { return _data; }
    const Ref<SceneObject>& GetObject() const { return View().Object; }

private:
    std::shared_ptr<const ActivityData::DataBase> _data;
    ElementKey _key;
};

/// A part of the model found for a record. A label's part is tinted in its colour while the label shows.
class ModelController final : public ElementController {
public:
    static constexpr float HIGHLIGHT_SPEED = 0.5f;

    ModelController(const Ref<SceneObject>& part, std::shared_ptr<const ActivityData::DataBase> record);

    /// Glides the tint to shown or to clear, from wherever it is.
    void SetHighlightColor(bool isHighlighted);
    Color CurrentHighlight() const { return _current; }
    bool HasHighlight() const { return !_highlightMaterials.empty(); }

private:
    void ApplyHighlight(Color color);

    std::vector<std::shared_ptr<Material>> _highlightMaterials;
    Color _colorStart, _colorEnd, _xRayColor, _current;
};

class IModelHandler {
public:
    virtual void SetHighlightPart(ElementKey key, bool isActive) = 0;
    virtual ModelController* GetController(ElementKey key) const = 0;
    virtual bool TryGetController(ElementKey key, ModelController*& controller) const = 0;

protected:
    ~IModelHandler() = default;
};

/// The model of the asset, with a controller for each record whose part was found. It owns the copy of the model.
class ManagerModel final : public IModelHandler {
public:
    ManagerModel(ComponentObjectVisibility& visibility, ManagerActivityData& data)
        : _visibility(visibility), _data(data) {}
    ~ManagerModel();

    /// Copies the loaded model under the visibility object and matches its parts to the records. A handler without a
    /// bundle leaves no copy and no controllers.
    void Build(std::shared_ptr<Module::Bundle::ICurrentObjectHandler> handler);
    bool HasModel() const { return _handler && _handler->ModelContainer(); }
    const Ref<SceneObject> ModelContainer() const { return _handler ? _handler->ModelContainer() : nullptr; }

    void SetHighlightPart(ElementKey key, bool isActive) override;
    ModelController* GetController(ElementKey key) const override;
    bool TryGetController(ElementKey key, ModelController*& controller) const override;
    /// Lets the copy and its bundle go.
    void Dispose();

    /// Every part that a record names, by kind and id; the report lines of those that found none or came twice.
    static std::map<ElementKey, std::unique_ptr<ModelController>> CreatePartById(
        const std::vector<Ref<SceneObject>>& instances, const std::vector<ActivityData::GroupData>& groups,
        std::vector<std::string>& report);

private:
    ComponentObjectVisibility& _visibility;
    ManagerActivityData& _data;
    std::shared_ptr<Module::Bundle::ICurrentObjectHandler> _handler;
    std::map<ElementKey, std::unique_ptr<ModelController>> _modelById;
};

// Languages

struct LanguageResource {
    int Id = 0;
    std::string Name;
    std::string Culture;
};

class ILanguageHandler {
public:
    /// The module's own language: the application's stays as it is.
    virtual void SetLanguage(int id) = 0;
    virtual std::string GetCurrentName() const = 0;
    virtual std::string GetCurrentCulture() const = 0;
    virtual std::string GetCurrentTranslations(std::string_view key) const = 0;
    virtual std::string GetCurrentTranslations(const std::vector<ActivityData::LocalName>& names) const = 0;
    virtual std::vector<ActivityData::LocalName> GetAllTranslations(std::string_view key) const = 0;
    virtual std::vector<LanguageResource> GetLanguageResources() const = 0;

protected:
    ~ILanguageHandler() = default;
};

class ILanguageListeners {
public:
    /// Texts change on the first, lists sort on the second, so that every text has changed before any list sorts.
    Event<ILanguageHandler&> LocalizeEvent;
    Event<ILanguageHandler&> LastLocalizeEvent;
    virtual void Invoke(const std::function<void(ILanguageHandler&)>& action) = 0;

protected:
    ~ILanguageListeners() = default;
};

/// The languages of the application. The module has no language of its own: a choice here is the application's, and
/// stays in force after the module closes, though it is not stored as the user's chosen language.
class ManagerLanguage final : public ILanguageHandler, public ILanguageListeners {
public:
    static constexpr char NoTranslation[] = "No translation";

    explicit ManagerLanguage(Models::LocalizationModel& localization);

    void SetLanguage(int id) override;
    std::string GetCurrentName() const override;
    std::string GetCurrentCulture() const override;
    std::string GetCurrentTranslations(std::string_view key) const override;
    std::string GetCurrentTranslations(const std::vector<ActivityData::LocalName>& names) const override;
    std::vector<ActivityData::LocalName> GetAllTranslations(std::string_view key) const override;
    std::vector<LanguageResource> GetLanguageResources() const override { return _languages; }
    void Invoke(const std::function<void(ILanguageHandler&)>& action) override { action(*this); }

private:
    Models::LocalizationModel& _data;
    std::vector<LanguageResource> _languages;
};

// Layers and labels

/// One layer: its entry and the entries of its labels whose parts were found.
struct GroupController {
    std::shared_ptr<const ActivityData::GroupData> Data;
    ElementController* LayerModelController = nullptr;
    std::vector<ElementController*> LabelModelControllers;
};

class IElementHandler {
public:
    virtual std::vector<const GroupController*> GetGroupControllerArray() const = 0;
    virtual const GroupController* GetSelectAllController() const = 0;
    /// The user's switch of a row.
    virtual void SetModel(ElementKey key) = 0;
    virtual void SetModel(ElementKey key, bool elementActive) = 0;

protected:
    ~IElementHandler() = default;
};

class IElementListeners {
public:
    Event<ElementKey, bool> OnSwitchModelEvent;
    /// The key, whether the part is shown, whether the label is on.
    Event<ElementKey, bool, bool> OnSwitchGroupWithModelEvent;

protected:
    ~IElementListeners() = default;
};

class ILayerHandler : public virtual IElementHandler {
protected:
    ~ILayerHandler() = default;
};
class ILayerListeners : public virtual IElementListeners {
protected:
    ~ILayerListeners() = default;
};
class ILabelHandler : public virtual IElementHandler {
protected:
    ~ILabelHandler() = default;
};
class ILabelListeners : public virtual IElementListeners {
protected:
    ~ILabelListeners() = default;
};

/// What the layer manager and the label manager share: groups, maps by key, a select-all group, and the switching of
/// a group or an entry. Each twin is only what differs: where its entries come from and what a switch does beside.
class ManagerElements : public Owner, public virtual IElementHandler, public virtual IElementListeners {
public:
    std::vector<const GroupController*> GetGroupControllerArray() const override;
    const GroupController* GetSelectAllController() const override { return _selectAll; }
    void SetModel(ElementKey key) override;

    /// Every entry, select-all included, to one state.
    void SetActiveAll(bool isActive);
    const Ref<SceneObject>& ComponentVisibility() const { return _componentVisibility; }

protected:
    ManagerElements(ComponentObjectVisibility& visibility, ManagerActivityData& data, IModelHandler& model,
                    ILanguageHandler& language)
        : _visibility(visibility), _activityData(data), _model(model), _language(language) {}

    /// Makes the manager's object, the groups and the select-all group.
    void BuildGroups(std::string_view suffix);
    /// The entries of one layer, or none when the layer cannot be had.
    virtual std::optional<GroupController> MakeGroup(const std::shared_ptr<const ActivityData::GroupData>& data) = 0;
    virtual std::unique_ptr<ElementController> MakeStateHolder(std::shared_ptr<const ActivityData::DataBase> data);
    /// A label of the group switched: what becomes of the group's layer entry.
    virtual void OnLabelSwitched(GroupController& group) = 0;
    virtual void AfterSwitch(ElementKey) {}

    void Raise(const ElementController& entry) { OnSwitchModelEvent.Fire(entry.Key(), entry.IsActive); }
    void DeactivateSelectAll();
    std::string FirstName(const ActivityData::DataBase& record) const;
    ElementController* Owned(std::unique_ptr<ElementController> entry);

    ComponentObjectVisibility& _visibility;
    ManagerActivityData& _activityData;
    IModelHandler& _model;
    ILanguageHandler& _language;

    Ref<SceneObject> _componentVisibility;
    GroupController* _selectAll = nullptr;
    std::vector<std::unique_ptr<GroupController>> _groups;
    std::map<ElementKey, GroupController*> _groupByKey;
    std::map<ElementKey, ElementController*> _layerById;
    std::map<ElementKey, ElementController*> _labelById;
    std::vector<std::unique_ptr<ElementController>> _owned;
};

/// Shows and hides the model's layers and labelled parts; it starts with everything shown.
class ManagerLayer final : public ManagerElements, public ILayerHandler, public ILayerListeners {
public:
    ManagerLayer(ComponentObjectVisibility& visibility, ManagerActivityData& data, IModelHandler& model,
                 ILanguageHandler& language)
        : ManagerElements(visibility, data, model, language) {}

    void Build();
    void SetModel(ElementKey key) override { ManagerElements::SetModel(key); }
    /// Nothing: the layer manager follows nobody.
    void SetModel(ElementKey, bool) override {}

private:
    std::optional<GroupController> MakeGroup(const std::shared_ptr<const ActivityData::GroupData>& data) override;
    std::unique_ptr<ElementController> MakeStateHolder(std::shared_ptr<const ActivityData::DataBase> data) override;
    void OnLabelSwitched(GroupController& group) override;
};

class LabelElementFactory {
public:
    /// A scene label for the record, under `parent`; none when it cannot be made.
    virtual Ref<SceneObject> MakeLabel(const std::shared_ptr<const ActivityData::LabelData>& record,
                                       const Ref<SceneObject>& parent) = 0;

protected:
    ~LabelElementFactory() = default;
};

/// Shows and hides the labels in the scene, and tints the part of each shown label. It starts with every label
/// hidden, and tells its listeners when the layer manager shows or hides the part of one of its entries.
class ManagerLabel final : public ManagerElements, public ILabelHandler, public ILabelListeners {
public:
    ManagerLabel(ComponentObjectVisibility& visibility, ManagerActivityData& data, IModelHandler& model,
                 ILanguageHandler& language, ILayerListeners& layers)
        : ManagerElements(visibility, data, model, language), _layers(layers) {}

    /// The factory makes the scene labels; the manager must already be bound, since they subscribe to it.
    void Build(LabelElementFactory& labels);
    void SetModel(ElementKey key) override;
    void SetModel(ElementKey key, bool elementActive) override;

private:
    std::optional<GroupController> MakeGroup(const std::shared_ptr<const ActivityData::GroupData>& data) override;
    void OnLabelSwitched(GroupController& group) override;
    void AfterSwitch(ElementKey key) override;

    ILayerListeners& _layers;
    LabelElementFactory* _labels = nullptr;
};

} // namespace VRK::Modules::Plexa::Core
