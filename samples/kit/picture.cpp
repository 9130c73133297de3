/*
 * Samples a colour function at the centre of each pixel, row by row from the top, and encodes the
 * result as JPEG or PNG in memory. Both encoders share one painter and pass their output through a
 * callback that appends it to a byte buffer.
 */
#include "samples/kit/picture.h"

#include <stb_image_write.h>

namespace VRK::Samples {
namespace {

std::vector<glm::u8vec3> Paint(int width, int height, const std::function<Color(Vector2)>& colorAt) {
    std::vector<glm::u8vec3> pixels(width * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color color = colorAt({(x + 0.5f) / width, (y + 0.5f) / height});
            // Clamping comes first, because a channel outside 0..1 would not fit a byte. The
            // conversion cuts off fractions, so adding a half rounds: 0.5 gives 127.5, then 128.
            pixels[y * width + x] = Vector3(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b)) * 255.0f + 0.5f;
        }
    }
    return pixels;
}

void Append(void* bytes, void* data, int size) {
    static_cast<Bytes*>(bytes)->append(static_cast<const char*>(data), size);
}

} // namespace

Bytes PaintJpeg(int width, int height, const std::function<Color(Vector2)>& colorAt) {
    constexpr int Quality = 92;
    const std::vector<glm::u8vec3> pixels = Paint(width, height, colorAt);
    Bytes file;
    stbi_write_jpg_to_func(Append, &file, width, height, 3, pixels.data(), Quality);
    return file;
}

Bytes PaintPng(int width, int height, const std::function<Color(Vector2)>& colorAt) {
    const std::vector<glm::u8vec3> pixels = Paint(width, height, colorAt);
    Bytes file;
    stbi_write_png_to_func(Append, &file, width, height, 3, pixels.data(), width * 3);
    return file;
}

} // namespace VRK::Samples
