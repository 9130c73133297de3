#pragma once

#include <bitset>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/owner.h"
#include "platform/input/input_source.h"

namespace VRK {

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 delta; ///< Since the last frame.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// One step of typing: a key that went down or repeated, or else some text.
struct Keystroke {
    Key key = Key::None;
    std::string text;
    bool withShift = false;
    bool withControl = false;
};

/// The keys, mouse and fingers as they are in this frame. A service: `Service<Input>()`. Places are screen pixels from
/// the bottom left.
///
/// An edge holds for the whole frame, whoever has used it. Events that would hide one, as a quick click does in a slow
/// frame, wait for the next frame. The first finger on the screen also moves the mouse and holds its left button.
class Input : public Owner {
public:
    Input();

    /// Until this is called, only posted events arrive.
    void SetSource(std::unique_ptr<InputSource> source) { _source = std::move(source); }
    /// Takes effect when a frame begins, exactly as if the user had done it.
    void Post(InputEvent event) { _pending.push_back(std::move(event)); }
    bool HasPendingEvents() const { return !_pending.empty(); }

    bool IsHeld(Key key) const { return _held[Index(key)]; }
    bool WasPressed(Key key) const { return _pressed[Index(key)]; }
    bool WasReleased(Key key) const { return _released[Index(key)]; }
    bool WasAnyPressed() const { return _pressed.any(); }
    bool IsShiftHeld() const { return IsHeld(Key::LeftShift) || IsHeld(Key::RightShift); }
    bool IsControlHeld() const { return IsHeld(Key::LeftControl) || IsHeld(Key::RightControl); }
    const std::vector<Keystroke>& Keystrokes() const { return _keystrokes; }

    /// Whether the mouse is over the window or a finger is on it, or was until this frame.
    bool HasPointer() const { return _hasPointer; }
    Vector2 MousePosition() const { return _mousePosition; }
    Vector2 MouseDelta() const { return _mouseDelta; }
    /// In notches: positive to the right, and away from the user.
    Vector2 WheelDelta() const { return _wheelDelta; }

    /// The oldest first. A touch that is over stays for that one frame.
    const std::vector<Touch>& Touches() const { return _touches; }
    /// Lets the left mouse button put a finger on the screen, for the phone interface on a desktop.
    void SetMouseActsAsFinger(bool actsAsFinger) { _mouseActsAsFinger = actsAsFinger; }

    /// For what lies over everything else, such as the developer console: nobody after it sees this frame's typing, or
    /// its presses and turns of the wheel.
    void SwallowKeys();
    void SwallowPointer();

    std::string Clipboard() const { return _source->Clipboard(); }
    void SetClipboard(const std::string& text) { _source->SetClipboard(text); }

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    void BeginFrame();
    void ForgetLastFrame();
    bool MustWait(const InputEvent& event) const;

    void Apply(const KeyPressed& event);
    void Apply(const KeyReleased& event);
    void Apply(const TextTyped& event);
    void Apply(const MouseMoved& event);
    void Apply(const MouseLeftWindow& event);
    void Apply(const WheelTurned& event);
    void Apply(const FingerChanged& event);
    void Apply(const FocusChanged& event);
    void Apply(const PauseChanged& event);
    void Apply(const QuitRequested& event);

    void SetHeld(Key key, bool isHeld);
    void MoveMouse(Vector2 position);
    /// False when there is no such finger on the screen.
    bool TrackFinger(const FingerChanged& event);

    std::unique_ptr<InputSource> _source = std::make_unique<InputSource>();
    std::deque<InputEvent> _pending;

    std::bitset<KeyCount> _held;
    std::bitset<KeyCount> _pressed;
    std::bitset<KeyCount> _released;
    std::vector<Keystroke> _keystrokes;

    Vector2 _mousePosition;
    Vector2 _mouseDelta;
    Vector2 _wheelDelta;
    std::vector<Touch> _touches;
    std::optional<int> _leadingFinger; ///< The one that drives the mouse.
    bool _hasPointer = false;
    bool _isPointerLeaving = false;
    bool _mouseActsAsFinger = false;
    bool _hasFocus = true;
    bool _isPaused = false;
};

} // namespace VRK
