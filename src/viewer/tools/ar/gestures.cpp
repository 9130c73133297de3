/*
 * Turns finger movement into movement of a model. In each update a gesture asks MovingTouches for
 * exactly the number of fingers it needs and stops when the answer is empty. Sliding and turning
 * then act on the objects from Content, while the pinch scales the container and puts those
 * objects back in place. Sliding and pinching read the same two touches, so both can act in one
 * frame. ControllerAR compares its model with its rival's, and switches the gestures on its own
 * object as a touch begins.
 */
#include "viewer/tools/ar/gestures.h"

#include "platform/physics/physics.h"
#include "platform/render/screen.h"
#include "platform/scene/component_type.h"
#include "platform/scene/routine.h"
#include "platform/scene/runtime.h"
#include "viewer/scene/load_3d_model_container.h"

namespace VRK {

VRK_REGISTER_COMPONENT(TranslationAR);
VRK_REGISTER_COMPONENT(RotationAR);
VRK_REGISTER_COMPONENT(ScaleAR);
VRK_REGISTER_COMPONENT(ControllerAR);

using Views::Load3DModelContainer;

namespace {

constexpr float FarthestFloorHit = 1000;
// The minus sign turns the model against the sign of the drag: 100 pixels to the right give -25
// degrees.
constexpr float DegreesPerPixel = -0.25f;
/// How far the fingers must part, in screen heights, to add one to the scale.
constexpr float PinchPerUnit = 1.5f;

} // namespace

std::span<const Touch> GestureAR::MovingTouches(std::size_t count) {
    const std::span touches = Service<Input>().Touches();
    const auto hasMoved = [](const Touch& touch) { return touch.phase == TouchPhase::Moved; };
    // Two fingers of which one rests count as no touches at all, so a gesture pauses until both
    // move.
    return touches.size() == count && std::ranges::all_of(touches, hasMoved) ? touches : touches.first(0);
}

std::vector<Ref<SceneObject>> GestureAR::Content() const {
    std::vector<Ref<SceneObject>> content;
    for (const char* name : {Load3DModelContainer::ModelName, Load3DModelContainer::LabelGroupName}) {
        if (const auto child = Object().FindChild(name)) content.push_back(child);
    }
    return content;
}

void TranslationAR::ResetPosition() const {
    for (const auto& object : Content()) object->SetLocalPosition({});
}

void TranslationAR::OnUpdate() {
    const std::span touches = MovingTouches(2);
    if (touches.empty()) return;

    const Ray ray = camera->ScreenPointToRay((touches[0].position + touches[1].position) / 2.0f);
    const std::vector<RaycastHit> hits = Physics::RaycastAll(ray, FarthestFloorHit, Layers::All);
    // The ray may pass through other colliders before the floor, so the name decides and not the
    // nearest hit.
    const auto isFloor = [](const RaycastHit& hit) { return hit.collider->Object().Name() == FloorName; };
    const auto floor = std::ranges::find_if(hits, isFloor);
    if (floor == hits.end()) return;

    // The model keeps its height, so that it stays standing on the floor.
    for (const auto& object : Content()) object->SetPosition({floor->point.x, Object().Position().y, floor->point.z});
}

void RotationAR::ResetRotation() {
    Defer(this, NextFrame{}, [this] {
        // The container carries the rotation of the model's template.
        const Quaternion heading = AngleAxis(camera->Object().EulerAngles().y, Axis::Up);
        // Starting from the container's rotation, and not from the object's own, drops what the
        // user has turned so far.
        for (const auto& object : Content()) object->SetRotation(heading * Object().Rotation());
    });
}

void RotationAR::OnUpdate() {
    const std::span touches = MovingTouches(1);
    if (touches.empty()) return;
    const Quaternion turn = AngleAxis(touches[0].delta.x * DegreesPerPixel, Axis::Up);
    // With the turn on the left, a tilted model still turns about the world's vertical axis.
    for (const auto& object : Content()) object->SetRotation(turn * object->Rotation());
}

void ScaleAR::OnUpdate() {
    const std::span touches = MovingTouches(2);
    if (touches.empty()) return;

    const Vector2 apart = touches[0].position - touches[1].position;
    // Taking back both deltas gives the distance one step earlier. Fingers now 300 pixels apart
    // that were 240 apart give 60; on a screen 1000 pixels high, that adds 60 / 1500 = 0.04 to the
    // scale.
    const float growth = glm::length(apart) - glm::length(apart - touches[0].delta + touches[1].delta);
    const float step = growth / (static_cast<float>(Service<Screen>().Size().y) * PinchPerUnit);

    // A model that has been moved aside would otherwise slide away from the container as it grows.
    const std::vector<Ref<SceneObject>> content = Content();
    const Vector3 place = content.empty() ? Vector3() : content.front()->Position();
    // The step is added to each axis, and the lower limit keeps a long pinch from reaching zero or
    // mirroring the model.
    Object().SetLocalScale(glm::max(Object().LocalScale() + step, _minScale));
    for (const auto& object : content) object->SetPosition(place);
}

void ControllerAR::OnUpdate() {
    if (!rival) return;
    const bool isChosen = Alignment() >= rival->Alignment();

    const std::vector<Touch>& touches = Service<Input>().Touches();
    if (!touches.empty() && touches.front().phase == TouchPhase::Began) {
        // The choice is made as the first touch begins and then holds, even if the camera swings
        // towards the other model during the drag.
        for (const auto& gesture : Object().FindAll<GestureAR>()) gesture->SetEnabled(isChosen);
    }
    OnActive.Fire(isChosen);
}

float ControllerAR::Alignment() const {
    const SceneObject& eye = Object().Get<GestureAR>()->camera->Object();
    const Vector3 model = Object().Child(Load3DModelContainer::ModelName)->Position();
    // This is the cosine of the angle off the view's axis, so distance plays no part: 60 degrees
    // aside gives 0.5, and a model behind the camera gives a negative value.
    return glm::dot(eye.Forward(), Normalized(model - eye.Position()));
}

} // namespace VRK
