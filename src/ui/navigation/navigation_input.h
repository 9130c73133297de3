#pragma once

#include "platform/input/fwd.h"

namespace VRK {

/// Return, the keypad's Enter or Space went down in this frame.
bool WasSubmitPressed(const Input& input);
/// The left button was released in this frame, or the only finger lifted.
bool WasPointerReleased(const Input& input);
/// 1 in a frame in which Tab went down, -1 if the left Shift was held too, and otherwise 0.
int TabDirection(const Input& input);

} // namespace VRK
