#pragma once

#include <algorithm>
#include <map>

#include "modules/framework/bundle/current_object_controller.h"
#include "modules/framework/data/activity_data.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/renderer.h"

/// The bases of an activity's model classes: one copy of a model for one purpose, and a controller and a view for each
/// of its parts.
namespace VRK::Module::Core::Model {

using Words = std::vector<std::string>;

/// What to load, and for which purpose. Each activity's class names its purpose and reads its record.
class ModelDataBase {
public:
    virtual ~ModelDataBase() = default;

    virtual std::string PurposeName() const { return _purposeName; }
    virtual void SetPurposeName(std::string name) { _purposeName = std::move(name); }
    virtual Path FileHash() const { return _fileHash; }
    virtual void SetFileHash(Path file) { _fileHash = std::move(file); }
    virtual std::string ModelName() const { return _modelName; }
    virtual void SetModelName(std::string name) { _modelName = std::move(name); }

private:
    std::string _purposeName;
    Path _fileHash;
    std::string _modelName;
};

/// The `ModelDataBase` of one record and one fixed purpose.
class RecordModelData : public ModelDataBase {
public:
    RecordModelData(const Data::ModelData* record, std::string purpose)
        : _record(record), _purpose(std::move(purpose)) {}

    std::string PurposeName() const override { return _purpose; }
    Path FileHash() const override { return _record ? _record->FileHash : Path(); }
    std::string ModelName() const override { return _record ? _record->ModelName : std::string(); }
    const Data::ModelData* Record() const { return _record; }

private:
    const Data::ModelData* _record;
    std::string _purpose;
};

/// One copy of a model, under its own container. A model whose file could not be loaded has a handler without a copy.
class ModelControllerBase {
public:
    /// Places a copy of the loaded handler's bundle under `parent`.
    ModelControllerBase(const Ref<SceneObject>& parent, std::shared_ptr<const ModelDataBase> data,
                        std::shared_ptr<Bundle::ICurrentObjectHandler> handler);
    virtual ~ModelControllerBase() = default;

    /// Loads the handlers of several files at once, off the main thread, in their order. `result` must outlive it.
    static Routine LoadHandlers(std::vector<Path> files,
                                std::vector<std::shared_ptr<Bundle::ICurrentObjectHandler>>& result);

    const ModelDataBase& Data() const { return *_data; }
    Bundle::ICurrentObjectHandler& CurrentObjectHandler() const { return *_handler; }
    bool HasCopy() const { return static_cast<bool>(_handler->ModelContainer()); }

    void SetVisible(bool isActive) { _handler->SetActive(isActive); }
    void Dispose() { _handler->Dispose(); }

    /// The words of every name of each record that is not empty.
    static std::map<const Data::ModelPartData*, std::vector<Words>> GetModifiedPartLabelsFromData(
        const Data::ModelParts& records);
    static Words GetModifiedLabels(std::string_view value);

private:
    std::shared_ptr<const ModelDataBase> _data;
    std::shared_ptr<Bundle::ICurrentObjectHandler> _handler;
};

/// Which asked part each part of a copy is: the first record, in the asked order, one of whose names has exactly the
/// part's words. A record claims one part at most, and a name without words matches nothing. `claimer` is null for a
/// part that no record claims. The parts are those right under each root, but where one that no record claims holds
/// claimed parts, as a layer or a group of its maker's does, those take its place.
struct PartClaim {
    Ref<SceneObject> part;
    std::shared_ptr<Data::ModelPartData> claimer;
};
std::vector<PartClaim> MatchParts(const std::vector<Ref<SceneObject>>& instances, const Data::ModelParts& asked);

/// The record of a part that no asked record claims: named "<null>", it is never equal to an asked one.
std::shared_ptr<Data::ModelPartData> MakePlaceholder(const std::string& partName);

/// Part controllers in the order in which they were added, keyed by the identity of their records.
template <class T>
class RecordMap {
public:
    void Add(std::shared_ptr<Data::ModelPartData> record, std::shared_ptr<T> value) {
        _entries.emplace_back(std::move(record), std::move(value));
    }
    T* Find(const Data::ModelPartData* record) const { return Share(record).get(); }
    std::shared_ptr<T> Share(const Data::ModelPartData* record) const {
        const auto found = std::ranges::find(_entries, record, [](const auto& entry) { return entry.first.get(); });
        return found == _entries.end() ? nullptr : found->second;
    }
    const std::vector<std::pair<std::shared_ptr<Data::ModelPartData>, std::shared_ptr<T>>>& Entries() const {
        return _entries;
    }
    std::size_t Size() const { return _entries.size(); }

private:
    std::vector<std::pair<std::shared_ptr<Data::ModelPartData>, std::shared_ptr<T>>> _entries;
};

class PartControllerBase {
public:
    virtual ~PartControllerBase() = default;

    bool IsActive = true;

    virtual void RefreshVisible() {}
    void SwitchActiveAndRefresh() {
        IsActive = !IsActive;
        RefreshVisible();
    }
    void SetActiveAndRefresh(bool isActive) {
        IsActive = isActive;
        RefreshVisible();
    }
};

/// What a part is made of, taken once when it is made, so that its look can be restored without searching again.
class ModelPartViewBase {
public:
    explicit ModelPartViewBase(const Ref<SceneObject>& part);
    virtual ~ModelPartViewBase() = default;

    std::string Name;
    Ref<VRK::SceneObject> Object;
    std::vector<Ref<Renderer>> RendererArray;
    std::vector<Ref<MeshCollider>> MeshColliderArray;
    std::vector<Ref<MeshRenderer>> MeshFilterArray;
    /// Every renderer's own materials, renderer by renderer.
    std::vector<std::shared_ptr<Material>> DefaultMaterialArray;
    std::vector<std::string> DefaultMaterialShaderArray;
    /// Of those materials that have a colour.
    std::vector<Color> DefaultMaterialColorArray;

    /// Gives every renderer its own materials of the start back.
    void RestoreMaterials() const;
};

/// A part controller that shows its part while it is active. Derived classes must call `RefreshVisible` themselves
/// once they are made: a constructor cannot reach their override.
class ModelPartControllerBase : public PartControllerBase {
public:
    explicit ModelPartControllerBase(std::shared_ptr<ModelPartViewBase> view);

    const ModelPartViewBase& View() const { return *_view; }
    void RefreshVisible() override;

protected:
    std::shared_ptr<ModelPartViewBase> _view;
};

} // namespace VRK::Module::Core::Model
