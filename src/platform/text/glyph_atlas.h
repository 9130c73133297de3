#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/shapes.h"
#include "platform/text/fonts.h"

namespace VRK {

/// A square picture of one byte a pixel, bottom row first, that glyphs are packed into. Whoever keeps it as a texture
/// copies what has changed before drawing.
class GlyphAtlas {
public:
    static constexpr int Size = 2048;

    /// Whole rows, which lie together in memory.
    struct Rows {
        int first = 0;
        int count = 0;
        std::span<const std::uint8_t> pixels;
    };

    GlyphAtlas();

    /// The texture coordinates that the bitmap was given; none when there is no room.
    std::optional<Rect> Add(const GlyphBitmap& bitmap);
    /// The texture coordinates of a spot that is fully covered, for lines and boxes.
    Rect SolidSpot() const { return {_solidSpot.x, _solidSpot.y, 0, 0}; }
    bool IsNearlyFull() const { return _usedRows > Size * 3 / 4; }
    void Clear();

    /// The rows that have changed since the last call, valid until the next change.
    std::optional<Rows> TakeChanges();
    /// The rows in use. Nothing above them is ever sampled.
    std::span<const std::uint8_t> Pixels() const { return _pixels; }

private:
    struct Shelf {
        int bottom;
        int height;
        int usedWidth;
    };

    std::optional<Vector2Int> Allocate(Vector2Int size);

    std::vector<std::uint8_t> _pixels;
    std::vector<Shelf> _shelves;
    int _usedRows = 0;
    int _firstChanged = Size;
    int _endOfChanged = 0;
    Vector2 _solidSpot;
};

} // namespace VRK
