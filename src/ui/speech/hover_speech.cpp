#include "ui/speech/hover_speech.h"

#include "core/signals/accessibility_signals.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(TextToSpeechOnHoverDynamicItem);
VRK_REGISTER_COMPONENT(TextToSpeechOnHoverUI, "spokenOnHover");

void TextToSpeechOnHoverBase::OnPointerEnter(const PointerEvent&) {
    Cancel();
    _hoverRoutine = Defer(this, Seconds{DelayBeforePlay}, &TextToSpeechOnHoverBase::PlayTTSAfterDelay);
}

void TextToSpeechOnHoverBase::OnDisabled() {
    ViewBase::OnDisabled();
    Cancel();
}

void TextToSpeechOnHoverDynamicItem::PlayTTSAfterDelay() {
    Signals().Fire(AccessibilityTTSPlayOnHoverViewSignal{.ObjectWithAudio = Object()});
}

// As a press handler it would take the press from the control that its text lies in.
void TextToSpeechOnHoverUI::OnUpdate() {
    if (Service<Input>().WasPressed(Key::MouseLeft)) Cancel();
}

} // namespace VRK::Views
