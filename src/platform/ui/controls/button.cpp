/*
 * Turns presses, clicks and submits into OnUsed; one flag picks press or click, so a single click
 * cannot use the control twice.
 */
#include "platform/ui/controls/button.h"

#include "platform/scene/component_type.h"

namespace VRK {

VRK_REGISTER_COMPONENT(Button, "button");

void Clickable::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // The base class handles the press first.
    if (_usedOnPress && event.button == PointerButton::Left && IsUsable()) OnUsed();
}

void Clickable::OnPointerClick(const PointerEvent& event) {
    if (!_usedOnPress && event.button == PointerButton::Left && IsUsable()) OnUsed();
}

void Clickable::OnSubmit() {
    if (IsUsable()) OnUsed();
}

} // namespace VRK
