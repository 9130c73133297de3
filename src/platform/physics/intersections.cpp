/*
 * Intersects rays with boxes and triangles without needing a normalized direction. Both tests
 * return nothing on a miss, and distances are multiples of the direction's length.
 */
#include "platform/physics/intersections.h"

#include <limits>

namespace VRK {

std::optional<Passage> PassageThrough(const Bounds& box, const Ray& ray) {
    Passage passage{.entry = std::numeric_limits<float>::lowest(), .exit = std::numeric_limits<float>::max()};
    for (int axis = 0; axis < 3; ++axis) {
        const float speed = ray.direction[axis];
        const float toMin = box.min[axis] - ray.origin[axis];
        const float toMax = box.max[axis] - ray.origin[axis];
        if (speed == 0) {
            // A ray parallel to these two faces hits only if it starts between them or on one.
            if (toMin > 0 || toMax < 0) return {};
            continue;
        }

        // For a box from 2 to 4 on this axis, an origin at 0 and a speed of 2, the ray enters at 1
        // and leaves at 2.
        const float entry = (speed > 0 ? toMin : toMax) / speed;
        // The ray is inside once it has entered on every axis, so the latest entry counts and
        // gives the normal.
        if (entry > passage.entry) {
            passage.entry = entry;
            passage.entryNormal = {};
            passage.entryNormal[axis] = speed > 0 ? -1 : 1;
        }
        passage.exit = std::min(passage.exit, (speed > 0 ? toMax : toMin) / speed);
    }
    if (passage.entry > passage.exit || passage.exit < 0) return {};
    return passage;
}

std::optional<TriangleHit> HitTriangle(Vector3 a, Vector3 b, Vector3 c, const Ray& ray) {
    // Triangles overlap by a hair, so that rounding lets no ray through between two of them.
    constexpr float Overlap = 1e-4f;

    const Vector3 normal = glm::cross(b - a, c - a);
    const float facing = -glm::dot(normal, ray.direction);
    // Refuses the back, a ray along the surface and a triangle without area, so the divisions
    // below have a positive divisor.
    if (!(facing > 0)) return {};

    const Vector3 offset = ray.origin - a;
    const Vector3 sweep = glm::cross(offset, ray.direction);
    const float weightOfB = glm::dot(c - a, sweep) / facing;
    const float weightOfC = -glm::dot(b - a, sweep) / facing;
    const Vector3 weights{1 - weightOfB - weightOfC, weightOfB, weightOfC};
    const float distance = glm::dot(offset, normal) / facing;
    if (!(distance >= 0) || !glm::all(glm::greaterThanEqual(weights, Vector3(-Overlap)))) return {};
    return TriangleHit{distance, normal / glm::length(normal), weights};
}

} // namespace VRK
