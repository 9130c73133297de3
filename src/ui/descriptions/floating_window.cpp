/*
 * Moves a panel with the pointer and keeps it inside its parent's rectangle. Each update reads the
 * mouse directly: a press on the handle stores a grip, the grip moves the panel until release, and
 * the outcome is folded into one busy state. Positions are in the parent's space, with y pointing
 * up.
 */
#include "ui/descriptions/floating_window.h"

#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/ui/events/event_system.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(FloatingWindow);

void FloatingWindow::ClampToWindow() const {
    const Rect room = GetRect().ParentRect();
    const Rect own = GetRect().LocalRect();
    const Vector3 position = Object().LocalPosition();
    // With a room from 0 to 1000 and a panel reaching 100 to either side of its origin, x stays
    // within 100 to 900. The upper limit is applied last, so a panel taller than the room keeps
    // its top in view.
    const Vector2 inside = glm::min(glm::max(Vector2(position), room.Min() - own.Min()), room.Max() - own.Max());
    Object().SetLocalPosition({inside, position.z});
}

void FloatingWindow::PlaceBeside(const RectTransform& anchor, const RectTransform& room) const {
    constexpr float Gap = 16;
    const SceneObject& parent = *Object().Parent();
    const Rect beside = anchor.RectIn(parent);
    const Rect area = room.RectIn(parent);
    const Rect own = GetRect().LocalRect();

    float left = beside.Max().x + Gap;
    // For an anchor from 600 to 800, an area ending at 1000 and a panel 300 wide, 816 + 300 is too
    // far right, so left becomes 600 - 16 - 300 = 284.
    if (left + own.width > area.Max().x) left = beside.Min().x - Gap - own.width;
    left = std::max(std::min(left, area.Max().x - own.width), area.Min().x);
    const float top = std::min(std::max(beside.Max().y, area.Min().y + own.height), area.Max().y);
    Object().SetLocalPosition({Vector2(left, top - own.height) - own.Min(), Object().LocalPosition().z});
}

void FloatingWindow::OnUpdate() {
    const Input& input = Service<Input>();
    const std::optional<Vector2> pointer = PointerPosition();

    if (_isMouseOver && input.WasPressed(Key::MouseLeft)) {
        _isPressed = true;
        const Ref<SceneObject> hit = Service<EventSystem>().Hovered();
        // Keeping the offset stops the panel from jumping to put its origin under the pointer.
        if (pointer && hit && hit->IsWithin(*_handle)) _grip = Vector2(Object().LocalPosition()) - *pointer;
    }
    if (_grip && pointer) {
        Object().SetLocalPosition({*pointer + *_grip, Object().LocalPosition().z});
        ClampToWindow();
    }
    if (input.WasReleased(Key::MouseLeft)) {
        _isPressed = _wasScrolled = false;
        _grip.reset();
    }

    // A window made smaller, or of another shape, would leave the panel where it no longer shows whole.
    if (const Rect room = GetRect().ParentRect(); room != _room) {
        _room = room;
        ClampToWindow();
    }

    _wasScrolled |= _isMouseOver && input.WheelDelta().y != 0;
    // A press that began on the panel still counts after the pointer leaves it, as when text is
    // being selected.
    SetBusy(_grip || _wasScrolled || (_isPressed && !_isMouseOver));
}

void FloatingWindow::SetBusy(bool isBusy) {
    // Fires on changes only, so disabling the panel in mid-drag sends one false and an idle one
    // sends nothing.
    if (std::exchange(_isBusy, isBusy) != isBusy) BusyChanged.Fire(isBusy);
}

std::optional<Vector2> FloatingWindow::PointerPosition() const {
    const Ref<SceneObject> parent = Object().Parent();
    const Ref<RectTransform> container = parent ? parent->Find<RectTransform>() : nullptr;
    return container ? container->ScreenToLocal(Service<Input>().MousePosition()) : std::nullopt;
}

} // namespace VRK::Views
