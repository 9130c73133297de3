#pragma once

#include <cstdint>

/// Random numbers for play, not for secrets. Seeded from the system until `Seed` is called.
namespace VRK::Random {

void Seed(std::uint32_t seed);
/// In min..max, without `max` unless the two are equal.
int Range(int min, int max);
float Range(float min, float max);

} // namespace VRK::Random
