// A right arm seen from the side, with the elbow at the origin, bent, and the thumb up. One unit is 10 cm.

#include "samples/kit/clay.h"
#include "samples/kit/noise.h"
#include "samples/kit/occlusion.h"
#include "samples/kit/surfaces.h"
#include "samples/models/models.h"

namespace VRK::Samples {
namespace {

/// Places along the chain of bones.
enum Joint { Shoulder, UpperArm, Forearm, Hand, Fingers };

// Both the centre of the ball on the humerus and the pivot of the upper arm's bone, so the arm
// swings about the middle of that ball.
constexpr Vector3 ShoulderJoint{0, 3.05f, -0.08f};
constexpr float WristReach = 2.6f;
// Where the knuckles lie: the index finger's root at 2.88 plus its first length of 0.7. The
// fingers bend from here.
constexpr float KnuckleReach = 3.58f;

/// The forearm and the hand are modelled along +X.
const Quaternion ElbowBend = AngleAxis(-8, Axis::Forward);

Color Ivory(Vector3 point) {
    // The mottling depends on where a vertex is when it is painted, so a Turn placed after Paint
    // instead of before it would shift the pattern.
    return Lerp(Rgb(0xE3D0AA), Rgb(0xF8F0DC), 0.6f + 0.6f * Noise(point * 2.5f, 2));
}

Mesh Humerus() {
    const Strand shaft{{0, 2.9f, 0.04f, 0.19f},
                       {0, 2.4f, 0.05f, 0.125f},
                       {0.01f, 1.7f, 0.04f, 0.118f},
                       {-0.02f, 0.9f, 0, 0.1f},
                       {-0.02f, 0.3f, 0, 0.1f}};
    // Strands hold positions with a radius as the fourth number, and one with a single point is a
    // ball. Clay melts them together: the shaft, the ball and a knob at the shoulder, two struts
    // that flare sideways above the elbow, and the crosswise roll on which the forearm hinges.
    return Clay({Spline(shaft, 8),
                 {{ShoulderJoint, 0.25f}},
                 {{0.02f, 3.04f, 0.14f, 0.14f}},
                 {{-0.03f, 0.75f, 0.02f, 0.06f}, {-0.02f, 0.13f, 0.22f, 0.075f}},
                 {{-0.03f, 0.7f, -0.02f, 0.06f}, {-0.03f, 0.13f, -0.28f, 0.075f}},
                 {{0.02f, 0, 0.14f, 0.125f}, {0, 0, -0.14f, 0.125f}}},
                0.1f, 0.03f);
}

Mesh ShoulderBlade() {
    const Vector4 neck{-0.2f, 2.98f, -0.42f, 0.09f};
    const Strand border{{-0.85f, 3.3f, -0.95f, 0.03f},
                        {-1.15f, 2.95f, -1.05f, 0.035f},
                        {-1.17f, 2.3f, -1, 0.035f},
                        {-0.98f, 1.65f, -0.82f, 0.05f}};
    // The outline comes first: the inner border, an edge from the neck to its lower end, and the
    // thick stub that faces the ball of the humerus.
    std::vector<Strand> strands{Spline(border, 8), {neck, border.back()}, {neck, {-0.11f, 3.02f, -0.36f, 0.14f}}};
    // The blade is a fan of thin rays, close enough to melt into a sheet.
    for (const Vector4& point : Spline(border, 30))
        strands.push_back({Vector4(Vector3(Lerp(neck, point, 0.1f)), 0.01f), Vector4(Vector3(point), 0.034f)});
    const Strand spine{{-1.12f, 2.92f, -1, 0.035f},
                       {-0.72f, 3.1f, -0.55f, 0.055f},
                       {-0.3f, 3.35f, -0.1f, 0.065f},
                       {0.03f, 3.43f, -0.05f, 0.07f}};
    const Strand hook{{-0.15f, 3.1f, -0.45f, 0.06f}, {0.08f, 3.22f, -0.5f, 0.055f}, {0.3f, 3.12f, -0.36f, 0.05f}};
    strands.insert(strands.end(), {Spline(spine, 8), Spline(hook, 5)});
    // The ridge is joined to the blade by a row of short struts. They start on the line from the
    // ridge's rear end towards the neck and end on the first 48% of the ridge, so beyond that it
    // stands free and reaches out over the shoulder.
    for (const float t : Spline<float>({0, 1}, 14)) {
        strands.push_back(
            {{Vector3(Lerp(spine.front(), neck, 0.8f * t)), 0.02f}, {Vector3(Along(spine, 0.48f * t)), 0.02f}});
    }
    return Clay(strands, 0.07f, 0.03f);
}

Mesh Collarbone() {
    // Starts right beside the outer end of the shoulder blade's ridge, at (0.03, 3.43, -0.05), and
    // runs inwards along -Z.
    const Strand course{{0.12f, 3.47f, -0.17f, 0.07f},
                        {0.2f, 3.48f, -0.5f, 0.055f},
                        {0.55f, 3.44f, -0.85f, 0.055f},
                        {0.82f, 3.36f, -1.15f, 0.065f},
                        {0.9f, 3.3f, -1.45f, 0.1f}};
    return Tube(Spline(course, 28), {.sides = 16});
}

Mesh Ulna() {
    const Strand shaft{{0.2f, -0.15f, -0.06f, 0.115f},
                       {0.8f, -0.19f, -0.04f, 0.08f},
                       {1.7f, -0.19f, 0, 0.058f},
                       {2.42f, -0.15f, 0, 0.052f}};
    // The hook passes behind and below the origin and so cups the roll at the foot of the humerus.
    // The forearm can be turned by ElbowBend without losing that contact, because the turn is
    // about the origin.
    const Strand hook{{-0.2f, 0.06f, -0.06f, 0.075f},
                      {-0.17f, -0.14f, -0.06f, 0.1f},
                      {0.05f, -0.21f, -0.06f, 0.09f},
                      {0.21f, -0.04f, -0.08f, 0.07f}};
    return Clay({Spline(shaft, 8), Spline(hook, 6), {{2.47f, -0.15f, 0, 0.08f}}, {{2.56f, -0.2f, 0, 0.03f}}}, 0.06f,
                0.025f);
}

Mesh Radius() {
    const Strand shaft{{0.27f, 0.01f, 0.15f, 0.06f},
                       {0.6f, 0.04f, 0.12f, 0.066f},
                       {1.4f, 0.15f, 0.08f, 0.068f},
                       {2.1f, 0.13f, 0.02f, 0.078f},
                       {2.44f, 0.1f, 0, 0.11f}};
    // The head is added after Clay has done its work, so that its flat end and rim stay crisp and
    // are not melted into the shaft.
    const Mesh head = Cylinder(0.108f, 0.15f, 0.25f, 24).Aim(Axis::Right).Move({0, 0, 0.15f});
    return Clay({Spline(shaft, 10),
                 {{0.55f, 0.08f, 0.07f, 0.06f}},
                 {{2.48f, 0.02f, 0, 0.085f}, {2.52f, 0.19f, 0, 0.07f}}},
                0.06f, 0.025f)
        .Add(head);
}

/// Eight small bones in two rows.
Mesh WristBones(int segments = 16) {
    const Strand bones{{2.67f, 0.14f, 0, 0.078f},       {2.65f, 0, 0, 0.072f},          {2.67f, -0.13f, 0, 0.066f},
                       {2.68f, -0.16f, -0.09f, 0.045f}, {2.79f, 0.22f, -0.04f, 0.066f}, {2.82f, 0.11f, 0.01f, 0.06f},
                       {2.8f, -0.01f, 0.02f, 0.075f},   {2.81f, -0.14f, 0, 0.07f}};
    Mesh mesh;
    for (const Vector4& bone : bones) {
        // The ball is still centred on the origin here, so stretching a point by noise makes a
        // pebble, which is then moved to its place. The term with bone.y gives the bones different
        // lumps; two with the same y would come out alike.
        mesh.Add(Ball(bone.w, segments).Deform([&](Vector3 point) {
            return Vector3(bone) + point * (1.05f + 0.3f * Noise(point * 11.0f + bone.y * 30));
        }));
    }
    return mesh;
}

/// How finely a bone is made: the arm is seen whole, the hand's own skeleton from close by.
struct Detail {
    int steps = 10;
    int sides = 12;
};

/// A small long bone: a waist between two knobs.
Mesh FingerBone(Vector3 from, Vector3 to, float radius, float endShare, Detail detail) {
    // Both ends are drawn in by most of their radius, so the knobs of neighbouring bones meet near
    // the joint and do not run deep into each other. The far end uses its own, scaled radius.
    const Vector3 inset = Normalized(to - from) * radius * 0.85f;
    return Tube(Trace(detail.steps,
                      [&](float t) {
                          // The radius shrinks over the first 30% of the length and grows back
                          // over the last. Halfway along it is 62% of what the plain taper would
                          // give.
                          return Vector4(
                              Lerp(from + inset, to - inset * endShare, t),
                              radius * Lerp(1.0f, endShare, t) * (1 - 0.38f * Ramp(0, 0.3f, std::min(t, 1 - t))));
                      }),
                {.sides = detail.sides});
}

/// The bones of the fingers, from the one in the palm to the tip. The thumb has one fewer.
struct Digit {
    const char* name;
    // Where the digit leaves the wrist, in the straight frame of the forearm along +X, before any
    // bend of the elbow.
    Vector3 root;
    // Degrees away from +X in the plane of the palm, positive towards the thumb.
    float spread;
    // The number of lengths also tells the digits apart: three means the thumb, both in
    // ForEachBone and in AddHand.
    std::vector<float> lengths;
};

const Digit Digits[] = {
    {"Thumb", {2.83f, 0.26f, -0.05f}, 44, {0.46f, 0.33f, 0.24f}},
    {"Index finger", {2.88f, 0.13f, 0.01f}, 11, {0.7f, 0.42f, 0.25f, 0.18f}},
    {"Middle finger", {2.88f, 0.01f, 0.02f}, 1, {0.68f, 0.46f, 0.29f, 0.19f}},
    {"Ring finger", {2.88f, -0.1f, 0.01f}, -9, {0.61f, 0.43f, 0.27f, 0.19f}},
    {"Little finger", {2.86f, -0.2f, -0.01f}, -20, {0.56f, 0.34f, 0.2f, 0.17f}},
};

/// Calls `add` with each bone of the digit, from the palm outwards.
template <class AddBone>
void ForEachBone(const Digit& digit, Detail detail, AddBone add) {
    Vector3 joint = digit.root;
    for (size_t i = 0; i < digit.lengths.size(); ++i) {
        const bool isThumb = digit.lengths.size() == 3;
        // Each bone curls 11 degrees further than the last, towards -Z, and the curl is applied
        // before the sideways spread. The thumb also swings back by 9 degrees per bone, so its
        // bones head 44, 35 and 26 degrees off the forearm.
        const Quaternion heading =
            AngleAxis(digit.spread - (isThumb ? 9.0f * i : 0), Axis::Forward) * AngleAxis(11.0f * i, Axis::Up);
        const Vector3 next = joint + heading * Axis::Right * digit.lengths[i];
        // Bones get thinner by 0.006 each. The share makes the palm bone flare slightly at its
        // knuckle, the middle ones taper and the last one end in a narrow tip.
        add(i, FingerBone(joint, next, 0.064f - 0.006f * i,
                          i == 0                         ? 1.05f
                          : i + 1 < digit.lengths.size() ? 0.85f
                                                         : 0.6f,
                          detail));
        // The next bone starts where this one ends, so changing a length moves all that follows in
        // the same digit.
        joint = next;
    }
}

void AddHand(Model& model) {
    for (const Digit& digit : Digits) {
        const bool isThumb = digit.lengths.size() == 3;
        ForEachBone(digit, {}, [&](size_t i, Mesh bone) {
            // The thumb stays with the hand as a whole, since the Fingers joint has its pivot at
            // the knuckles of the other four. The palm bones lie before that pivot as well.
            model[i == 0 ? "Palm bones" : "Finger bones"].Add(
                bone.Turn(ElbowBend).Paint(Ivory).Bind(i == 0 || isThumb ? Hand : Fingers));
        });
    }
}

/// Red where it is thick, and white tendon where it is thin. It follows the bone that each of its ends is fastened to.
Mesh Muscle(const Strand& course) {
    constexpr int Sides = 44;
    const Strand path = Spline(course, 48);
    Mesh mesh = Tube(path, {.sides = Sides, .up = Axis::Forward});
    for (Vertex& vertex : mesh.vertices) {
        // The vertices are matched to the nearest point of the path, which supplies the local
        // thickness and the direction outwards. Each vertex is compared with the whole path, so
        // finer tubes cost more on both counts.
        const Vector4 centre = *std::ranges::min_element(
            path, {}, [&](const Vector4& point) { return glm::distance(Vector3(point), vertex.position); });
        const Vector3 outwards = Normalized(vertex.position - Vector3(centre));
        // The noise changes quickly around the muscle and slowly along it, which draws it out into
        // lengthwise fibres.
        const float fibre = Noise(outwards * 7.0f + Vector3(centre) * 0.6f);
        vertex.position += outwards * (0.06f * fibre * centre.w);
        // Below a radius of about 0.055 the colour is tendon, and above 0.125 it is flesh. The
        // fibre noise shifts that limit a little, so the two fray into each other.
        vertex.color = Lerp(Rgb(0xF5EAE2), Lerp(Rgb(0xAE2A35), Rgb(0xE4665F), 0.5f + fibre),
                            Ramp(0.055f, 0.125f, centre.w + 0.03f * fibre));
    }
    // The sum runs along the values of Joint: 0 above 3.1, 1 from 2.3 down to 0.9, and 2 below
    // 0.15. A fraction lies between two bones, so at height 2.7 the result of 0.5 is halfway from
    // Shoulder to UpperArm and the muscle bends smoothly.
    return mesh.Bind([](Vector3 point) { return Ramp(3.1f, 2.3f, point.y) + Ramp(0.9f, 0.15f, point.y); });
}

Mesh Biceps() {
    // Both heads end in these two points and so merge into one tendon. Muscles are given in the
    // model's own frame, so the insertion already allows for ElbowBend: the bump on the radius at
    // (0.55, 0.08) lands near (0.56, 0) once it is turned.
    const Vector4 tendon{0.5f, 0.36f, 0.06f, 0.05f}, insertion{0.56f, 0.02f, 0.07f, 0.04f};
    return Muscle({{-0.05f, 3.3f, -0.2f, 0.025f},
                   {0.2f, 3.2f, 0, 0.03f},
                   {0.25f, 2.65f, 0.08f, 0.05f},
                   {0.33f, 2.1f, 0.09f, 0.18f},
                   {0.43f, 1.45f, 0.09f, 0.29f},
                   {0.45f, 0.85f, 0.07f, 0.2f},
                   tendon,
                   insertion})
        .Add(Muscle({{0.3f, 3.1f, -0.36f, 0.035f},
                     {0.33f, 2.65f, -0.27f, 0.07f},
                     {0.39f, 2.1f, -0.18f, 0.18f},
                     {0.46f, 1.45f, -0.11f, 0.26f},
                     {0.46f, 0.85f, -0.02f, 0.18f},
                     tendon,
                     insertion}));
}

Mesh Triceps() {
    // Shared by all three heads. They end at the tip of the ulna's hook behind the elbow, again
    // with the bend already counted in.
    const Vector4 tendon{-0.25f, 0.42f, -0.05f, 0.075f}, insertion{-0.22f, 0.05f, -0.06f, 0.055f};
    return Muscle({{-0.22f, 2.86f, -0.42f, 0.04f},
                   {-0.34f, 2.4f, -0.28f, 0.14f},
                   {-0.42f, 1.75f, -0.18f, 0.26f},
                   {-0.35f, 1.05f, -0.1f, 0.2f},
                   tendon,
                   insertion})
        .Add(Muscle({{-0.1f, 2.7f, 0.08f, 0.035f},
                     {-0.23f, 2.3f, 0.1f, 0.14f},
                     {-0.33f, 1.7f, 0.09f, 0.23f},
                     {-0.29f, 1.05f, 0.03f, 0.16f},
                     tendon,
                     insertion}))
        .Add(Muscle({{-0.1f, 1.8f, -0.08f, 0.04f},
                     {-0.18f, 1.3f, -0.1f, 0.14f},
                     {-0.22f, 0.85f, -0.1f, 0.15f},
                     tendon,
                     insertion}));
}

} // namespace

Model HumanArm() {
    Model model{.name = "Human arm"};
    const auto alongForearm = [](float reach) { return ElbowBend * Vector3(reach, 0, 0); };
    // The order must match Joint, whose values are used as places in this list. The last entry has
    // no name there, and nothing is bound to it.
    model.bones = {{"Shoulder", {-0.5f, 3, -0.6f}},
                   {"UpperArm_RIG", ShoulderJoint},
                   {"Forearm", alongForearm(0)},
                   {"Hand_RIG", alongForearm(WristReach)},
                   {"Fingers", alongForearm(KnuckleReach)},
                   {"Fingertips", alongForearm(4.45f)}};

    model["Shoulder blade"].Add(ShoulderBlade().Paint(Ivory).Bind(Shoulder));
    model["Collarbone"].Add(Collarbone().Paint(Ivory).Bind(Shoulder));
    model["Humerus"].Add(Humerus().Paint(Ivory).Bind(UpperArm));
    // From here to the hand, the bones are modelled straight along +X and must be turned to meet
    // the joints above, which alongForearm bends in the same way.
    model["Ulna"].Add(Ulna().Turn(ElbowBend).Paint(Ivory).Bind(Forearm));
    model["Radius"].Add(Radius().Turn(ElbowBend).Paint(Ivory).Bind(Forearm));
    model["Wrist bones"].Add(WristBones().Turn(ElbowBend).Paint(Ivory).Bind(Hand));
    AddHand(model);
    // Muscle has already coloured and bound these meshes, so they are added as they are, without a
    // turn.
    model["Biceps"].Add(Biceps(), {.roughness = 0.4f});
    model["Triceps"].Add(Triceps(), {.roughness = 0.4f});

    model.Present(AngleAxis(6, Axis::Forward) * AngleAxis(14, Axis::Up), 3);
    ShadeCreases(model);
    return model;
}

// Reuses the wrist and finger builders of the whole arm with finer detail. The meshes stay in
// their straight frame along +X and are bound to no joints, as this model has none.
Model HandSkeleton() {
    Model model{.name = "Skeleton of the hand"};
    model["Wrist bones"].Add(WristBones(40).Paint(Ivory));
    for (const Digit& digit : Digits) {
        // The palm bones share one part, while the rest go into a part named after their digit, so
        // that fingers can be told apart here and not in the arm.
        ForEachBone(digit, {.steps = 40, .sides = 28},
                    [&](size_t i, Mesh bone) { model[i == 0 ? "Palm bones" : digit.name].Add(bone.Paint(Ivory)); });
    }
    // Held up, palm to the pupil, fingers upwards.
    model.Present(AngleAxis(90, Axis::Forward), 3);
    ShadeCreases(model);
    return model;
}

} // namespace VRK::Samples
