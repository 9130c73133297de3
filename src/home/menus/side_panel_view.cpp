/*
 * Watches the pointer in each update and the event system's selection in between, and closes the
 * panel through OnCancel. Focus is asked for on enabling, taken in the next update, and handed
 * back on disabling.
 */
#include "home/menus/side_panel_view.h"

#include "platform/input/input.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/events/navigation.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(SidePanelView);

void SidePanelView::OnCreated() {
    Service<EventSystem>().SelectionChanged.Add(this, &SidePanelView::FollowFocus);
}

void SidePanelView::OnEnabled() {
    // Not at once: the entries are enabled after their panel.
    _wantsFocus = Service<EventSystem>().IsUsingKeyboard();
    // A press from before the panel was last closed must not count for this opening.
    _isPressedOutside = false;
}

void SidePanelView::OnDisabled() {
    const Ref<SceneObject> selected = Service<EventSystem>().Selected();
    // Focus that has already moved elsewhere is left there.
    if (selected && selected->IsWithin(Object()) && _toggle->IsUsable()) _toggle->Select();
}

void SidePanelView::OnUpdate() {
    // The exchange makes this a single attempt for each opening, even if the panel has no control
    // to select.
    if (std::exchange(_wantsFocus, false)) TakeFocus();
    FollowPointer();
}

void SidePanelView::TakeFocus() const {
    for (const auto& control : ReachableControls()) {
        if (control->Object().IsWithin(Object())) return control->Select();
    }
}

void SidePanelView::FollowPointer() {
    const Input& input = Service<Input>();
    // The place of the press decides, not that of the release: a drag that starts inside and ends
    // outside leaves the panel open.
    if (input.WasPressed(Key::MouseLeft)) _isPressedOutside = IsOutside(input.MousePosition());
    if (input.WasReleased(Key::MouseLeft) && _isPressedOutside) OnCancel();
}

void SidePanelView::FollowFocus(const Ref<SceneObject>& selected) {
    // The handler stays subscribed while the panel is hidden, hence the first test. Selections
    // made without the keyboard are left to FollowPointer.
    if (!IsActiveAndEnabled() || !selected || !Service<EventSystem>().IsUsingKeyboard()) return;
    if (!selected->IsWithin(Object()) && !selected->IsWithin(_toggle->Object())) OnCancel();
}

bool SidePanelView::IsOutside(Vector2 screenPoint) const {
    const auto holds = [screenPoint](const RectTransform& rect) {
        return rect.Object().IsActiveInTree() && rect.ContainsScreenPoint(screenPoint);
    };
    // The toggle counts as inside, or a click on it would be answered both here and by the toggle
    // itself.
    return !holds(*Object().Get<RectTransform>()) && !holds(_toggle->GetRect()) && !holds(*_otherPanel);
}

} // namespace VRK::Views
