#pragma once

#include <random>

#include "platform/math/vector.h"

namespace VRK::Samples {

/// Smooth noise in about -1..1 with features one unit apart; each further octave adds detail of half the size.
float Noise(Vector3 point, int octaves = 1);

/// Random numbers that are the same in every build.
class Dice {
public:
    explicit Dice(unsigned seed) : _engine(seed) {}

    float Between(float from, float to);
    Vector3 Direction();

private:
    std::mt19937 _engine;
};

/// One of `count` directions that are spread evenly over the sphere.
Vector3 SpreadDirection(int index, int count);

} // namespace VRK::Samples
