#pragma once

#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/graphic.h"

namespace VRK {

class ToggleGroup;

/// A control that is on or off. It shows which by switching objects and colouring graphics:
///
///     toggle: {whenOn: [Tick], whenOff: [Box], tints: [{graphic: Icon, on: $ink, off: $white}]}
class Toggle : public Clickable {
public:
    struct Tint {
        Ref<Graphic> graphic;
        Color on;
        Color off;
        VRK_RECORD(Tint, (), graphic, on, off)
    };

    bool IsOn() const { return _isOn; }
    /// Raises `ValueChanged` on a real change, after the others of its group have raised theirs.
    void SetOn(bool isOn) { Set(isOn, Raise::OnChange); }
    /// Raises nothing, in its group either.
    void SetOnSilently(bool isOn) { Set(isOn, Raise::Never); }
    void SetOnAndRaise(bool isOn) { Set(isOn, Raise::Always); }

    const Ref<ToggleGroup>& Group() const { return _group; }
    /// What it shows while it is on.
    const std::vector<Ref<SceneObject>>& WhenOn() const { return _whenOn; }
    void SetGroup(Ref<ToggleGroup> group);

    /// Also raised, with true, when the user picks a toggle that its group keeps on.
    WiredEvent<bool> ValueChanged;

protected:
    void OnFieldsSet() override { ShowState(); }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUsed() override { SetOnAndRaise(!_isOn); }
    virtual void ShowState();

private:
    enum class Raise { Never, OnChange, Always };

    void Set(bool isOn, Raise raise);
    bool IsInGroup() const;
    void JoinGroup();
    void SwitchOthersOff(Raise raise);

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    std::vector<Ref<SceneObject>> _whenOn;
    std::vector<Ref<SceneObject>> _whenOff;
    std::vector<Tint> _tints;

    VRK_COMPONENT(Toggle, Clickable, _isOn, _group, _whenOn, _whenOff, _tints, ValueChanged, SetOn, SetOnSilently)
};

/// Lets at most one of its toggles be on. They name it as their group, and count while they are active.
class ToggleGroup : public Component {
public:
    /// Whether the one that is on can be switched off without another taking its place.
    bool AllowsSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allows) { _allowSwitchOff = allows; }

    const std::vector<Ref<Toggle>>& Toggles() const { return _toggles; }
    /// Empty when all are off.
    Ref<Toggle> ActiveToggle() const;
    /// Whether or not it allows that otherwise.
    void SwitchAllOff();

private:
    friend class Toggle;

    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;

    VRK_COMPONENT(ToggleGroup, Component, _allowSwitchOff, SwitchAllOff)
};

} // namespace VRK
