/*
 * Remembers the focused object when enabled and, when disabled, gives it the focus again if the
 * keyboard is in use.
 */
#include "ui/popups/returns_focus.h"

#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/ui/events/event_system.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(ReturnsFocus);

void ReturnsFocus::OnEnabled() {
    _before = Service<EventSystem>().Selected();
}

void ReturnsFocus::OnDisabled() {
    EventSystem& events = Service<EventSystem>();
    const Ref<SceneObject> focused = events.Selected();
    // Focus that is empty or still inside this object may be moved; focus elsewhere is left alone.
    const bool hasMovedOn = focused && !focused->IsWithin(Object());
    if (events.IsUsingKeyboard() && !hasMovedOn && _before && _before->IsActiveInTree()) events.Select(_before);
}

} // namespace VRK::Views
