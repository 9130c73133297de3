/*
 * Drives two signs of waiting frame by frame: a spinner that jumps by a fixed angle, and a bar
 * that slides through its parent by moving its anchors.
 */
#include "ui/panels/loading_animation.h"

#include <cmath>

#include "platform/scene/component_type.h"
#include "platform/scene/time.h"
#include "platform/ui/rect_transform.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(LoadingAnimation);
VRK_REGISTER_COMPONENT(LoadingBarAnimation);

namespace {

constexpr float StepDegrees = -24;
constexpr float SweepSeconds = 1.4f;
constexpr float SweepWidth = 0.4f;

} // namespace

void LoadingAnimation::OnUpdate() {
    // The timer runs at double speed, so the default interval of 0.0833333 gives a step about
    // every 0.042 seconds, and 15 steps make a turn.
    _timer += 2 * Time::Delta();
    if (_timer <= _timerInterval) return;
    _timer -= _timerInterval;
    _spinner->SetLocalRotation(_spinner->LocalRotation() * FromEuler({0, 0, StepDegrees}));
}

void LoadingBarAnimation::OnUpdate() {
    _phase = std::fmod(_phase + Time::RealDelta() / SweepSeconds, 1.0f);
    // The head runs past 1 so that the tail can leave too: at phase 0.5 the bar spans 0.3 to 0.7.
    const float head = _phase * (1 + SweepWidth);
    Object().Get<RectTransform>()->SetAnchors({Clamp01(head - SweepWidth), 0}, {Clamp01(head), 1});
}

} // namespace VRK::Views
