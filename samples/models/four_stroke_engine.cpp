// One cylinder with two overhead camshafts, cut open at depth 0. The crankshaft lies along +Z and turns clockwise.

#include "samples/kit/surfaces.h"
#include "samples/models/models.h"

namespace VRK::Samples {
namespace {

// Models a single cylinder and derives all of its motion from one number, the crank angle.
// CrankAngle turns time into degrees of a 720 degree cycle; CrankPin and PistonPin turn degrees
// into places, which the piston, the connecting rod and the gas follow, while CamReach gives the
// lift for valves and springs. Moving meshes are built as they stand at crank angle 0, and their
// animations return the change from that pose about a pivot. The constants below are shared
// between parts that must touch, so changing one moves the neighbours too.
constexpr Vector3 CrankCentre{0, -1.9f, 0};
// From the crankshaft's axis to the crank pin. The piston travels twice this, 1.1 in all.
constexpr float Throw = 0.55f;
// Must stay greater than Throw, or the root in PistonPin would be taken of a negative number at
// some angles.
constexpr float RodLength = 1.75f;
constexpr float Bore = 0.8f;
// The top of the piston measured from its pin, whereas Deck and HeadTop are heights in the model.
// At angle 0 the pin is at 0.4, so the top is at 0.8, which is 0.25 below Deck.
constexpr float Crown = 0.4f;
constexpr float Deck = 1.05f;
constexpr float HeadTop = 1.95f;
constexpr float ValveOffset = 0.46f;
constexpr float ValveLift = 0.17f;
// The top of a closed valve. The camshaft's centre is placed CamRadius above it, so the round part
// of the cam just touches.
constexpr float TappetTop = 2.55f;
constexpr float CamRadius = 0.19f;
constexpr float BeltDepth = -1.42f;
/// In degrees of the crankshaft, from the start of the intake stroke.
constexpr float Cycle = 720;
constexpr float StartAngle = Cycle * EngineHeadStart;

constexpr Color Casting = Rgb(0x97A3B8);
constexpr Color CutRed = Rgb(0xD9483F);
constexpr Color Steel = Rgb(0xD5DBE6);
constexpr Color DarkSteel = Rgb(0x5C667F);
constexpr Color FreshBlue = Rgb(0x3FA9F5);
constexpr Color ExhaustOrange = Rgb(0xF58A3C);
const Finish Metal{.roughness = 0.35f, .metallic = 0.35f};

struct Valve {
    const char* name;
    /// -1 on the left, 1 on the right.
    float side;
    /// The crank angle at which it is wide open.
    float peak;
    Color color;
};

// A cam acts over 52 degrees of its own shaft to either side of the peak, which is 104 of the
// crankshaft. The intake is therefore open from -9 to 199 and the exhaust from 521 to 729, so both
// are slightly open from 711 to 729.
constexpr Valve Valves[] = {{"Intake", -1, 95, FreshBlue}, {"Exhaust", 1, 625, ExhaustOrange}};

float CrankAngle(float time) {
    // A time of 1 is one whole cycle, two turns of the crankshaft. Wrapping keeps the angle inside
    // the range that AddGas compares against.
    return Repeat(StartAngle + Cycle * time, Cycle);
}

Quaternion Clockwise(float degrees) {
    // Positive degrees carry +Y towards +X as seen from the front, hence the minus sign.
    return AngleAxis(-degrees, Axis::Forward);
}

/// The turn of a shaft that makes `share` of a revolution for each of the crankshaft's.
std::function<Pose(float)> Spinning(float share) {
    // The share has to be a multiple of one half for the loop to close: in one cycle 1 makes two
    // turns and 0.5 makes one, and both end where they began.
    return [share](float time) { return Pose{.rotation = Clockwise((StartAngle + Cycle * time) * share)}; };
}

Vector3 CrankPin(float angle) {
    return CrankCentre + Clockwise(angle) * Axis::Up * Throw;
}

Vector3 PistonPin(float angle) {
    // The pin can move only along the cylinder's axis, so its height follows from a right triangle
    // with the rod as its longest side. At 90 degrees the crank pin is at (0.55, -1.9) and the
    // result is -1.9 + √2.76, about -0.24.
    const Vector3 pin = CrankPin(angle);
    return {0, pin.y + std::sqrt(RodLength * RodLength - pin.x * pin.x), 0};
}

/// Along +Z.
Mesh Shaft(float radius, float back, float front) {
    return Cylinder(radius, back, front, 48).Aim(Axis::Forward);
}

/// The rear half of a wall around +Y.
Mesh HalfCasting(const Outline& outer, const Outline& inner) {
    return CutAway(outer, inner, 32, Arc::Open(180)).Painted(Casting, Steel, CutRed);
}

Mesh FinnedCylinder() {
    Outline corners{{0.95f, -1.2f}};
    for (int i = 0; i < 7; ++i) {
        // Fins start every 0.22 and are 0.11 thick at the foot. The last one ends at 0.93, below
        // Deck, and each reaches a little farther out than the one beneath.
        const float foot = -0.5f + 0.22f * i, reach = 1.2f + 0.025f * i;
        corners.insert(corners.end(),
                       {{0.95f, foot}, {reach, foot + 0.02f}, {reach, foot + 0.09f}, {0.95f, foot + 0.11f}});
    }
    corners.push_back({0.95f, Deck});
    // The bore is a copy of the outer outline flattened to one radius, so the two have the same
    // number of points at the same heights.
    Outline outer = Rounded(corners, 0.03f), inner = outer;
    for (Vector2& point : inner) point.x = Bore;
    return HalfCasting(outer, inner);
}

Mesh Crankcase() {
    const CutAway drum(Rounded({{0, -1.0f}, {1.24f, -1.0f}, {1.24f, 0}}, 0.2f),
                       Rounded({{0, -0.88f}, {1.1f, -0.88f}, {1.1f, 0}}, 0.12f), 64, {-134, 134});
    Mesh mesh = drum.Painted(Casting, Rgb(0x6F7A92), CutRed).Aim(Axis::Forward);
    // The drum's wall leaves 92 degrees open at the top, where the cylinder stands. This wedge
    // closes the rear wall across that gap.
    mesh.Add(Extrude({{-0.9f, 0.8f}, {0, -0.05f}, {0.9f, 0.8f}}, -0.99f, -0.88f).Paint(Rgb(0x6F7A92)));
    const Mesh foot =
        Extrude({{0.55f, -1.36f}, {1.35f, -1.36f}, {1.35f, -1.22f}, {1.05f, -1.16f}, {0.98f, -0.7f}, {0.55f, -1.07f}},
                -0.85f, -0.04f)
            .Paint(Casting);
    return mesh.Add(foot).Add(Mesh(foot).Scale({-1, 1, 1})).Move(CrankCentre);
}

/// The right half, with the port that curves from the valve's seat out to the side.
Mesh HalfHead(Color portColor) {
    // Both edges of the port are arcs about one centre, 0.55 and 0.1 away, so the channel is 0.45
    // wide throughout: from 0.23 to 0.68 at the seat and from 1.25 to 1.7 at the side. The arcs
    // run in opposite directions so that each outline goes round its piece in order.
    const auto bend = [](float radius, float from, float to) {
        return Trace(10, [&](float t) { return Vector2(0.78f, Deck + 0.1f) + Polar(Lerp(from, to, t)) * radius; });
    };
    // Stopping at 0.1 from the axis leaves a slot between the two halves for the spark plug, whose
    // thread is at most 0.098 in radius.
    Outline above{{1.3f, 1.7f}, {1.3f, HeadTop}, {0.1f, HeadTop}, {0.1f, Deck}, {0.23f, Deck}};
    std::ranges::copy(bend(0.55f, 180, 90), std::back_inserter(above));
    Outline below{{0.68f, Deck}, {1.3f, Deck}, {1.3f, 1.25f}};
    std::ranges::copy(bend(0.1f, 90, 180), std::back_inserter(below));

    // The outline is drawn in width and depth; the turn lays its second coordinate along -Z and
    // stands the extrusion upright. The block then starts at a depth of -0.28 and overlaps the
    // slices in front of it.
    Mesh mesh = Extrude(Rounded({{0, 0.2f}, {1.3f, 0.2f}, {1.3f, 1.1f}, {0, 1.1f}}, 0.05f), Deck, HeadTop)
                    .Turn(-90, Axis::Right)
                    .Move({0, 0, -0.08f})
                    .Paint(Casting);
    for (const Outline& outline : {above, below}) {
        // The red layer reaches 0.005 farther forward than the casting, so the cut face shows red
        // without two surfaces in the same plane.
        mesh.Add(Extrude(outline, -0.3f, -0.005f, 0.005f).Paint(Casting))
            .Add(Extrude(outline, -0.01f, 0, 0.004f).Paint(CutRed));
    }
    mesh.Add(
        Extrude({{0.2f, Deck}, {1.29f, Deck}, {1.29f, 1.75f}, {0.2f, 1.75f}}, -0.29f, -0.26f, 0.005f).Paint(portColor));
    const Outline outer = Rounded({{0.36f, 1.3f}, {0.36f, 1.4f}, {0.29f, 1.4f}, {0.29f, 2}}, 0.02f);
    Outline inner = outer;
    for (Vector2& point : inner) point.x = 0.225f;
    // The stub is built upright and then laid along +X. Its height of 1.475 and inner radius of
    // 0.225 match the middle and half the width of the port's opening.
    return mesh.Add(CutAway(outer, inner, 20, Arc::Open(180))
                        .Painted(Casting, portColor, CutRed)
                        .Aim(Axis::Right)
                        .Move({0, 1.475f, 0}));
}

Mesh SparkPlug() {
    const Outline insulator = Trace(
        40, [](float t) { return Vector2(0.075f + 0.012f * std::cos(t * 10 * Pi) - 0.015f * t, 2.1f + 0.42f * t); });
    // Sixteen ridges sampled at four steps apiece. They are closed rings, since the outline is
    // revolved, not a true screw.
    const Outline thread = Trace(
        64, [](float t) { return Vector2(0.088f + 0.01f * std::cos(t * 32 * Pi), Lerp(Deck + 0.04f, HeadTop, t)); });
    Mesh metal = Revolve(thread, 16)
                     .Add(Cylinder(0.15f, HeadTop, 2.11f, 6))
                     .Add(Cylinder(0.062f, 2.5f, 2.55f, 16))
                     .Add(Rod({0, 2.5f, 0}, {0, 2.64f, 0}, 0.035f));
    metal.Add(Rod({0, Deck + 0.1f, 0}, {0, Deck - 0.04f, 0}, 0.018f))
        .Add(Cylinder(0.09f, Deck + 0.02f, Deck + 0.06f, 16));
    metal.Add(Tube(Spline<Vector4>(
        {{0.075f, Deck + 0.05f, 0, 0.015f}, {0.07f, Deck - 0.08f, 0, 0.015f}, {0, Deck - 0.11f, 0, 0.015f}}, 8)));
    // Painting comes before the insulator is added, since it would otherwise take the colour of
    // the metal.
    return metal.Paint(Rgb(0xE2BE6A)).Add(Revolve(insulator, 20));
}

void AddPiston(Part& part) {
    Outline corners{
        {0, -0.1f},    {0.68f, -0.1f},        {0.7f, -0.36f},    {Bore - 0.015f, -0.36f}, {Bore - 0.015f, Crown},
        {0.5f, Crown}, {0.4f, Crown - 0.03f}, {0, Crown - 0.04f}};
    Mesh piston = Revolve(Rounded(corners, 0.03f), 64).Paint(Steel);
    // The rings stand out 0.012 from the piston's side and stop 0.003 short of the bore.
    for (const float height : {0.3f, 0.22f, 0.14f})
        piston.Add(Ring(Bore - 0.025f, 0.022f, 64).Move({0, height, 0}).Paint(DarkSteel));
    piston.Add(Shaft(0.15f, -0.79f, 0.79f).Move({0, -0.08f, 0}).Paint(DarkSteel))
        .Add(Shaft(0.09f, -0.795f, 0.795f).Move({0, -0.08f, 0}).Paint(Casting));
    part.Add(piston.Move(PistonPin(0)), Metal);
    part.Animate(PistonPin(0), [](float time) { return Pose{PistonPin(CrankAngle(time)) - PistonPin(0)}; });
}

void AddConnectingRod(Part& part) {
    // Built upright with the big end at the origin. At angle 0 the piston pin is straight above
    // the crank pin, so the mesh needs no turn to fit its resting place.
    Mesh rod = Shaft(0.31f, -0.14f, 0.14f).Add(Shaft(0.2f, -0.13f, 0.13f).Move({0, RodLength, 0}));
    rod.Add(Extrude({{-0.16f, 0}, {0.16f, 0}, {0.1f, RodLength}, {-0.1f, RodLength}}, -0.05f, 0.05f));
    for (const float side : {-1, 1}) {
        const Strand flange{{side * 0.25f, 0.15f, 0, 0.04f},
                            {side * 0.15f, 0.5f, 0, 0.04f},
                            {side * 0.115f, 1.1f, 0, 0.04f},
                            {side * 0.11f, RodLength - 0.1f, 0, 0.04f}};
        rod.Add(Tube(Spline(flange, 16), {.height = 2.8f, .up = Axis::Forward}))
            .Add(Cylinder(0.075f, -0.17f, 0.17f, 16).Move({side * 0.33f, 0, 0}));
    }
    part.Add(rod.Move(CrankPin(0)).Paint(Rgb(0xF0B83F)), Metal).Animate(CrankPin(0), [](float time) {
        const float angle = CrankAngle(time);
        // The rod is carried by its big end and swung about it until it points at the piston pin.
        // Both pins must be taken at the same angle, or the small end would leave the piston.
        return Pose{CrankPin(angle) - CrankPin(0), FromToRotation(Axis::Up, PistonPin(angle) - CrankPin(angle))};
    });
}

void AddCrankshaft(Part& part) {
    // The outline runs round the counterweight below the axis, up one flank, over a smaller arc
    // round the crank pin and back down. The two webs stand apart in depth to leave room for the
    // rod's big end, which reaches 0.14 each way.
    Outline web = Meridian(0.74f, 172, 368, 28);
    web.push_back({0.33f, 0.2f});
    for (const Vector2& point : Meridian(0.28f, 0, 180, 14)) web.push_back(point + Vector2(0, Throw));
    web.push_back({-0.33f, 0.2f});
    Mesh crank = Extrude(web, -0.42f, -0.17f, 0.03f).Add(Extrude(web, 0.17f, 0.36f, 0.03f)).Paint(Rgb(0x4FB39A));
    // The shift by Throw comes before the other shafts are added, so it moves the crank pin alone
    // and leaves the main shaft on the axis.
    crank.Add(Shaft(0.17f, -0.45f, 0.39f)
                  .Move({0, Throw, 0})
                  .Add(Shaft(0.2f, 0.3f, 0.8f))
                  .Add(Shaft(0.2f, -1.95f, -0.3f))
                  .Paint(Steel));
    part.Add(crank.Move(CrankCentre), Metal).Animate(CrankCentre, Spinning(1));
}

Mesh Gear(int teeth, float radius, float back, float front) {
    Outline outline = RegularPolygon(teeth * 4, radius);
    // Out of every four points two stay out and two are drawn in by 0.05. With 24 teeth of radius
    // 0.44 that is 96 points with valleys at 0.39.
    for (size_t i = 0; i < outline.size(); ++i) outline[i] *= i % 4 < 2 ? 1 : 1 - 0.05f / radius;
    return Extrude(outline, back, front, 0.008f);
}

/// A cam that points along +Y, as its distance from the shaft in each direction from there.
float CamReach(float degrees) {
    // The distance is 0.36 at the nose and falls to the plain radius of 0.19 at 52 degrees to
    // either side.
    return CamRadius + ValveLift * Ramp(52, 0, std::abs(DeltaAngle(0, degrees)));
}

void AddValveGear(Model& model, const Valve& valve) {
    const Vector3 seat{valve.side * ValveOffset, 0, 0}, camCentre = seat + Axis::Up * (TappetTop + CamRadius);
    // The camshaft turns at half speed, so the angle from the peak is halved. At crank angle 715
    // the intake gets (715 - 95) / 2 = 310, which DeltaAngle treats as 50 degrees before the peak,
    // so the valve has just begun to open.
    const auto lift = [valve](float time) { return CamReach((CrankAngle(time) - valve.peak) / 2) - CamRadius; };
    const auto name = [&](const char* what) { return fmt::format("{} {}", valve.name, what); };

    const Outline stem{{0, Deck - 0.04f}, {0.25f, Deck - 0.04f}, {0.25f, Deck}, {0.045f, Deck + 0.12f}, {0.045f, 2.42f},
                       {0.19f, 2.42f},    {0.19f, 2.48f},        {0.06f, 2.5f}, {0.05f, TappetTop},     {0, TappetTop}};
    model[name("valve")]
        .Add(Revolve(Rounded(stem, 0.07f), 32).Move(seat).Paint(valve.color), Metal)
        .Animate(seat + Axis::Up * HeadTop, [lift](float time) { return Pose{-Axis::Up * lift(time)}; });

    constexpr float SpringLength = 0.46f;
    const Strand coil = Trace(110, [](float t) {
        return Vector4(Around({0.14f, HeadTop + SpringLength * t}, 5.5f * 360 * t), 0.024f);
    });
    model[name("spring")]
        .Add(Tube(coil, {.sides = 8}).Move(seat).Paint(Steel), Metal)
        .Animate(seat + Axis::Up * HeadTop, [lift](float time) {
            // The spring is squeezed towards its foot on the head. At full lift the scale is 1 -
            // 0.17 / 0.46, about 0.63, and its top sinks by exactly as much as the valve.
            return Pose{.scale = {1, 1 - lift(time) / SpringLength, 1}};
        });

    Outline cam = Trace(72, [](float t) { return Polar(90 + 360 * t) * CamReach(360 * t); });
    // The last point repeats the first, as 360 degrees is 0 again.
    cam.pop_back();
    // This offset points the nose straight down at the peak. For the intake it is 132.5 degrees,
    // and by crank angle 95 the shaft has added another 47.5 to make 180.
    Mesh shaft = Extrude(cam, -0.12f, 0.12f).Turn(Clockwise(180 - valve.peak / 2)).Paint(Rgb(0xA98BEA));
    shaft.Add(Shaft(0.09f, BeltDepth - 0.15f, 0.25f).Paint(Steel))
        .Add(Gear(24, 0.44f, BeltDepth - 0.1f, BeltDepth + 0.1f).Paint(Rgb(0xA98BEA)));
    model[valve.side < 0 ? "Camshaft" : name("camshaft")]
        .Add(shaft.Move(camCentre), Metal)
        .Animate(camCentre, Spinning(0.5f));

    Part& head = model["Cylinder head"];
    // Both valves add to the same part. The half is modelled for the right, and a side of -1
    // mirrors it.
    head.Add(HalfHead(Lerp(valve.color, Rgb(0x1B2140), 0.55f)).Scale({valve.side, 1, 1}));
    const Outline bearing = Rounded({{0.25f, -0.8f}, {0.17f, 0.2f}, {-0.17f, 0.2f}, {-0.25f, -0.8f}}, 0.15f);
    head.Add(Extrude(bearing, -1, -0.7f).Move(camCentre).Paint(Casting));
}

/// The crankshaft's wheel has half as many teeth as those of the camshafts.
void AddDrive(Model& model) {
    Strand belt;
    const auto wrap = [&](Vector2 centre, float radius, float from, float to) {
        for (const Vector2& point : Meridian(radius, from, to, 14)) belt.push_back({centre + point, BeltDepth, 0.025f});
    };
    const float camHeight = TappetTop + CamRadius;
    // The arcs end 8 degrees past the horizontal because the straight runs lean inwards to the
    // smaller wheel below. Each arc stops at the angle where the next starts, 352 being -8 again,
    // so the runs leave the wheels smoothly.
    wrap({ValveOffset, camHeight}, 0.455f, -8, 90);
    wrap({-ValveOffset, camHeight}, 0.455f, 90, 188);
    wrap(CrankCentre, 0.235f, 188, 352);
    // Repeating the first point closes the loop.
    belt.push_back(belt.front());
    model["Timing belt"].Add(Tube(belt, {.height = 4, .up = Axis::Forward}).Paint(Rgb(0x30364A)), Matte);
    // The wheel joins the part that AddCrankshaft animates, so it turns without an animation of
    // its own.
    model["Crankshaft"].Add(Gear(12, 0.22f, BeltDepth - 0.1f, BeltDepth + 0.1f).Move(CrankCentre).Paint(Steel), Metal);

    Mesh flywheel = Gear(60, 1.32f, -1.85f, -1.62f).Paint(DarkSteel).Add(Shaft(0.4f, -1.92f, -1.58f).Paint(Steel));
    for (const Vector2& place : RegularPolygon(6, 0.85f))
        flywheel.Add(Shaft(0.1f, -1.88f, -1.6f).Move({place, 0}).Paint(Steel));
    model["Flywheel"].Add(flywheel.Move(CrankCentre), Metal).Animate(CrankCentre, Spinning(1));
}

/// What fills the space above the piston between two crank angles, and is shrunk to a speck at other times.
void AddGas(Part& part, float from, float to, Color color, float glow) {
    // Exactly one unit high and hung from Deck, so that the vertical scale is the height of the
    // space itself: 0.25 with the piston at the top and 1.35 at the bottom.
    const Outline column{{Bore - 0.01f, Deck - 1}, {Bore - 0.01f, Deck}};
    part.Add(Revolve(column, 48).Paint(color), {.roughness = 1, .opacity = 0.5f, .glow = color * glow});
    part.Animate({0, Deck, 0}, [=](float time) {
        const float angle = CrankAngle(time);
        if (angle < from || angle >= to) return Pose{.scale = Vector3(0.001f)};
        return Pose{.scale = {1, Deck - Crown - PistonPin(angle).y, 1}};
    });
}

} // namespace

Model FourStrokeEngine() {
    Model model{.name = "Four-stroke engine", .period = EnginePeriod};
    model["Cylinder"].Add(FinnedCylinder());
    model["Crankcase"].Add(Crankcase());
    model["Spark plug"].Add(SparkPlug(), Glossy);
    AddPiston(model["Piston"]);
    AddConnectingRod(model["Connecting rod"]);
    AddCrankshaft(model["Crankshaft"]);
    for (const Valve& valve : Valves) AddValveGear(model, valve);
    AddDrive(model);
    // The three ranges share their limits and leave out the upper one, so exactly one gas is shown
    // at any angle. The flame starts 2 degrees before the piston reaches the top at 360.
    AddGas(model["Fuel and air"], 0, 358, FreshBlue, 0.5f);
    AddGas(model["Flame"], 358, 530, Rgb(0xFF7A1A), 1);
    AddGas(model["Burnt gas"], 530, Cycle, Rgb(0x6B6470), 0.3f);

    model.Present(AngleAxis(-22, Axis::Up), 3);
    return model;
}

} // namespace VRK::Samples
