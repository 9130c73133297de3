/*
 * Draws random numbers from one shared Mersenne Twister engine; seeding it again with the same
 * number repeats the sequence.
 */
#include "platform/scene/random.h"

#include <random>

#include "platform/math/scalar.h"
#include "platform/scene/runtime.h"

namespace VRK::Random {

namespace {

struct Source {
    std::mt19937 engine{std::random_device{}()};
};

} // namespace

void Seed(std::uint32_t seed) {
    Service<Source>().engine.seed(seed);
}

int Range(int min, int max) {
    // The distribution includes both its ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Service<Source>().engine);
}

float Range(float min, float max) {
    return Lerp(min, max, std::uniform_real_distribution<float>()(Service<Source>().engine));
}

} // namespace VRK::Random
