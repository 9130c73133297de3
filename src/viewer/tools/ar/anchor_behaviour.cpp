/*
 * Keeps a container on a floor point by setting its position anew in each late update. Hold
 * measures how far the model reaches below the origin and then scales the container; Release
 * undoes position and scale before another model is built.
 */
#include "viewer/tools/ar/anchor_behaviour.h"

#include "platform/render/renderer.h"
#include "platform/scene/component_type.h"
#include "viewer/scene/load_3d_model_container.h"
#include "viewer/tools/ar/gestures.h"

namespace VRK {

VRK_REGISTER_COMPONENT(AnchorBehaviour);

using Views::Load3DModelContainer;

namespace {

float LowestPointOf(const SceneObject& model) {
    std::optional<float> lowest;
    for (const Ref<Renderer>& renderer : model.FindAllInChildren<Renderer>()) {
        // Renderers that show no mesh are passed over, and a model without any shown mesh counts
        // as having its lowest point at 0.
        if (!renderer->ShownMesh()) continue;
        const float bottom = renderer->WorldBounds().min.y;
        lowest = std::min(bottom, lowest.value_or(bottom));
    }
    return lowest.value_or(0);
}

} // namespace

void AnchorBehaviour::Hold(float scale, bool isPanorama) {
    // Measured in world units before the scale is set, so the container has to be at the origin in
    // its own size, as Release leaves it. A lowest point of -3 gives a height of 3, and at a scale
    // of 1/6 the container is then lifted by 0.5.
    _height = isPanorama ? 0 : -LowestPointOf(*Object().Child(Load3DModelContainer::ModelName));
    Object().SetLocalScale(Vector3(scale));
    SetEnabled(true);
}

void AnchorBehaviour::Release() {
    SetEnabled(false);
    Object().SetLocalPosition({});
    Object().SetLocalScale(Vector3(1));

    const Ref<SceneObject> labels = Object().Child(Load3DModelContainer::LabelGroupName);
    labels->SetLocalPosition({});
    labels->SetLocalRotation({});
}

void AnchorBehaviour::OnLateUpdate() {
    Object().SetPosition(_point + Axis::Up * _height * Object().LocalScale().y);
    if (const auto floor = Object().FindChild(TranslationAR::FloorName)) {
        // The floor goes to the point itself, without the model's lift, and its world rotation is
        // cleared so that it does not turn with the container.
        floor->SetPosition(_point);
        floor->SetRotation({});
    }
}

} // namespace VRK
