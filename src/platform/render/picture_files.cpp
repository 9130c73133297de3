#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <limits>

#include <jpeglib.h>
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

/// Where a JPEG decoder that has met damage goes back to.
struct JpegFailure {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void LeaveJpeg(j_common_ptr decoder) {
    std::longjmp(reinterpret_cast<JpegFailure*>(decoder->err)->jump, 1);
}

/// Any warning too: a file that this decoder would only mend is left to the other, which decides as it always did.
void NoteJpegMessage(j_common_ptr decoder, int level) {
    if (level < 0) LeaveJpeg(decoder);
}

/// Decodes a JPEG file straight into the rows of a picture of its size, bottom up, in some three fifths of the general
/// decoder's time, which a model's many normal maps wait for as it opens. False for damage, a warning or any other
/// size, which leave the picture's pixels undefined. No object with a destructor may live in here: a failure jumps out.
bool DecodeJpeg(std::string_view file, Picture& picture) {
    jpeg_decompress_struct decoder;
    JpegFailure failure;
    decoder.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = LeaveJpeg;
    failure.manager.emit_message = NoteJpegMessage;
    if (setjmp(failure.jump) != 0) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(file.data()),
                 static_cast<unsigned long>(file.size()));
    jpeg_read_header(&decoder, TRUE);
    decoder.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&decoder);
    const bool fits = static_cast<int>(decoder.output_width) == picture.Width() &&
                      static_cast<int>(decoder.output_height) == picture.Height() && decoder.output_components == 4;
    while (fits && decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = picture.Row(picture.Height() - 1 - static_cast<int>(decoder.output_scanline)).data();
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    if (fits) jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return fits;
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

    if (file.starts_with("\xFF\xD8")) {
        Picture picture(size);
        if (DecodeJpeg(file, picture)) return picture;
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
