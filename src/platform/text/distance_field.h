#pragma once

#include "platform/text/fonts.h"

namespace VRK {

/// How many texels lie between the values 0 and 1 of a distance field. The outline is at 0.5, and the inside above it.
inline constexpr float DistanceFieldRange = 12;

/// Turns how much of each pixel a glyph covers into how far each lies from its outline, which survives scaling.
GlyphBitmap ToDistanceField(const GlyphBitmap& coverage);

} // namespace VRK
