/*
 * Turns one frame of mouse, touch or keyboard state into the plain numbers that an orbit camera
 * adds to its motion. `OrbitGesture::Read` picks either the mouse or the fingers, so the two are
 * not mixed in one gesture. Nothing is kept between calls: what a gesture needs from the frame
 * before is worked out from the deltas.
 */
#include "viewer/camera/orbit_input.h"

#include "platform/input/input.h"
#include "platform/scene/runtime.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/text/input_field.h"

namespace VRK {

namespace {

constexpr float MouseGainPerPixel = 0.02f;
constexpr float FingerGainPerPixel = 0.01f;

OrbitGesture ReadMouse(const Input& input, Key orbitKey, Key panKey) {
    const Vector2 motion = input.MouseDelta() * MouseGainPerPixel;
    // In the frame of the press, the motion is that which led up to it.
    const auto dragWith = [&](Key key) { return input.IsHeld(key) && !input.WasPressed(key) ? motion : Vector2{}; };
    return {.turn = dragWith(orbitKey),
            .pan = dragWith(panKey),
            .wheel = input.WheelDelta().y * OrbitGesture::WheelGainPerNotch};
}

OrbitGesture ReadFingers(const std::vector<Touch>& touches, bool oneFingerPans) {
    OrbitGesture gesture{.isTouch = true};
    if (touches.size() == 1) {
        gesture.turn = touches[0].delta * FingerGainPerPixel;
        if (oneFingerPans) gesture.pan = gesture.turn;
    } else if (touches.size() == 2) {
        const Vector2 span = touches[0].position - touches[1].position;
        // Taking each finger's delta off its position gives the span of the frame before. Fingers
        // at x 300 and 100 that moved by +10 and -10 are 200 apart now and were 180 apart, so the
        // spread is 20; a pinch gives a negative one.
        gesture.spread = glm::length(span) - glm::length(span - touches[0].delta + touches[1].delta);
        if (!oneFingerPans) gesture.pan = (touches[0].delta + touches[1].delta) / 2.0f * FingerGainPerPixel;
    }
    return gesture;
}

} // namespace

OrbitGesture OrbitGesture::Read(InputType selection, Key orbitKey, Key panKey) {
    const Input& input = Service<Input>();
    const bool isTouch = selection == InputType::AUTOMATIC ? !input.Touches().empty() : selection == InputType::TOUCH;
    return isTouch ? ReadFingers(input.Touches(), panKey == Key::MouseLeft) : ReadMouse(input, orbitKey, panKey);
}

OrbitKeys OrbitKeys::Read() {
    const Ref<SceneObject> selected = Service<EventSystem>().Selected();
    // A selected field that is hidden does not hold the keys back.
    if (selected && selected->IsActiveInTree() && selected->Find<InputField>()) return {};

    const Input& input = Service<Input>();
    // Two keys for one direction count once and opposite ones cancel, which keeps each axis within
    // -1 to 1.
    const auto held = [&](auto... keys) { return (input.IsHeld(keys) || ...) ? 1.0f : 0.0f; };
    return {
        .turn = {held(Key::Right, Key::D) - held(Key::Left, Key::A), held(Key::Up, Key::W) - held(Key::Down, Key::S)},
        .zoomIn = held(Key::Plus) - held(Key::Minus),
        .reset = input.WasPressed(Key::Backspace)};
}

} // namespace VRK
