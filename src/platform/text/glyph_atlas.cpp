/*
 * Bitmaps are placed left to right on shelves, which are stacked upwards in a pixel buffer that
 * grows with them. Adding a bitmap also widens one range of changed rows, which `TakeChanges`
 * hands over and resets. Single glyphs are not removed: room comes back by clearing everything,
 * after which earlier coordinates no longer hold.
 */
#include "platform/text/glyph_atlas.h"

namespace VRK {
namespace {

/// Empty pixels around each bitmap keep its neighbours out of the filtering.
constexpr int Margin = 1;
/// Shelves come in steps of this height, so that glyphs of like size share one.
constexpr int ShelfStep = 4;

} // namespace

GlyphAtlas::GlyphAtlas() {
    Clear();
}

void GlyphAtlas::Clear() {
    _pixels.clear();
    _shelves.clear();
    _usedRows = 0;
    _firstChanged = Size;
    _endOfChanged = 0;
    // The new atlas has room for this, so the result needs no check. The centre has a full pixel
    // on each side, so filtering there reads 255 throughout.
    _solidSpot = Add({.size = {3, 3}, .pixels = std::vector<std::uint8_t>(9, 255)})->Center();
}

std::optional<Rect> GlyphAtlas::Add(const GlyphBitmap& bitmap) {
    const auto cell = Allocate(bitmap.size + 2 * Margin);
    if (!cell) return std::nullopt;

    const Vector2Int corner = *cell + Margin;
    for (int row = 0; row < bitmap.size.y; ++row) {
        std::copy_n(&bitmap.pixels[row * bitmap.size.x], bitmap.size.x, &_pixels[(corner.y + row) * Size + corner.x]);
    }
    _firstChanged = std::min(_firstChanged, cell->y);
    _endOfChanged = std::max(_endOfChanged, corner.y + bitmap.size.y + Margin);
    return Rect::FromCorners(Vector2(corner) / float{Size}, Vector2(corner + bitmap.size) / float{Size});
}

std::optional<Vector2Int> GlyphAtlas::Allocate(Vector2Int size) {
    // A glyph 11 rows high needs 13 with its margins, and goes on a shelf of 16.
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::find_if(_shelves.begin(), _shelves.end(), [&](const Shelf& candidate) {
        return candidate.height == height && candidate.usedWidth + size.x <= Size;
    });
    if (shelf == _shelves.end()) {
        // This is checked before anything changes, so a refusal leaves the atlas as it was.
        if (_usedRows + height > Size || size.x > Size) return std::nullopt;
        shelf = _shelves.insert(shelf, {_usedRows, height, 0});
        _usedRows += height;
        // New rows are filled with zeros, which makes the margins empty. Growing may move the
        // buffer and so invalidate earlier spans.
        _pixels.resize(_usedRows * Size);
    }
    return Vector2Int(std::exchange(shelf->usedWidth, shelf->usedWidth + size.x), shelf->bottom);
}

std::optional<GlyphAtlas::Rows> GlyphAtlas::TakeChanges() {
    const int first = std::exchange(_firstChanged, Size);
    // Without changes this is 0 - `Size`, hence the test for a negative count.
    const int count = std::exchange(_endOfChanged, 0) - first;
    if (count <= 0) return std::nullopt;
    return Rows{first, count, Pixels().subspan(first * Size, count * Size)};
}

} // namespace VRK
