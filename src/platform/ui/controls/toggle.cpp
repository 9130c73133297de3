/*
 * Keeps a toggle's state, its looks and its group in step. Calls that change the state run through
 * `Set`, which settles the new state, shows it, switches the rest of the group off and only then
 * raises the event. The group keeps no record of which toggle is on, but searches its list for it.
 */
#include "platform/ui/controls/toggle.h"

#include <algorithm>

#include "platform/scene/component_type.h"

namespace VRK {

VRK_REGISTER_COMPONENT(Toggle, "toggle");
VRK_REGISTER_COMPONENT(ToggleGroup, "toggleGroup");

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    // Leaving first matters even when the same group is given again, as `JoinGroup` appends
    // without looking for a duplicate.
    if (_group) std::erase(_group->_toggles, this);
    _group = std::move(group);
    if (IsActiveAndEnabled()) JoinGroup();
}

void Toggle::OnEnabled() {
    Clickable::OnEnabled();
    JoinGroup();
}

void Toggle::OnDisabled() {
    Clickable::OnDisabled();
    if (_group) std::erase(_group->_toggles, this);
}

void Toggle::ShowState() {
    for (const Tint& tint : _tints) {
        if (tint.graphic) tint.graphic->SetColor(_isOn ? tint.on : tint.off);
    }
    for (const auto& object : _whenOn) {
        if (object) object->SetActive(_isOn);
    }
    for (const auto& object : _whenOff) {
        if (object) object->SetActive(!_isOn);
    }
}

void Toggle::Set(bool isOn, Raise raise) {
    const bool wasOn = std::exchange(_isOn, isOn);
    // The state is already off here, so `ActiveToggle` can find only another toggle. With none,
    // this one goes back on: `result` equals `wasOn`, nothing is redrawn, and only `Raise::Always`
    // still fires, with true.
    if (wasOn && !isOn && IsInGroup() && !_group->_allowSwitchOff && !_group->ActiveToggle()) _isOn = true;

    const bool result = _isOn;
    if (result != wasOn) {
        ShowState();
        if (result) SwitchOthersOff(raise);
    }
    // A listener of the group may have switched it back, and then it has told of that.
    if (result == _isOn && (raise == Raise::Always || (raise == Raise::OnChange && result != wasOn))) {
        ValueChanged.Fire(result);
    }
}

bool Toggle::IsInGroup() const {
    return IsActiveAndEnabled() && _group && _group->IsEnabled();
}

void Toggle::JoinGroup() {
    if (!_group) return;
    _group->_toggles.emplace_back(this);
    if (_isOn) SwitchOthersOff(Raise::OnChange);
}

void Toggle::SwitchOthersOff(Raise raise) {
    if (!IsInGroup()) return;
    // Walks a copy, as listeners may change the list. `_isOn` is read again at each step, so the
    // walk does nothing more once a listener has switched this toggle off.
    for (const auto& other : std::vector(_group->_toggles)) {
        if (_isOn && other && other != this) other->Set(false, raise == Raise::Never ? raise : Raise::OnChange);
    }
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    const auto active = std::ranges::find_if(_toggles, [](const auto& toggle) { return toggle && toggle->IsOn(); });
    return active == _toggles.end() ? nullptr : *active;
}

void ToggleGroup::SwitchAllOff() {
    // Without this leave, the toggle that is on would find no other on and switch itself back on
    // in `Set`.
    const bool allowed = std::exchange(_allowSwitchOff, true);
    for (const auto& toggle : std::vector(_toggles)) {
        if (toggle) toggle->SetOn(false);
    }
    _allowSwitchOff = allowed;
}

} // namespace VRK
