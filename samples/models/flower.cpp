// A flower with five petals and its ovary above them, standing on +Y with the receptacle at the origin.

#include "samples/kit/clay.h"
#include "samples/kit/noise.h"
#include "samples/kit/occlusion.h"
#include "samples/kit/surfaces.h"
#include "samples/models/models.h"

namespace VRK::Samples {
namespace {

// Builds a flower out of thin curved sheets, tubes and surfaces of revolution, gathered in the
// named parts of one Model. A Blade turns a midrib, a row of widths and a colour function into a
// mesh that points along +Z, which Flower then tilts and swings round +Y to its place. Stamens and
// pistil come from two helpers that add to the same model. The pieces meet because their heights
// agree: the style starts where the ovary ends, and the stigma just above the style.
constexpr Color Green = Rgb(0x4C9F45);
constexpr Color PaleGreen = Rgb(0xB5DB6B);
const Finish Juicy{.roughness = 0.3f, .glow = Rgb(0x3C5420)};

/// A petal, sepal or leaf that grows towards +Z.
struct Blade {
    /// The midrib as (reach, height).
    Outline midrib;
    /// Half the width, from the foot to the tip.
    std::vector<float> widths;
    /// How much the edges curl up, and how much they wave.
    float cup;
    float ruffle;
    /// Given the place across (-1..1) and along (0..1).
    Color (*colorAt)(float across, float along);

    // Samples the surface over u and v, then gives the sheet its thickness. The sine packs the
    // rows towards the tip, where the outline rounds off: v = 0.5 already lies at 0.71 of the
    // length.
    Mesh Grow(int columns, int rows, float seed) const {
        const auto vertex = [&](float u, float v) {
            const float across = 1 - 2 * u, along = std::sin(v * Pi / 2);
            // The direction comes from two places 0.01 to either side, so Along is asked for -0.01
            // at the foot and 1.01 at the tip.
            const Vector2 ahead = Normalized(Along(midrib, along + 0.01f) - Along(midrib, along - 0.01f));
            // The root closes the tip in a round curve whatever the last width is: it is still
            // 0.99 at half the length and 0 at the end.
            const float x = across * Along(widths, along) * std::sqrt(1 - std::pow(along, 6.0f));
            // Cup and ruffle both grow with the distance from the midrib, so the middle line keeps
            // its course except for a shallow groove that fades towards the tip.
            const float lift = cup * x * x + ruffle * along * std::abs(x) * Noise({across * 2.5f, along * 3, seed}) -
                               0.02f * Bump(0, 0.08f, across) * (1 - along);
            const Vector2 point = Along(midrib, along) + Vector2(-ahead.y, ahead.x) * lift;
            return Vertex{{x, point.y, point.x}, colorAt(across, along)};
        };
        return Sheet(columns, rows, vertex).Thicken(0.012f);
    }
};

Color PetalColor(float across, float along) {
    const Color pink = Lerp(Rgb(0xE8488A), Rgb(0xFFC1D9), Ramp(0.25f, 1.05f, along));
    // The cosine peaks where across is 0, ±2/7, ±4/7 and ±6/7, which gives seven veins. They fade
    // out towards the tip.
    const float vein = Ramp(0.3f, 1, std::cos(across * 7 * Pi)) * (1 - along);
    return Lerp(Rgb(0xFFF3C9), Lerp(pink, Rgb(0xB82468), 0.55f * vein), Ramp(0.1f, 0.34f, along));
}

Color LeafColor(float across, float along) {
    // The crests lie a seventh of the length apart. Taking off a share of |across| makes them
    // slant towards the tip as they near the edge.
    const float sideVeins = 0.4f * Ramp(0.6f, 1, std::cos((along - 0.16f * std::abs(across)) * 14 * Pi));
    return Lerp(Lerp(Rgb(0x2C7F3C), Green, along), PaleGreen, std::max(Bump(0, 0.07f, across), sideVeins));
}

Color SepalColor(float across, float along) {
    return Lerp(Green, PaleGreen, 0.5f * Bump(0, 0.2f, across) + 0.3f * along);
}

void AddStamens(Model& model) {
    const Strand lobe = Spline<Vector4>({{0, -0.15f, 0, 0.04f}, {0, 0, 0.02f, 0.066f}, {0, 0.15f, 0, 0.04f}}, 8);
    const Pigment pollen = [](Vector3 point) {
        return Lerp(Rgb(0xF5A313), Rgb(0xFFDC4A), 0.5f + Noise(point * 25.0f));
    };
    const Mesh anther = Tube(lobe).Move({0.05f, 0, 0}).Add(Tube(lobe).Move({-0.05f, 0, 0})).Paint(pollen);
    Dice dice(6);
    for (int i = 0; i < 10; ++i) {
        // The longitudes leave 112 degrees free around +Z, from 304 round to 56. The test makes 0,
        // 2, 4, 5, 7 and 9 the long ones, so that the left and right halves mirror each other.
        const float longitude = Lerp(56.0f, 304.0f, i / 9.0f), reach = i % 2 == i / 5 ? 1.22f : 0.95f;
        // The farther out, the lower: about 1.53 high for a reach of 1.22, and 1.8 for 0.95.
        // Filament and anther are both laid out in the plane x = 0 and take the same turn
        // afterwards, which keeps them joined.
        const Vector3 tip{0, 2.75f - reach + dice.Between(-0.08f, 0.08f), reach};
        const Strand filament{{0, 0.05f, 0.36f, 0.042f},
                              {0, 0.5f, 0.45f + 0.2f * reach, 0.034f},
                              {0, tip.y * 0.7f, reach * 0.85f, 0.027f},
                              {tip, 0.02f}};
        model["Filaments"].Add(Tube(Spline(filament, 20), {.sides = 10}).Turn(longitude, Axis::Up).Paint(Rgb(0xFFF6DC)),
                               {.glow = Rgb(0x6A6450)});
        model["Anthers"].Add(Mesh(anther).Aim({dice.Between(-0.5f, 0.5f), 1, 0.5f}).Move(tip).Turn(longitude, Axis::Up),
                             {.roughness = 0.8f, .glow = Rgb(0x60440A)});
    }
}

void AddPistil(Model& model) {
    const Outline outer = Spline<Vector2>(
        {{0.22f, 0.05f}, {0.46f, 0.3f}, {0.51f, 0.62f}, {0.36f, 0.95f}, {0.17f, 1.17f}, {0.105f, 1.35f}}, 32);
    // The cavity has its floor on the axis at 0.17 and narrows to a fine channel at 1.35, the
    // height at which the outer wall ends too.
    const Outline inner = Spline<Vector2>(
        {{0, 0.17f}, {0.34f, 0.33f}, {0.41f, 0.62f}, {0.27f, 0.9f}, {0.07f, 1.08f}, {0.02f, 1.35f}}, 32);
    model["Ovary"].Add(CutAway(outer, inner, 48, Arc::Open(150)).Painted(Rgb(0x7CC050), Rgb(0x4F9440), Rgb(0xDDF2A6)),
                       Juicy);
    model["Ovary"].Add(Rod({0, 0.17f, 0}, {0, 1.05f, 0}, 0.045f).Paint(PaleGreen), Juicy);
    for (int i = 0; i < 12; ++i) {
        // Three levels of four: i = 5 is on level 1, at height 0.6 and at 495 degrees, which is
        // 135. The middle level sits farther out, where the cavity is widest.
        const int level = i / 4;
        const Vector3 place = Around({level == 1 ? 0.23f : 0.18f, 0.39f + 0.21f * level}, 90.0f * i + 45);
        const Mesh ovule = Ball(0.085f, 18).Scale({1, 1.3f, 1}).Aim({place.x, 0.08f, place.z}).Move(place);
        model["Ovules"].Add(Mesh(ovule).Add(Rod({0, place.y - 0.07f, 0}, place, 0.016f, 6)).Paint(Rgb(0xFFF8E0)),
                            Glossy);
    }

    const Outline neck = Spline<Vector2>({{0.105f, 1.35f}, {0.08f, 1.7f}, {0.078f, 2.05f}, {0.11f, 2.32f}}, 16);
    model["Style"].Add(CutAway(neck, OnAxis(neck), 24, {}).Painted(PaleGreen), Juicy);

    std::vector<Strand> lobes;
    for (int i = 0; i < 5; ++i) lobes.push_back({{0, 2.33f, 0, 0.08f}, {Around({0.18f, 2.43f}, 72.0f * i), 0.095f}});
    model["Stigma"].Add(Clay(lobes, 0.04f, 0.018f).Paint([](Vector3 point) {
        return Lerp(Rgb(0xB7CF3E), Rgb(0xF1EC6B), Ramp(2.3f, 2.55f, point.y) + 0.4f * Noise(point * 30.0f));
    }));
}

} // namespace

Model Flower() {
    Model model{.name = "Flower"};
    const Blade petal{{{0.3f, 0.02f}, {0.95f, 0.25f}, {1.6f, 0.72f}, {2.2f, 1.15f}, {2.85f, 1.3f}},
                      {0.12f, 0.5f, 1.05f, 1.38f, 1.4f},
                      0.13f,
                      0.3f,
                      PetalColor};
    const Blade sepal{{{0.25f, -0.08f}, {0.8f, -0.02f}, {1.3f, -0.12f}, {1.7f, -0.42f}},
                      {0.2f, 0.34f, 0.25f, 0.03f},
                      0.5f,
                      0.1f,
                      SepalColor};
    const Blade leaf{{{0.05f, 0}, {0.6f, 0.45f}, {1.3f, 0.7f}, {2.05f, 0.6f}},
                     {0.03f, 0.36f, 0.5f, 0.36f, 0.06f},
                     0.45f,
                     0.3f,
                     LeafColor};
    for (int i = 0; i < 5; ++i) {
        // The two petals in front hang lower, so that they hide nothing.
        const float droop = i == 0 || i == 4 ? 6 : i == 2 ? -12 : -8;
        // The petals are 70 degrees apart counted from the rear one, which leaves 80 between the
        // two in front. Twist and droop must come before the turn about Up, while the petal still
        // points along +Z.
        model["Petals"].Add(petal.Grow(56, 32, i * 3.7f)
                                .Turn(10, Axis::Forward)
                                .Turn(droop, Axis::Right)
                                .Turn(180 + 70.0f * (i - 2), Axis::Up));
        model["Sepals"].Add(sepal.Grow(14, 16, i * 2.3f).Turn(8, Axis::Right).Turn(72.0f * i, Axis::Up));
    }
    AddStamens(model);
    AddPistil(model);

    const Strand stem{
        {0, -0.4f, 0, 0.13f}, {0.03f, -1.3f, 0.2f, 0.105f}, {0.16f, -2.2f, 0.75f, 0.11f}, {0.14f, -3.1f, 1.45f, 0.12f}};
    // Its foot at -0.65 reaches below the top of the stem at -0.4 with nearly the same radius, so
    // the joint is covered.
    const Outline receptacle =
        Spline<Vector2>({{0.125f, -0.65f}, {0.19f, -0.35f}, {0.42f, -0.08f}, {0.4f, 0.07f}, {0, 0.1f}}, 24);
    model["Stem"].Add(Tube(Spline(stem, 32), {.sides = 20}).Add(Revolve(receptacle, 40)).Paint([](Vector3 point) {
        return Lerp(Green, PaleGreen, Ramp(-0.4f, 0.2f, point.y));
    }));
    for (const float side : {-1, 1}) {
        // The sign of side mirrors both turns of the leaf and staggers the feet: 0.9 of the way
        // down the stem for -1, and 0.7 for 1.
        const Vector3 foot = Along(stem, 0.8f - 0.1f * side);
        model["Leaves"].Add(
            leaf.Grow(32, 56, side).Turn(side * 55, Axis::Forward).Turn(side * 85, Axis::Up).Move(foot));
    }

    model.Present(AngleAxis(-6, Axis::Forward) * AngleAxis(36, Axis::Right), 3);
    ShadeCreases(model);
    return model;
}

} // namespace VRK::Samples
