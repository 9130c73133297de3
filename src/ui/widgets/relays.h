#pragma once

#include "platform/ui/controls/toggle.h"
#include "platform/ui/text/label.h"

/// Components that only pass a value on to whatever a template wires to them.
namespace VRK::Views {

/// `toggleEvents`: tells a toggle's state, and its opposite, when it changes and whenever this is enabled.
class ToggleEventExtension final : public Component {
public:
    WiredEvent<bool> OnValueChanged;
    WiredEvent<bool> OnValueChangedInverted;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Raise(bool isOn) const;

    /// Without one, that on its object.
    Ref<Toggle> _toggle;

    VRK_COMPONENT(ToggleEventExtension, Component, _toggle, OnValueChanged, OnValueChangedInverted)
};

/// `copyText`: tells a label's text when asked to.
class CopyTextLabel final : public Component {
public:
    void CopyText() { OnValueChanged.Fire(_copyFrom->Text()); }
    /// For wiring to a toggle.
    void CopyTextIf(bool isOn);

    WiredEvent<std::string> OnValueChanged;

private:
    Ref<Label> _copyFrom;

    VRK_COMPONENT(CopyTextLabel, Component, _copyFrom, OnValueChanged, CopyText, CopyTextIf)
};

} // namespace VRK::Views
