#pragma once

#include <cstddef>

namespace VRK::Testing {

/// The longest input of the bundle fuzzer: enough for every model of the samples and of the library of real models to
/// be a seed of its own, where libFuzzer's own limit of 1 MiB would pass most of them over.
inline constexpr std::size_t LargestSeed = 16 << 20;

} // namespace VRK::Testing
