// The common right-handed form, in nanometres, with its axis along +Y.

#include "samples/kit/occlusion.h"
#include "samples/kit/surfaces.h"
#include "samples/models/models.h"

namespace VRK::Samples {
namespace {

constexpr std::string_view Sequence = "ATGGTGCACCTGACTCCTGA";
constexpr float Rise = 0.34f;
constexpr float Twist = 360 / 10.5f;
/// The strands are less than half a turn apart, which makes one groove narrow and the other wide.
constexpr float StrandAngle = 72;
constexpr float StrandRadius = 0.98f;
constexpr float PairDepth = 0.14f;

struct Base {
    char letter;
    char partner;
    const char* name;
    Color color;
    bool hasTwoRings;
    int bonds;
};

constexpr Base Bases[] = {
    {'A', 'T', "Adenine", Rgb(0x45C26B), true, 2},
    {'T', 'A', "Thymine", Rgb(0xF0524F), false, 2},
    {'G', 'C', "Guanine", Rgb(0xFFC53D), true, 3},
    {'C', 'G', "Cytosine", Rgb(0x3FA2F7), false, 3},
};

const Base& BaseOf(char letter) {
    return *std::ranges::find(Bases, letter, &Base::letter);
}

/// A flat ring of atoms, with one corner towards +X.
Mesh AtomRing(int atoms, float radius, float thickness) {
    const Outline corners = RegularPolygon(atoms, radius);
    Mesh mesh = Extrude(corners, -thickness * 0.7f, thickness * 0.7f);
    for (int i = 0; i < atoms; ++i) mesh.Add(Rod({corners[i], 0}, {corners[(i + 1) % atoms], 0}, thickness, 8));
    return mesh.Turn(-90, Axis::Right);
}

/// On the strand towards +X, reaching for the middle.
Mesh BaseMesh(const Base& base) {
    constexpr float Thickness = 0.078f;
    Mesh mesh = AtomRing(6, 0.17f, Thickness).Turn(30, Axis::Up).Move({base.hasTwoRings ? 0.22f : 0.48f, 0, PairDepth});
    if (base.hasTwoRings) mesh.Add(AtomRing(5, 0.145f, Thickness).Move({0.485f, 0, PairDepth}));
    return mesh.Add(Rod({0.62f, 0, PairDepth + 0.03f}, Around({0.88f, 0}, StrandAngle), 0.05f)).Paint(base.color);
}

/// A point of the strand towards +X, so many base pairs from the one at the origin.
Vector3 OnStrand(float pairs) {
    return Around({StrandRadius, pairs * Rise}, StrandAngle + pairs * Twist);
}

Mesh Sugar() {
    const Vector3 along = Normalized(OnStrand(0.1f) - OnStrand(-0.1f));
    const Quaternion onStrand = LookRotation(along, OnStrand(0));
    return AtomRing(5, 0.125f, 0.07f).Turn(onStrand).Move(OnStrand(0)).Paint(Rgb(0xE8ECFA));
}

Mesh Phosphate() {
    const Strand link = Trace(6, [](float t) { return Vector4(OnStrand(Lerp(0.15f, 0.85f, t)), 0.065f); });
    return Ball(0.155f, 18).Move(OnStrand(0.5f)).Add(Tube(link, {.sides = 8})).Paint(Rgb(0x9B7BF0));
}

Mesh HydrogenBonds(const Base& first) {
    const float middle = first.hasTwoRings ? -0.13f : 0.13f;
    Mesh mesh;
    for (int i = 0; i < first.bonds; ++i) {
        const float depth = PairDepth + 0.105f * (i - (first.bonds - 1) / 2.0f);
        mesh.Add(Rod({middle - 0.17f, 0, depth}, {middle + 0.17f, 0, depth}, 0.023f, 8));
    }
    return mesh;
}

} // namespace

Model Dna() {
    Model model{.name = "DNA"};
    const Mesh sugar = Sugar(), phosphate = Phosphate();
    for (size_t i = 0; i < Sequence.size(); ++i) {
        const Base& first = BaseOf(Sequence[i]);
        const auto place = [&](Mesh mesh) { return mesh.Turn(i * Twist, Axis::Up).Move({0, i * Rise, 0}); };
        model["Hydrogen bonds"].Add(place(HydrogenBonds(first)), Glossy);

        // The second strand is the first turned upside down: the two run in opposite directions.
        for (const auto& [base, turn] : {std::pair{first, 0.0f}, {BaseOf(first.partner), 180.0f}}) {
            model[base.name].Add(place(BaseMesh(base).Turn(turn, Axis::Forward)), Glossy);
            model["Deoxyribose"].Add(place(Mesh(sugar).Turn(turn, Axis::Forward)), Glossy);
            model["Phosphate"].Add(place(Mesh(phosphate).Turn(turn, Axis::Forward)), Glossy);
        }
    }
    model.Present(AngleAxis(-28, Axis::Forward) * AngleAxis(12, Axis::Right), 3.1f);
    ShadeCreases(model);
    return model;
}

} // namespace VRK::Samples
