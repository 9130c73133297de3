#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/math/vector.h"
#include "platform/text/text_style.h"

namespace VRK {

enum class FontId : std::uint8_t { Regular, Italic, Semibold, SemiboldItalic, Bold, BoldItalic, Icons };

FontId FontOf(const TextStyle& style);

struct Glyph {
    FontId font = FontId::Regular;
    std::uint32_t index = 0;

    auto operator<=>(const Glyph&) const = default;
};

/// A glyph chosen for a piece of text. Lengths are fractions of the font size.
struct ShapedGlyph {
    Glyph glyph;
    std::size_t offset = 0; ///< Of its character. A letter and its accents share one.
    float advance = 0;
    Vector2 shift;
};

/// One byte a pixel, the bottom row first.
struct GlyphBitmap {
    Vector2Int size;
    Vector2Int corner; ///< The bottom left one, from the glyph's origin on the baseline.
    std::vector<std::uint8_t> pixels;
};

enum class Hinting {
    None,
    Vertical, ///< Puts the tops and feet of letters on pixel edges, and leaves their widths alone.
};

/// The installed typefaces, each opened when it is first needed, which throws if it is missing.
class Fonts {
public:
    /// What all the text fonts measure, in fractions of the font size.
    static constexpr float Ascent = 0.96875f;
    static constexpr float Descent = 0.2412f;

    Fonts();
    ~Fonts();

    /// Left to right, with kerning. A character that the font lacks becomes an empty box.
    std::vector<ShapedGlyph> Shape(FontId font, std::string_view text);
    /// The icon of a name such as "arrow_back". It fills the square of the font size that stands on its origin.
    std::optional<Glyph> FindIcon(std::string_view name);

    /// How much of each pixel the glyph covers, with its origin `shift` of a pixel to the right.
    GlyphBitmap Render(Glyph glyph, float pixelSize, Hinting hinting, float shift = 0);

private:
    struct Library;
    struct Face;
    Face& Open(FontId font);

    std::unique_ptr<Library> _library;
    std::array<std::unique_ptr<Face>, static_cast<std::size_t>(FontId::Icons) + 1> _faces;
};

} // namespace VRK
