/*
 * Supplies smooth noise, repeatable random numbers and directions on the unit sphere.
 */
#include "samples/kit/noise.h"

#include <stb_perlin.h>

#include "samples/kit/curves.h"

namespace VRK::Samples {

float Noise(Vector3 point, int octaves) {
    return stb_perlin_fbm_noise3(point.x, point.y, point.z, 2, 0.5f, octaves);
}

float Dice::Between(float from, float to) {
    // Keeps the upper 24 of 32 bits, which a float holds exactly, so the share stays below 1.
    return Lerp(from, to, static_cast<float>(_engine() >> 8) / (1 << 24));
}

Vector3 Dice::Direction() {
    const float height = Between(-1, 1);
    return Around({std::sqrt(1 - height * height), height}, Between(0, 360));
}

Vector3 SpreadDirection(int index, int count) {
    constexpr float GoldenAngle = 137.508f;
    // Evenly spaced heights cut the sphere into bands of equal area: a count of 4 gives 0.75,
    // 0.25, -0.25 and -0.75.
    const float height = 1 - (2 * index + 1.0f) / count;
    return Around({std::sqrt(1 - height * height), height}, index * GoldenAngle);
}

} // namespace VRK::Samples
