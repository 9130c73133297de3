// A landscape around a camera at the origin, which looks up the fjord towards -Z. It is seen from that point alone, so
// its sunlight, haze and reflections are painted in.

#include "samples/kit/noise.h"
#include "samples/kit/picture.h"
#include "samples/kit/surfaces.h"
#include "samples/models/models.h"

namespace VRK::Samples {
namespace {

constexpr float EyeHeight = 1.1f;
constexpr float Nearest = 4;
// The terrain ends at this radius, and the sky's dome stands 4 beyond it.
constexpr float Horizon = 56;
constexpr float TreeLine = 3.4f;
constexpr int Columns = 400;
constexpr int Rings = 100;
constexpr Color Haze = Rgb(0xC4DAEE);
constexpr Vector2 FarmSite{5.2f, -11.5f};

const Vector3 Sun = Normalized(Vector3(-0.55f, 0.65f, 0.5f));
const Finish Painted{.isUnlit = true};

/// The distance from the middle of the winding valley.
float OffCentre(Vector2 place) {
    // The second coordinate of a place is its z. The bends fade out within 4 of the camera, which
    // therefore sits in the middle of the valley.
    return std::abs(place.x - 2.6f * std::sin(place.y * 0.11f) * Ramp(4, 20, std::abs(place.y)));
}

/// In 0..1: the ice that fills the head of the valley.
float Ice(Vector2 place) {
    // The ice begins between z = -29 and -30.5 on the middle line. The square holds it back at the
    // sides, by 1.08 at a distance of 3, which rounds the front. Further up the valley this fades,
    // and the ice fills the whole width.
    return Ramp(-29, -30.5f, place.y + 0.12f * OffCentre(place) * OffCentre(place) * Ramp(-48, -30, place.y));
}

/// Above the water. The valley has the U shape that a glacier leaves.
float HeightAt(Vector2 place) {
    const float width = 5.6f + 2.2f * Noise({place * 0.11f, 0.3f}, 2) + 3.5f * Ramp(5, 50, place.y);
    const float inland = OffCentre(place) - width;
    // The noise crosses zero along lines, and folding it there turns those lines into sharp
    // crests.
    const float ridges = 1 - 2 * std::abs(Noise({place * 0.085f, 2.5f}, 3));
    const float walls =
        Ramp(-1, 11, inland) * (7.2f + 3.4f * ridges) + Ramp(0, 5, inland) * 1.1f * Noise({place * 0.45f, 1.5f}, 4);
    const float head =
        Ramp(-25, -54, place.y) * 9.5f + 0.25f * Ice(place) * Noise({place.x * 0.7f, place.y * 1.6f, 0.5f}, 2);
    // Where the walls meet the head, a quarter of the lower one is added to the higher, which
    // softens the join. Where both are 0, the ground lies at -0.25, under the water, and Fjord
    // relies on that value to drop the bed.
    const float land = std::max(walls, head) + 0.25f * std::min(walls, head) - 0.25f;
    // Levels the ground at 0.22 within 1.6 of the farm and blends back to the slope by 3.4.
    return Lerp(land, 0.22f, Ramp(3.4f, 1.6f, glm::distance(place, FarmSite)));
}

Vector3 Ground(Vector2 place) {
    return {place.x, HeightAt(place), place.y};
}

Color Lit(Color color, Vector3 point, Vector3 normal) {
    const Color light = Lerp(Color{0.56f, 0.63f, 0.78f}, Color{1.08f, 1.04f, 0.96f}, glm::dot(normal, Sun));
    return Lerp(color * light, Haze, 0.5f * Ramp(2, 70, glm::length(point)));
}

Mesh Sunlit(Mesh mesh) {
    // Yields one normal for each vertex in the same order, which the loop relies on.
    const std::vector<Vector3> normals = mesh.Normals();
    for (size_t i = 0; i < normals.size(); ++i) {
        Vertex& vertex = mesh.vertices[i];
        vertex.color = Lit(vertex.color, vertex.position, normals[i]);
    }
    return mesh;
}

Color GroundColor(Vector3 point, Vector3 normal) {
    const float patches = Noise(point * 0.8f, 3);
    const Color rock = Lerp(Rgb(0x625F66), Rgb(0xA39C94), 0.5f + Noise(point * Vector3(2.2f, 0.5f, 2.2f), 2));
    const Color plants = Lerp(Lerp(Rgb(0x76AB45), Rgb(0x3A7338), Ramp(0.2f, 1.2f, point.y + patches)), Rgb(0x8A9152),
                              Ramp(3, 5.5f, point.y));
    // Plants need level ground, and more so the higher they are. The last factor keeps a strip of
    // bare rock along the waterline.
    Color color = Lerp(
        rock, plants,
        Ramp(0.38f, 0.62f, normal.y + 0.35f * patches - 0.5f * Ramp(3.5f, 7, point.y)) * Ramp(0.02f, 0.15f, point.y));
    // Snow comes after the plants, to cover them. A steep face holds it higher up: a normal.y of
    // 0.2 counts as 0.8 lower.
    color = Lerp(color, Color::White, Ramp(7.6f, 8.2f, point.y + 2.2f * patches + 2 * (normal.y - 0.6f)));
    const Color ice =
        Lerp(Rgb(0x8FCDEB), Color::White, 0.45f + 0.06f * point.y + Noise(point * Vector3(0.6f, 2.5f, 1.2f), 2));
    return Lerp(color, ice, Ice({point.x, point.z}));
}

/// Rings around the camera from the horizon inwards, each of `Columns` vertices.
Mesh Terrain() {
    Mesh mesh = Sheet(Columns, Rings, [](float u, float v) {
        // Each ring has about 97.4% of the radius of the one before, so the detail is finest near
        // the camera: halfway, the radius is 15, not 30. Repeat brings the last column back to
        // exactly 0 degrees, so Sheet joins it to the first and each ring holds exactly `Columns`
        // vertices, which Reflection counts on.
        const Vector3 place = Around({Horizon * std::pow(Nearest / Horizon, v), 0}, Repeat(360 * u, 360));
        return Vertex{Ground({place.x, place.z})};
    });
    const std::vector<Vector3> normals = mesh.Normals();
    for (size_t i = 0; i < normals.size(); ++i)
        mesh.vertices[i].color = GroundColor(mesh.vertices[i].position, normals[i]);
    return Sunlit(mesh);
}

Color ClearSky(float elevation) {
    return Lerp(Haze, Rgb(0x3F86DB), std::sqrt(Clamp01(elevation * 1.3f)));
}

/// A ray that the water mirrors stays in its column of the terrain, so that is all there is to search.
Color Reflection(const Mesh& terrain, int column, float distance) {
    // The mirrored ray climbs as steeply as the sight line falls. Over water 11 away the slope is
    // 0.1, so land 20 further on is hit if it is more than 2 high.
    const float slope = EyeHeight / distance;
    // Ring 0 is the horizon, so the search starts at the innermost ring and the first hit is the
    // nearest.
    for (int ring = Rings; ring >= 0; --ring) {
        const Vertex& vertex = terrain.vertices[ring * Columns + column % Columns];
        const float beyond = std::hypot(vertex.position.x, vertex.position.z) - distance;
        if (beyond > 0 && vertex.position.y > beyond * slope) return vertex.color;
    }
    // No land is in the way, so the ray meets the sky. The quotient is the sine of its elevation,
    // which is what ClearSky takes.
    return ClearSky(slope / std::hypot(1.0f, slope));
}

void AddWater(Part& part, const Mesh& terrain) {
    // The picture's rows are even steps of the angle below the horizon, closer together near it.
    const auto distanceAt = [](float v) { return EyeHeight / std::tan(Radians(Lerp(1.1f, 90.0f, v * v))); };
    const Bytes picture = PaintJpeg(2 * Columns, 200, [&](Vector2 uv) {
        const float distance = distanceAt(uv.y);
        const float ripple = Noise(Around({distance, 0}, 360 * uv.x) * 1.3f + Vector3(0, uv.y * 70, 0));
        // Adding a whole round keeps the column positive when a ripple pushes it left of the
        // picture's edge: 400.25 - 0.8 rounds to 399, while a negative index would read outside
        // the mesh.
        const Color mirrored =
            Reflection(terrain, RoundToInt((uv.x + 1) * Columns + ripple), distance * (1 + 0.07f * ripple));
        return Lerp(Rgb(0x14596E), mirrored, Lerp(0.8f, 0.05f, uv.y) + 0.06f * ripple);
    });
    const Mesh water = Sheet(72, 40, [&](float u, float v) {
        // The differing u keeps Sheet from joining the first and last columns. Joined, the last
        // strip would run back through the whole picture.
        return Vertex{.position = Around({distanceAt(v), 0}, 360 * u), .uv = {u, Lerp(0.005f, 0.995f, v)}};
    });
    part.Add(water, {.isUnlit = true, .picture = picture});
}

void AddSky(Part& part) {
    static constexpr float Lowest = -4;
    // The top row is the zenith. The bottom one lies 4 degrees below the horizon, so the dome
    // leaves no gap above the land.
    const auto direction = [](Vector2 uv) { return Around(Polar(Lerp(90.0f, Lowest, uv.y)), 360 * uv.x); };
    const Bytes picture = PaintJpeg(1024, 256, [&](Vector2 uv) {
        const Vector3 ray = direction(uv);
        // Dividing by the height spreads the clouds as on a flat layer overhead, smaller towards
        // the horizon. The 0.25 keeps the divisor positive down to the lowest row, where ray.y is
        // about -0.07.
        const float cloud = Noise(Vector3(ray.x, 0.3f, ray.z) * (1.7f / (ray.y + 0.25f)), 5);
        const Color sky =
            Lerp(ClearSky(ray.y), Rgb(0xFFFBEA), 0.4f * Bump(0, 14, Angle(ray, Sun)) + Bump(0, 3, Angle(ray, Sun)));
        return Lerp(sky, Lerp(Color::White, Rgb(0xD3DEEC), Ramp(0.25f, 0.6f, cloud)),
                    Ramp(0.06f, 0.32f, cloud) * Ramp(0.02f, 0.2f, ray.y));
    });
    const Mesh dome = Sheet(64, 20, [&](float u, float v) {
        return Vertex{.position = direction({u, v}) * (Horizon + 4), .uv = {u, Lerp(0.004f, 0.996f, v)}};
    });
    part.Add(dome, {.isUnlit = true, .picture = picture});
}

Mesh Forest() {
    const Mesh spruce = Revolve({{0.26f, 0.05f}, {0.1f, 0.5f}, {0.18f, 0.45f}, {0, 1}}, 4);
    Dice dice(9);
    Mesh forest;
    // Rejected places are not counted, so the loop ends with 1500 trees, provided that enough
    // ground passes the tests.
    for (int planted = 0; planted < 1500;) {
        const Vector3 foot = Ground({dice.Between(-15, 15), dice.Between(-24, 24)});
        const bool isCleared = glm::distance(Vector2(foot.x, foot.z), FarmSite) < 2.2f;
        // The random factor frays the tree line between 1.36 and 3.4. It is drawn only for ground
        // above the shore, so reordering these tests changes the later draws and with them the
        // whole forest.
        if (foot.y < 0.12f || foot.y > TreeLine * dice.Between(0.4f, 1) || isCleared || Noise(foot * 0.4f) < -0.12f)
            continue;
        const Color needles = Lerp(Rgb(0x1C4D31), Rgb(0x3F7D3C), dice.Between(0, 1));
        forest.Add(Mesh(spruce)
                       .Scale(dice.Between(0.25f, 0.46f))
                       .Turn(dice.Between(0, 90), Axis::Up)
                       .Move(foot)
                       .Paint(needles));
        ++planted;
    }
    return Sunlit(forest);
}

Mesh House(Color walls) {
    Mesh house =
        Extrude({{-0.5f, -0.2f}, {0.5f, -0.2f}, {0.5f, 0.6f}, {0, 1}, {-0.5f, 0.6f}}, -0.8f, 0.8f).Paint(walls);
    house.Add(Extrude({{-0.6f, 0.5f}, {0, 0.98f}, {0.6f, 0.5f}, {0.6f, 0.6f}, {0, 1.08f}, {-0.6f, 0.6f}}, -0.88f, 0.88f)
                  .Paint(Rgb(0x4A4E5A)));
    const Outline window{{-0.1f, 0.22f}, {0.1f, 0.22f}, {0.1f, 0.46f}, {-0.1f, 0.46f}};
    // Each window is a slab through the whole house that stands out 0.02 at both ends, so one slab
    // serves two opposite walls. The side windows are moved before the turn, which carries the
    // shift over to the length of the house.
    for (const float place : {-0.22f, 0.22f}) {
        house.Add(Extrude(window, -0.82f, 0.82f)
                      .Move({place, 0, 0})
                      .Add(Extrude(window, -0.52f, 0.52f).Move({2 * place, 0, 0}).Turn(90, Axis::Up))
                      .Paint(Rgb(0xBFD9EE)));
    }
    return house;
}

Mesh Farm() {
    const auto site = [](Vector2 offset) { return Ground(FarmSite + offset); };
    return Sunlit(House(Rgb(0xC4372D))
                      .Scale(0.62f)
                      .Turn(20, Axis::Up)
                      .Move(site({0.7f, 0.5f}))
                      .Add(House(Color::White).Scale(0.5f).Turn(-60, Axis::Up).Move(site({-0.7f, -0.3f})))
                      .Add(House(Rgb(0xE8B23F)).Scale(0.32f).Turn(-80, Axis::Up).Move(site({-1.1f, 1.2f}))));
}

/// Drawn a little towards the camera, to lie clear of the mountainside.
Mesh Waterfall() {
    constexpr Vector3 Eye{0, EyeHeight, 0};
    return Sheet(6, 60, [&](float u, float v) {
        // The bearing falls as u grows, because to a viewer facing -Z that is to the right, and so
        // the sheet faces the camera. The width tapers from 1.5 degrees at the foot to 0.4 at the
        // top.
        const float bearing = 197 + 2 * v + 1.2f * Noise({v * 5, 0.5f, 0.5f}) + (0.5f - u) * (1.5f - 1.1f * v);
        const Vector3 place = Around({Lerp(27.5f, 38.0f, v), 0}, bearing);
        // Both points share x and z, so this raises the foot to the water where the ground is
        // below it.
        const Vector3 point = glm::max(Ground({place.x, place.z}), place);
        // Moving along the line of sight leaves the outline unchanged as seen from the eye.
        return Vertex{Lerp(Eye, point, 0.93f), Lerp(Rgb(0xA3C9E6), Color::White, 0.65f + Noise({u * 6, v * 14, 0.5f}))};
    });
}

} // namespace

Model Fjord() {
    Model model{.name = "Norwegian fjord", .viewpoint = Vector3(0)};
    const Mesh terrain = Terrain();
    const auto isIce = [](Vector3 point) { return Ice({point.x, point.z}) > 0.5f; };
    // The flat bed at -0.25 is left out, as the water hides it. The water has already been painted
    // from the full terrain, whose vertex order the cut pieces need not keep.
    const auto isRock = [&](Vector3 point) { return !isIce(point) && point.y > -0.249f; };
    AddSky(model["Sky"]);
    AddWater(model["Fjord"], terrain);
    model["Mountains"].Add(terrain.Where(isRock), Painted);
    model["Glacier"].Add(terrain.Where(isIce), Painted);
    model["Forest"].Add(Forest(), Painted);
    model["Waterfall"].Add(Waterfall(), Painted);
    model["Farm"].Add(Farm(), Painted);

    // Heights so far count from the water, with the eye at 1.1. Lowering all the pieces puts the
    // eye at the origin, where the viewpoint is, so a part added after this would stand too high.
    for (Part& part : model.parts) {
        for (Part::Piece& piece : part.pieces) piece.mesh.Move({0, -EyeHeight, 0});
    }
    return model;
}

} // namespace VRK::Samples
