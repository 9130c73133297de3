#pragma once

#include "platform/input/collider_pointer.h"
#include "platform/scene/wired_event.h"

namespace VRK::Views {

/// Tells a tap on a collider from a drag that happens to begin and end on it.
class ColliderTap {
public:
    /// Whether the scene has the pointer: it is not over the UI, and there is at most one finger.
    static bool IsPointerFree();

    void Press();
    /// Whether the press counted, which it does only while the pointer is free.
    bool WasPressed() const { return _position.has_value(); }
    /// Whether the pointer is within that many pixels of the press.
    bool StayedWithin(float pixels) const;
    double SecondsHeld() const;

private:
    std::optional<Vector2> _position;
    double _time = 0;
};

/// `colliderButton`: makes a button of a 3D object that has a collider.
class ColliderButton final : public Component, public IColliderPointerHandler {
public:
    void Enter();
    void Exit();
    void Click();

    bool Interactable = true;
    WiredEvent<> OnEnter;
    /// Also for a touch that was too long, or moved too far, to be a click.
    WiredEvent<> OnExit;
    WiredEvent<> OnClick;

    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseDown() override { _tap.Press(); }
    void OnMouseClick() override;

private:
    float _waitTouch = 0.2f; ///< The longest tap, in seconds.
    ColliderTap _tap;

    VRK_COMPONENT(ColliderButton, Component, Interactable, _waitTouch, OnEnter, OnExit, OnClick)
};

} // namespace VRK::Views
