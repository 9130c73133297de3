/*
 * Turns mouse and touch input into the began, moved and ended phases of a gesture, and at its end
 * tests whether it was a swipe in from a screen edge. While enabled, SwipeController polls its
 * source at each update; the source calls a phase method, which changes the gesture's fields and
 * then raises the matching event. SwipeLeft and SwipeRight listen for the end and read the gesture
 * through ISwipeResult.
 */
#include "modules/framework/kit/swipe.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace VRK::Module::Swipe {

VRK_REGISTER_COMPONENT(SwipeController);

namespace {

// Grows with the screen's density: 160 dots per inch give 12.8, rounded to 13 pixels.
int TouchTolerance() {
    return static_cast<int>(std::lround(Service<Screen>().DotsPerInch() / 100.0f * 8.0f));
}

float MainCameraWidth() {
    const auto camera = Camera::Main();
    return camera ? camera->PixelArea().width : 0;
}

} // namespace

void SwipeBase::OnPhaseBegan(Vector2 position) {
    _startPosition = _endPosition = _movementStart = _movementEnd = position;
    _movementType = _movementTypeOfGesture = SwipeMovementTypes::NONE;
    PhaseBeganEvent.Invoke(*this);
}

// Measures from the start of the current segment, not of the gesture. A segment that passes the
// tolerance sets the direction, and the next one starts here, so the last such segment decides:
// with a tolerance of 50, x going 1000, 940, 1000 reads LEFT, then RIGHT. Equal distances on both
// axes count as vertical.
void SwipeBase::OnPhaseMoved(Vector2 position) {
    _endPosition = _movementEnd = position;
    const Vector2 d = position - _startPosition;
    const auto tolerance = static_cast<float>(Tolerance());
    if (std::abs(d.x) > tolerance || std::abs(d.y) > tolerance) {
        if (std::abs(d.x) > std::abs(d.y)) {
            _movementType = d.x > 0 ? SwipeMovementTypes::RIGHT : SwipeMovementTypes::LEFT;
        } else {
            _movementType = d.y > 0 ? SwipeMovementTypes::UP : SwipeMovementTypes::DOWN;
        }
        _movementTypeOfGesture = _movementType;
        _startPosition = position;
    }
    PhaseMovedEvent.Invoke(*this);
}

// The gesture's own positions and direction stay, because the listeners read them during this
// event; the next OnPhaseBegan resets them.
void SwipeBase::OnPhaseEnded() {
    _startPosition = _endPosition = {};
    _movementType = SwipeMovementTypes::NONE;
    PhaseEndedEvent.Invoke(*this);
}

namespace {

void PollMouse(SwipeBase& source) {
    const Input& input = Service<Input>();
    // The press is tested before the hold, so that a frame reporting both begins a gesture.
    if (input.WasPressed(Key::MouseLeft)) {
        source.OnPhaseBegan(input.MousePosition());
    } else if (input.IsHeld(Key::MouseLeft)) {
        source.OnPhaseMoved(input.MousePosition());
    } else if (input.WasReleased(Key::MouseLeft)) {
        source.OnPhaseEnded();
    }
}

void PollTouch(SwipeBase& source) {
    const auto& touches = Service<Input>().Touches();
    if (touches.empty()) return;
    const Touch& first = touches.front();
    switch (first.phase) {
        case TouchPhase::Began: return source.OnPhaseBegan(first.position);
        case TouchPhase::Moved: return source.OnPhaseMoved(first.position);
        case TouchPhase::Ended: return source.OnPhaseEnded();
        default: return; // Resting and cancelled fingers say nothing.
    }
}

} // namespace

void SwipeMouse::OnInput() {
    PollMouse(*this);
}

int SwipeTouch::Tolerance() const {
    return TouchTolerance();
}

void SwipeTouch::OnInput() {
    PollTouch(*this);
}

int SwipeMouseAndTouch::Tolerance() const {
    return Service<Input>().Touches().empty() ? GetMouseTolerance() : GetTouchTolerance();
}

int SwipeMouseAndTouch::GetTouchTolerance() const {
    return TouchTolerance();
}

void SwipeMouseAndTouch::OnInput() {
    Service<Input>().Touches().empty() ? PollMouse(*this) : PollTouch(*this);
}

void SwipeLeft::SwipeProcess(const ISwipeResult& result) {
    const float width = MainCameraWidth();
    // On a width of 1000 the drag must begin at x 900 or beyond.
    if (result.MovementStartPosition().x >= width - width * TargetPercent &&
        result.MovementType() == SwipeMovementTypes::LEFT) {
        InvokeListener();
    }
}

void SwipeRight::SwipeProcess(const ISwipeResult& result) {
    if (result.MovementStartPosition().x <= MainCameraWidth() * TargetPercent &&
        result.MovementType() == SwipeMovementTypes::RIGHT) {
        InvokeListener();
    }
}

void SwipeController::OnStart() {
    Source.AddPhaseEndedListener(&Left, &SwipeLeft::SwipeProcess);
    Source.AddPhaseEndedListener(&Right, &SwipeRight::SwipeProcess);
}

} // namespace VRK::Module::Swipe
