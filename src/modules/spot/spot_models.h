#pragma once

#include "modules/framework/data/activity_data.h"
#include "modules/framework/model/model_controller_base.h"

/// The models of a spot game, each with the one marker sphere that leads on to the next model of the ring.
namespace VRK::Universal::GameElements {

using Module::Core::Data::UniversalModelData;
using Module::Core::Data::UniversalSpotData;

class ModelMainData final : public Module::Core::Model::RecordModelData {
public:
    explicit ModelMainData(const UniversalModelData* record) : RecordModelData(record, "main"), ModelData(record) {}

    const UniversalModelData* ModelData;
};

/// What a tapped sphere is known by.
class IModelSpotsPartHandler {
public:
    virtual ~IModelSpotsPartHandler() = default;
    virtual void InitializeData(const UniversalSpotData* data) = 0;
    virtual const UniversalSpotData* Data() const = 0;
};

class ModelSpotsPartHandler final : public Component, public IModelSpotsPartHandler {
public:
    void InitializeData(const UniversalSpotData* data) override { _data = data; }
    const UniversalSpotData* Data() const override { return _data; }

private:
    const UniversalSpotData* _data = nullptr;

    VRK_COMPONENT(ModelSpotsPartHandler, Component)
};

class ModelSpotsPartView final : public Module::Core::Model::ModelPartViewBase {
public:
    explicit ModelSpotsPartView(const Ref<SceneObject>& sphere);

    Vector3 DefaultPosition;
    Vector3 DefaultLocalPosition;
    Vector3 DefaultLocalScale;
    Quaternion DefaultRotation;
    Ref<SceneObject> DefaultParent;
};

class ModelSpotsPartController final : public Module::Core::Model::ModelPartControllerBase {
public:
    ModelSpotsPartController(std::shared_ptr<ModelSpotsPartView> view, const UniversalSpotData* data);

    const UniversalSpotData* Data;
    Ref<ModelSpotsPartHandler> Handler;
};

/// One model of the ring, with a sphere for each of its spots that leads somewhere.
class ModelMainController final : public Module::Core::Model::ModelControllerBase {
public:
    ModelMainController(const Ref<SceneObject>& parent, std::shared_ptr<const ModelMainData> data,
                        std::shared_ptr<Module::Bundle::ICurrentObjectHandler> handler);

    const UniversalModelData& Record() const { return *_record; }
    std::map<const UniversalSpotData*, std::unique_ptr<ModelSpotsPartController>> SpotDataToControllerArray;

    /// "Spots: <name> [<ids>]".
    static std::string SpotName(const UniversalSpotData& spot);

private:
    void ConnectDataToController(const Ref<SceneObject>& container);

    const UniversalModelData* _record;
};

/// The models of one run of the spot game, in the order of the activity.
class ModelMainManager {
public:
    void InitializeModels(const Ref<SceneObject>& parent, const std::vector<UniversalModelData>& models,
                          std::vector<std::shared_ptr<Module::Bundle::ICurrentObjectHandler>> handlers);
    ModelMainController* TryGetModel(int modelId) const;
    void Dispose();

    std::vector<std::unique_ptr<ModelMainController>> ModelControllers;
};

} // namespace VRK::Universal::GameElements
