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

void FrameTimer::BeginFrame(double clockTime) {
    if (!start) start = clockTime;
    realDelta = static_cast<float>(clockTime - *start - realNow);
    realNow = clockTime - *start;
    delta = std::min(realDelta, MaxDelta) * scale;
    now += delta;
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
