#pragma once

#include <array>
#include <optional>

#include "platform/math/vector.h"

namespace VRK {

/// An upright rectangle from its bottom left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }

    /// The left and bottom edges are inside, the right and top ones outside.
    bool Contains(Vector2 point) const;
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const;
    Rect Expanded(float margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    bool operator==(const Rect&) const = default;
};

/// A box along the axes. The default one is a point at the origin.
struct Bounds {
    Vector3 min;
    Vector3 max;

    static Bounds FromCenter(Vector3 center, Vector3 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vector3 Center() const { return (min + max) / 2.0f; }
    Vector3 Size() const { return max - min; }
    Vector3 Extents() const { return Size() / 2.0f; }
    std::array<Vector3, 8> Corners() const;

    bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }
    Vector3 ClosestPoint(Vector3 point) const { return glm::clamp(point, min, max); }
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// The box around this one after a transformation.
    Bounds Transformed(const Matrix4& matrix) const;

    bool operator==(const Bounds&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = Axis::Forward; ///< Of length 1, so that distances along it are true.

    Vector3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vector3 point;
    Vector3 normal = Axis::Up;

    /// How far along the ray it meets the plane, from either side; none when that is behind it or never.
    std::optional<float> Raycast(const Ray& ray) const;
};

} // namespace VRK
