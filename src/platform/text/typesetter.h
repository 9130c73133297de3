#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text/distance_field.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/text_layout.h"

namespace VRK {

/// A piece of the glyph atlas and where it goes.
struct GlyphQuad {
    Rect area;
    Rect uv;
    Color color;
    /// The texels are distances, and a pixel's coverage is not the texel but
    /// `0.5 + (texel - 0.5) * max(DistanceFieldRange / texels per pixel, 1)`.
    bool isDistanceField = false;
};

/// How text meets the screen.
struct TextRaster {
    /// For upright text, which is then fitted to the pixels: its own (0, 0) must be drawn on the corner of one.
    static TextRaster OnScreen(float pixelsPerUnit) { return {pixelsPerUnit}; }
    /// For text that is turned, scaled or seen in perspective. It is sharp at any size, but softer when small.
    static TextRaster Scalable() { return {}; }

    std::optional<float> pixelsPerUnit;

    bool operator==(const TextRaster&) const = default;
};

/// Turns texts and icons into quads over one atlas. An application has one.
///
///     const ShapedText shaped = typesetter.Shape(StyledText::FromMarkup("<b>Heart</b>", style));
///     const auto quads = typesetter.Draw(TextLayout(shaped, format, box), color, TextRaster::OnScreen(scale));
class Typesetter {
public:
    ShapedText Shape(StyledText text) { return {_fonts, std::move(text)}; }
    std::vector<GlyphQuad> Draw(const TextLayout& layout, Color color, TextRaster raster);

    /// Icons are named as in Material Icons: "arrow_back".
    bool HasIcon(std::string_view name) { return _fonts.FindIcon(name).has_value(); }
    /// As large as fits in the middle of the box. An unknown name gives a question mark.
    std::optional<GlyphQuad> DrawIcon(std::string_view name, const Rect& box, Color color, TextRaster raster);

    GlyphAtlas& Atlas() { return _atlas; }
    /// To be called before a frame's drawing. Empties an atlas that is nearly full, and then returns true: all quads
    /// made so far are stale.
    bool MakeRoom();

private:
    /// A glyph in the atlas; its area is in pixels from its origin.
    struct Sprite {
        Rect area;
        Rect uv;
    };

    std::optional<GlyphQuad> DrawGlyph(Glyph glyph, Vector2 origin, float size, Color color, TextRaster raster);
    GlyphQuad DrawUnderline(const TextLayout::PlacedGlyph& glyph, Color color, TextRaster raster) const;
    template <class Render>
    const Sprite& FindSprite(Glyph glyph, int variant, Render render);

    Fonts _fonts;
    GlyphAtlas _atlas;
    std::unordered_map<std::uint64_t, Sprite> _sprites;
};

} // namespace VRK
