/*
 * Polls the keyboard in each frame, to report keys as events or to switch a toggle off.
 */
#include "ui/navigation/key_components.h"

#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/events/event_system.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(SelectableKeyboardKeyEvent, "keyEvents");
VRK_REGISTER_COMPONENT(SelectableKey, "offByKey");
VRK_REGISTER_COMPONENT(SelectableItem, "focusable");

void SelectableKeyboardKeyEvent::OnUpdate() {
    // The object itself must be selected; focus on one of its children does not count.
    if (Service<EventSystem>().Selected().Get() != &Object()) return;
    const Input& input = Service<Input>();
    for (const Key key : _keys) {
        // The three checks are independent, so one key can fire several events in a frame.
        if (input.WasPressed(key)) OnKeyDown.Fire(key);
        if (input.WasReleased(key)) OnGetKeyUp.Fire(key);
        if (input.IsHeld(key)) OnGetKey.Fire(key);
    }
}

void SelectableKey::OnUpdate() {
    // Relies on a toggle on the same object.
    if (Service<Input>().WasPressed(_key)) Object().Get<Toggle>()->SetOn(false);
}

} // namespace VRK::Views
