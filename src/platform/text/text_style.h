#pragma once

#include <optional>

#include "platform/math/color.h"

namespace VRK {

enum class FontWeight { Regular, Semibold, Bold };

/// How a stretch of text looks. Lengths are in the units of the box that the text is laid out in.
struct TextStyle {
    float size = 24;
    FontWeight weight = FontWeight::Regular;
    bool isItalic = false;
    bool isUnderlined = false;
    float rise = 0;             ///< Above the baseline.
    std::optional<Color> color; ///< None for the colour that the whole text is drawn in.
    std::optional<int> link;    ///< An index into the text's links.

    bool operator==(const TextStyle&) const = default;
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// What becomes of text that does not fit its box.
enum class TextOverflow { Spill, Ellipsis };

/// How a text is fitted into a box.
struct TextFormat {
    HorizontalAlign align = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    bool wraps = true;
    TextOverflow overflow = TextOverflow::Spill;
    int maxLines = 0;           ///< The last one ends in an ellipsis if there is more. 0 for any number.
    float lineSpacing = 1;      ///< Times the font's own.
    float minSize = 0;          ///< The text shrinks as far as this to fit. 0 keeps its size.
    bool hasWholeSizes = false; ///< It shrinks only to whole sizes.

    bool operator==(const TextFormat&) const = default;
};

} // namespace VRK
