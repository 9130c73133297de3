/*
 * Works on pixels held in one block of bytes, bottom row first and without padding. Access by
 * coordinates goes through a single offset calculation that also checks the bounds, so operations
 * on areas clip their rectangle first and loops over whole pictures step around empty ones.
 * Operations that yield another picture keep the pixel format, except the one that reduces RGBA to
 * two channels.
 */
#include "platform/render/picture.h"

#include <algorithm>

#include <stb_image_resize.h>

#include "platform/base/error.h"

namespace VRK {
namespace {

std::array<std::uint8_t, 4> ToBytes(Color color) {
    // Clamping comes first because a value outside 0..255 would not fit the byte: 1.7 becomes 255
    // and -0.3 becomes 0.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

} // namespace

// Rectangles that do not meet give a size of zero, not a negative one: x 0 with width 4 and x 6
// with width 2 would give 4 - 6 = -2.
PixelRect PixelRect::Intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int bottom = std::max(y, other.y);
    return {left, bottom, std::max(0, std::min(x + width, other.x + other.width) - left),
            std::max(0, std::min(y + height, other.y + other.height) - bottom)};
}

PixelRect PixelRect::Union(const PixelRect& other) const {
    // The corner of an empty rectangle must not count, or a default one would stretch the result
    // to (0, 0).
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;

    const int left = std::min(x, other.x);
    const int bottom = std::min(y, other.y);
    return {left, bottom, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - bottom};
}

Picture::Picture(Vector2Int size, PixelFormat format) : _size(size), _format(format) {
    // The sides are checked before the product, which then fits an `int`: 16384 * 16384 is
    // 268,435,456.
    if (std::min(size.x, size.y) < 0 || std::max(size.x, size.y) > MaxSide || size.x * size.y > MaxPixels) {
        throw Error("A picture cannot be {}x{} pixels", size.x, size.y);
    }
    _pixels.resize(RowLength() * size.y);
}

Picture::Picture(Vector2Int size, Color fill) : Picture(size) {
    Fill(fill);
}

// The offset is that of the row's first pixel, so a picture without any width throws for every
// `y`.
std::span<const std::uint8_t> Picture::Row(int y) const {
    return Pixels().subspan(OffsetOf(0, y), RowLength());
}

std::span<std::uint8_t> Picture::Row(int y) {
    return Pixels().subspan(OffsetOf(0, y), RowLength());
}

Color Picture::At(int x, int y) const {
    const std::uint8_t* pixel = &_pixels[OffsetOf(x, y)];
    // A missing blue reads as 0 here, while the single grey byte below is repeated in red, green
    // and blue.
    if (_format == PixelFormat::Pair) return Color::FromBytes(pixel[0], pixel[1], 0);
    return _format == PixelFormat::Rgba ? Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3])
                                        : Color::FromBytes(pixel[0], pixel[0], pixel[0]);
}

void Picture::Set(int x, int y, Color color) {
    // Copies as many leading channels as the format has: grey keeps red, a pair keeps red and
    // green, and the rest of the colour is lost.
    std::copy_n(ToBytes(color).begin(), BytesPerPixel(), &_pixels[OffsetOf(x, y)]);
}

void Picture::Fill(Color color) {
    // Without pixels, taking row 0 below would throw.
    if (IsEmpty()) return;

    for (int x = 0; x < Width(); ++x) Set(x, 0, color);
    for (int y = 1; y < Height(); ++y) std::ranges::copy(Row(0), Row(y).begin());
}

void Picture::Paste(const Picture& source, Vector2Int corner) {
    if (source._format != _format) throw Error("The pictures have different pixel formats");

    // `area` is in this picture's coordinates, and taking off `corner` gives the source's. A
    // source 5 wide pasted at x -2 covers x 0 to 2 here, read from its x 2 onwards.
    const PixelRect area = Area().Intersection({corner.x, corner.y, source.Width(), source.Height()});
    if (area.IsEmpty()) return;

    for (int y = area.y; y < area.y + area.height; ++y) {
        std::copy_n(&source._pixels[source.OffsetOf(area.x - corner.x, y - corner.y)], area.width * BytesPerPixel(),
                    &_pixels[OffsetOf(area.x, y)]);
    }
}

Picture Picture::Cropped(const PixelRect& area) const {
    const PixelRect inside = Area().Intersection(area);
    Picture part(inside.Size(), _format);
    // Pasting the whole picture, shifted so that the area's corner lands on (0, 0), leaves the
    // clipping to `Paste`. An area wholly outside gives an empty picture.
    part.Paste(*this, {-inside.x, -inside.y});
    return part;
}

Picture Picture::Resized(Vector2Int size) const {
    Picture resized(size, _format);
    if (IsEmpty() || resized.IsEmpty()) return resized;

    // Naming the alpha channel has the resizer weight colours by it, so that transparent pixels do
    // not bleed into their neighbours, and keeps alpha itself out of the sRGB conversion.
    const int alphaChannel = _format == PixelFormat::Rgba ? 3 : STBIR_ALPHA_CHANNEL_NONE;
    if (!stbir_resize_uint8_srgb(_pixels.data(), Width(), Height(), 0, resized._pixels.data(), size.x, size.y, 0,
                                 BytesPerPixel(), alphaChannel, 0)) {
        throw Error("The picture could not be resized");
    }
    return resized;
}

Picture Picture::Halved() const {
    // An empty picture therefore becomes one pixel of zeros, not another empty picture.
    Picture half(glm::max(_size / 2, 1), _format);
    if (IsEmpty()) return half;

    const int channels = BytesPerPixel();
    for (int y = 0; y < half.Height(); ++y) {
        // A side of one pixel stays one pixel; an odd side leaves its last pixel out, as a driver does.
        const std::uint8_t* rows[] = {Row(2 * y).data(), Row(std::min(2 * y + 1, Height() - 1)).data()};
        std::uint8_t* out = half.Row(y).data();
        for (int x = 0; x < half.Width(); ++x) {
            const int left = 2 * x * channels;
            // With a width of 1, the clamp makes left and right the same pixel, which then counts
            // twice.
            const int right = std::min(2 * x + 1, Width() - 1) * channels;
            for (int c = 0; c < channels; ++c) {
                // Adding 2 rounds to the nearest: a sum of 6 gives 2, where plain division gives
                // 1. The bytes are averaged as stored, without the sRGB conversion that `Resized`
                // makes.
                const int sum = rows[0][left + c] + rows[0][right + c] + rows[1][left + c] + rows[1][right + c];
                *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

Picture Picture::Paired() const {
    if (_format != PixelFormat::Rgba) throw Error("Only an RGBA picture can be paired");
    Picture paired(_size, PixelFormat::Pair);
    // Through pointers of its own: stores through the vector's bytes could change the vector itself, as far as the
    // compiler knows, which had it read its size and start again for every pixel.
    const std::uint8_t* from = _pixels.data();
    std::uint8_t* to = paired._pixels.data();
    const std::size_t pixels = _pixels.size() / 4;
    for (std::size_t pixel = 0; pixel < pixels; ++pixel) {
        to[2 * pixel] = from[4 * pixel];
        to[2 * pixel + 1] = from[4 * pixel + 1];
    }
    return paired;
}

void Picture::FlipVertically() {
    if (IsEmpty()) return;

    std::vector<std::uint8_t> spare(RowLength());
    // The middle row of an odd height stays put: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int low = 0, high = Height() - 1; low < high; ++low, --high) {
        std::copy_n(Row(low).data(), spare.size(), spare.data());
        std::copy_n(Row(high).data(), spare.size(), Row(low).data());
        std::copy_n(spare.data(), spare.size(), Row(high).data());
    }
}

// In an RGBA picture 3 pixels wide, (1, 1) lies at 12 + 4 = 16.
std::size_t Picture::OffsetOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        throw Error("({}, {}) is outside a picture of {}x{} pixels", x, y, Width(), Height());
    }
    return RowLength() * y + static_cast<std::size_t>(x) * BytesPerPixel();
}

} // namespace VRK
