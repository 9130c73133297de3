#pragma once

#include "platform/base/event.h"
#include "platform/input/collider_pointer.h"
#include "platform/math/color.h"
#include "platform/scene/scene_object.h"

namespace VRK::IK {

/// A handle that the user drags, in the camera's view plane, to pose a chain of bones.
class RelocatorView : public Component, public IColliderPointerHandler {
public:
    /// Raised with true when any handle is grabbed and with false when one is released or reset, and with its layer.
    static Event<bool, int>& IsRelocatorActivatedAction();

    /// Takes on a colour, and its present place as the one to reset to.
    void Prepare(Color color);
    /// Puts the handle, and so its chain, back where it began.
    void ResetPosition();
    /// Grabs it, until the left button goes up.
    void OnMouseDownIK();

    /// While false it neither lights up nor can be grabbed.
    bool isInteractable = true;
    Event<> Dragged;
    Event<> Released;

private:
    void OnUpdate() override;
    void OnDisabled() override { OnMouseUpIK(); }
    void OnMouseEnter() override;
    void OnMouseExit() override { Tint(_color); }

    void OnMouseUpIK();
    void Tint(Color color) const;
    /// The point under the pointer at the handle's depth.
    Vector3 PointerInWorld() const;

    Color _color;
    Vector3 _defaultLocalPosition;
    Vector3 _grabOffset;
    bool _isSelected = false;

    VRK_COMPONENT(RelocatorView, Component, isInteractable)
};

} // namespace VRK::IK
