#include "platform/math/color.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "platform/base/strings.h"

namespace VRK {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    std::array channels{255, 255, 255, 255};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const auto channel = ParseInteger(text.substr(i * digits, digits), 16);
        if (!channel || *channel < 0) return std::nullopt;
        channels[i] = static_cast<int>(*channel) * (digits == 1 ? 0x11 : 1);
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

Color Color::FromHsv(Vector3 hsv) {
    const auto channel = [&](float offset) {
        const float sector = Repeat(offset + hsv.x * 6, 6);
        return hsv.z * (1 - hsv.y * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1)};
}

Vector3 Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    if (chroma <= 0) return {0, 0, value};

    const float sector = value == r ? (g - b) / chroma : value == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma;
    return {Repeat(sector / 6, 1), chroma / value, value};
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

Vector4 Color::ToLinear() const {
    return {SrgbToLinear(r), SrgbToLinear(g), SrgbToLinear(b), a};
}

float SrgbToLinear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float LinearToSrgb(float channel) {
    return channel <= 0.0031308f ? channel * 12.92f : 1.055f * std::pow(channel, 1 / 2.4f) - 0.055f;
}

} // namespace VRK
