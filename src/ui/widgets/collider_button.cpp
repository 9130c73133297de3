/*
 * Turns the pointer callbacks of a collider into enter, exit and click events. A press records
 * where and when it began, and the release compares that with the pointer's present place and, for
 * a touch, with the time held. The callbacks check Interactable, but Enter, Exit and Click called
 * directly fire regardless.
 */
#include "ui/widgets/collider_button.h"

#include "core/services/device_info.h"
#include "platform/base/log.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"
#include "platform/ui/events/event_system.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(ColliderButton, "colliderButton");

bool ColliderTap::IsPointerFree() {
    return Service<Input>().Touches().size() <= 1 && !Service<EventSystem>().IsPointerOverUi();
}

void ColliderTap::Press() {
    // A press over the UI or with a second finger down empties the position, so an earlier press
    // cannot stand in for it.
    _position = IsPointerFree() ? std::optional(Service<Input>().MousePosition()) : std::nullopt;
    _time = Time::Now();
}

bool ColliderTap::StayedWithin(float pixels) const {
    return _position && glm::distance(*_position, Service<Input>().MousePosition()) <= pixels;
}

double ColliderTap::SecondsHeld() const {
    return Time::Now() - _time;
}

void ColliderButton::Enter() {
    Log::Info("Enter");
    OnEnter.Fire();
}

void ColliderButton::Exit() {
    Log::Info("Exit");
    OnExit.Fire();
}

void ColliderButton::Click() {
    Log::Info("Click");
    OnClick.Fire();
}

void ColliderButton::OnMouseEnter() {
    if (Interactable) Enter();
}

void ColliderButton::OnMouseExit() {
    if (Interactable) Exit();
}

void ColliderButton::OnMouseClick() {
    if (!Interactable || !_tap.WasPressed() || !ColliderTap::IsPointerFree()) return;
    const bool stayed = _tap.StayedWithin(DeviceInfo::IsMobile() ? 7 : 0.5f);
    // Only touches are timed: with the default limit, a still finger held for 0.3 s gives Exit,
    // while a mouse button held as long still clicks.
    if (!Service<Input>().Touches().empty()) {
        stayed&& _tap.SecondsHeld() <= _waitTouch ? Click() : Exit();
    } else if (stayed) {
        Click();
    }
}

} // namespace VRK::Views
