#pragma once

#include <optional>

#include "platform/math/shapes.h"

/// Here a ray's direction may have any length, and distances count in that length.
namespace VRK {

/// Where a ray's line enters and leaves a box. The entry is negative for a ray that starts inside.
struct Passage {
    float entry = 0;
    float exit = 0;
    Vector3 entryNormal;
};

std::optional<Passage> PassageThrough(const Bounds& box, const Ray& ray);

struct TriangleHit {
    float distance = 0;
    Vector3 normal;
    Vector3 weights; ///< How much of each corner makes up the point.
};

/// Only the front is hit, from which the corners are seen clockwise.
std::optional<TriangleHit> HitTriangle(Vector3 a, Vector3 b, Vector3 c, const Ray& ray);

} // namespace VRK
