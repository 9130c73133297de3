/*
 * Finds a track's value at a time by searching its key times and blending the two keys around it:
 * a step holds the earlier key, a spline follows a Hermite curve, a linear rotation is slerped and
 * the rest is interpolated plainly.
 */
#include "platform/render/animation_clip.h"

#include <algorithm>

#include <glm/gtx/spline.hpp>

#include "platform/math/rotation.h"
#include "platform/serial/value.h"

namespace VRK {
namespace {

Vector4 SlerpKeys(Vector4 from, Vector4 to, float t) {
    const Quaternion turn = Slerp({from.w, from.x, from.y, from.z}, {to.w, to.x, to.y, to.z}, t);
    return {turn.x, turn.y, turn.z, turn.w};
}

} // namespace

bool AnimationTrack::IsConsistent() const {
    return !times.empty() && values.size() == times.size() * (interpolation == Interpolation::CubicSpline ? 3 : 1);
}

Vector4 AnimationTrack::Sample(float time) const {
    const bool isSpline = interpolation == Interpolation::CubicSpline;
    const auto valueAt = [&](std::size_t key) { return values[isSpline ? key * 3 + 1 : key]; };

    // The first key later than `time`: with times 0, 1 and 2, a time of 1 gives `next` 2 and `key`
    // 1. As `times[next]` is later than `time` and `times[key]` is not, the span between them is
    // never zero.
    const std::size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0) return valueAt(0);
    const std::size_t key = next - 1;
    if (next == times.size() || interpolation == Interpolation::Step) return valueAt(key);

    const float t = InverseLerp(times[key], times[next], time);
    if (isSpline) {
        const float span = times[next] - times[key];
        // The tangents are scaled by the span because `glm::hermite` runs from 0 to 1, not over
        // seconds. Between keys 1 and 2 this reads the values at 4, 5, 7 and 6.
        return glm::hermite(valueAt(key), values[key * 3 + 2] * span, valueAt(next), values[next * 3] * span, t);
    }
    return property == Property::Rotation ? SlerpKeys(valueAt(key), valueAt(next), t)
                                          : Lerp(valueAt(key), valueAt(next), t);
}

float AnimationClip::Duration() const {
    float duration = 0;
    for (const AnimationTrack& track : tracks) {
        // The last time is the track's largest, as times rise. Tracks that end at 1.5 and 2 give
        // 2.
        if (!track.times.empty()) duration = std::max(duration, track.times.back());
    }
    return duration;
}

void Read(const Value& value, std::shared_ptr<const AnimationClip>&, const Reader&) {
    value.Fail("an animation clip can only come from a bundle");
}

} // namespace VRK
