/*
 * Draws the warning as four rows of an icon and a translated text. The typesetter turns both into
 * glyph quads that refer to its atlas, and these are blended one by one into a white picture,
 * which is encoded as PNG at the end.
 */
#include "server/media/warning_picture.h"

#include "platform/math/scalar.h"
#include "platform/render/picture.h"
#include "platform/text/typesetter.h"

namespace VRK::Serving {

namespace {

constexpr Color Ink = Color::FromBytes(0x1B, 0x21, 0x40);
constexpr Color Brand = Color::FromBytes(0x54, 0x66, 0xA1);
constexpr Color Amber = Color::FromBytes(0xF2, 0xA9, 0x1E);

/// A white picture to write on.
class Poster {
public:
    explicit Poster(Vector2Int size) : _picture(size, Color::White) {}

    /// An icon, and a text beside it.
    void AddRow(float bottom, std::string_view icon, Color iconColor, const std::string& text, const TextStyle& style) {
        // A scale of 1 makes the units of the layout the pixels of the picture, which `Paint`
        // relies on when it copies glyphs without resizing.
        const auto raster = TextRaster::OnScreen(1);
        // The 72 pixel icon is centred in the row's height of 108, with 18 above and below.
        Paint(_typesetter.DrawIcon(icon, {56, bottom + 18, 72, 72}, iconColor, raster).value());

        const ShapedText shaped = _typesetter.Shape(StyledText::FromMarkup(text, style));
        const TextLayout layout(shaped, {.verticalAlign = VerticalAlign::Middle}, {164, bottom, 740, 108});
        for (const GlyphQuad& glyph : _typesetter.Draw(layout, Ink, raster)) Paint(glyph);
    }

    Bytes ToPng() const { return _picture.EncodePng(); }

private:
    void Paint(const GlyphQuad& glyph) {
        // The atlas coordinates are fractions of its side, so multiplying by the size gives
        // pixels.
        const Vector2Int source(glm::round(glyph.uv.Min() * float{GlyphAtlas::Size}));
        const Vector2Int target(glm::round(glyph.area.Min()));
        for (int y = 0; y < RoundToInt(glyph.area.height); ++y) {
            // The atlas is one run of bytes, row after row, so a row of the glyph starts at y
            // times the side plus x.
            const auto coverage = _typesetter.Atlas().Pixels().subspan((source.y + y) * GlyphAtlas::Size + source.x);
            for (int x = 0; x < RoundToInt(glyph.area.width); ++x) {
                const Color below = _picture.At(target.x + x, target.y + y);
                // Coverage 0 keeps what is below, 255 gives the full glyph colour, and values
                // between soften the edges.
                _picture.Set(target.x + x, target.y + y, below + (glyph.color - below) * (coverage[x] / 255.0f));
            }
        }
    }

    Picture _picture;
    Typesetter _typesetter;
};

} // namespace

Bytes DrawWarningPicture(const Translations& translations, const std::string& culture) {
    const auto text = [&](const std::string& name) { return In(culture, translations.Of("Service.Warning." + name)); };
    const TextStyle advice{.size = 30};

    Poster poster({960, 540});
    // Rows are 108 high, so the three rows of advice, 120 apart, leave gaps of 12. The title ends
    // at 508 of 540, which leaves the same 32 beyond it as before the last row.
    poster.AddRow(400, "warning", Amber, text("Title"), {.size = 52, .weight = FontWeight::Bold});
    poster.AddRow(272, "visibility", Brand, text("Surroundings"), advice);
    poster.AddRow(152, "directions_walk", Brand, text("Walking"), advice);
    poster.AddRow(32, "supervisor_account", Brand, text("Adult"), advice);
    return poster.ToPng();
}

} // namespace VRK::Serving
