/*
 * Shows elapsed real time in a label and runs delayed callbacks.
 */
#include "core/behaviours/timers.h"

#include <cmath>

#include "platform/scene/component_type.h"
#include "platform/scene/routine.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/ui/text/label.h"

namespace VRK {

VRK_REGISTER_COMPONENT(Timer);

void Timer::OnCreated() {
    // A label wired in the template wins over the object's own.
    if (!_text) _text = Object().Get<Label>();
}

void Timer::OnEnabled() {
    _startTime = Time::RealNow();
    OnUpdate();
}

void Timer::OnUpdate() {
    const double elapsed = Time::RealNow() - _startTime;
    const auto seconds = static_cast<long long>(elapsed);
    // After 3725.4 seconds this shows "02:05", as whole hours are dropped.
    _text->SetText(fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60));
    // Wakes at the next whole second: 0.6 seconds later in that example.
    Runtime::Current().WakeIn(1 - std::fmod(elapsed, 1.0));
}

DoTimer::DoTimer(float seconds, Callback<> callback) {
    Defer(&Service<World>(), Seconds{seconds}, std::move(callback));
}

} // namespace VRK
