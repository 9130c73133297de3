#pragma once

#include "platform/input/key.h"
#include "platform/math/vector.h"
#include "platform/serial/record.h"

namespace VRK {

enum class InputType { AUTOMATIC, MOUSE, TOUCH };
VRK_ENUM(InputType, AUTOMATIC, MOUSE, TOUCH)

/// What the pointer asks of an orbit camera in this frame, before the camera's own gains.
struct OrbitGesture {
    /// How far a notch of the wheel zooms, before the camera's own speed.
    static constexpr float WheelGainPerNotch = 0.5f;

    /// One finger, or the mouse with `orbitKey` held, turns. Two fingers, or the mouse with `panKey` held, pan; one
    /// finger does where that key is the left button.
    static OrbitGesture Read(InputType selection, Key orbitKey, Key panKey);

    Vector2 turn;
    Vector2 pan;
    /// Towards the target.
    float wheel = 0;
    /// Pixels by which two fingers have moved apart.
    float spread = 0;
    bool isTouch = false;
};

/// The same for the keys, which count only while nobody is typing.
struct OrbitKeys {
    static OrbitKeys Read();

    /// Each of these is -1, 0 or 1.
    Vector2 turn;
    float zoomIn = 0;
    bool reset = false;
};

} // namespace VRK
