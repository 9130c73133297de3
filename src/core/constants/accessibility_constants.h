#pragma once

namespace VRK::inline Constants {

namespace AccessibilityConstants {
inline constexpr float FontSizeDefaultScaleFactor = 1;

// The stored steps. Medium leaves the sizes as they were designed.
inline constexpr int FontSizeSmall100 = 0;
inline constexpr int FontSizeMedium150 = 1;
inline constexpr int FontSizeLarge200 = 2;
} // namespace AccessibilityConstants

namespace DescriptionConstants {
inline constexpr double DescriptionSpeakingRateNorwegian = 0.85;
/// How the code of a Norwegian culture ends.
inline constexpr char NorwegianCultureCode[] = "NO";
} // namespace DescriptionConstants

} // namespace VRK::inline Constants
