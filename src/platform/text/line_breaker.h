#pragma once

#include <cstddef>
#include <vector>

#include "platform/text/shaped_text.h"

namespace VRK {

/// A text divided into lines, before it is aligned. Lengths are at the text's own size.
struct BrokenText {
    struct Line {
        /// Its items. They include the blanks at its end, but not its line break.
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;    ///< Without the blanks at its end.
        float size = 0;     ///< The largest font size on it.
        float baseline = 0; ///< Below the top of the text.
        bool hasEllipsis = false;
    };

    std::vector<Line> lines; ///< At least one.
    Vector2 size;
    bool isWhole = true; ///< No word was split, and nothing was left out.
};

/// Divides a text so that it keeps within `room` as far as `format` asks for that.
BrokenText BreakIntoLines(const ShapedText& text, const TextFormat& format, Vector2 room);

/// Whether a length fits. A box that was sized for a text must hold it in spite of rounding.
constexpr bool FitsWithin(float length, float room) {
    return length <= room * 1.0001f + 1e-6f;
}

} // namespace VRK
