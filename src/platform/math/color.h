#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/vector.h"

namespace VRK {

/// An sRGB colour with straight alpha; each channel in 0..1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static const Color White;
    static const Color Black;
    static const Color Clear;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    /// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);
    /// Hue, saturation and value, each in 0..1.
    static Color FromHsv(Vector3 hsv);

    Vector3 ToHsv() const;
    /// "#RRGGBBAA".
    std::string ToHex() const;
    /// In linear light, for shading.
    Vector4 ToLinear() const;
    constexpr Vector4 ToVector() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return x * Color{k, k, k, k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0};
inline constexpr Color Color::Clear{0, 0, 0, 0};

float SrgbToLinear(float channel);
float LinearToSrgb(float channel);

} // namespace VRK
