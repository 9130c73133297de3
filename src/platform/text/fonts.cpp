/*
 * Text becomes positioned glyphs through HarfBuzz, and glyphs become coverage bitmaps through
 * FreeType. Both start from `Open`, which loads a font file into each library once and keeps the
 * pair, so that glyph indices from shaping are valid for rendering. Shaping yields fractions of
 * the font size and needs no pixel size, while rendering sets the size on the shared face at every
 * call. The shaping buffer is shared as well, so calls on one object must not overlap.
 */
#include "platform/text/fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "platform/base/error.h"

namespace VRK {
namespace {

/// In the order of `FontId`.
constexpr std::array FontFiles{
    "/usr/share/fonts/opentype/inter/Inter-Regular.otf",
    "/usr/share/fonts/opentype/inter/Inter-Italic.otf",
    "/usr/share/fonts/opentype/inter/Inter-SemiBold.otf",
    "/usr/share/fonts/opentype/inter/Inter-SemiBoldItalic.otf",
    "/usr/share/fonts/opentype/inter/Inter-Bold.otf",
    "/usr/share/fonts/opentype/inter/Inter-BoldItalic.otf",
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
};

constexpr char32_t EmptyBox = U'□';
// FreeType measures in 64ths of a pixel, so a size of 13.5 pixels is passed as 864.
constexpr int UnitsPerPixel = 64;

/// Contextual alternates would show "->" as an arrow and "3x4" with a multiplication sign.
constexpr hb_feature_t NoAlternates{HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

// The release function is part of the type, so a handle stores no pointer to it.
template <class T, auto Release>
using Handle = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

GlyphBitmap CopyBitmap(const FT_GlyphSlotRec& slot) {
    const Vector2Int size(slot.bitmap.width, slot.bitmap.rows);
    // FreeType gives the height of the top edge above the baseline, so the number of rows is
    // subtracted to get the bottom one.
    GlyphBitmap bitmap{size, {slot.bitmap_left, slot.bitmap_top - size.y}};
    bitmap.pixels.reserve(size.x * size.y);
    // The slot holds its top row first here, so the rows are copied in reverse. They lie `pitch`
    // bytes apart, which may exceed the width.
    for (int row = size.y - 1; row >= 0; --row) {
        const std::uint8_t* first = slot.bitmap.buffer + row * slot.bitmap.pitch;
        bitmap.pixels.insert(bitmap.pixels.end(), first, first + size.x);
    }
    return bitmap;
}

} // namespace

struct Fonts::Library {
    Handle<FT_LibraryRec_, FT_Done_FreeType> rasterizer;
    Handle<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

struct Fonts::Face {
    Handle<FT_FaceRec, FT_Done_Face> outlines;
    Handle<hb_font_t, hb_font_destroy> shaper;
    hb_codepoint_t missingGlyph = 0;
};

FontId FontOf(const TextStyle& style) {
    // This relies on `FontId` listing each weight as an upright and italic pair. A weight of 2 in
    // italics gives 5, which is `BoldItalic`.
    return static_cast<FontId>(2 * static_cast<int>(style.weight) + style.isItalic);
}

Fonts::Fonts() : _library(std::make_unique<Library>()) {
    FT_Library rasterizer = nullptr;
    if (FT_Init_FreeType(&rasterizer) != 0) throw Error("The font library could not be started");
    _library->rasterizer.reset(rasterizer);
}

// The destructor stands here because `Library` and `Face` are incomplete in the header. Members
// are destroyed in reverse order, so the faces are closed before the library that they belong to.
Fonts::~Fonts() = default;

Fonts::Face& Fonts::Open(FontId font) {
    std::unique_ptr<Face>& face = _faces[static_cast<std::size_t>(font)];
    if (face) return *face;

    const char* file = FontFiles[static_cast<std::size_t>(font)];
    FT_Face outlines = nullptr;
    // A failure throws before the slot is filled, so a later call tries the file again.
    if (FT_New_Face(_library->rasterizer.get(), file, 0, &outlines) != 0) throw Error("The font {} is missing", file);
    // HarfBuzz counts references: the font keeps its face and the face keeps its blob, so these
    // two handles may go at the end of the call.
    const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file));
    const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));

    face = std::make_unique<Face>();
    face->outlines.reset(outlines);
    face->shaper.reset(hb_font_create(tables.get()));
    // If the font has no such box either, this stays 0, the font's own glyph for missing
    // characters.
    hb_font_get_nominal_glyph(face->shaper.get(), EmptyBox, &face->missingGlyph);
    return *face;
}

std::vector<ShapedGlyph> Fonts::Shape(FontId font, std::string_view text) {
    const Face& face = Open(font);
    hb_buffer_t* buffer = _library->buffer.get();
    hb_buffer_clear_contents(buffer);
    // Each glyph's cluster becomes a byte offset into `text`, which is how callers get back to the
    // character.
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_buffer_set_not_found_glyph(buffer, face.missingGlyph);
    hb_shape(face.shaper.get(), buffer, &NoAlternates, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    // No scale was set on the shaper, so its lengths are in font units. In a font of 2000 units,
    // an advance of 1000 becomes 0.5.
    const float unit = 1.0f / face.outlines->units_per_EM;

    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        const Vector2 shift(positions[i].x_offset, positions[i].y_offset);
        glyphs[i] = {{font, infos[i].codepoint}, infos[i].cluster, positions[i].x_advance * unit, shift * unit};
    }
    return glyphs;
}

std::optional<Glyph> Fonts::FindIcon(std::string_view name) {
    // The icon font spells each of its names as a ligature.
    const auto glyphs = Shape(FontId::Icons, name);
    // An unknown name stays several glyphs instead of merging into one. A single letter would be
    // one glyph without any ligature, hence the minimum length.
    if (name.size() < 2 || glyphs.size() != 1 || glyphs[0].glyph.index == 0) return std::nullopt;
    return glyphs[0].glyph;
}

GlyphBitmap Fonts::Render(Glyph glyph, float pixelSize, Hinting hinting, float shift) {
    FT_Face face = Open(glyph.font).outlines.get();
    const bool isHinted = hinting == Hinting::Vertical && glyph.font != FontId::Icons;
    // The light target adjusts outlines vertically, and leaves widths as shaping measured them.
    const FT_Int32 flags = FT_LOAD_NO_BITMAP | (isHinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING);
    if (FT_Set_Char_Size(face, 0, RoundToInt(pixelSize * UnitsPerPixel), 0, 0) != 0) return {};
    // A glyph without an outline, such as a space, gives an empty bitmap, and so does a failure.
    if (FT_Load_Glyph(face, glyph.index, flags) != 0 || face->glyph->outline.n_points == 0) return {};

    // The outline must move after loading, which would replace it, and before rendering. A shift
    // of 0.25 is 16 units.
    FT_Outline_Translate(&face->glyph->outline, RoundToInt(shift * UnitsPerPixel), 0);
    return FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0 ? CopyBitmap(*face->glyph) : GlyphBitmap{};
}

} // namespace VRK
