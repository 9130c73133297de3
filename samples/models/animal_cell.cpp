// Modelled as a bowl of radius 3, cut at height 0, with the organelles standing out of the cut.

#include "samples/kit/clay.h"
#include "samples/kit/noise.h"
#include "samples/kit/occlusion.h"
#include "samples/kit/surfaces.h"
#include "samples/models/models.h"

namespace VRK::Samples {
namespace {

// The nucleus, the nucleolus and the reticulum are all placed from this point, so they move
// together.
constexpr Vector3 NucleusCentre{-0.35f, 0.28f, -0.6f};
constexpr float NucleusRadius = 0.88f;
constexpr Color RibosomeColor = Rgb(0x3B2E7E);

/// Turns a half ball into a soft, uneven bowl.
Vector3 Slump(Vector3 point) {
    // The noise depends on the direction alone, so points at different depths along one line swell
    // alike, and the membrane and the cytoplasm still fit.
    const float swell = 1 + 0.07f * Noise(Normalized(point) * 1.4f + 3.3f);
    // The height is scaled but never shifted, so the cut at height 0 stays flat.
    return point * Vector3(1.08f * swell, 0.8f, 0.97f * swell);
}

void AddMembrane(Part& part) {
    // The profile climbs the outside, rounds the lip and comes back down the inside. The lip runs
    // from x = 3 to x = 2.82, which are the radii of the two walls, and peaks at about 0.28, where
    // the pale colour is complete.
    Outline wall = Meridian(3, -90, 0, 28);
    for (const Vector2& point : Meridian(0.09f, 0, 180, 8))
        wall.push_back(point * Vector2(1, 1.6f) + Vector2(2.91f, 0.14f));
    for (const Vector2& point : Meridian(2.82f, 0, -90, 12)) wall.push_back(point);
    const Pigment skin = [](Vector3 point) {
        const Color outside = Lerp(Rgb(0xD9577C), Rgb(0xF08A9B), 0.5f + 0.6f * Noise(point * 1.5f, 2));
        return Lerp(outside, Rgb(0xFFB9BC), Ramp(0.1f, 0.28f, point.y));
    };
    // Painting comes before the deformation, so the pigment sees the heights and radii of the
    // plain profile.
    part.Add(Revolve(wall, 112).Paint(skin).Deform(Slump), Glossy);

    const Mesh protein = Ring(0.055f, 0.035f, 8, 5).Paint(Rgb(0xFFD08A));
    for (int i = 84; i < 160; ++i) {
        const Vector3 direction = SpreadDirection(i, 160);
        // Stretching the direction upwards tilts the ring as the surface of a flattened bowl
        // tilts. The place goes through Slump as well, or the ring would miss the deformed
        // membrane.
        part.Add(Mesh(protein).Aim(direction * Vector3(1, 1.5f, 1)).Move(Slump(direction * 3.01f)), Glossy);
    }
}

Mesh Cytoplasm() {
    const Pigment jelly = [](Vector3 point) {
        return Lerp(Rgb(0xBFE9EC), Rgb(0x7CC6DB), Ramp(1.2f, 3, glm::length(point)) + 0.25f * Noise(point * 1.3f, 2));
    };
    // Runs from the rim to the axis, so that the disc faces up. Colours are held by the vertices,
    // so the flat disc needs many rings to show the noise. Its radius is 0.01 less than the inside
    // of the membrane.
    const Mesh surface = Revolve(Spline<Vector2>({{2.81f, 0}, {0, 0}}, 44), 128);
    return Revolve(Meridian(2.81f, -90, 0, 12), 128).Add(surface).Paint(jelly).Deform(Slump);
}

void AddNucleus(Model& model) {
    const Pigment chromatin = [](Vector3 point) {
        return Lerp(Rgb(0xD9BDF2), Rgb(0x9A6BD0), Bump(0, 0.13f, Noise(point * 5.0f + 0.5f)));
    };
    // The upper half is open in front; the lower half is whole, and its rim is the floor of the opening.
    Mesh nucleus;
    // An opening of 140 degrees leaves an arc from 70 to 290.
    for (const auto& [from, arc] : {std::pair{-90.0f, Arc{}}, {0.0f, Arc::Open(140)}}) {
        const auto profile = [from = from](float radius) { return Meridian(radius, from, from + 90, 22); };
        const CutAway envelope(profile(NucleusRadius), profile(NucleusRadius - 0.07f), 48, arc);
        nucleus.Add(Mesh(envelope.outside).Paint(Rgb(0x8557C7))).Add(Mesh(envelope.cut).Paint(Rgb(0x6A3FB0)));
        // A profile of radius 0 is a single point, so the cut faces reach from the envelope to the
        // centre. Just these faces are kept, in 18 layers that give the pattern enough vertices.
        nucleus.Add(CutAway(profile(NucleusRadius - 0.07f), profile(0), 72, arc, 18).cut.Paint(chromatin));
    }
    const Mesh pore = Ring(0.042f, 0.02f, 10, 5).Paint(Rgb(0xD5B8F5));
    for (int i = 0; i < 90; ++i) {
        const Vector3 direction = SpreadDirection(i, 90);
        // The limit of 78 degrees is wider than the opening's 70 on each side, and the height
        // starts a little below its floor, so no pore hangs over an edge.
        const bool isCutAway = direction.y > -0.1f && std::abs(Longitude(direction)) < 78;
        if (!isCutAway && i > 1) nucleus.Add(Mesh(pore).Aim(direction).Move(direction * NucleusRadius));
    }
    model["Nucleus"].Add(nucleus.Move(NucleusCentre), {.glow = Rgb(0x3C2A58)});

    const auto roughen = [](Vector3 point) { return point * (1 + 0.07f * Noise(point * 11.0f)); };
    model["Nucleolus"].Add(
        Ball(0.3f, 40).Deform(roughen).Move(NucleusCentre + Vector3(0, 0.1f, 0.08f)).Paint(Rgb(0xF2A33C)));
}

/// Folded sheets around the nucleus that are studded with ribosomes, and the smooth tubes that they run out into.
void AddReticulum(Model& model) {
    struct Fold {
        float radius, from, to;
    };
    // Angles are in degrees. Folds of one radius leave gaps between them, and 368 simply runs on
    // past the full turn to 8.
    constexpr Fold Folds[] = {{1.07f, 25, 175},  {1.07f, 190, 345}, {1.31f, 50, 120},  {1.31f, 133, 262},
                              {1.31f, 274, 368}, {1.55f, 75, 165},  {1.55f, 215, 335}, {1.79f, 250, 318}};
    Part& part = model["Endoplasmic reticulum"];
    const Pigment sheet = [](Vector3 point) { return Lerp(Rgb(0x3A6FCB), Rgb(0x7FB2F5), Ramp(0, 0.4f, point.y)); };
    const Mesh ribosome = Ball(0.027f, 5).Paint(RibosomeColor);
    Dice dice(2);
    for (const Fold& fold : Folds) {
        // The steps follow the length of the arc: 150 degrees at radius 1.07 give 47. As each
        // point carries one ribosome, these are spread evenly over short and long folds.
        const Strand path = Trace(RoundToInt((fold.to - fold.from) * fold.radius / 3.4f), [&](float t) {
            const float angle = Lerp(fold.from, fold.to, t);
            // Makes nine waves in a full turn. The radius shifts their phase, so neighbouring
            // folds do not run parallel.
            const float wave = 0.05f * fold.radius * std::sin(Radians(angle * 9) + fold.radius * 2);
            return Vector4(Around({fold.radius + wave, -0.18f}, angle) + NucleusCentre, 0.062f);
        });
        part.Add(Tube(path, {.sides = 14, .height = 4.6f}).Paint(sheet), Glossy);
        for (const Vector4& point : path) {
            const Vector2 rim = Polar(dice.Between(15, 165));
            const Vector3 outwards = Normalized(ProjectOnPlane(Vector3(point) - NucleusCentre, Axis::Up));
            // The sheet's section reaches 0.062 sideways and 0.062 * 4.6 = 0.285 upwards. These
            // slightly larger reaches set the ribosomes on its surface, and the angles from 15 to
            // 165 keep them on the upper half.
            const Vector3 place = Vector3(point) + outwards * (0.07f * rim.x) + Axis::Up * (0.29f * rim.y);
            part.Add(Mesh(ribosome).Move(place), Glossy);
        }
    }

    // The jitter depends on the point alone, so a row and column give the same knot at each call,
    // and the tubes that share it meet.
    const auto knot = [](int row, int column) {
        const Vector3 point = Around({1.6f + 0.29f * row, -0.2f}, 78 + 11.0f * column + 5 * (row % 2)) + NucleusCentre;
        return Vector4(
            point + 0.13f * Vector3(Noise(point * 3.0f), Noise(point * 3.0f + 7.0f), Noise(point * 3.0f + 3.0f)),
            0.058f);
    };
    std::vector<Strand> tubes;
    for (int row = 1; row < 4; ++row) {
        tubes.push_back(Spline(Trace(4, [&](float t) { return knot(row, RoundToInt(4 * t)); }), 12));
        // The links alternate: odd rows have them at columns 1 and 3, even rows at 0, 2 and 4.
        for (int column = row % 2; column < 5; column += 2) tubes.push_back({knot(row - 1, column), knot(row, column)});
    }
    part.Add(Clay(tubes, 0.09f, 0.032f).Paint(Rgb(0x6FA8F0)), Glossy);
}

Mesh GolgiApparatus() {
    Mesh golgi;
    for (int i = 0; i < 5; ++i) {
        // Dividing half the wanted length by the radius gives half the angle in radians. The
        // middle sac is the longest: for i = 2 it is 0.709 / 0.97, about 42 degrees to each side,
        // against 29 for i = 0.
        const float radius = 0.62f + 0.175f * i, spread = (0.72f - 0.07f * (i - 2.4f) * (i - 2.4f)) / radius;
        const Strand path = Trace(28, [&](float t) {
            const float swelling = 0.03f * (Bump(0, 0.1f, t) + Bump(1, 0.1f, t));
            return Vector4(Around({radius, 0.08f}, 180 + Degrees(spread) * (2 * t - 1)), 0.054f + swelling);
        });
        golgi.Add(Tube(path, {.sides = 16, .height = 3.8f}).Paint(Lerp(Rgb(0x8FD85F), Rgb(0x23A06B), i / 4.0f)));
    }
    for (const Vector4& vesicle : Strand{{-0.6f, 0.08f, -0.2f, 0.1f},
                                         {0.55f, 0.08f, -0.18f, 0.09f},
                                         {0.05f, 0.06f, -0.3f, 0.11f},
                                         {-0.25f, 0.05f, -0.12f, 0.07f},
                                         {0.85f, 0.06f, -0.45f, 0.08f},
                                         {-0.9f, 0.06f, -0.52f, 0.07f}}) {
        golgi.Add(Ball(vesicle.w, 14).Move(vesicle).Paint(Rgb(0x8FD85F)));
    }
    // The arcs were bent around the origin at radii from 0.62 to 1.32. This brings their middle
    // near the origin, so the caller can turn the stack on the spot.
    return golgi.Move({0, 0, 0.9f});
}

/// Cut lengthwise, to show the folds of the inner membrane.
Mesh Mitochondrion() {
    const auto capsule = [](float radius) {
        return Trace(24, [&](float t) {
            const Vector2 point = Polar(180 * t - 90);
            // Rounding can make x slightly negative at the ends, and a fractional power of that is
            // not a number. The power of 0.6 makes the ends blunter: 0.5 becomes 0.66.
            return Vector2(radius * std::pow(std::max(point.x, 0.0f), 0.6f), (radius + 0.28f) * point.y);
        });
    };
    const Arc half = Arc::Open(180);
    Mesh mesh = CutAway(capsule(0.25f), capsule(0.205f), 14, half).Painted(Rgb(0xE8562F), Rgb(0xC23F22), Rgb(0xFF8B52));
    // The filling lies 0.04 behind the cut. Its radius of 0.21 exceeds the shell's inner 0.205, so
    // its edge is hidden in the wall.
    mesh.Add(CutAway(capsule(0.21f), OnAxis(capsule(0.21f)), 1, half).cut.Move({0, 0, -0.04f}).Paint(Rgb(0xB8381F)));
    const Strand cristae = Trace(90, [](float t) {
        const float y = 0.84f * t - 0.42f;
        // The root narrows the folds towards the ends and stays real, as y keeps within 0.42. The
        // sine makes eleven half waves, and the depth of -0.035 lies just in front of the filling.
        return Vector4(0.155f * std::sqrt(1 - 4 * y * y) * std::sin(t * 11 * Pi), y, -0.035f, 0.02f);
    });
    mesh.Add(Tube(cristae, {.sides = 6, .height = 2.4f, .up = Axis::Forward}).Paint(Rgb(0xFFD98A)));
    const auto bend = [](Vector3 point) { return point + Vector3(0.35f * point.y * point.y, 0, 0); };
    // The bend works along the upright length, so it must come first. The turn then lays the body
    // down with its open side up.
    return mesh.Deform(bend).Turn(-90, Axis::Right);
}

/// Nine triplets of microtubules.
Mesh Centriole() {
    Mesh mesh;
    for (int i = 0; i < 27; ++i) {
        const int triplet = i / 3, tube = i % 3;
        // Triplets are 40 degrees apart. Within one, each tube is 12 degrees further round and
        // 0.018 further out, which slants the row.
        const Vector3 foot = Around({0.085f + 0.018f * tube, -0.2f}, 40.0f * triplet + 12.0f * tube);
        mesh.Add(Rod(foot, foot + Axis::Up * 0.4f, 0.015f, 6));
    }
    return mesh.Paint(Rgb(0xFFD23F));
}

void AddFreeRibosomes(Part& part) {
    const Mesh ribosome = Ball(0.04f, 7).Add(Ball(0.028f, 6).Move({0.04f, 0.01f, 0})).Paint(RibosomeColor);
    const Outline clusters{{-1.25f, 2.1f},  {0.1f, 1.15f}, {-2.55f, 0.35f}, {0.9f, -2.2f},
                           {-2.45f, -0.6f}, {0.55f, 2.3f}, {-1.55f, -1.95f}};
    Dice dice(4);
    for (const Vector2& cluster : clusters) {
        const float start = dice.Between(0, 360);
        for (int i = 0; i < 7; ++i) {
            // Successive ribosomes turn by 137.5 degrees, and the root gives each about the same
            // area, so a cluster fills evenly from a radius of 0.05 to 0.19.
            const Vector3 place =
                Vector3(cluster.x, 0.025f, cluster.y) + Around({0.075f * std::sqrt(i + 0.5f), 0}, start + i * 137.5f);
            part.Add(Mesh(ribosome).Turn(dice.Between(0, 360), Axis::Up).Move(place));
        }
    }
}

} // namespace

Model AnimalCell() {
    Model model{.name = "Animal cell"};
    AddMembrane(model["Cell membrane"]);
    model["Cytoplasm"].Add(Cytoplasm());
    AddNucleus(model);
    AddReticulum(model);
    model["Golgi apparatus"].Add(GolgiApparatus().Turn(42, Axis::Up).Move({1.35f, 0, 1.15f}), Glossy);
    // The middle number is a turn in degrees, not a height. The height is 0.2 for all three.
    for (const Vector3& place : {Vector3{-2.05f, 215, 1.15f}, {-0.3f, 100, 1.95f}, {2.45f, 5, 0.35f}}) {
        model["Mitochondria"].Add(Mitochondrion().Turn(place.y, Axis::Up).Move({place.x, 0.2f, place.z}), Glossy);
    }
    for (const Vector4& ball : Strand{{-1.25f, 0.08f, 1.5f, 0.19f},
                                      {2.45f, 0.07f, -0.6f, 0.17f},
                                      {1.35f, 0.06f, -1.95f, 0.15f},
                                      {0.55f, 0.06f, 1.55f, 0.14f}}) {
        model["Lysosomes"].Add(Ball(ball.w).Move(ball).Paint(Rgb(0xD6409F)), Glossy);
    }
    // One stands upright and the other lies level, so they are at right angles.
    model["Centrioles"]
        .Add(Centriole().Move({-0.35f, 0.16f, 1.2f}))
        .Add(Centriole().Aim({1, 0, -0.3f}).Move({-0.75f, 0.12f, 1.25f}));
    AddFreeRibosomes(model["Ribosomes"]);

    model.Present(AngleAxis(50, Axis::Right), 3.1f);
    // Comes after all the parts are in, as anything added later would go unshaded.
    ShadeCreases(model);
    return model;
}

} // namespace VRK::Samples
