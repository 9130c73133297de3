#pragma once

#include <cmath>
#include <numbers>

namespace VRK {

inline constexpr float Pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}

/// Unlike `std::clamp`, takes limits in the wrong order: `min` is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// For numbers, vectors and colours.
template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, in 0..1.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
/// Wraps into 0..length.
float Repeat(float value, float length);
/// The shortest turn between two angles, in -180..180 degrees.
float DeltaAngle(float from, float to);
/// Halves go to the even neighbour.
int RoundToInt(float value);
bool Approximately(float a, float b);

} // namespace VRK
