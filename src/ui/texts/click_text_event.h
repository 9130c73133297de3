#pragma once

#include "platform/input/collider_pointer.h"
#include "platform/ui/events/handlers.h"
#include "platform/ui/text/label.h"

namespace VRK::Views {

/// Reports a click on a text, or on its collider, so that it can be spoken.
class ClickTextEvent : public Component, public IClickHandler, public IColliderPointerHandler {
public:
    /// With the text and the object of whichever was clicked.
    static Event<std::string, Ref<SceneObject>>& onClick();

    /// Reports the text as it is now.
    void Invoke() const;

private:
    void OnPointerClick(const PointerEvent&) override { Invoke(); }
    void OnMouseDown() override;
    void OnMouseClick() override;

    /// The one on its own object unless it is set.
    Ref<Label> _label;
    /// In pixels.
    float _mouseClickDistance = 0.2f;
    std::optional<Vector2> _pressPosition;

    VRK_COMPONENT(ClickTextEvent, Component, _label, _mouseClickDistance)
};

} // namespace VRK::Views
