#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/text_style.h"

namespace VRK {

struct TextLink {
    std::string id;
    std::string text;
};

/// Valid UTF-8 without tags, and how each stretch of it looks.
struct StyledText {
    /// Lasts until the next one begins.
    struct Run {
        std::size_t begin;
        TextStyle style;
    };

    /// Shows every character as it stands.
    static StyledText Literal(std::string_view text, const TextStyle& style);

    /// Reads `<b>`, `<i>`, `<u>`, `<sup>`, `<sub>`, `<color=#RRGGBB>` (or a name such as red), `<size=30>` (or 80%,
    /// +4),
    /// `<link="id">` and `<br>`. Any other tag is shown as it stands, an unclosed one lasts to the end, and an end tag
    /// that closes nothing is dropped.
    static StyledText FromMarkup(std::string_view markup, const TextStyle& style);

    std::string text;
    TextStyle baseStyle;
    std::vector<Run> runs;
    std::vector<TextLink> links;
};

} // namespace VRK
