#pragma once

#include "platform/scene/runtime.h"
#include "platform/scene/scene_object.h"

namespace VRK {

/// What a component implements to hear of the pointer on a collider of its own object, or of any object below it that
/// has no handler of its own: a part whose meshes are its children is one target. The UI does not stand in the way: ask
/// the event system whether the pointer is over it.
class IColliderPointerHandler {
public:
    IColliderPointerHandler();
    virtual ~IColliderPointerHandler() = default;

    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
    /// The left button, or the first finger.
    virtual void OnMouseDown() {}
    /// In each further frame that it is held, wherever it is.
    virtual void OnMouseDrag() {}
    /// Released over the object that was pressed. Comes before `OnMouseUp`.
    virtual void OnMouseClick() {}
    /// Told to the object that was pressed, wherever the release happens.
    virtual void OnMouseUp() {}
};

/// The pointer that an `IColliderPointerHandler` is being told of.
struct ColliderPointerEvent {
    /// -1 for the mouse, else the finger's number.
    int pointerId = -1;
    bool isTouch = false;
    Vector2 position; ///< Screen pixels from the bottom left.
};

/// Follows the collider under the pointer, and tells its handlers. A service, which the first handler starts.
class ColliderPointer : public Owner {
public:
    ColliderPointer();

    /// What the handler that is being called hears of; between calls, the pointer of the last one.
    static const ColliderPointerEvent& Current() { return Service<ColliderPointer>()._current; }

    /// The nearest collider's object that the top camera sees at a screen point. A camera that sees none there, and
    /// that lets lower ones show through, leaves it to them.
    static Ref<SceneObject> Pick(Vector2 screenPoint);
    /// The objects of every collider that the same camera sees there, nearest first.
    static std::vector<Ref<SceneObject>> PickAll(Vector2 screenPoint);

private:
    void Update();

    ColliderPointerEvent _current;
    Ref<SceneObject> _hovered;
    Ref<SceneObject> _pressed;
};

} // namespace VRK
