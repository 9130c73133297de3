// Modelled with radius 1 (12 mm) and looking along +Y; the cut faces +Z.

#include "samples/kit/noise.h"
#include "samples/kit/occlusion.h"
#include "samples/kit/surfaces.h"
#include "samples/models/models.h"

namespace VRK::Samples {
namespace {

// Builds an eye from profiles turned about the Y axis and from tubes, with a wedge left open round
// longitude 0 to show the layers. HumanEye fills one named part after another, through helpers
// that add to a part or return a mesh, then poses the whole and shades its creases. The coats
// share one set of radii, so each begins where the one outside it ends. The vessels draw from
// seeded dice as they grow, so reordering those calls changes their shapes.
constexpr float Wedge = 106;
constexpr float ScleraInside = 0.94f;
constexpr float ChoroidInside = 0.905f;
constexpr float RetinaInside = 0.87f;
constexpr float LensHeight = 0.63f;
constexpr float PupilRadius = 0.17f;

const Vector3 Fovea = -Axis::Up;
// 15 degrees from the back pole, where the fovea lies; the retina's vessels and the optic nerve
// both start from here.
const Vector3 OpticDisc = Around(Polar(-75), 225);

// Runs from 90 at the front pole through 0 at the equator to -90 at the back.
float Latitude(Vector3 point) {
    return 90 - Angle(point, Axis::Up);
}

/// Each coat is cut a little less than the one outside it, so that they show as steps.
CutAway Coat(float outer, float inner, float frontLatitude, float wedge) {
    return {Meridian(outer, -90, frontLatitude, 44), Meridian(inner, -90, frontLatitude, 44), 64, Arc::Open(wedge)};
}

/// Blood vessels that wander and fork over a sphere, and stop short of the cut.
struct Vessels {
    float sphere;
    float wedge;
    float frontLatitude;
    Dice dice;
    Mesh mesh;

    // The middle of the cut is longitude 0, so a wedge of 106 keeps vessels beyond 55 degrees on
    // either side.
    bool Covers(Vector3 point) const {
        return Latitude(point) < frontLatitude && std::abs(Longitude(point)) > wedge / 2 + 2;
    }

    // Walks one strand, then calls itself for two thinner branches; `forks` = 2 gives at most 1 +
    // 2 + 4 = 7 strands. `point` must be a unit vector, and `heading` must not lie along it.
    void Grow(Vector3 point, Vector3 heading, float radius, int forks) {
        constexpr int Steps = 9;
        constexpr float Taper = 0.7f;
        Strand path;
        for (int i = 0; i <= Steps && Covers(point); ++i) {
            // The first pass does not move, so a branch starts exactly where its parent ended.
            // Later steps cover about 2.9 degrees each.
            if (i > 0) point = Normalized(point + heading * 0.05f);
            // After a step the old heading points off the sphere, so it is flattened onto the
            // surface before it is turned.
            heading = AngleAxis(dice.Between(-13, 13), point) * Normalized(ProjectOnPlane(heading, point));
            // A strand that may fork narrows to 0.7, the radius its branches start with; a last
            // one narrows to 0.3.
            path.push_back({point * sphere, radius * Lerp(1.0f, forks > 0 ? Taper : 0.3f, 1.0f * i / Steps)});
        }
        if (path.size() > 1) mesh.Add(Tube(path, {.sides = 5}));
        // A full strand has ten points; fewer mean that it reached a limit, and it ends there
        // without branches.
        if (forks == 0 || path.size() <= Steps) return;
        for (const float side : {-1, 1}) {
            Grow(point, AngleAxis(side * dice.Between(12, 34), point) * heading, radius * Taper, forks - 1);
        }
    }
};

void AddSclera(Part& part) {
    const Pigment white = [](Vector3 point) {
        // The coat's outer edge, at latitude 60, has y = 0.87, so the bluish tint shows only in a
        // narrow band there.
        const Color back = Lerp(Rgb(0xF0CFC4), Rgb(0xFBF8F4), Ramp(-0.9f, 0.5f, point.y + 0.2f * Noise(point * 3.0f)));
        return Lerp(back, Rgb(0xA9B8CC), Ramp(0.83f, 0.88f, point.y));
    };
    part.Add(Coat(1, ScleraInside, 60, Wedge).Painted(white, Rgb(0xEADFD6), Rgb(0xFFFDF8)),
             {.roughness = 0.3f, .glow = Rgb(0x5E5654)});

    Vessels vessels{0.999f, Wedge, 52, Dice(3)};
    // Nine trunks, from 76 to 284 degrees, which is 76 on the other side of the cut.
    for (float longitude = 76; longitude < 300; longitude += 26) {
        vessels.Grow(Around(Polar(vessels.dice.Between(-25, -5)), longitude), Axis::Up, 0.009f, 2);
    }
    part.Add(vessels.mesh.Paint(Rgb(0xDB6660)), Glossy);
}

void AddRetina(Part& part) {
    const Pigment fundus = [](Vector3 point) {
        const Color wall = Lerp(Rgb(0xF58A4B), Rgb(0xFFBE7A), Ramp(-0.9f, 0.5f, point.y + 0.15f * Noise(point * 5.0f)));
        return Lerp(wall, Rgb(0xB9482C), Bump(0, 7, Angle(point, Fovea)));
    };
    const float wedge = Wedge - 20;
    part.Add(Coat(ChoroidInside, RetinaInside, 24, wedge).Painted(Rgb(0xF7B955), fundus, Rgb(0xFFD479)),
             {.glow = Rgb(0x542A10)});
    // Flattened while its thin axis is still Y, so that aiming it afterwards lays it flat against
    // the wall.
    part.Add(Ball(0.095f).Scale({1, 0.2f, 1}).Aim(OpticDisc).Move(OpticDisc * RetinaInside).Paint(Rgb(0xFFF0BE)));

    for (const bool isVein : {false, true}) {
        // Latitude 20 stops the vessels short of the retina's edge at 24.
        Vessels vessels{RetinaInside, wedge, 20, Dice(isVein ? 8 : 5)};
        for (const float bearing : {62, 140, 205, 282}) {
            vessels.Grow(OpticDisc, Around({1, 0}, bearing + (isVein ? 20 : 0)), 0.0135f, 3);
        }
        part.Add(vessels.mesh.Paint(Rgb(isVein ? 0x5559A8 : 0xCC2A2E)));
    }
}

Mesh Cornea() {
    // An arc of a smaller sphere, raised to meet the sclera's edge: 0.65 at 39.7 degrees gives
    // radius 0.5 and height 0.415 + 0.451 = 0.866, which is latitude 60 on the unit sphere. The
    // inner arc meets the sclera's inside in the same way, so a change to either must keep these
    // sums.
    const auto dome = [](float radius, float edge, float height) {
        Outline profile = Meridian(radius, edge, 90, 20);
        for (Vector2& point : profile) point.y += height;
        return profile;
    };
    return CutAway(dome(0.65f, 39.7f, 0.451f), dome(0.6f, 38.4f, 0.441f), 64, Arc::Open(Wedge))
        .Painted(Rgb(0xBFE4FF), Rgb(0xBFE4FF), Color::White);
}

Mesh Iris() {
    const auto face = [](float height) {
        return Trace(16,
                     [&](float t) { return Vector2(Lerp(0.5f, PupilRadius, t), height + 0.05f * Ramp(0, 0.8f, t)); });
    };
    const Pigment fibres = [](Vector3 point) {
        const float radius = std::hypot(point.x, point.z);
        // Changes quickly round the ring and slowly along the radius, which draws the streaks
        // outwards. Using the direction instead of an angle leaves no seam.
        const float streak = Noise({point.x / radius * 15, radius * 5, point.z / radius * 15}, 2);
        const Color blue = Lerp(Rgb(0x17629F), Rgb(0x7CD0F0), 0.45f + streak);
        const Color collar = Lerp(blue, Rgb(0xC9B25E), 0.7f * Bump(0.215f, 0.04f, radius + 0.03f * streak));
        return Lerp(collar, Rgb(0x10294D), Ramp(0.41f, 0.49f, radius) + Ramp(0.19f, PupilRadius, radius));
    };
    return CutAway(face(0.795f), face(0.76f), 220, {}).Painted(fibres, Rgb(0x4A2C3A), Rgb(0x2F76AE));
}

Mesh Lens() {
    Outline profile = Meridian(1, -90, 90, 32);
    // The back bulges more than the front: y = 1 gives 0.14 above LensHeight, y = -1 gives 0.19
    // below it.
    for (Vector2& point : profile) point = {0.37f * point.x, LensHeight + point.y * (0.165f - 0.025f * point.y)};
    return Revolve(profile, 56).Paint([](Vector3 point) {
        return Lerp(Rgb(0xA5DCF5), Rgb(0xEDFAFF), Ramp(0.1f, 0.37f, std::hypot(point.x, point.z)));
    });
}

void AddCiliaryBody(Part& part) {
    const Arc arc = Arc::Open(Wedge - 10);
    // Starts at latitude 24 on the retina's inside, where that coat ends, and swells inwards most
    // near t = 0.7.
    const Outline inner = Trace(20, [](float t) {
        return Polar(Lerp(24.0f, 58.0f, t)) * (RetinaInside + 0.03f * t - 0.12f * Bump(0.7f, 0.25f, t));
    });
    part.Add(CutAway(Meridian(ScleraInside, 24, 58, 20), inner, 64, arc)
                 .Painted(Rgb(0xB8434F), Rgb(0x9C3648), Rgb(0xE2707A)));

    const Strand ridge =
        Spline<Vector4>({{0, 0.42f, 0.76f, 0.006f}, {0, 0.53f, 0.59f, 0.018f}, {0, 0.61f, 0.5f, 0.021f}}, 6);
    Mesh fold = Tube(ridge, {.sides = 6}).Paint(Rgb(0xE58A8C));
    for (const float side : {-0.04f, 0.04f}) {
        fold.Add(Rod({0, 0.61f, 0.5f}, {0, LensHeight + side, 0.35f}, 0.0035f, 4).Paint(Rgb(0xFFF6E8)));
    }
    // Each longitude turns a fresh copy of the one fold built at longitude 0. The 2 degrees at
    // either end keep the folds off the cut faces.
    for (const float longitude : Spline<float>({arc.from + 2, arc.to - 2}, 42)) {
        part.Add(Mesh(fold).Turn(longitude, Axis::Up));
    }
}

void AddOpticNerve(Part& part) {
    const auto place = [](Mesh mesh) {
        // Applied after aiming but before moving, while the root is still near y = 0, so the bend
        // grows along the nerve and hardly shifts the root.
        const auto bend = [](Vector3 point) { return point + Vector3(0, 0, 0.42f * point.y * point.y); };
        return mesh.Aim(OpticDisc).Deform(bend).Move(OpticDisc * 0.94f);
    };
    constexpr float Length = 1.05f;
    const Outline sheath = Trace(20, [](float t) { return Vector2(0.15f + 0.13f * Bump(0, 0.16f, t), t * Length); });
    const Pigment fibres = [](Vector3 point) {
        return Lerp(Rgb(0xEDB94A), Rgb(0xFFE596), 0.5f + Noise(point * Vector3(22, 1, 22)));
    };
    part.Add(place(CutAway(sheath, OnAxis(sheath), 48, {}, 3).Painted(fibres, fibres, Rgb(0xFFF1C4))));
    for (const float side : {-1, 1}) {
        const Vector3 end{side * 0.028f, Length, 0};
        part.Add(place(
            Rod(end - Axis::Up * 0.04f, end + Axis::Up * 0.04f, 0.022f).Paint(Rgb(side < 0 ? 0x5559A8 : 0xCC2A2E))));
    }
}

/// A straight muscle: a tendon in front of the equator, and a belly that runs back towards the socket.
Mesh RectusMuscle(float longitude) {
    const Outline course{Polar(32) * 0.985f, Polar(10) * 1.015f, Polar(-14) * 1.06f,
                         {0.93f, -0.68f},    {0.76f, -1.05f},    {0.6f, -1.38f}};
    const std::vector<Vector2> section{{0.23f, 0.01f},  {0.2f, 0.022f},  {0.22f, 0.055f},
                                       {0.23f, 0.085f}, {0.18f, 0.075f}, {0.1f, 0.04f}};
    return Sheet(48, 40, [&](float u, float v) {
        // v = 1 is the tendon and v = 0 the far end, where the square root of the ramp closes the
        // section to a rounded tip.
        const Vector2 centre = Along(course, 1 - v), size = Along(section, 1 - v) * std::sqrt(Ramp(0, 0.04f, v));
        const Vector2 rim = Polar(360 * u);
        // Sampled from the rim's position, not from u, so the colours meet where u = 0 and u = 1
        // join.
        const float fibre = Noise({rim.y * 9, v * 1.5f, rim.x * 2});
        const Color flesh = Lerp(Rgb(0xB52F38), Rgb(0xE8706A), 0.5f + fibre);
        const Vector2 point{centre.x + rim.x * size.y * (1 + 0.15f * fibre), centre.y};
        // Turns a width into an angle so that the muscle wraps round the eye: at the tendon 0.23 /
        // 0.835 is about 16 degrees to each side.
        return Vertex{Around(point, longitude + Degrees(rim.y * size.x / centre.x)),
                      Lerp(flesh, Color::White, Ramp(0.72f, 0.95f, v + 0.08f * fibre))};
    });
}

} // namespace

Model HumanEye() {
    Model model{.name = "Human eye"};
    const Pigment choroid = [](Vector3 point) {
        return Lerp(Rgb(0x7E2238), Rgb(0xB83B4B), 0.5f + Noise(point * 12.0f));
    };
    // Reaches 0.01 beyond the iris's opening, at a height between its two faces there, 0.81 and
    // 0.845, so no gap shows.
    const Outline pupil{{PupilRadius + 0.01f, 0.825f}, {0, 0.83f}};

    AddSclera(model["Sclera"]);
    model["Choroid"].Add(Coat(ScleraInside, ChoroidInside, 24, Wedge - 10).Painted(choroid, choroid, Rgb(0xB5384C)));
    AddRetina(model["Retina"]);
    model["Cornea"].Add(Cornea(), {.roughness = 0.12f, .opacity = 0.2f, .glow = Rgb(0x4A7C9E)});
    model["Iris"].Add(Iris());
    model["Pupil"].Add(Revolve(pupil, 48).Thicken(0.01f).Paint(Rgb(0x090B16)), Glossy);
    model["Lens"].Add(Lens(), {.roughness = 0.2f, .glow = Rgb(0x1C2C38)});
    AddCiliaryBody(model["Ciliary body"]);
    AddOpticNerve(model["Optic nerve"]);
    // Spaced 90 degrees apart; a fourth, at 5, would stand in the cut.
    for (const float longitude : {95, 185, 275})
        model["Eye muscles"].Add(RectusMuscle(longitude), {.glow = Rgb(0x523632)});

    model.Present(AngleAxis(10, Axis::Forward) * AngleAxis(41, Axis::Up) * AngleAxis(-17, Axis::Right) *
                      AngleAxis(90, Axis::Forward),
                  3);
    ShadeCreases(model);
    return model;
}

} // namespace VRK::Samples
