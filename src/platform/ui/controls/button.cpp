#include "platform/ui/controls/button.h"

#include "platform/scene/component_type.h"

namespace VRK {

VRK_REGISTER_COMPONENT(Button, "button");

void Clickable::OnPointerClick(const PointerEvent& event) {
    if (event.button == PointerButton::Left && IsUsable()) OnUsed();
}

void Clickable::OnSubmit() {
    if (IsUsable()) OnUsed();
}

} // namespace VRK
