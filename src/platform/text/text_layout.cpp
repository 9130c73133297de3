/*
 * Sets shaped text into a box as placed glyphs grouped by line, and answers questions about
 * carets, links and selections from them. Lines are broken at the text's base size: to shrink a
 * text, the room is divided by the scale, and the results are multiplied by it afterwards. The
 * constructor fills the glyphs and lines in text order, which the queries rely on. The y axis
 * points up, so later lines have smaller y.
 */
#include "platform/text/text_layout.h"

#include <limits>

#include "platform/text/line_breaker.h"

namespace VRK {
namespace {

/// The largest scale at which the text is whole inside `room`, or else the smallest that the format allows.
float FittingScale(const ShapedText& text, const TextFormat& format, Vector2 room) {
    const float size = text.Source().baseStyle.size;
    // Trying size 12 for a text of size 24 doubles the room instead of halving the glyphs, so the
    // text need not be shaped again.
    const auto fitsAt = [&](float candidate) {
        const Vector2 scaledRoom = room * (size / candidate);
        const BrokenText broken = BreakIntoLines(text, format, scaledRoom);
        return broken.isWhole && FitsWithin(broken.size.x, scaledRoom.x) && FitsWithin(broken.size.y, scaledRoom.y);
    };
    if (format.minSize <= 0 || format.minSize >= size || fitsAt(size)) return 1;

    constexpr int Halvings = 8;
    // The upper end has failed to fit, while the lower end is the fallback and is never tested
    // itself. Eight halvings narrow a range from 12 to 24 down to about 0.05.
    float fitting = format.minSize;
    float tooLarge = size;
    for (int i = 0; i < Halvings; ++i) {
        const float middle = (fitting + tooLarge) / 2;
        (fitsAt(middle) ? fitting : tooLarge) = middle;
    }
    // Rounds down, since rounding up could pass the size that fits: 17.6 becomes 17. With a
    // minimum of 10.5, a result of 10.8 stays at 10.5 instead of falling to 10.
    return (format.hasWholeSizes ? std::max(std::floor(fitting), format.minSize) : fitting) / size;
}

/// The share of the spare room that goes before the text: none, half or all.
template <class Align>
float ShareOf(Align align) {
    // Relies on the order of the enumerators: 0, 1 and 2 give 0, 0.5 and 1.
    return static_cast<int>(align) / 2.0f;
}

} // namespace

Vector2 PreferredSize(const ShapedText& text, TextFormat format, float maxWidth) {
    // A text that may shrink is measured at the size it will be drawn at, so that a word which shrinks to fit the
    // width leaves no empty line below it.
    const bool mayShrink = format.minSize > 0 && maxWidth > 0;
    const float scale = mayShrink ? FittingScale(text, format, {maxWidth, std::numeric_limits<float>::max()}) : 1.0f;
    // The height given below is 0 and means nothing here, so the overflow mode must not react to
    // it. This comes after the scale is found, which is still judged by the caller's own format.
    format.overflow = TextOverflow::Spill;
    return BreakIntoLines(text, format, {maxWidth / scale, 0}).size * scale;
}

TextLayout::TextLayout(const ShapedText& text, const TextFormat& format, const Rect& box) {
    const float scale = FittingScale(text, format, box.Size());
    const BrokenText broken = BreakIntoLines(text, format, box.Size() / scale);
    _fontSize = text.Source().baseStyle.size * scale;
    _isWhole = broken.isWhole;

    const auto& items = text.Items();
    // A line's end may be one past the last item, which stands for the end of the text.
    const auto offsetOf = [&](std::size_t item) {
        return item < items.size() ? items[item].offset : text.Source().text.size();
    };
    // A text 40 high in the middle of a box 100 high starts 30 below the box's top. If the text is
    // higher than the box, the spare room is negative and it sticks out evenly above and below.
    const float top = box.Max().y - (box.height - broken.size.y * scale) * ShareOf(format.verticalAlign);

    _glyphs.reserve(items.size());
    for (const BrokenText::Line& line : broken.lines) {
        const float baseline = top - line.baseline * scale;
        const float size = line.size * scale;
        // The width starts at 0 and grows as Place adds glyphs.
        const Rect area{box.x + (box.width - line.width * scale) * ShareOf(format.align),
                        baseline - size * Fonts::Descent, 0, size * (Fonts::Ascent + Fonts::Descent)};

        // Where a line wraps, the place after its last character belongs to the next line.
        const bool isWrapped = line.begin > 0 && items[line.begin - 1].kind != ShapedText::Kind::LineBreak;
        // If "ab cd" wraps before the c, the first line's end goes back from 3 to 2, the offset of
        // the blank. This must happen before the new line is added, while the last line and last
        // glyph are still the previous ones.
        if (isWrapped) _lines.back().end = _glyphs.back().offset;
        _lines.push_back({area, _glyphs.size(), 0, offsetOf(line.begin), offsetOf(line.end)});
        for (std::size_t item = line.begin; item < line.end; ++item) {
            Place(text, items[item], baseline, scale);
            // The measured width leaves out the blanks at the end, so a cell centred beyond it is
            // one of those and gets no underline.
            const bool isTrailingBlank = _glyphs.back().cell.Center().x > area.x + line.width * scale;
            if (isTrailingBlank) _glyphs.back().isUnderlined = false;
        }
        if (line.hasEllipsis) Place(text, text.EllipsisAfter(items[line.end - 1]), baseline, scale);
    }
}

void TextLayout::Place(const ShapedText& text, const ShapedText::Item& item, float baseline, float scale) {
    Line& line = _lines.back();
    const TextStyle& style = text.StyleOf(item);
    // The line's right edge serves as the pen: a cell begins where the area ends so far, and
    // widening the area moves the pen on. Glyphs must therefore be placed in order, on the last
    // line.
    const Rect cell{line.area.Max().x, line.area.y, item.advance * scale, line.area.height};
    _glyphs.push_back({item.glyph, Vector2(cell.x, baseline) + item.shift * scale, style.size * scale, cell,
                       item.offset, style.color, style.link, style.isUnderlined});
    line.area.width += cell.width;
    ++line.glyphCount;
}

std::span<const TextLayout::PlacedGlyph> TextLayout::GlyphsOf(const Line& line) const {
    return std::span(_glyphs).subspan(line.firstGlyph, line.glyphCount);
}

Rect TextLayout::Area() const {
    Rect area = _lines.front().area;
    for (const Line& line : _lines) {
        area = Rect::FromCorners(glm::min(area.Min(), line.area.Min()), glm::max(area.Max(), line.area.Max()));
    }
    return area;
}

std::optional<int> TextLayout::LinkAt(Vector2 point) const {
    for (const PlacedGlyph& glyph : _glyphs) {
        // The first cell hit settles it, so a glyph without a link gives none.
        if (glyph.cell.Contains(point)) return glyph.link;
    }
    return std::nullopt;
}

const TextLayout::Line& TextLayout::LineOf(std::size_t offset) const {
    // Searching from the last line upwards gives an offset where two lines meet to the lower one.
    return *std::find_if(_lines.rbegin(), _lines.rend(), [&](const Line& line) { return line.begin <= offset; });
}

// An offset before the line gives its left edge and one beyond its glyphs the right edge.
// AreasBetween depends on this clamping.
float TextLayout::CaretX(const Line& line, std::size_t offset) const {
    for (const PlacedGlyph& glyph : GlyphsOf(line)) {
        if (glyph.offset >= offset) return glyph.cell.x;
    }
    return line.area.Max().x;
}

Rect TextLayout::CaretAt(std::size_t offset) const {
    const Line& line = LineOf(offset);
    return {CaretX(line, offset), line.area.y, 0, line.area.height};
}

std::size_t TextLayout::OffsetAt(Vector2 point) const {
    // Finds the first line whose lower edge is not above the point. A point above the text thus
    // gets the first line, and one below it the last.
    const Line& line =
        *std::find_if(_lines.begin(), _lines.end() - 1, [&](const Line& above) { return above.area.y <= point.y; });
    std::optional<std::size_t> passed;
    for (const PlacedGlyph& glyph : GlyphsOf(line)) {
        // When several glyphs share an offset, the first alone decides whether the caret goes
        // before them; the others are skipped, as no caret fits between them.
        if (glyph.offset != passed && point.x < glyph.cell.Center().x) return glyph.offset;
        passed = glyph.offset;
    }
    return line.end;
}

std::vector<Rect> TextLayout::AreasBetween(std::size_t begin, std::size_t end) const {
    std::vector<Rect> areas;
    for (const Line& line : _lines) {
        // With lines covering 0 to 2 and 3 to 5, a selection from 1 to 4 gives the end of the
        // first and the start of the second. Lines outside the selection get two equal edges and
        // are left out.
        const float left = CaretX(line, begin);
        const float right = CaretX(line, end);
        if (left < right) areas.push_back({left, line.area.y, right - left, line.area.height});
    }
    return areas;
}

} // namespace VRK
