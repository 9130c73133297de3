/*
 * Builds the models of a spot game from their records and puts a tappable sphere on a model for
 * each spot that names models to go to. The manager makes one main controller per record; if that
 * controller finds a container for its model, it creates the spheres in it, each with a view, a
 * part controller and a handler component that carries the spot's record. Controllers and handlers
 * keep plain pointers into the vector given to InitializeModels, so it must outlive them and must
 * not reallocate.
 */
#include "modules/spot/spot_models.h"

#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component_type.h"

namespace VRK::Universal::GameElements {

VRK_REGISTER_COMPONENT(ModelSpotsPartHandler, "Universal.ModelSpotsPartHandler");

namespace {

constexpr float SpotScale = 0.5f;
/// The accent of the interface, so that a spot reads as something to tap.
const Color SpotColor = Color::FromBytes(0xFF, 0xC8, 0x57);

Ref<SceneObject> CreateSphere(std::string name, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> sphere = SceneObject::Create(std::move(name), parent);
    const auto renderer = sphere->Add<MeshRenderer>();
    // Built on the first call and shared by all the spheres, while each sphere gets a material of
    // its own.
    static const auto mesh = std::make_shared<Mesh>(Shapes::Sphere());
    renderer->SetMesh(mesh);
    auto material = std::make_shared<Material>("Standard");
    material->Set("_Color", SpotColor);
    renderer->SetOwnMaterials({std::move(material)});
    sphere->Add<SphereCollider>();
    return sphere;
}

} // namespace

// Takes down the sphere's pose and parent as they are now, so the sphere has to be placed, turned
// and scaled before its view is made.
ModelSpotsPartView::ModelSpotsPartView(const Ref<SceneObject>& sphere)
    : ModelPartViewBase(sphere),
      DefaultPosition(sphere->Position()),
      DefaultLocalPosition(sphere->LocalPosition()),
      DefaultLocalScale(sphere->LocalScale()),
      DefaultRotation(sphere->Rotation()),
      DefaultParent(sphere->Parent()) {}

ModelSpotsPartController::ModelSpotsPartController(std::shared_ptr<ModelSpotsPartView> view,
                                                   const UniversalSpotData* data)
    : ModelPartControllerBase(view), Data(data) {
    RefreshVisible();
    if (!view->Object->IsActiveSelf()) view->Object->SetActive(true);
    // The sphere's own collider takes the taps.
    for (const auto& collider : view->MeshColliderArray) {
        if (collider) collider->SetEnabled(false);
    }
    Handler = view->Object->Add<ModelSpotsPartHandler>();
    Handler->InitializeData(data);
}

ModelMainController::ModelMainController(const Ref<SceneObject>& parent, std::shared_ptr<const ModelMainData> data,
                                         std::shared_ptr<Module::Bundle::ICurrentObjectHandler> handler)
    : ModelControllerBase(parent, data, std::move(handler)), _record(data->ModelData) {
    if (const auto container = CurrentObjectHandler().ModelContainer()) ConnectDataToController(container);
}

std::string ModelMainController::SpotName(const UniversalSpotData& spot) {
    // A spot named "Valve" with the ids 3 and 5 gives "Spots: Valve [3, 5]".
    return fmt::format("Spots: {} [{}]", spot.ModelName, fmt::join(spot.ModelIds, ", "));
}

void ModelMainController::ConnectDataToController(const Ref<SceneObject>& container) {
    for (const UniversalSpotData& spot : _record->SpotItems) {
        if (spot.ModelIds.empty()) continue;
        const Ref<SceneObject> sphere = CreateSphere(SpotName(spot), container);
        sphere->SetLayer(container->Layer());
        sphere->SetLocalPosition(spot.Position);
        sphere->SetLocalRotation(spot.Rotation);
        sphere->SetLocalScale(Vector3{SpotScale});
        // The key is the address of the record inside SpotItems, so a lookup with a copy of the
        // spot finds nothing.
        SpotDataToControllerArray[&spot] =
            std::make_unique<ModelSpotsPartController>(std::make_shared<ModelSpotsPartView>(sphere), &spot);
    }
}

void ModelMainManager::InitializeModels(const Ref<SceneObject>& parent, const std::vector<UniversalModelData>& models,
                                        std::vector<std::shared_ptr<Module::Bundle::ICurrentObjectHandler>> handlers) {
    Dispose();
    for (std::size_t i = 0; i < models.size(); ++i) {
        // Handlers pair with models by index. With three models and two handlers, the third model
        // gets null.
        ModelControllers.push_back(std::make_unique<ModelMainController>(
            parent, std::make_shared<ModelMainData>(&models[i]), i < handlers.size() ? handlers[i] : nullptr));
    }
}

ModelMainController* ModelMainManager::TryGetModel(int modelId) const {
    const auto found =
        std::ranges::find_if(ModelControllers, [&](const auto& each) { return each->Record().ModelId == modelId; });
    // If two models share an id, the first in the activity's order is found.
    return found == ModelControllers.end() ? nullptr : found->get();
}

void ModelMainManager::Dispose() {
    // After this, pointers that TryGetModel gave out are dangling.
    for (const auto& each : ModelControllers) each->Dispose();
    ModelControllers.clear();
}

} // namespace VRK::Universal::GameElements
