/*
 * Finds the cameras whose pixel area holds a pointer, and tells whether a pointer is over a UI
 * object. Mouse and touch calls differ only in where the pointer comes from, and then share the
 * same helpers. `CamerasAt` filters a list of cameras, some callers filter it further, and `First`
 * or `Topmost` picks one of those left.
 */
#include "core/util/mouse_extension.h"

#include "platform/base/error.h"
#include "platform/render/rendering.h"
#include "platform/scene/runtime.h"
#include "platform/ui/events/event_system.h"

namespace VRK::MouseExtension {

namespace {

using Cameras = std::vector<Ref<Camera>>;

Vector2 Mouse() {
    return Service<Input>().MousePosition();
}

// Works on its own copy of the list and keeps its order, on which `First` and the ties in
// `Topmost` depend. Empty references are dropped here, so later steps can use each camera
// unchecked.
Cameras CamerasAt(Vector2 pointer, Cameras cameras = Service<Rendering>().Cameras()) {
    std::erase_if(cameras, [&](const Ref<Camera>& camera) {
        if (!camera || !camera->Object().IsActiveSelf()) return true;
        const Rect area = camera->PixelArea();
        // A pointer is inside when clamping leaves it as it was: in an area from 0 to 100, 100
        // stays and is kept, while 101 becomes 100 and is dropped.
        return area.IsEmpty() || glm::clamp(pointer, area.Min(), area.Max()) != pointer;
    });
    return cameras;
}

Ref<Camera> First(const Cameras& cameras) {
    return cameras.empty() ? nullptr : cameras.front();
}

Ref<Camera> Topmost(const Cameras& cameras) {
    // Of equal depths `max_element` gives the first: depths 0, 2, 2 choose the second camera.
    const auto top = std::ranges::max_element(cameras, {}, [](const Ref<Camera>& camera) { return camera->Depth(); });
    return top == cameras.end() ? nullptr : *top;
}

Vector3 PositionInViewport(Vector2 pointer) {
    // Comes before the search, so a pointer on these edges gives zero even where no camera lies,
    // rather than an error.
    if (pointer.x <= 0 || pointer.y <= 0) return {};
    const Ref<Camera> camera = First(CamerasAt(pointer));
    if (!camera) throw Error("No camera lies under the pointer");
    // With the viewport's corner at (200, 100), a pointer at (250, 130) gives (50, 30, 0).
    return {pointer - camera->PixelArea().Min(), 0};
}

// `localPoint` is not derived from `pointer`; the caller must have converted it to the space of
// `rect`. The hit test comes last, after the two simpler checks.
bool IsOver(Vector2 pointer, Vector2 localPoint, const Ref<SceneObject>& object, const RectTransform& rect) {
    const EventSystem& events = Service<EventSystem>();
    if (!events.IsPointerOverUi() || !rect.LocalRect().Contains(localPoint)) return false;
    return std::ranges::count(events.HitTestAll(pointer), object) > 0;
}

} // namespace

Ref<Camera> GetCameraForMousePosition() {
    return First(CamerasAt(Mouse()));
}

Ref<Camera> GetCameraForTouchPosition(const Touch& touch) {
    return First(CamerasAt(touch.position));
}

Ref<Camera> GetDepthCameraForMousePosition() {
    return Topmost(CamerasAt(Mouse()));
}

Ref<Camera> GetDepthCameraForMousePosition(const Scene& scene) {
    Cameras cameras = CamerasAt(Mouse());
    std::erase_if(cameras, [&](const Ref<Camera>& camera) { return &camera->Object().GetScene() != &scene; });
    return Topmost(cameras);
}

Ref<Camera> GetDepthCameraForMousePosition(std::span<const Ref<Camera>> cameras) {
    return Topmost(CamerasAt(Mouse(), {cameras.begin(), cameras.end()}));
}

Ref<Camera> GetDepthCameraForMousePosition(int excludeLayer) {
    Cameras cameras = CamerasAt(Mouse());
    // Excluded cameras go before the choice, so one that lies on top gives way to the next below
    // it instead of leaving the answer empty.
    std::erase_if(cameras, [&](const Ref<Camera>& camera) { return camera->Object().Layer() == excludeLayer; });
    return Topmost(cameras);
}

Ref<Camera> GetDepthCameraForTouchPosition(const Touch& touch) {
    return Topmost(CamerasAt(touch.position));
}

Vector3 GetMousePositionViewport() {
    return PositionInViewport(Mouse());
}

Vector3 GetTouchPositionViewport(const Touch& touch) {
    return PositionInViewport(touch.position);
}

bool MouseOverRectTransform(Vector2 localPoint, const Ref<SceneObject>& isOverThis, const RectTransform& inRect) {
    return IsOver(Mouse(), localPoint, isOverThis, inRect);
}

bool TouchOverRectTransform(const Touch& touch, Vector2 localPoint, const Ref<SceneObject>& isOverThis,
                            const RectTransform& inRect) {
    return IsOver(touch.position, localPoint, isOverThis, inRect);
}

} // namespace VRK::MouseExtension
