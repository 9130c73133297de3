#pragma once

#include "platform/render/texture.h"

namespace VRK {

enum class PaintMode { Paint, Erase };

struct Brush {
    PaintMode mode = PaintMode::Paint;
    Color color = Color::White;
    /// Across, in pixels of the texture.
    float size = 12;
};

/// Draws a smooth, round-ended line on an RGBA texture, between two texture coordinates. Only the pixels around the
/// line go to the GPU again.
void PaintStroke(Texture& texture, const Brush& brush, Vector2 fromUv, Vector2 toUv);

} // namespace VRK
