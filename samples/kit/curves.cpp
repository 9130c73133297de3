/*
 * Builds plane outlines by sampling arcs, and rounds corners with short curves.
 */
#include "samples/kit/curves.h"

namespace VRK::Samples {

Outline Meridian(float radius, float from, float to, int steps) {
    return Trace(steps, [&](float t) { return Polar(Lerp(from, to, t)) * radius; });
}

Outline RegularPolygon(int corners, float radius) {
    Outline outline = Meridian(radius, 0, 360, corners);
    // The point at 360 degrees repeats the one at 0: four corners trace five points and keep four.
    outline.pop_back();
    return outline;
}

Outline Rounded(const Outline& corners, float radius) {
    Outline outline{corners.front()};
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        const Vector2& corner = corners[i];
        const auto towards = [&](Vector2 other) {
            // At most 0.45 of an edge is cut from either end, so neighbouring curves never meet.
            return Lerp(corner, other, std::min(0.45f, radius / glm::distance(corner, other)));
        };
        const Vector2 in = towards(corners[i - 1]), out = towards(corners[i + 1]);
        for (const float t : {0.0f, 1 / 3.0f, 2 / 3.0f, 1.0f}) {
            outline.push_back(Lerp(Lerp(in, corner, t), Lerp(corner, out, t), t));
        }
    }
    outline.push_back(corners.back());
    return outline;
}

} // namespace VRK::Samples
