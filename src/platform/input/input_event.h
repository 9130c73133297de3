#pragma once

#include <string>
#include <variant>

#include "platform/input/key.h"
#include "platform/math/vector.h"

/// What the user does, as the window reports it or as code pretends. Places are pixels from the bottom left.
namespace VRK {

/// A key or mouse button went down. For a key that is down already, it repeats.
struct KeyPressed {
    Key key;
};

struct KeyReleased {
    Key key;
};

/// Finished characters, after the layout, dead keys and any input method have had their say.
struct TextTyped {
    std::string text;
};

struct MouseMoved {
    Vector2 position;
};

struct MouseLeftWindow {};

struct WheelTurned {
    Vector2 notches; ///< Positive to the right, and away from the user.
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct FingerChanged {
    int finger;
    TouchPhase phase;
    Vector2 position;
};

struct FocusChanged {
    bool hasFocus;
};

/// The window was minimized, or came back.
struct PauseChanged {
    bool isPaused;
};

struct QuitRequested {};

using InputEvent = std::variant<KeyPressed, KeyReleased, TextTyped, MouseMoved, MouseLeftWindow, WheelTurned,
                                FingerChanged, FocusChanged, PauseChanged, QuitRequested>;

} // namespace VRK
