#pragma once

#include "platform/ui/events/handlers.h"
#include "platform/ui/ui_component.h"

namespace VRK::Views {

/// Lets a panel be dragged by a handle, within its parent, and keeps it there when the parent changes its size.
class FloatingWindow final : public UiComponent, public IHoverHandler {
public:
    void ClampToWindow() const;
    /// Beside `anchor`, top to top: on its right where there is room within `room`, else on its left, and inside
    /// `room` as far as it fits, its top first.
    void PlaceBeside(const RectTransform& anchor, const RectTransform& room) const;

    /// Whether the pointer is busy with the panel, by dragging or scrolling it, so that nothing behind should follow
    /// it.
    Event<bool> BusyChanged;

    void OnPointerEnter(const PointerEvent&) override { _isMouseOver = true; }
    void OnPointerExit(const PointerEvent&) override { _isMouseOver = _wasScrolled = false; }

private:
    // It watches the input, since the controls in the panel take the events.
    void OnUpdate() override;
    void OnDisabled() override { SetBusy(false); }
    void SetBusy(bool isBusy);
    /// In the parent's space; none when that is no rectangle.
    std::optional<Vector2> PointerPosition() const;

    Ref<SceneObject> _handle;
    std::optional<Vector2> _grip; ///< From the pointer to the panel, during a drag.
    Rect _room;                   ///< The parent's rectangle when the panel was last kept within it.
    bool _isMouseOver = false;
    bool _isPressed = false;
    bool _wasScrolled = false;
    bool _isBusy = false;

    VRK_COMPONENT(FloatingWindow, UiComponent, _handle)
};

} // namespace VRK::Views
