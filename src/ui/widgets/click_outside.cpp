/*
 * Closes panels when the user presses or clicks elsewhere. A ClickOutside registers with its
 * canvas's sheet when its toggle goes on, and a press on the sheet or a ClickOutsideHideAll click
 * calls Clicked on the waiting owners, which switches their toggles off unless they are pinned.
 * ClickedOutside works apart from this: it polls the selection and an object's position, and
 * raises an event instead of closing anything itself.
 */
#include "ui/widgets/click_outside.h"

#include "core/util/find_component_extension.h"
#include "platform/scene/component_type.h"
#include "platform/scene/routine.h"
#include "platform/scene/runtime.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/layout/layout_element.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(ClickOutsideTrigger);
VRK_REGISTER_COMPONENT(ClickOutside, "clickOutside");
VRK_REGISTER_COMPONENT(ClickOutsideHideAll, "closesPanels");
VRK_REGISTER_COMPONENT(ClickedOutside, "clickedOutside");

void ClickOutsideTrigger::AddTrigger(ClickOutside& owner) {
    if (std::ranges::count(_waiting, Ref(&owner)) == 0) _waiting.emplace_back(owner);
    Object().SetActive(true);
}

void ClickOutsideTrigger::RemoveTrigger(const ClickOutside& owner) {
    // Owners that were destroyed are dropped here too, so that they do not keep the sheet active.
    std::erase_if(_waiting, [&](const auto& each) { return !each || each.Get() == &owner; });
    Object().SetActive(!_waiting.empty());
}

void ClickOutsideTrigger::InvokeTrigger() {
    // The list is emptied first because switching a toggle off leads to RemoveTrigger, which would
    // otherwise erase from the list during the loop.
    for (const Ref<ClickOutside>& owner : std::exchange(_waiting, {})) {
        if (owner) owner->Clicked();
    }
    Object().SetActive(!_waiting.empty());
}

void ClickOutside::SetPinStatus(bool isPined) {
    _isPined = _lastPinStatus = isPined;
    // A press while pinned ends the waiting, so a panel that is still open must register again
    // once unpinned.
    if (!isPined && _toggle && _toggle->IsOn()) SetTrigger(true);
}

void ClickOutside::SetTemporaryPinStatus(bool isPined) {
    if (!isPined) return SetPinStatus(_lastPinStatus);
    // _lastPinStatus keeps its value here, as the state to go back to.
    _isPined = true;
}

void ClickOutside::SetTrigger(bool isWaiting) {
    if (isWaiting) {
        if (!_trigger) _trigger = FindOrMakeTrigger();
        _trigger->AddTrigger(*this);
    } else if (_trigger) {
        _trigger->RemoveTrigger(*this);
    }
}

void ClickOutside::Clicked() {
    _isPined ? SetTrigger(false) : _toggle->SetOn(false);
}

void ClickOutside::OnCreated() {
    _toggle = Object().Get<Toggle>();
    _toggle->ValueChanged.Add(this, &ClickOutside::SetTrigger);
    if (_checkStatusOnAwake) Defer(this, EndOfFrame{}, [this] { SetTrigger(_toggle->IsOn()); });
}

Ref<ClickOutsideTrigger> ClickOutside::FindOrMakeTrigger() const {
    SceneObject& canvas = GetRect().RootCanvas()->Object();
    const std::string name = canvas.Name() + "_ClickOutsideTrigger";
    if (const Ref<SceneObject> existing = canvas.FindChild(name)) return existing->Get<ClickOutsideTrigger>();

    const Ref<SceneObject> sheet = SceneObject::Create(name, canvas);
    sheet->SetAsFirstSibling();
    sheet->Add<LayoutElement>()->SetIgnored(true);
    sheet->Add<Image>()->SetColor(Color::Clear);
    return sheet->Add<ClickOutsideTrigger>();
}

void ClickOutsideHideAll::OnPointerClick(const PointerEvent&) {
    for (const auto& trigger : FindComponentExtension::GetAllInScene<ClickOutsideTrigger>(Object())) {
        if (!_onlyOnThisLayer || trigger->Object().Layer() == Object().Layer()) trigger->InvokeTrigger();
    }
}

void ClickedOutside::SendClickedOutsideEvent() {
    if (CanSendEvent()) OnClickedOutside.Fire();
}

bool ClickedOutside::CanSendEvent() const {
    const Ref<SceneObject> selected = Service<EventSystem>().Selected();
    // The list counts only with _ignoreObjects set; with nothing selected, the event may go out.
    return !_ignoreObjects || !selected || std::ranges::count(_ignoredList, selected) == 0;
}

void ClickedOutside::OnUpdate() {
    if (!IsWatching()) return;
    // Repeats on every update while the object is away from its start, so listeners must bear
    // repeated calls.
    if (HasMoved()) SendClickedOutsideEvent();
    if (Service<Input>().WasReleased(Key::MouseLeft) && Service<EventSystem>().Selected().Get() != &Object()) {
        // CanSendEvent is thus asked at the fixed step, and judges by the selection of that
        // moment.
        Defer(this, FixedStep{}, &ClickedOutside::SendClickedOutsideEvent);
    }
}

void ClickedOutside::OnDisabled() {
    if (IsWatching()) SendClickedOutsideEvent();
}

bool ClickedOutside::HasMoved() const {
    constexpr float Tolerance = 0.001f;
    if (!_startPosition) return false;
    const Vector3 distance = glm::abs(_whenThisIsActive->Position() - *_startPosition);
    // Each axis is judged alone: 0.0008 on all three counts as still, 0.002 on one as moved.
    return std::max({distance.x, distance.y, distance.z}) >= Tolerance;
}

} // namespace VRK::Views
