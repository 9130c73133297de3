#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/vector.h"
#include "platform/serial/fwd.h"

namespace VRK {

/// How one part of one object's local pose changes over time.
struct AnimationTrack {
    enum class Property { Position, Rotation, Scale };
    enum class Interpolation { Step, Linear, CubicSpline };

    /// An index into the targets of the `Animation` that plays it.
    std::size_t target = 0;
    Property property = Property::Position;
    Interpolation interpolation = Interpolation::Linear;
    /// In seconds, rising.
    std::vector<float> times;
    /// One for each time; for a spline three: the tangent before, the value, the tangent after. A rotation is a
    /// quaternion's x, y, z and w.
    std::vector<Vector4> values;

    bool IsConsistent() const;
    /// Holds its first and last value outside its times. The track must be consistent.
    Vector4 Sample(float time) const;
};

/// Plain data, shared by all that play it.
struct AnimationClip {
    std::string name;
    std::vector<AnimationTrack> tracks;

    /// The time of the last key, in seconds.
    float Duration() const;
};

/// Always fails: clips come in bundles, not in scenes.
void Read(const Value& value, std::shared_ptr<const AnimationClip>& out, const Reader&);

} // namespace VRK
