#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/heap.h"
#include "platform/math/color.h"

namespace VRK {

enum class PixelFormat {
    Rgba, ///< Four bytes: sRGB with straight alpha.
    Grey, ///< One byte, which a shader finds in the red channel.
    Pair, ///< Two bytes, which a shader finds in the red and green channels: a normal map's X and Y.
};

constexpr int BytesPerPixel(PixelFormat format) {
    return format == PixelFormat::Rgba ? 4 : format == PixelFormat::Pair ? 2 : 1;
}

/// A rectangle of whole pixels, from its bottom left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    Vector2Int Size() const { return {width, height}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    PixelRect Intersection(const PixelRect& other) const;
    /// The rectangle around both. An empty one adds nothing.
    PixelRect Union(const PixelRect& other) const;

    bool operator==(const PixelRect&) const = default;
};

/// Pixels in main memory. As on the screen and in texture coordinates, (0, 0) is the bottom left corner, so the
/// bottom row comes first. Needs no GL, and may be used on any thread.
class Picture {
public:
    static constexpr int MaxSide = 16384;
    static constexpr int MaxPixels = 8192 * 8192;

    Picture() = default;
    // A vector of pictures, as of a map's levels, moves them as it grows rather than copying their pixels: the size's
    // type declares its copy without noexcept, which would leave the implicit move able to throw.
    Picture(const Picture&) = default;
    Picture(Picture&&) noexcept = default;
    Picture& operator=(const Picture&) = default;
    Picture& operator=(Picture&&) noexcept = default;
    /// All bytes zero. Throws for a size that is negative or beyond the limits.
    explicit Picture(Vector2Int size, PixelFormat format = PixelFormat::Rgba);
    Picture(Vector2Int size, Color fill);

    /// Reads a PNG, JPEG, GIF or BMP file as RGBA. Throws for anything else, and, before it takes any memory, for a
    /// picture of more than `maxPixels`.
    static Picture Decode(std::string_view file, int maxPixels = MaxPixels);
    /// The size that such a file claims, without decoding it. Throws when it is no picture.
    static Vector2Int Measure(std::string_view file);
    Bytes EncodePng() const;
    /// `quality` is in 1..100. Alpha is dropped.
    Bytes EncodeJpeg(int quality = 90) const;

    Vector2Int Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    PixelRect Area() const { return {0, 0, _size.x, _size.y}; }
    bool IsEmpty() const { return _pixels.empty(); }
    PixelFormat Format() const { return _format; }
    int BytesPerPixel() const { return VRK::BytesPerPixel(_format); }
    /// The first two channels of an RGBA picture.
    Picture Paired() const;

    /// All rows, with no padding between them.
    std::span<const std::uint8_t> Pixels() const { return _pixels; }
    std::span<std::uint8_t> Pixels() { return _pixels; }
    /// These four throw outside the picture.
    std::span<const std::uint8_t> Row(int y) const;
    std::span<std::uint8_t> Row(int y);
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);

    void Fill(Color color);
    /// Copies a picture of the same format onto this one; what falls outside is left out.
    void Paste(const Picture& source, Vector2Int corner);
    /// The part of `area` that lies inside the picture.
    Picture Cropped(const PixelRect& area) const;
    Picture Resized(Vector2Int size) const;
    /// The next level of a mipmap: half as wide and half as high, at least one pixel, each pixel the mean of the square
    /// of up to four that it covers. Much quicker than `Resized`.
    Picture Halved() const;
    void FlipVertically();

    bool operator==(const Picture&) const = default;

private:
    std::size_t OffsetOf(int x, int y) const;
    std::size_t RowLength() const { return static_cast<std::size_t>(_size.x) * BytesPerPixel(); }

    Vector2Int _size;
    PixelFormat _format = PixelFormat::Rgba;
    /// A model's maps are decoded into pictures of megabytes that live only until the GPU has them. Taken from the
    /// heap, they left it 40 MB larger than what it held by the time that a skeleton of 132 maps was open, and the
    /// process 13 to 17 MB larger at its peak; from the system, the smaller ones too, its cached openings took 8 to 15
    /// % longer.
    static constexpr std::size_t LargePicture = 1 << 20;
    std::vector<std::uint8_t, PageAllocator<std::uint8_t, LargePicture>> _pixels;
};
static_assert(std::is_nothrow_move_constructible_v<Picture> && std::is_nothrow_move_assignable_v<Picture>);

} // namespace VRK
