// The sky view's tile: a night over low hills, its stars, the Plough joined by the lines of its constellation with one
// star framed as the view frames what is chosen, and the Moon. The sky view has no file of its own to take a picture
// of.

#include <array>

#include "samples/kit/curves.h"
#include "samples/kit/mesh.h"
#include "samples/kit/noise.h"
#include "samples/kit/picture.h"
#include "samples/models/models.h"

namespace VRK::Samples {
namespace {

constexpr int Width = 640, Height = 480;

/// In pixels from the top left.
constexpr std::array<Vector2, 7> Plough{
    {{118, 118}, {178, 98}, {236, 112}, {290, 150}, {300, 214}, {392, 226}, {402, 158}}};
constexpr std::array<std::pair<int, int>, 7> PloughLines{{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 3}}};
constexpr std::size_t Framed = 6;
constexpr Vector2 MoonAt{520, 110};
constexpr float MoonRadius = 34;

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 along = to - from;
    const float t = Clamp01(glm::dot(point - from, along) / glm::dot(along, along));
    return glm::distance(point, from + along * t);
}

/// The hills' edge, in pixels from the top, at a column.
float Ridge(float x) {
    return 392 + 26 * std::sin(x / 97 + 0.6f) + 14 * std::sin(x / 41 + 2.1f) + 5 * Noise({x / 18, 0, 0}, 2);
}

} // namespace

Bytes SkyViewTile() {
    constexpr int Square = 14;
    // One faint star to each square, so that a pixel need only look at its own.
    Dice dice(7);
    std::vector<Vector4> stars((Width / Square + 1) * (Height / Square + 1));
    for (Vector4& star : stars) {
        star = {dice.Between(2, Square - 2), dice.Between(2, Square - 2), std::pow(dice.Between(0, 1), 6),
                dice.Between(0, 1)};
    }
    const Color line = Rgb(0x7FA8E8);
    const Color frame = Rgb(0xFFC857);
    return PaintPng(Width, Height, [&](Vector2 uv) {
        const Vector2 at{uv.x * Width, uv.y * Height};
        // Deep blue above, a lighter band where the sky meets the hills.
        Color sky = Lerp(Rgb(0x060A1F), Rgb(0x1E3566), Ramp(60, 420, at.y));
        sky = Lerp(sky, Rgb(0x3A4F86), Bump(400, 60, at.y) * 0.5f);

        const int column = static_cast<int>(at.x) / Square, row = static_cast<int>(at.y) / Square;
        const Vector4& star = stars[row * (Width / Square + 1) + column];
        const float faint = std::hypot(std::fmod(at.x, Square) - star.x, std::fmod(at.y, Square) - star.y);
        sky = Lerp(sky, Lerp(Rgb(0xBFD4FF), Rgb(0xFFEFD5), star.w), star.z * Bump(0, 0.6f + 0.5f * star.z, faint));

        for (const auto& [from, to] : PloughLines) {
            const float distance = DistanceToSegment(at, Plough[from], Plough[to]);
            sky = Lerp(sky, line, 0.55f * Ramp(1.6f, 0.4f, distance));
        }
        for (const Vector2& bright : Plough) {
            const float distance = glm::distance(at, bright);
            sky = Lerp(sky, Rgb(0xF4F7FF), Bump(0, 3.2f, distance));
            sky = Lerp(sky, Rgb(0x9FC0FF), 0.35f * Bump(0, 9, distance));
        }
        // The frame round the chosen star: a ring with its four quarters open.
        const Vector2 offset = at - Plough[Framed];
        const float ring = std::abs(glm::length(offset) - 17);
        const bool isOpen = std::abs(std::abs(offset.x) - std::abs(offset.y)) > 9;
        if (isOpen) sky = Lerp(sky, frame, Ramp(1.8f, 0.6f, ring));

        // A waxing Moon: the lit part is the disc less another beside it.
        const float moon = glm::distance(at, MoonAt);
        const float shade = glm::distance(at, MoonAt + Vector2(-15, -5));
        const float lit =
            Ramp(MoonRadius + 0.8f, MoonRadius - 0.8f, moon) * Ramp(MoonRadius - 1, MoonRadius + 1, shade);
        sky = Lerp(sky, Rgb(0x33406A), 0.35f * Ramp(MoonRadius + 0.8f, MoonRadius - 0.8f, moon));
        sky = Lerp(sky, Lerp(Rgb(0xFFF4D6), Rgb(0xD9CFB4), Clamp01(0.5f + Noise({at.x / 9, at.y / 9, 0}, 3))), lit);
        sky = Lerp(sky, Rgb(0xFFF4D6), 0.25f * Bump(MoonRadius, 14, moon) * (moon > MoonRadius ? 1.0f : 0.0f));

        // The hills, darker in front, with their edge smoothed.
        const float ridge = Ridge(at.x);
        const Color hills = Lerp(Rgb(0x0C1430), Rgb(0x04070F), Ramp(ridge, Height, at.y));
        return Lerp(sky, hills, Ramp(ridge - 0.8f, ridge + 0.8f, at.y));
    });
}

} // namespace VRK::Samples
