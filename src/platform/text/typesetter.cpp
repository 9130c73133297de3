/*
 * Turns laid-out glyphs, underlines and icons into quads that all take their texels from one
 * atlas. DrawGlyph chooses between a bitmap fitted to the pixels and a distance field that can be
 * scaled, and FindSprite renders either on first use and remembers it by key. The sprite table
 * mirrors the atlas, so the two are emptied together in MakeRoom.
 */
#include "platform/text/typesetter.h"

namespace VRK {
namespace {

/// Each glyph is kept at this many places within a pixel, which keeps the spacing of small text even.
constexpr int Phases = 4;
// Fitted glyphs are rendered at sizes a quarter of a pixel apart, which limits how many versions
// the atlas has to hold.
constexpr float SizeStepsPerPixel = 4;
/// Larger glyphs would crowd the atlas, and look as good from a distance field.
constexpr float MaxFittedSize = 128;
constexpr float DistanceFieldSize = 64;
// Cannot clash with a fitted variant: those start at 16, for size step 4 and phase 0.
constexpr int DistanceFieldVariant = 0;

// Both are shares of the glyph's size, and the drop reaches from the baseline to the underline's
// lower edge.
constexpr float UnderlineDrop = 0.17f;
constexpr float UnderlineThickness = 0.065f;
constexpr std::string_view UnknownIcon = "help_outline";

} // namespace

std::vector<GlyphQuad> Typesetter::Draw(const TextLayout& layout, Color color, TextRaster raster) {
    std::vector<GlyphQuad> quads;
    quads.reserve(layout.Glyphs().size());
    for (const TextLayout::PlacedGlyph& placed : layout.Glyphs()) {
        // The alphas multiply, so that fading the whole text fades its coloured stretches as well.
        const Color ink = placed.color ? placed.color->WithAlpha(placed.color->a * color.a) : color;
        if (const auto quad = DrawGlyph(placed.glyph, placed.origin, placed.size, ink, raster)) quads.push_back(*quad);
        if (placed.isUnderlined) quads.push_back(DrawUnderline(placed, ink, raster));
    }
    return quads;
}

std::optional<GlyphQuad> Typesetter::DrawIcon(std::string_view name, const Rect& box, Color color, TextRaster raster) {
    auto icon = _fonts.FindIcon(name);
    if (!icon) icon = _fonts.FindIcon(UnknownIcon);

    float size = std::min(box.width, box.height);
    Vector2 origin = box.Center() - size / 2;
    if (const auto scale = raster.pixelsPerUnit) {
        // Size and corner both become whole pixels: 10 units at 1.25 pixels each are 12.5 pixels,
        // which round to 13 and give 10.4 units.
        size = std::round(size * *scale) / *scale;
        origin = glm::round((box.Center() - size / 2) * *scale) / *scale;
    }
    return DrawGlyph(icon.value(), origin, size, color, raster);
}

bool Typesetter::MakeRoom() {
    if (!_atlas.IsNearlyFull()) return false;
    _atlas.Clear();
    // The sprites hold places in the atlas that has just been cleared, and would otherwise show
    // other glyphs.
    _sprites.clear();
    return true;
}

template <class Render>
const Typesetter::Sprite& Typesetter::FindSprite(Glyph glyph, int variant, Render render) {
    // The index takes the low 32 bits, the font the eight above them and the variant the rest.
    const auto key = std::uint64_t(variant) << 40 | std::uint64_t(glyph.font) << 32 | glyph.index;
    const auto [entry, isNew] = _sprites.try_emplace(key);
    if (!isNew) return entry->second;

    const GlyphBitmap bitmap = render();
    // A blank glyph, or one the atlas has no place for, keeps its empty entry. It is not rendered
    // again until MakeRoom clears the table, and DrawGlyph makes no quad of it.
    if (const auto uv = bitmap.pixels.empty() ? std::nullopt : _atlas.Add(bitmap)) {
        entry->second = {Rect::FromCorners(bitmap.corner, bitmap.corner + bitmap.size), *uv};
    }
    return entry->second;
}

std::optional<GlyphQuad> Typesetter::DrawGlyph(Glyph glyph, Vector2 origin, float size, Color color,
                                               TextRaster raster) {
    const auto place = [&](const Sprite& sprite, Vector2 at, float unitsPerPixel, bool isDistanceField) {
        const Rect area =
            Rect::FromCorners(at + sprite.area.Min() * unitsPerPixel, at + sprite.area.Max() * unitsPerPixel);
        return area.IsEmpty() ? std::nullopt : std::optional(GlyphQuad{area, sprite.uv, color, isDistanceField});
    };

    const float scale = raster.pixelsPerUnit.value_or(0);
    const float pixelSize = size * scale;
    // Without a pixel scale the size is 0 and ends up here. Written as a negation, the test also
    // catches a NaN.
    if (!(pixelSize >= 1 && pixelSize <= MaxFittedSize)) {
        const auto render = [&] { return ToDistanceField(_fonts.Render(glyph, DistanceFieldSize, Hinting::None)); };
        return place(FindSprite(glyph, DistanceFieldVariant, render), origin, size / DistanceFieldSize, true);
    }

    // At 10.6 pixels x rounds to 10.5, which splits into pixel 10 and a shift of 0.5 rendered into
    // the bitmap. Vertically the glyph sits on a whole pixel.
    const float x = std::round(origin.x * scale * Phases) / Phases;
    const Vector2 pixel(std::floor(x), std::round(origin.y * scale));
    const float shift = x - pixel.x;
    const int sizeStep = RoundToInt(pixelSize * SizeStepsPerPixel);
    const auto render = [&] { return _fonts.Render(glyph, sizeStep / SizeStepsPerPixel, Hinting::Vertical, shift); };
    // The shift gives a phase from 0 to 3, so size and phase share one number without overlap:
    // step 52 with shift 0.5 is 210.
    return place(FindSprite(glyph, sizeStep * Phases + RoundToInt(shift * Phases), render), pixel / scale, 1 / scale,
                 false);
}

GlyphQuad Typesetter::DrawUnderline(const TextLayout::PlacedGlyph& glyph, Color color, TextRaster raster) const {
    Rect area{glyph.cell.x, glyph.origin.y - glyph.size * UnderlineDrop, glyph.cell.width,
              glyph.size * UnderlineThickness};
    if (const auto scale = raster.pixelsPerUnit) {
        // Baseline and drop are rounded apart, so the gap between them is the same number of
        // pixels wherever the line of text lies. The thickness never falls below one pixel.
        area.y = (std::round(glyph.origin.y * *scale) - std::round(glyph.size * UnderlineDrop * *scale)) / *scale;
        area.height = std::max(std::round(area.height * *scale), 1.0f) / *scale;
    }
    return {area, _atlas.SolidSpot(), color};
}

} // namespace VRK
