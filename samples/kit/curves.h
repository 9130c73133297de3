#pragma once

#include <algorithm>
#include <vector>

#include "platform/math/vector.h"

namespace VRK::Samples {

/// Points in a plane. As the profile of a revolution: (radius, height), from the bottom up.
using Outline = std::vector<Vector2>;
/// Points in space, each with a radius as its fourth number.
using Strand = std::vector<Vector4>;

/// The unit vector at an angle from +X towards +Y.
inline Vector2 Polar(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

/// The point at a radius and height, turned about +Y from +Z towards +X.
inline Vector3 Around(Vector2 profilePoint, float degrees) {
    const Vector2 direction = Polar(degrees);
    return {profilePoint.x * direction.y, profilePoint.y, profilePoint.x * direction.x};
}

/// The angle about +Y that `Around` turns by, in -180..180 degrees.
inline float Longitude(Vector3 point) {
    return Degrees(std::atan2(point.x, point.z));
}

/// Eases from 0 at `from` to 1 at `to`, which may be the lower of the two.
inline float Ramp(float from, float to, float value) {
    const float t = Clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

/// 1 at `centre`, and a third of that `width` away.
inline float Bump(float centre, float width, float value) {
    const float distance = (value - centre) / width;
    return std::exp(-distance * distance);
}

/// The values of a function at even steps from 0 to 1, both included.
template <class Function>
auto Trace(int steps, Function function) {
    std::vector<decltype(function(0.0f))> points;
    points.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i) points.push_back(function(static_cast<float>(i) / steps));
    return points;
}

/// The point at 0..1 along a Catmull-Rom curve through numbers, vectors or colours.
template <class Point>
Point Along(const std::vector<Point>& points, float t) {
    const int last = static_cast<int>(points.size()) - 1;
    const int i = std::min(static_cast<int>(Clamp01(t) * last), last - 1);
    const float s = Clamp01(t) * last - i;
    const Point& b = points[i];
    const Point& c = points[i + 1];
    const Point a = i > 0 ? points[i - 1] : b * 2.0f - c, d = i + 2 <= last ? points[i + 2] : c * 2.0f - b;
    return b + (c - a + (a * 2.0f - b * 5.0f + c * 4.0f - d + ((b - c) * 3.0f + d - a) * s) * s) * (s / 2);
}

/// A smooth curve through a few points.
template <class Point>
std::vector<Point> Spline(const std::vector<Point>& points, int steps) {
    return Trace(steps, [&](float t) { return Along(points, t); });
}

/// Part of a circle about the origin, between two latitudes in degrees; a sphere's profile runs from -90 to 90.
Outline Meridian(float radius, float from, float to, int steps);
/// Anticlockwise.
Outline RegularPolygon(int corners, float radius);
/// The same line with every corner but its two ends rounded off.
Outline Rounded(const Outline& corners, float radius);

} // namespace VRK::Samples
