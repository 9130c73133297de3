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
    const Vector2 inside = glm::min(glm::max(Vector2(position), room.Min() - own.Min()), room.Max() - own.Max());
    Object().SetLocalPosition({inside, position.z});
}

void FloatingWindow::OnUpdate() {
    const Input& input = Service<Input>();
    const std::optional<Vector2> pointer = PointerPosition();

    if (_isMouseOver && input.WasPressed(Key::MouseLeft)) {
        _isPressed = true;
        const Ref<SceneObject> hit = Service<EventSystem>().Hovered();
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

    _wasScrolled |= _isMouseOver && input.WheelDelta().y != 0;
    SetBusy(_grip || _wasScrolled || (_isPressed && !_isMouseOver));
}

void FloatingWindow::SetBusy(bool isBusy) {
    if (std::exchange(_isBusy, isBusy) != isBusy) BusyChanged.Fire(isBusy);
}

std::optional<Vector2> FloatingWindow::PointerPosition() const {
    const Ref<SceneObject> parent = Object().Parent();
    const Ref<RectTransform> container = parent ? parent->Find<RectTransform>() : nullptr;
    return container ? container->ScreenToLocal(Service<Input>().MousePosition()) : std::nullopt;
}

} // namespace VRK::Views
