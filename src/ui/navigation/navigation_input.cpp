/*
 * Answers, from the key and touch state of one frame, what the keyboard navigation asks: a submit,
 * a pointer release or a Tab direction.
 */
#include "ui/navigation/navigation_input.h"

#include "platform/input/input.h"

namespace VRK {

bool WasSubmitPressed(const Input& input) {
    return input.WasPressed(Key::Return) || input.WasPressed(Key::KeypadEnter) || input.WasPressed(Key::Space);
}

bool WasPointerReleased(const Input& input) {
    const std::vector<Touch>& touches = input.Touches();
    // The mouse counts only when there are no touches. With two fingers down, lifting one is not a
    // release.
    if (touches.empty()) return input.WasReleased(Key::MouseLeft);
    return touches.size() == 1 && touches.front().phase == TouchPhase::Ended;
}

int TabDirection(const Input& input) {
    if (!input.WasPressed(Key::Tab)) return 0;
    // A Shift let go in the same frame as Tab went down still means backwards.
    return input.IsHeld(Key::LeftShift) || input.WasReleased(Key::LeftShift) ? -1 : 1;
}

} // namespace VRK
