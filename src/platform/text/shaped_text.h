#pragma once

#include <cstddef>
#include <vector>

#include "platform/text/fonts.h"
#include "platform/text/styled_text.h"

namespace VRK {

/// A text as a row of glyphs, with the places where it may wrap. This is the costly step, and serves boxes of any size.
class ShapedText {
public:
    enum class Kind { Visible, Blank, LineBreak };

    /// A glyph with its lengths at the size of its style.
    struct Item : ShapedGlyph {
        std::size_t style = 0;
        Kind kind = Kind::Visible;
        bool beginsCharacter = true;
        bool mayBeginLine = false;
    };

    ShapedText(Fonts& fonts, StyledText text);

    const StyledText& Source() const { return _source; }
    const std::vector<Item>& Items() const { return _items; }
    const TextStyle& StyleOf(const Item& item) const { return _source.runs[item.style].style; }
    /// What to put after `item` where the text is cut short.
    Item EllipsisAfter(const Item& item) const;

private:
    void AddRun(Fonts& fonts, std::size_t run, std::string_view text);
    void MarkLineBeginnings();

    StyledText _source;
    std::vector<Item> _items;
    std::vector<ShapedGlyph> _ellipses; ///< One for each run.
};

} // namespace VRK
