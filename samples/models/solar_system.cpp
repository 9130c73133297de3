// The bundle of the solar system: the bodies as templates of radius 1 that the module scales, an icon for each body,
// the stones and dust of the asteroid belt, and the sky. The module places every copy itself, so the templates are
// only laid out for the picture of the asset's tile.

#include <numbers>

#include "samples/kit/noise.h"
#include "samples/kit/picture.h"
#include "samples/kit/surfaces.h"
#include "samples/models/models.h"
#include "samples/models/world_map.h"

namespace VRK::Samples {
namespace {

/// The sun's radius in the module's world, where the Earth's orbit is about 16 units from it at the start.
constexpr float SunRadius = 5.45f;

float Latitude(Vector3 point) {
    return Normalized(point).y;
}

/// Stripes along the latitudes, bent by the winds.
Pigment Bands(std::vector<Color> colors, float stretch, float turbulence) {
    return [=](Vector3 point) {
        const float band = (Latitude(point) + 0.15f * turbulence * Noise(point * 3.0f, 3)) * stretch;
        const float at = (std::sin(band) * 0.5f + 0.5f) * static_cast<float>(colors.size() - 1);
        const int low = std::clamp(static_cast<int>(at), 0, static_cast<int>(colors.size()) - 2);
        return Lerp(colors[low], colors[low + 1], at - static_cast<float>(low));
    };
}

/// A cratered rock, lighter on its rims and darker in its seas.
Pigment Rock(Color light, Color dark, float seas) {
    return [=](Vector3 point) {
        const float craters = std::abs(Noise(point * 7.0f, 2));
        const float sea = Clamp01(Noise(point * 1.4f + 3.0f) * 2 + seas);
        return Lerp(Lerp(light, dark, sea), light * 1.1f, Bump(0.05f, 0.08f, craters) * 0.5f);
    };
}

struct Body {
    const char* name;
    Pigment pigment;
    /// Of the ball's mesh, which the module keeps; planets and moons are scaled by the module instead.
    Finish finish = Satin;
};

Pigment Earth() {
    return [](Vector3 point) {
        const float land = Noise(point * 1.8f + 7.0f, 3);
        if (std::abs(Latitude(point)) > 0.9f) return Rgb(0xF4F7FA);
        return land > 0.12f ? Lerp(Rgb(0x4E7A3A), Rgb(0xA98C5A), Clamp01(land * 2 - 0.4f))
                            : Lerp(Rgb(0x1B4F9C), Rgb(0x2E74C9), Clamp01(land + 0.7f));
    };
}

/// Pale zones and brown belts of their own widths, as the planet shows them: each latitude keeps its colour all the
/// way round, with fine streaks along it and only the edges rippled by the winds.
Pigment Jupiter() {
    struct Band {
        float top;
        Color color;
    };
    static const std::vector<Band> bands{{-0.78f, Rgb(0xA99C8A)}, {-0.58f, Rgb(0xC49C78)}, {-0.44f, Rgb(0xEBDDC4)},
                                         {-0.22f, Rgb(0xAE6A43)}, {0.08f, Rgb(0xF2E6D0)},  {0.28f, Rgb(0xA35E3B)},
                                         {0.44f, Rgb(0xEAD9BD)},  {0.6f, Rgb(0xBA8C68)},   {0.78f, Rgb(0xE0CFB4)},
                                         {2.0f, Rgb(0xA99C8A)}};
    return [](Vector3 point) {
        const float latitude = Latitude(point) + 0.008f * Noise(point * 6.0f, 2);
        std::size_t band = 0;
        while (latitude > bands[band].top) ++band;
        // Soft edges over a little of the latitude, so that neighbouring bands blend as clouds do.
        Color color = bands[band].color;
        if (band > 0)
            color = Lerp(bands[band - 1].color, color, Clamp01((latitude - bands[band - 1].top) / 0.04f + 0.5f));
        const float streaks = 1 + 0.05f * Noise(Vector3(point.x * 2, point.y * 60, point.z * 2), 2);
        const Vector3 spot = Normalized(Vector3(0.55f, -0.36f, 0.75f));
        const float distance = glm::length((Normalized(point) - spot) * Vector3(0.6f, 1.6f, 0.6f));
        return Lerp(color * streaks, Rgb(0xB5482E), Bump(0, 0.22f, distance));
    };
}

Pigment Mars() {
    const Pigment rock = Rock(Rgb(0xC8663A), Rgb(0x7A3420), -0.6f);
    return [rock](Vector3 point) { return std::abs(Latitude(point)) > 0.92f ? Rgb(0xF1ECE6) : rock(point); };
}

const std::vector<Body>& Planets() {
    static const std::vector<Body> planets{
        {"Mercury", Rock(Rgb(0xA8A29A), Rgb(0x6E6760), -0.8f), Matte},
        {"Venus", Bands({Rgb(0xE3C98E), Rgb(0xF3E4B9), Rgb(0xD4B173)}, 5, 3), Satin},
        {"Earth", Earth(), Satin},
        {"Mars", Mars(), Matte},
        {"Jupiter", Jupiter(), Satin},
        {"Saturn", Bands({Rgb(0xD8C08A), Rgb(0xF1E3B6), Rgb(0xC9A96A)}, 12, 0.4f), Satin},
        {"Uranus", Bands({Rgb(0x9ED9DF), Rgb(0xB8E8EA), Rgb(0x8CCBD4)}, 4, 0.2f), Glossy},
        {"Neptune", Bands({Rgb(0x3057C8), Rgb(0x4A76E0), Rgb(0x2A46A8)}, 6, 0.8f), Glossy},
    };
    return planets;
}

/// The moons have one template, and differ only in their icons.
const std::vector<Body>& Moons() {
    static const std::vector<Body> moons{
        {"Moon", Rock(Rgb(0xC9C7C2), Rgb(0x6F6D6A), -0.3f)},
        {"Phobos", Rock(Rgb(0x9A8B7C), Rgb(0x5E5247), -1)},
        {"Deimos", Rock(Rgb(0xB3A594), Rgb(0x6F6354), -1)},
        {"Io", Rock(Rgb(0xF0DA6A), Rgb(0xB87A2C), -0.4f)},
        {"Europa", Rock(Rgb(0xEDE4D3), Rgb(0xA68A68), -0.9f)},
        {"Ganymede", Rock(Rgb(0xB8ADA0), Rgb(0x6C6358), -0.2f)},
        {"Callisto", Rock(Rgb(0x8C7F70), Rgb(0x4B433B), -0.5f)},
        {"Titan", Bands({Rgb(0xD9A24A), Rgb(0xE8B962)}, 3, 0.5f)},
        {"Enceladus", Rock(Rgb(0xF6F8FA), Rgb(0xC9D3DC), -1)},
        {"Titania", Rock(Rgb(0xB9B1AA), Rgb(0x7C746D), -0.6f)},
        {"Oberon", Rock(Rgb(0xA69A90), Rgb(0x6A5F57), -0.4f)},
        {"Triton", Rock(Rgb(0xE6D8D0), Rgb(0xB59A8E), -0.7f)},
    };
    return moons;
}

Pigment Sun() {
    return [](Vector3 point) {
        const float cells = Noise(point * 9.0f, 3);
        return Lerp(Rgb(0xFFB030), Rgb(0xFFF0A8), Clamp01(0.55f + cells * 0.6f));
    };
}

/// The body as a lit disc on the dark of space, as the lists show it.
Bytes Icon(const Pigment& pigment, bool isGlowing = false) {
    constexpr int Size = 64;
    const Vector3 light = Normalized(Vector3(-0.5f, 0.5f, 0.7f));
    return PaintJpeg(Size, Size, [&](Vector2 uv) {
        const Vector2 at = (uv - 0.5f) * Vector2(2.2f, -2.2f);
        const float reach = glm::length(at);
        const Color space = Rgb(0x10142A);
        if (reach >= 1) return isGlowing ? Lerp(space, Rgb(0xFFB030), Bump(1, 0.25f, reach) * 0.6f) : space;
        const Vector3 point(at, std::sqrt(1 - reach * reach));
        const float shade = isGlowing ? 1 : 0.25f + 0.85f * std::max(glm::dot(point, light), 0.0f);
        return Lerp(space, pigment(point) * shade, Clamp01((1 - reach) * Size / 2));
    });
}

Mesh Globe(float radius, int segments = 48) {
    return Sheet(segments, segments / 2, [=](float u, float v) {
        return Vertex{.position = Around(Polar(180 * v - 90), 360 * u) * radius, .uv = {u + 0.5f, 1 - v}};
    });
}

/// A flat ring about +Y, lightest in its middle.
Mesh Rings(float inner, float outer) {
    Mesh rings = Sheet(96, 8, [&](float u, float v) {
        return Vertex{.position = Around({Lerp(inner, outer, v), 0}, 360 * u)};
    });
    rings.Paint([=](Vector3 point) {
        const float at = InverseLerp(inner, outer, glm::length(point));
        return Lerp(Rgb(0x8C7A5A), Rgb(0xE8D5A8), Bump(0.45f, 0.5f, at) * (0.8f + 0.2f * std::sin(at * 60)));
    });
    return rings.Thicken(0.005f);
}

/// A lumpy stone of radius about 1.
Mesh Stone(unsigned seed) {
    const Vector3 offset(static_cast<float>(seed) * 3.7f);
    Mesh stone = Ball(1, 10);
    stone.Deform([&](Vector3 point) { return point * (0.8f + 0.3f * Noise(point * 1.3f + offset, 2)); });
    return stone.Paint([&](Vector3 point) {
        return Lerp(Rgb(0x5B5048), Rgb(0x9A8B7A), Clamp01(0.5f + Noise(point * 4.0f + offset)));
    });
}

/// A panorama of the stars with the band of the galaxy across it: longitude across, latitude up.
Bytes Starfield() {
    constexpr int Width = 2048, Height = 1024, Square = 10;
    Dice dice(7);
    // One star a square, the last squares of a row and of a column cut by the picture's edge.
    constexpr int Columns = (Width + Square - 1) / Square, Rows = (Height + Square - 1) / Square;
    std::vector<Vector4> stars(static_cast<std::size_t>(Columns) * Rows);
    for (Vector4& star : stars) {
        star = {dice.Between(2, Square - 2), dice.Between(2, Square - 2), std::pow(dice.Between(0, 1), 6),
                dice.Between(0, 1)};
    }
    return PaintJpeg(Width, Height, [&](Vector2 uv) {
        const int x = static_cast<int>(uv.x * Width), y = static_cast<int>(uv.y * Height);
        const float band = Bump(0.5f + 0.18f * std::sin(uv.x * 6.2831855f), 0.1f, uv.y);
        const Vector3 at(std::cos(uv.x * 6.2831855f) * 3, uv.y * 6, std::sin(uv.x * 6.2831855f) * 3);
        const Color sky = Lerp(Rgb(0x010208), Rgb(0x1A1E33), band * Clamp01(0.5f + 0.6f * Noise(at, 3)));
        const Vector4& star = stars[static_cast<std::size_t>(y / Square) * Columns + x / Square];
        // Measured to the middle of the texel. Each star is a round spot more than a texel across, kept within its
        // square: a smaller one lights a lone texel, which the sky, seen magnified a few times, draws as a square.
        const float distance =
            std::hypot(static_cast<float>(x % Square) + 0.5f - star.x, static_cast<float>(y % Square) + 0.5f - star.y);
        if (distance > 2) return sky;
        // Most squares hold only a faint star, and only the brightest spread further.
        const float spread = 0.5f + 0.3f * star.z;
        const Color light = Lerp(Rgb(0xBFD4FF), Rgb(0xFFE7C2), star.w);
        return Lerp(sky, light,
                    Clamp01(star.z * 1.5f + 0.04f) * Bump(0, spread * std::numbers::sqrt2_v<float>, distance));
    });
}

} // namespace

Model SolarSystem() {
    Model model{.name = "Resources_SolarSystem"};

    Part& sun = model["Sun"];
    sun.Add(Globe(SunRadius, 64).Paint(Sun()), {.glow = Rgb(0xFF9A20), .isUnlit = true});
    sun.keptScale = SunRadius;

    model["Moon"].Add(Ball(1, 32).Paint(Moons()[0].pigment).Move({-SunRadius - 1.5f, 0, 0}), Matte);

    // In a row out from the sun, for the tile's picture.
    float x = SunRadius + 1.5f;
    Part& planets = model["Planets"];
    for (const Body& planet : Planets()) {
        Part& part = planets.Child(planet.name);
        if (std::string_view(planet.name) == "Earth") {
            part.Add(Globe(1, 64).Move({x, 0, 0}), {.roughness = 0.6f, .picture = WorldMap()});
        } else {
            part.Add(Globe(1, 64).Paint(planet.pigment).Move({x, 0, 0}), planet.finish);
        }
        if (std::string_view(planet.name) == "Saturn") {
            part.Add(Rings(1.3f, 2.3f).Turn(-12, Axis::Forward).Move({x, 0, 0}), {.roughness = 0.7f, .opacity = 0.85f});
        }
        x += 2.6f;
    }

    // The icons and what the module only copies are hidden inside the sun.
    Part& icons = model["PlanetIcons"];
    const auto addIcon = [&](const char* name, Bytes picture) {
        const Mesh square = Sheet(1, 1, [](float u, float v) {
            return Vertex{.position = {u - 0.5f, v - 0.5f, 0}, .uv = {u, 1 - v}};
        });
        icons.Child(name).Add(Mesh(square), {.isUnlit = true, .picture = std::move(picture)});
    };
    addIcon("Sun", Icon(Sun(), true));
    for (const Body& planet : Planets()) addIcon(planet.name, Icon(planet.pigment));
    for (const Body& moon : Moons()) addIcon(moon.name, Icon(moon.pigment));

    Part& belt = model["AsteroidBelt"];
    belt.Child("Stone2").Add(Stone(2).Scale(0.5f), Matte);
    belt.Child("Stone3").Add(Stone(3).Scale(0.5f), Matte);
    Mesh puff = Ball(1, 12);
    puff.Deform([](Vector3 point) { return point * Vector3(1, 0.6f, 1) * (0.85f + 0.25f * Noise(point * 1.5f)); });
    belt.Child("SmokeModel").Add(puff.Paint(Rgb(0x8F7E6A)).Scale(0.5f), {.roughness = 1, .opacity = 0.1f});

    const Mesh holder = Sheet(1, 1, [](float u, float v) {
        return Vertex{.position = {u - 0.5f, v - 0.5f, 0}, .uv = {u, 1 - v}};
    });
    model["Materials"].Add(Mesh(holder).Scale(0.5f), {.isUnlit = true, .picture = Starfield(), .name = "SpaceSkybox"});
    return model;
}

} // namespace VRK::Samples
