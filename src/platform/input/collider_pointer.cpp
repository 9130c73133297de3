/*
 * Polls the pointer once per PointerEvents phase and turns changes into enter, exit, press, drag,
 * click and release calls. Each update picks the collider under the pointer, climbs to the nearest
 * object with a running handler, and compares it with the remembered hovered and pressed objects.
 * Hover changes are told before button changes.
 */
#include "platform/input/collider_pointer.h"

#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/rendering.h"
#include "platform/scene/runtime.h"

namespace VRK {
namespace {

bool Listens(const SceneObject& object) {
    return std::ranges::any_of(object.FindAll<IColliderPointerHandler>(), [](const auto& handler) {
        return handler.template As<Component>()->IsActiveAndEnabled();
    });
}

/// The object whose handlers hear of a hit on `hit`: it, or the nearest above it that has one that runs.
Ref<SceneObject> TargetOf(const Ref<SceneObject>& hit) {
    // A hit on a child without a running handler climbs to its parent; a disabled handler does not
    // stop the climb.
    for (Ref<SceneObject> object = hit; object; object = object->Parent()) {
        if (Listens(*object)) return object;
    }
    return {};
}

void Tell(const Ref<SceneObject>& object, void (IColliderPointerHandler::*method)()) {
    if (!object) return;
    for (const Ref<IColliderPointerHandler>& handler : object->FindAll<IColliderPointerHandler>()) {
        // Checked again for each handler, since one called earlier in this loop may have destroyed
        // or disabled the next.
        if (handler && handler.As<Component>()->IsActiveAndEnabled()) Guarded([&] { (*handler.*method)(); });
    }
}

ColliderPointerEvent PointerOf(const Input& input) {
    for (const Touch& touch : input.Touches()) {
        // Returns on the first pass, so only the first touch counts; with no touches the mouse is
        // reported, under the default id of -1.
        return {.pointerId = touch.finger, .isTouch = true, .position = touch.position};
    }
    return {.position = input.MousePosition()};
}

/// What `cast(ray, layers)` finds for the top camera that sees the screen point and finds anything there; a camera
/// that finds nothing, and that lets lower ones show through, leaves it to them.
template <class Cast>
auto CastFromTopCamera(Vector2 screenPoint, Cast cast) -> decltype(cast(Ray{}, LayerMask{})) {
    const auto cameras = Service<Rendering>().Cameras();
    // Runs from the back of the list, where the top camera is.
    for (auto each = cameras.rbegin(); each != cameras.rend(); ++each) {
        const Camera& camera = **each;
        if (camera.TargetTexture() || !camera.PixelArea().Contains(screenPoint)) continue;
        auto found = cast(camera.ScreenPointToRay(screenPoint), camera.CullingMask() & Physics::DefaultLayers);
        // An empty result from a DepthOnly camera passes the point to the camera below. With any
        // other clear mode the search ends here, even with nothing found.
        if (!found.empty() || camera.GetClearMode() != ClearMode::DepthOnly) return found;
    }
    return {};
}

} // namespace

// Asking for the service is enough to start it, and its constructor hooks Update into the frame.
IColliderPointerHandler::IColliderPointerHandler() {
    Service<ColliderPointer>();
}

ColliderPointer::ColliderPointer() {
    Runtime::Current().On(Phase::PointerEvents).Add(this, &ColliderPointer::Update);
}

Ref<SceneObject> ColliderPointer::Pick(Vector2 screenPoint) {
    const auto hits = CastFromTopCamera(screenPoint, [](const Ray& ray, LayerMask layers) {
        std::vector<Ref<SceneObject>> nearest;
        if (const auto hit = Physics::Raycast(ray, Physics::Unlimited, layers))
            nearest.push_back(hit->collider->Object());
        return nearest;
    });
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Ref<SceneObject>> ColliderPointer::PickAll(Vector2 screenPoint) {
    return CastFromTopCamera(screenPoint, [](const Ray& ray, LayerMask layers) {
        std::vector<Ref<SceneObject>> objects;
        for (const RaycastHit& hit : Physics::RaycastAll(ray, Physics::Unlimited, layers))
            objects.push_back(hit.collider->Object());
        return objects;
    });
}

void ColliderPointer::Update() {
    const Input& input = Service<Input>();
    _current = PointerOf(input);
    const Ref<SceneObject> under = input.HasPointer() ? TargetOf(Pick(input.MousePosition())) : nullptr;
    if (under != _hovered) {
        // The exchange stores the new target first, so _hovered is already up to date while the
        // exit handlers run.
        Tell(std::exchange(_hovered, under), &IColliderPointerHandler::OnMouseExit);
        Tell(under, &IColliderPointerHandler::OnMouseEnter);
    }

    if (input.WasPressed(Key::MouseLeft)) {
        // Stored even when null, so a press on empty space that is then dragged onto an object
        // gives it no drag, click or release.
        _pressed = under;
        Tell(under, &IColliderPointerHandler::OnMouseDown);
    } else if (input.IsHeld(Key::MouseLeft)) {
        Tell(_pressed, &IColliderPointerHandler::OnMouseDrag);
    } else if (const Ref<SceneObject> released = std::exchange(_pressed, {})) {
        if (released == under) Tell(released, &IColliderPointerHandler::OnMouseClick);
        Tell(released, &IColliderPointerHandler::OnMouseUp);
    }
}

} // namespace VRK
