// Modelled with radius 1 (6,371 km). The layers are to scale, but for the crust, which would be too thin to see.

#include "samples/kit/noise.h"
#include "samples/kit/picture.h"
#include "samples/kit/surfaces.h"
#include "samples/models/models.h"
#include "samples/models/world_map.h"

namespace VRK::Samples {
namespace {

constexpr float CrustBottom = 0.975f;
constexpr float UpperMantleBottom = 0.89f;
constexpr float CoreRadius = 0.546f;
constexpr float InnerCoreRadius = 0.192f;
constexpr float Wedge = 90;
/// The longitude at the middle of the opening, which leaves Europe and Africa whole.
constexpr float CutLongitude = 90;

struct Layer {
    const char* name;
    float outer;
    float inner;
    float wedge;
    Color cool;
    Color hot;
    Color glow;
};

constexpr Layer Layers[] = {
    {"Upper mantle", CrustBottom, UpperMantleBottom, Wedge - 3, Rgb(0x8E2A1E), Rgb(0xC23B20), Rgb(0x2C0A05)},
    {"Lower mantle", UpperMantleBottom, CoreRadius, Wedge - 7, Rgb(0xD83E17), Rgb(0xF7862A), Rgb(0x521604)},
    {"Outer core", CoreRadius, InnerCoreRadius, Wedge - 14, Rgb(0xFFA51F), Rgb(0xFFDD55), Rgb(0x664006)},
};

/// The southern half is whole, and its rim is the floor of the opening in the northern half.
Mesh Shell(float outer, float inner, float wedge) {
    constexpr int Steps = 36;
    const int layers = RoundToInt((outer - inner) * 50);
    const auto half = [&](float from, Arc arc, int segments) {
        const CutAway wall(Meridian(outer, from, from + 90, Steps), Meridian(inner, from, from + 90, Steps), segments,
                           arc, layers);
        return Mesh(wall.outside).Add(wall.inside).Add(wall.cut);
    };
    return half(-90, {}, 80).Add(half(0, Arc::Open(wedge), 44));
}

void AddCrust(Part& part) {
    const Mesh globe = Sheet(96, 64, [](float u, float v) {
        return Vertex{.position = Around(Polar(180 * v - 90), 360 * u), .uv = {u + (CutLongitude + 180) / 360, 1 - v}};
    });
    const auto isLeft = [](Vector3 point) { return point.y < 0 || std::abs(Longitude(point)) > Wedge / 2; };
    part.Add(globe.Where(isLeft), {.roughness = 0.6f, .picture = WorldMap()});
    part.Add(Shell(0.997f, CrustBottom, Wedge).Paint(Rgb(0x8A6A4F)), Matte);
}

/// Hotter inwards, and streaked by the slow currents that carry the heat out.
Pigment Currents(const Layer& layer) {
    return [=](Vector3 point) {
        const float depth = InverseLerp(layer.outer, layer.inner, glm::length(point));
        const Vector3 swirled = point * 4.0f + Normalized(point) * 3.0f + 1.2f * Noise(point * 5.0f);
        return Lerp(layer.cool, layer.hot, 0.1f + 0.8f * depth + 0.5f * Noise(swirled, 2));
    };
}

} // namespace

Model InsideTheEarth() {
    Model model{.name = "Inside the Earth"};
    AddCrust(model["Crust"]);
    for (const Layer& layer : Layers) {
        const Mesh shell = Shell(layer.outer, layer.inner, layer.wedge).Paint(Currents(layer));
        model[layer.name].Add(shell, {.roughness = 0.7f, .glow = layer.glow});
    }
    const Pigment iron = [](Vector3 point) {
        return Lerp(Rgb(0xFFE9A0), Rgb(0xFFFDF0), 0.5f + Noise(point * 18.0f, 2));
    };
    model["Inner core"].Add(Ball(InnerCoreRadius, 56).Paint(iron), {.roughness = 0.4f, .glow = Rgb(0x857448)});

    model.Present(AngleAxis(-8, Axis::Forward) * AngleAxis(27, Axis::Right) * AngleAxis(24, Axis::Up), 2.6f);
    return model;
}

Bytes StarrySky() {
    constexpr int Width = 1280, Height = 720, Square = 16;
    // One star to each square, so that a pixel need only look at its own.
    Dice dice(1);
    std::vector<Vector4> stars(Width / Square * Height / Square);
    for (Vector4& star : stars) {
        star = {dice.Between(2, Square - 2), dice.Between(2, Square - 2), std::pow(dice.Between(0, 1), 9),
                dice.Between(0, 1)};
    }
    return PaintJpeg(Width, Height, [&](Vector2 uv) {
        const int x = static_cast<int>(uv.x * Width), y = static_cast<int>(uv.y * Height);
        const Color sky = Lerp(Rgb(0x070A1C), Rgb(0x232A58), Bump(0.95f, 0.3f, uv.x * 0.8f + uv.y) * 0.8f);
        const Vector4& star = stars[y / Square * (Width / Square) + x / Square];
        const float distance = std::hypot(x % Square - star.x, y % Square - star.y);
        if (distance > 2.5f) return sky;
        return Lerp(sky, Lerp(Rgb(0xBFD4FF), Rgb(0xFFEFD5), star.w), star.z * Bump(0, 0.7f + 0.4f * star.z, distance));
    });
}

} // namespace VRK::Samples
