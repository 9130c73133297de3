/*
 * Turns time into progress along a curve. Curves are written in their slow-start form, and `Out`
 * and `InOut` derive the others by mirroring.
 */
#include "platform/tween/ease.h"

namespace VRK {

namespace {

using Curve = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Back(float t) {
    // Makes the curve dip below 0: at 0.5 it gives 0.25 * (1.35 - 1.7) = -0.0875, so `OutBack`
    // reaches 1.0875 there.
    constexpr float Overshoot = 1.7f;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

float Out(Curve in, float t) {
    return 1 - in(1 - t);
}

float InOut(Curve in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float Eased(Ease ease, float time) {
    // `Expo(0)` is 2^-10, so `OutExpo` would end at about 0.999 if the ends were not settled here.
    if (time <= 0 || time >= 1) return Clamp01(time);
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return Sine(time);
        case Ease::OutSine: return Out(Sine, time);
        case Ease::InOutSine: return (1 - std::cos(time * Pi)) / 2;
        case Ease::InQuad: return Quad(time);
        case Ease::OutQuad: return Out(Quad, time);
        case Ease::InOutQuad: return InOut(Quad, time);
        case Ease::InCubic: return Cubic(time);
        case Ease::OutCubic: return Out(Cubic, time);
        case Ease::InOutCubic: return InOut(Cubic, time);
        case Ease::OutExpo: return Out(Expo, time);
        case Ease::OutBack: return Out(Back, time);
    }
    return time;
}

} // namespace VRK
