#pragma once

#include "platform/ui/controls/toggle.h"

/// Ways to close a panel by clicking somewhere else.
namespace VRK::Views {

class ClickOutside;

/// A clear sheet behind all else on a canvas, which is there while a panel waits for a press outside it.
class ClickOutsideTrigger final : public Component, public IPressHandler {
public:
    void AddTrigger(ClickOutside& owner);
    void RemoveTrigger(const ClickOutside& owner);
    /// Tells the waiting panels, in the order in which they were opened, and forgets them.
    void InvokeTrigger();

    void OnPointerDown(const PointerEvent&) override { InvokeTrigger(); }

private:
    std::vector<Ref<ClickOutside>> _waiting;

    VRK_COMPONENT(ClickOutsideTrigger, Component)
};

/// `clickOutside`: switches the toggle on its object off at a press on an empty part of its canvas, unless it is
/// pinned.
class ClickOutside final : public UiComponent {
public:
    bool IsPined() const { return _isPined; }
    void SetPinStatus(bool isPined);
    /// With false, goes back to the state that it had.
    void SetTemporaryPinStatus(bool isPined);

    /// Starts or stops waiting for a press.
    void SetTrigger(bool isWaiting);
    void Clicked();

private:
    void OnCreated() override;
    Ref<ClickOutsideTrigger> FindOrMakeTrigger() const;

    /// Whether a toggle that starts on waits too.
    bool _checkStatusOnAwake = false;
    bool _isPined = false;
    bool _lastPinStatus = false;
    Ref<Toggle> _toggle;
    Ref<ClickOutsideTrigger> _trigger;

    VRK_COMPONENT(ClickOutside, UiComponent, _checkStatusOnAwake, SetPinStatus, SetTemporaryPinStatus, SetTrigger,
                  Clicked)
};

/// `closesPanels`: a click on its object counts as outside every panel of the scene.
class ClickOutsideHideAll final : public Component, public IClickHandler {
public:
    void OnPointerClick(const PointerEvent&) override;

private:
    bool _onlyOnThisLayer = false;

    VRK_COMPONENT(ClickOutsideHideAll, Component, _onlyOnThisLayer)
};

/// `clickedOutside`: while a watched object is active, tells when it has moved from where it started, when a click has
/// selected anything but this object, and when this is disabled.
class ClickedOutside final : public Component {
public:
    void SetStartPosition() { _startPosition = _whenThisIsActive->Position(); }
    void SendClickedOutsideEvent();
    /// False while an ignored object is selected.
    bool CanSendEvent() const;

    WiredEvent<> OnClickedOutside;

private:
    void OnUpdate() override;
    void OnDisabled() override;
    bool IsWatching() const { return _whenThisIsActive && _whenThisIsActive->IsActiveSelf(); }
    bool HasMoved() const;

    Ref<SceneObject> _whenThisIsActive;
    bool _ignoreObjects = false;
    std::vector<Ref<SceneObject>> _ignoredList;
    std::optional<Vector3> _startPosition;

    VRK_COMPONENT(ClickedOutside, Component, _whenThisIsActive, _ignoreObjects, _ignoredList, OnClickedOutside,
                  SetStartPosition, SendClickedOutsideEvent)
};

} // namespace VRK::Views
