#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/shapes.h"
#include "platform/text/shaped_text.h"

namespace VRK {

/// The room that a text needs at its full size, when its lines may be `maxWidth` long.
Vector2 PreferredSize(const ShapedText& text, TextFormat format,
                      float maxWidth = std::numeric_limits<float>::infinity());

/// A text set in a box. Places are in the box's own space, and offsets count the bytes of the text without its tags.
class TextLayout {
public:
    struct PlacedGlyph {
        Glyph glyph;
        Vector2 origin;
        float size;
        Rect cell; ///< As wide as its advance and as high as its line.
        std::size_t offset;
        std::optional<Color> color;
        std::optional<int> link;
        bool isUnderlined;
    };

    struct Line {
        Rect area; ///< With the blanks at its end.
        std::size_t firstGlyph;
        std::size_t glyphCount;
        std::size_t begin;
        std::size_t end; ///< The last place for a caret on it.
    };

    TextLayout(const ShapedText& text, const TextFormat& format, const Rect& box);

    const std::vector<PlacedGlyph>& Glyphs() const { return _glyphs; }
    /// At least one.
    const std::vector<Line>& Lines() const { return _lines; }
    /// The rectangle around all lines, which may reach outside the box.
    Rect Area() const;
    /// After shrinking to fit.
    float FontSize() const { return _fontSize; }
    /// Whether it is all there, with no word split between lines.
    bool IsWhole() const { return _isWhole; }

    /// The index of the link under a point, among those of the text.
    std::optional<int> LinkAt(Vector2 point) const;

    const Line& LineOf(std::size_t offset) const;
    /// A caret before `offset`: as high as its line, and without width.
    Rect CaretAt(std::size_t offset) const;
    /// The place for a caret nearest to a point.
    std::size_t OffsetAt(Vector2 point) const;
    /// What a selection covers: a rectangle for each line.
    std::vector<Rect> AreasBetween(std::size_t begin, std::size_t end) const;

private:
    std::span<const PlacedGlyph> GlyphsOf(const Line& line) const;
    float CaretX(const Line& line, std::size_t offset) const;
    void Place(const ShapedText& text, const ShapedText::Item& item, float baseline, float scale);

    std::vector<PlacedGlyph> _glyphs;
    std::vector<Line> _lines;
    float _fontSize;
    bool _isWhole;
};

} // namespace VRK
