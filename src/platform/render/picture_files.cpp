#include <algorithm>
#include <limits>

#include <png.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/base/error.h"
#include "platform/render/picture.h"

namespace VRK {
namespace {

const stbi_uc* DataOf(std::string_view file) {
    return reinterpret_cast<const stbi_uc*>(file.data());
}

// The decoder knows more formats, some of them so loosely marked that any damaged file passes for one.
bool HasKnownSignature(std::string_view file) {
    return std::ranges::any_of(std::array{"\x89PNG", "\xFF\xD8", "GIF8", "BM"},
                               [&](const char* signature) { return file.starts_with(signature); });
}

/// From the header, which the decoder will not read for a picture too large for it to decode.
std::optional<Vector2Int> SizeOfPng(std::string_view file) {
    if (file.size() < 24 || !file.starts_with("\x89PNG\r\n\x1a\n") || file.substr(12, 4) != "IHDR") return {};
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<std::uint8_t>(file[i]);
        return static_cast<int>(std::min<std::uint32_t>(value, std::numeric_limits<int>::max()));
    };
    return Vector2Int(number(16), number(20));
}

void Append(void* file, void* data, int size) {
    static_cast<Bytes*>(file)->append(static_cast<const char*>(data), size);
}

} // namespace

Vector2Int Picture::Measure(std::string_view file) {
    Vector2Int size;
    if (const auto png = SizeOfPng(file); png && std::max(png->x, png->y) > MaxSide) return *png;
    if (!HasKnownSignature(file) || !std::in_range<int>(file.size()) ||
        !stbi_info_from_memory(DataOf(file), static_cast<int>(file.size()), &size.x, &size.y, nullptr) || size.x <= 0 ||
        size.y <= 0) {
        throw Error("The file is not a PNG, JPEG, GIF or BMP picture");
    }
    return size;
}

Picture Picture::Decode(std::string_view file, int maxPixels) {
    Vector2Int size = Measure(file);
    if (std::max(size.x, size.y) > MaxSide || std::int64_t{size.x} * size.y > std::min(maxPixels, MaxPixels)) {
        throw Error("The picture is too large: {}x{} pixels", size.x, size.y);
    }

    int channels = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(DataOf(file), static_cast<int>(file.size()), &size.x, &size.y, &channels, 4),
        &stbi_image_free);
    if (!pixels) throw Error("The picture is damaged");

    Picture picture(size);
    const std::size_t length = picture.RowLength();
    for (int y = 0; y < size.y; ++y) std::copy_n(pixels.get() + length * y, length, picture.Row(size.y - 1 - y).data());
    return picture;
}

Bytes Picture::EncodePng() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(Width()),
                    .height = static_cast<png_uint_32>(Height()),
                    .format = _format == PixelFormat::Rgba   ? PNG_FORMAT_RGBA
                              : _format == PixelFormat::Pair ? PNG_FORMAT_GA
                                                             : PNG_FORMAT_GRAY,
                    .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes file(length, '\0');
    const auto bottomUpStride = -static_cast<png_int_32>(RowLength());
    if (IsEmpty() ||
        !png_image_write_to_memory(&image, file.data(), &length, 0, _pixels.data(), bottomUpStride, nullptr)) {
        throw Error("The picture could not be written as a PNG");
    }
    return file.substr(0, length);
}

Bytes Picture::EncodeJpeg(int quality) const {
    Picture topDown = *this;
    topDown.FlipVertically();
    Bytes file;
    if (!stbi_write_jpg_to_func(Append, &file, Width(), Height(), BytesPerPixel(), topDown._pixels.data(), quality)) {
        throw Error("The picture could not be written as a JPEG");
    }
    return file;
}

} // namespace VRK
