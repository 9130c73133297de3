/*
 * Lines are filled greedily: `EndOfLine` finds where one must stop, `Measure` gives it a width and
 * a baseline below the line before it, and `HasRoomFor` decides whether it is kept. When a line is
 * refused, the last accepted one is filled again with an ellipsis and the breaking ends. Measuring
 * depends on the lines already stored, so they must be handled from top to bottom.
 */
#include "platform/text/line_breaker.h"

namespace VRK {
namespace {

using Line = BrokenText::Line;
using Kind = ShapedText::Kind;

class LineBreaker {
public:
    LineBreaker(const ShapedText& text, const TextFormat& format, Vector2 room)
        : _text(text), _items(text.Items()), _format(format), _room(room) {}

    BrokenText Break() && {
        // The end itself counts as a beginning, so an empty text has one line, and a text that
        // ends in a line break has an empty last one.
        for (std::size_t begin = 0; begin <= _items.size();) {
            const Line line = Measure(begin, EndOfLine(begin));
            if (!HasRoomFor(line)) {
                // There is a line to shorten, since the first one is accepted whatever its size.
                CutShort(_result.lines.back());
                break;
            }
            _result.lines.push_back(line);
            // The stored copy is shortened while `line` keeps its full end, so the next line
            // starts after the text that was dropped.
            if (Elides() && !FitsWithin(line.width, _room.x)) CutShort(_result.lines.back());
            begin = line.end + (IsHardEnd(line.end) ? 1 : 0);
        }
        for (const Line& line : _result.lines) _result.size = glm::max(_result.size, {line.width, BottomOf(line)});
        return std::move(_result);
    }

private:
    static float BottomOf(const Line& line) { return line.baseline + line.size * Fonts::Descent; }
    bool Elides() const { return _format.overflow == TextOverflow::Ellipsis; }
    bool IsHardEnd(std::size_t index) const { return index == _items.size() || _items[index].kind == Kind::LineBreak; }

    std::size_t EndOfLine(std::size_t begin) {
        std::size_t wordBegin = begin;
        std::size_t characterBegin = begin;
        std::size_t index = begin;
        for (float width = 0; !IsHardEnd(index); ++index) {
            const ShapedText::Item& item = _items[index];
            if (item.mayBeginLine) wordBegin = index;
            if (item.beginsCharacter) characterBegin = index;
            width += item.advance;
            // Blanks may hang over the edge, as they do not count towards the width of a line that
            // ends in them.
            if (!_format.wraps || item.kind == Kind::Blank || FitsWithin(width, _room.x)) continue;

            if (wordBegin > begin) return wordBegin;
            // An eliding text keeps its words whole, and ends the one that is too long in an ellipsis.
            if (Elides()) return EndOfWord(index + 1);
            // A character wider than the room still gets a line of its own. Without this test the
            // line would be empty and `Break` would not advance.
            if (characterBegin > begin) {
                _result.isWhole = false;
                return characterBegin;
            }
        }
        return index;
    }

    /// The next place where a line may begin, or the end of the text.
    std::size_t EndOfWord(std::size_t index) const {
        while (!IsHardEnd(index) && !_items[index].mayBeginLine) ++index;
        return index;
    }

    float WidthOf(std::size_t begin, std::size_t end) const {
        while (end > begin && _items[end - 1].kind == Kind::Blank) --end;
        float width = 0;
        for (std::size_t index = begin; index < end; ++index) width += _items[index].advance;
        return width;
    }

    Line Measure(std::size_t begin, std::size_t end) const {
        // An empty line has no glyphs to take a height from, so it uses the base style.
        Line line{begin, end, WidthOf(begin, end), begin == end ? _text.Source().baseStyle.size : 0};
        for (std::size_t index = begin; index < end; ++index) {
            line.size = std::max(line.size, _text.StyleOf(_items[index]).size);
        }
        line.baseline = line.size * Fonts::Ascent;
        if (!_result.lines.empty()) {
            const Line& above = _result.lines.back();
            // For two lines of size 20 with a spacing of 1, the baselines are at 19.375 and 19.375
            // + 4.824 + 19.375 = 43.574.
            line.baseline = above.baseline + (above.size * Fonts::Descent + line.baseline) * _format.lineSpacing;
        }
        return line;
    }

    bool HasRoomFor(const Line& line) const {
        if (_result.lines.empty()) return true;
        // At least one line exists by now, so a `maxLines` of 0 sets no limit.
        if (std::ssize(_result.lines) == _format.maxLines) return false;
        return !Elides() || FitsWithin(BottomOf(line), _room.y);
    }

    /// Fills the line to the last character that leaves room for an ellipsis.
    void CutShort(Line& line) {
        _result.isWhole = false;
        line.end = line.begin;
        line.width = 0;
        float width = 0;
        // This runs on to the hard end, past the old end of the line, so it can take in part of a
        // word that had wrapped. With glyphs and ellipsis 10 wide and room for 55, "ab cdefgh"
        // becomes "ab c…".
        for (std::size_t index = line.begin; !IsHardEnd(index); ++index) {
            width += _items[index].advance;
            const bool endsCharacter = index + 1 == _items.size() || _items[index + 1].beginsCharacter;
            // Blanks add to the width but do not end the line, so the ellipsis follows a visible
            // character directly. Accents stay with their letter.
            if (!endsCharacter || _items[index].kind == Kind::Blank) continue;

            const float widthWithEllipsis = width + _text.EllipsisAfter(_items[index]).advance;
            // The first visible character is kept even if it does not fit.
            if (line.end > line.begin && !FitsWithin(widthWithEllipsis, _room.x)) break;
            line.end = index + 1;
            line.width = widthWithEllipsis;
        }
        line.hasEllipsis = line.end > line.begin;
    }

    const ShapedText& _text;
    const std::vector<ShapedText::Item>& _items;
    const TextFormat& _format;
    Vector2 _room;
    BrokenText _result;
};

} // namespace

BrokenText BreakIntoLines(const ShapedText& text, const TextFormat& format, Vector2 room) {
    return LineBreaker(text, format, room).Break();
}

} // namespace VRK
