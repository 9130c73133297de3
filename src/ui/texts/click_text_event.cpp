/*
 * Turns clicks on labels into two shared events, one that carries the text with its object and one
 * with the text alone. Interface clicks go straight to Invoke, while collider clicks must first
 * pass OnMouseClick, which relies on the press recorded by OnMouseDown.
 */
#include "ui/texts/click_text_event.h"

#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(ClickTextEvent, "spokenOnClick");
VRK_REGISTER_COMPONENT(SelectableLabelTextEvent);
VRK_REGISTER_COMPONENT(SelectableButtonTextEvent);

namespace {

constexpr float ClickDistance = 0.2f; // Pixels.

struct TextClicks {
    Event<std::string, Ref<SceneObject>> onText;
    Event<std::string> onModuleLabel;
};

} // namespace

void ClickedText::OnMouseClick() {
    if (ColliderTap::IsPointerFree() && _tap.StayedWithin(ClickDistance)) Invoke();
}

std::string ClickedText::Text() const {
    const Ref<Label> label = _label ? _label : Object().Find<Label>();
    return label ? label->PlainText() : "";
}

Event<std::string, Ref<SceneObject>>& ClickTextEvent::onClick() {
    return Service<TextClicks>().onText;
}

Event<std::string>& SelectableLabelTextEvent::OnClick() {
    return Service<TextClicks>().onModuleLabel;
}

void SelectableLabelTextEvent::OnMouseClick() {
    // Without a touch the click is dropped; with one, the base's distance test still applies.
    if (!Service<Input>().Touches().empty()) ClickedText::OnMouseClick();
}

} // namespace VRK::Views
