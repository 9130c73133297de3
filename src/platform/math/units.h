#pragma once

#include <compare>

#include "platform/math/scalar.h"

/// Quantities that are easy to mix up as bare numbers: an angle in degrees multiplied as if it were radians, or a time
/// in seconds passed where milliseconds are meant. Each is made and read only through its unit.
namespace VRK {

class PlaneAngle {
public:
    constexpr PlaneAngle() = default;
    static constexpr PlaneAngle InDegrees(float degrees) { return PlaneAngle(degrees); }
    static constexpr PlaneAngle InRadians(float radians) { return PlaneAngle(VRK::Degrees(radians)); }

    constexpr float Degrees() const { return _degrees; }
    constexpr float Radians() const { return VRK::Radians(_degrees); }

    constexpr PlaneAngle operator+(PlaneAngle other) const { return PlaneAngle(_degrees + other._degrees); }
    constexpr PlaneAngle operator-(PlaneAngle other) const { return PlaneAngle(_degrees - other._degrees); }
    constexpr PlaneAngle operator-() const { return PlaneAngle(-_degrees); }
    constexpr PlaneAngle operator*(float factor) const { return PlaneAngle(_degrees * factor); }
    constexpr auto operator<=>(const PlaneAngle&) const = default;

private:
    explicit constexpr PlaneAngle(float degrees) : _degrees(degrees) {}
    float _degrees = 0;
};

class Duration {
public:
    constexpr Duration() = default;
    static constexpr Duration InSeconds(float seconds) { return Duration(seconds); }
    static constexpr Duration InMilliseconds(float milliseconds) { return Duration(milliseconds / 1000); }

    constexpr float Seconds() const { return _seconds; }
    constexpr float Milliseconds() const { return _seconds * 1000; }

    constexpr Duration operator+(Duration other) const { return Duration(_seconds + other._seconds); }
    constexpr Duration operator-(Duration other) const { return Duration(_seconds - other._seconds); }
    constexpr Duration operator*(float factor) const { return Duration(_seconds * factor); }
    /// How many of the other fit in this one.
    constexpr float operator/(Duration other) const { return _seconds / other._seconds; }
    constexpr auto operator<=>(const Duration&) const = default;

private:
    explicit constexpr Duration(float seconds) : _seconds(seconds) {}
    float _seconds = 0;
};

} // namespace VRK
