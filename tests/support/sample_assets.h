#pragma once

/// The ids of the sample library's assets, as samples/library gives them.
namespace VRK::Testing::SampleAssets {

inline constexpr int Eye = 101;
inline constexpr int Cell = 102;
inline constexpr int Flower = 104;
inline constexpr int Dna = 105;
inline constexpr int Arm = 107;

} // namespace VRK::Testing::SampleAssets
