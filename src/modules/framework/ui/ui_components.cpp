/*
 * Tells the first click of a series from the quick ones after it, and carries the group calls of
 * ContentButtonTrigger and ContentText to their references. Empty references are skipped, so a
 * panel may lack one of the copies. Between calls the click path keeps just the time of the last
 * click.
 */
#include "modules/framework/ui/ui_components.h"

#include "platform/scene/component_type.h"
#include "platform/scene/time.h"

namespace VRK::Module::Core::UIComponent {

VRK_REGISTER_COMPONENT(ComponentButtonView);
VRK_REGISTER_COMPONENT(ComponentObjectVisibility);

void ComponentButtonView::OnPointerClick(const PointerEvent& event) {
    // In the ordinary mode the click time is not recorded, so switching the mode on starts with
    // the last time noted in that mode.
    if (!IsMultiClick) return Button::OnPointerClick(event);
    const double now = Time::Now();
    // The window moves along with each click: after a long pause, clicks at 10.0, 10.3 and 10.6 s
    // give one single click and then two ordinary ones, since each of the later two is 0.3 s after
    // its forerunner.
    if (now >= _lastClick + Interval) {
        OnPointerSingleClickEvent.Fire();
    } else {
        Button::OnPointerClick(event);
    }
    _lastClick = now;
}

} // namespace VRK::Module::Core::UIComponent

namespace VRK::Module::Core::UIContent {

void ContentButtonTrigger::SetActive(bool isActive) const {
    for (const Trigger& each : ButtonTriggers) {
        if (each) each->Object().SetActive(isActive);
    }
}

bool ContentButtonTrigger::GetInteractable() const {
    // An empty reference counts as interactable, so a list without a live trigger answers true.
    return std::ranges::all_of(ButtonTriggers, [](const Trigger& each) { return !each || each->IsInteractableSelf(); });
}

void ContentButtonTrigger::SetInteractable(bool isInteractable) const {
    for (const Trigger& each : ButtonTriggers) {
        if (each) each->SetInteractable(isInteractable);
    }
}

void ContentButtonTrigger::RemoveAllListeners() const {
    for (const Trigger& each : ButtonTriggers) {
        if (each) each->OnPointerClickEvent.Clear();
    }
}

void ContentButtonTrigger::RemovePointerDownAllListeners() const {
    for (const Trigger& each : ButtonTriggers) {
        if (each) each->OnPointerDownEvent.Clear();
    }
}

void ContentButtonTrigger::RemovePointerUpAllListeners() const {
    for (const Trigger& each : ButtonTriggers) {
        if (each) each->OnPointerUpEvent.Clear();
    }
}

void ContentText::SetText(const std::string& value) const {
    for (const auto& text : TextArray) {
        if (text) text->SetText(value);
    }
    for (const auto& label : TextLabelArray) {
        if (label) label->SetText(value);
    }
    for (const auto& spoken : SelectableTextArray) {
        if (spoken) spoken->DisplayText = value;
    }
}

std::string ContentText::GetText() const {
    // The first live reference decides even when its text is empty; the later lists are not asked
    // then.
    for (const auto& text : TextArray) {
        if (text) return text->Text();
    }
    for (const auto& label : TextLabelArray) {
        if (label) return label->Text();
    }
    for (const auto& spoken : SelectableTextArray) {
        if (spoken) return spoken->DisplayText;
    }
    return {};
}

} // namespace VRK::Module::Core::UIContent
