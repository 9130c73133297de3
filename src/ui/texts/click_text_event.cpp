#include "ui/texts/click_text_event.h"

#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/ui/events/event_system.h"

namespace VRK::Views {

namespace {

struct TextClicks {
    Event<std::string, Ref<SceneObject>> onClick;
};

/// None over the UI, or with several fingers down.
std::optional<Vector2> FreePointer() {
    const Input& input = Service<Input>();
    if (input.Touches().size() > 1 || Service<EventSystem>().IsPointerOverUi()) return {};
    return input.MousePosition();
}

} // namespace

VRK_REGISTER_COMPONENT(ClickTextEvent);

Event<std::string, Ref<SceneObject>>& ClickTextEvent::onClick() {
    return Service<TextClicks>().onClick;
}

void ClickTextEvent::Invoke() const {
    const Ref<Label> label = _label ? _label : Object().Get<Label>();
    onClick().Fire(label->PlainText(), Object());
}

void ClickTextEvent::OnMouseDown() {
    _pressPosition = FreePointer();
}

void ClickTextEvent::OnMouseClick() {
    const std::optional<Vector2> pointer = FreePointer();
    if (pointer && _pressPosition && glm::distance(*pointer, *_pressPosition) <= _mouseClickDistance) Invoke();
}

} // namespace VRK::Views
