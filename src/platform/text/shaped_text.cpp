/*
 * Each run of the styled text is shaped in its own font, and its glyphs are scaled to the run's
 * size and appended as items. Offsets are moved from the run to the whole text, so that an item
 * leads back to its source character. Places to wrap are marked last, over the text as a whole, so
 * a change of style inside a word does not allow a break there.
 */
#include "platform/text/shaped_text.h"

#include "platform/text/unicode.h"

namespace VRK {
namespace {

constexpr float BlanksPerTab = 4;

bool IsControl(char byte) {
    // Where `char` is signed, the bytes of non-ASCII characters are negative and would pass for
    // control characters without the cast.
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
}

ShapedText::Kind KindOf(std::string_view rest) {
    // In "\r\n" the first character counts as a blank and the second as the break, so the pair
    // ends one line.
    if (rest[0] == '\n' || (rest[0] == '\r' && !rest.starts_with("\r\n"))) return ShapedText::Kind::LineBreak;
    return rest[0] == ' ' || IsControl(rest[0]) ? ShapedText::Kind::Blank : ShapedText::Kind::Visible;
}

} // namespace

ShapedText::ShapedText(Fonts& fonts, StyledText text) : _source(std::move(text)) {
    // Fonts have no glyphs for control characters.
    std::string printable = _source.text;
    // One byte replaces one byte, so offsets into this copy also hold in `_source.text`, where
    // tabs and line breaks can still be told apart.
    std::replace_if(printable.begin(), printable.end(), IsControl, ' ');

    const auto& runs = _source.runs;
    _items.reserve(printable.size());
    for (std::size_t run = 0; run < runs.size(); ++run) {
        const std::size_t end = run + 1 < runs.size() ? runs[run + 1].begin : printable.size();
        AddRun(fonts, run, std::string_view(printable).substr(runs[run].begin, end - runs[run].begin));
    }
    MarkLineBeginnings();
}

void ShapedText::AddRun(Fonts& fonts, std::size_t run, std::string_view text) {
    const auto& [begin, style] = _source.runs[run];
    for (const ShapedGlyph& glyph : fonts.Shape(FontOf(style), text)) {
        const std::size_t offset = begin + glyph.offset;
        const std::string_view rest = std::string_view(_source.text).substr(offset);
        const float stretch = rest[0] == '\t' ? BlanksPerTab : IsControl(rest[0]) ? 0 : 1;
        const Vector2 shift = glyph.shift * style.size + Vector2(0, style.rise);
        // Further glyphs of the same character share its offset. They are marked visible, so a
        // character counts as a blank or a break once.
        const bool beginsCharacter = _items.empty() || _items.back().offset != offset;
        _items.push_back({{glyph.glyph, offset, glyph.advance * style.size * stretch, shift},
                          run,
                          beginsCharacter ? KindOf(rest) : Kind::Visible,
                          beginsCharacter});
    }
    // `Item::style` indexes this list too, so every run must add exactly one entry, even if it has
    // no glyphs.
    _ellipses.push_back(fonts.Shape(FontOf(style), "…").front());
}

void ShapedText::MarkLineBeginnings() {
    const auto boundaries = Boundaries(_source.text, TextUnit::Line);
    for (Item& item : _items) {
        item.mayBeginLine =
            item.beginsCharacter && std::binary_search(boundaries.begin(), boundaries.end(), item.offset);
    }
}

ShapedText::Item ShapedText::EllipsisAfter(const Item& item) const {
    const ShapedGlyph& ellipsis = _ellipses[item.style];
    // The shift stays zero, so the ellipsis stands on the baseline even after raised text.
    return {{ellipsis.glyph, item.offset, ellipsis.advance * StyleOf(item).size}, item.style};
}

} // namespace VRK
