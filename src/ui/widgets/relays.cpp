/*
 * Passes a toggle's state or a label's text on to wired events; the toggle is listened to only
 * while its component is enabled.
 */
#include "ui/widgets/relays.h"

#include "platform/scene/component_type.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(ToggleEventExtension, "toggleEvents");
VRK_REGISTER_COMPONENT(CopyTextLabel, "copyText");

void ToggleEventExtension::OnEnabled() {
    if (!_toggle) _toggle = Object().Get<Toggle>();
    _toggle->ValueChanged.Add(this, &ToggleEventExtension::Raise);
    Raise(_toggle->IsOn());
}

void ToggleEventExtension::OnDisabled() {
    // Without this, each new enabling would add another listener and the events would repeat.
    if (_toggle) _toggle->ValueChanged.RemoveAllOf(this);
}

void ToggleEventExtension::Raise(bool isOn) const {
    OnValueChanged.Fire(isOn);
    OnValueChangedInverted.Fire(!isOn);
}

void CopyTextLabel::CopyTextIf(bool isOn) {
    if (isOn) CopyText();
}

} // namespace VRK::Views
