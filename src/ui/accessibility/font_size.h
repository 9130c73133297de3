#pragma once

namespace VRK {

/// What a designed size is divided by at a step of `AccessibilityConstants`.
float FontSizeDivisor(int step);
/// The size of a text at the stored step: a whole number, unless the step is the normal one.
float ScaledFontSize(float designedSize);

} // namespace VRK
