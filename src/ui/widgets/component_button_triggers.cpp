/*
 * Fires the click event repeatedly from the fixed update while the pointer is down. Pressing,
 * releasing, clicking, submitting and disabling all go through SetHeld, which changes the held
 * flag, the repeat timer and the image's scale together.
 */
#include "ui/widgets/component_button_triggers.h"

#include "platform/scene/component_type.h"
#include "platform/scene/time.h"

namespace VRK::Module::Core::UIComponent {

VRK_REGISTER_COMPONENT(ComponentButtonTriggers, "holdButton");

namespace {

constexpr float RepeatDelay = 0.05f;
constexpr float HeldScale = 0.9f;

} // namespace

void ComponentButtonTriggers::Press() {
    SetHeld(false);
    Invoke();
}

void ComponentButtonTriggers::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    SetHeld(true);
    OnPointerDownEvent.Fire();
}

void ComponentButtonTriggers::OnPointerUp(const PointerEvent& event) {
    Selectable::OnPointerUp(event);
    SetHeld(false);
    OnPointerUpEvent.Fire();
}

void ComponentButtonTriggers::OnPointerClick(const PointerEvent& event) {
    if (event.button == PointerButton::Left) Press();
}

void ComponentButtonTriggers::OnFixedUpdate() {
    if (!_isHeld) return;
    // The timer is tested before it grows: with fixed steps of 0.02 s it reads 0, 0.02, 0.04 and
    // 0.06, so the fourth update fires and carries 0.01 over.
    if (_sinceClick >= RepeatDelay) {
        _sinceClick -= RepeatDelay;
        Invoke();
    }
    _sinceClick += Time::FixedDelta;
}

void ComponentButtonTriggers::OnDisabled() {
    Selectable::OnDisabled();
    // Otherwise a button disabled in mid-hold would still be held, and shrunk, when enabled again.
    SetHeld(false);
}

void ComponentButtonTriggers::SetHeld(bool isHeld) {
    _isHeld = isHeld;
    _sinceClick = 0;
    if (_image) _image->Object().SetLocalScale(Vector3(isHeld ? HeldScale : 1));
}

} // namespace VRK::Module::Core::UIComponent
