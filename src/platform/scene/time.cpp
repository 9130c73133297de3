#include "platform/scene/time.h"

#include <algorithm>

#include "platform/scene/runtime.h"

namespace VRK {

namespace {
constexpr float MaxDelta = 1.0f / 3;
} // namespace

double SteadyClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void FrameTimer::BeginFrame(double clockTime, double rested) {
    if (!start) start = clockTime;
    realDelta = static_cast<float>(clockTime - *start - realNow);
    realNow = clockTime - *start;
    // A rest is time that passed for the game too, as a stopwatch or a countdown reads it; only the rest of a long
    // frame is a stall, cut so that nothing jumps after it.
    const float rest = std::clamp(static_cast<float>(rested), 0.0f, std::max(realDelta, 0.0f));
    delta = (std::min(realDelta - rest, MaxDelta) + rest) * scale;
    now += delta;
    // The fixed steps that a rest spans are not made up: nothing moved in it.
    fixedNow = std::max(fixedNow, now - MaxDelta);
    ++frame;
}

bool FrameTimer::TakeFixedStep() {
    if (fixedNow + Time::FixedDelta > now) return false;
    fixedNow += Time::FixedDelta;
    return true;
}

float Time::Delta() {
    return Service<FrameTimer>().delta;
}

float Time::RealDelta() {
    return Service<FrameTimer>().realDelta;
}

double Time::Now() {
    return Service<FrameTimer>().now;
}

double Time::RealNow() {
    return Service<FrameTimer>().realNow;
}

std::int64_t Time::Frame() {
    return Service<FrameTimer>().frame;
}

float Time::Scale() {
    return Service<FrameTimer>().scale;
}

void Time::SetScale(float scale) {
    Service<FrameTimer>().scale = std::max(scale, 0.0f);
}

} // namespace VRK
