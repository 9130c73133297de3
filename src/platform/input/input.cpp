#include "platform/input/input.h"

#include "platform/scene/runtime.h"

namespace VRK {
namespace {

constexpr int MouseFinger = -1;

} // namespace

Input::Input() {
    Runtime::Current().On(Phase::Input).Add(this, &Input::BeginFrame);
}

void Input::BeginFrame() {
    ForgetLastFrame();
    for (InputEvent& event : _source->Poll()) Post(std::move(event));
    if (!_pending.empty()) Runtime::Current().KeepAwake();
    while (!_pending.empty() && !MustWait(_pending.front())) {
        const InputEvent event = std::move(_pending.front());
        _pending.pop_front();
        std::visit([this](const auto& each) { Apply(each); }, event);
    }
}

void Input::SwallowKeys() {
    for (std::size_t key = 0; key < Index(Key::MouseLeft); ++key) _pressed.reset(key);
    _keystrokes.clear();
}

void Input::SwallowPointer() {
    for (std::size_t button = Index(Key::MouseLeft); button < _pressed.size(); ++button) _pressed.reset(button);
    _wheelDelta = {};
}

void Input::ForgetLastFrame() {
    _pressed.reset();
    _released.reset();
    _keystrokes.clear();
    _mouseDelta = _wheelDelta = {};
    if (_isPointerLeaving && !IsHeld(Key::MouseLeft)) _hasPointer = _isPointerLeaving = false;

    std::erase_if(_touches, std::mem_fn(&Touch::IsOver));
    for (Touch& touch : _touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};
}

bool Input::MustWait(const InputEvent& event) const {
    if (const auto* finger = std::get_if<FingerChanged>(&event)) {
        const auto touch = std::find_if(_touches.begin(), _touches.end(),
                                        [&](const Touch& each) { return each.finger == finger->finger; });
        return touch != _touches.end() && (touch->phase == TouchPhase::Began || touch->IsOver());
    }
    if (const auto* release = std::get_if<KeyReleased>(&event)) return WasPressed(release->key);

    // A click must be seen where it happened, and must have moved the focus before the next key is typed.
    bool hasPress = false;
    for (int index = 0; index < KeyCount; ++index) {
        const auto key = static_cast<Key>(index);
        if (IsMouseButton(key) && (WasPressed(key) || WasReleased(key))) return true;
        hasPress |= WasPressed(key) && !IsModifier(key);
    }
    return hasPress && std::holds_alternative<KeyPressed>(event);
}

void Input::Apply(const KeyPressed& event) {
    if (event.key == Key::None) return;
    SetHeld(event.key, true);
    if (!IsMouseButton(event.key)) _keystrokes.push_back({event.key, {}, IsShiftHeld(), IsControlHeld()});
    if (event.key == Key::MouseLeft && _mouseActsAsFinger)
        TrackFinger({MouseFinger, TouchPhase::Began, _mousePosition});
}

void Input::Apply(const KeyReleased& event) {
    SetHeld(event.key, false);
    if (event.key == Key::MouseLeft) TrackFinger({MouseFinger, TouchPhase::Ended, _mousePosition});
}

void Input::Apply(const TextTyped& event) {
    _keystrokes.push_back({.text = event.text});
}

void Input::Apply(const MouseMoved& event) {
    MoveMouse(event.position);
    TrackFinger({MouseFinger, TouchPhase::Moved, event.position});
}

void Input::Apply(const MouseLeftWindow&) {
    _isPointerLeaving = true;
}

void Input::Apply(const WheelTurned& event) {
    _wheelDelta += event.notches;
}

void Input::Apply(const FingerChanged& event) {
    if (!TrackFinger(event)) return;
    if (event.phase == TouchPhase::Began && _touches.size() == 1) {
        _leadingFinger = event.finger;
        _mousePosition = event.position; // Coming down elsewhere is no movement.
    }
    if (event.finger != _leadingFinger) return;

    const bool isOver = Touch{.phase = event.phase}.IsOver();
    MoveMouse(event.position);
    SetHeld(Key::MouseLeft, !isOver);
    _isPointerLeaving = isOver;
    if (isOver) _leadingFinger.reset();
}

void Input::Apply(const FocusChanged& event) {
    if (std::exchange(_hasFocus, event.hasFocus) == event.hasFocus) return;
    if (!_hasFocus) {
        // Their releases will go to another window.
        for (const Touch& touch : std::vector(_touches)) {
            Apply(FingerChanged{touch.finger, TouchPhase::Cancelled, touch.position});
        }
        _released |= std::exchange(_held, {});
    }
    Runtime::Current().FocusChanged.FireGuarded(_hasFocus);
}

void Input::Apply(const PauseChanged& event) {
    if (std::exchange(_isPaused, event.isPaused) != event.isPaused)
        Runtime::Current().PauseChanged.FireGuarded(_isPaused);
}

void Input::Apply(const QuitRequested&) {
    Runtime::Current().Quit();
}

void Input::SetHeld(Key key, bool isHeld) {
    if (IsHeld(key) == isHeld) return;
    _held[Index(key)] = isHeld;
    (isHeld ? _pressed : _released).set(Index(key));
}

void Input::MoveMouse(Vector2 position) {
    if (_hasPointer) _mouseDelta += position - _mousePosition;
    _mousePosition = position;
    _hasPointer = true;
    _isPointerLeaving = false;
}

bool Input::TrackFinger(const FingerChanged& event) {
    const auto touch = std::find_if(_touches.begin(), _touches.end(),
                                    [&](const Touch& each) { return each.finger == event.finger && !each.IsOver(); });
    if (touch == _touches.end()) {
        if (event.phase == TouchPhase::Began) _touches.push_back({event.finger, event.phase, event.position});
        return event.phase == TouchPhase::Began;
    }
    *touch = {event.finger, event.phase, event.position, touch->delta + event.position - touch->position};
    return true;
}

} // namespace VRK
