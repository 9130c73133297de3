#include "platform/math/scalar.h"

#include <algorithm>

namespace VRK {

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1.0f});
}

} // namespace VRK
