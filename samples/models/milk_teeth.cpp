// The twenty milk teeth of a child, in two arches that open away from the viewer, and the gums that hold them.

#include "samples/models/milk_teeth.h"

#include <fmt/format.h>

#include "samples/kit/surfaces.h"
#include "samples/models/models.h"

namespace VRK::Samples {
namespace {

struct Kind {
    /// Half its width along the arch, its height and its depth across the arch.
    Vector3 size;
    /// Degrees along each half of the arch, from the middle.
    float place;
};

constexpr Kind Kinds[] = {
    {{0.17f, 0.42f, 0.08f}, 9},  // central incisor
    {{0.14f, 0.38f, 0.08f}, 26}, // lateral incisor
    {{0.15f, 0.44f, 0.13f}, 43}, // canine
    {{0.21f, 0.3f, 0.21f}, 62},  // first molar
    {{0.25f, 0.32f, 0.24f}, 82}, // second molar
};

constexpr float ArchWidth = 1.7f;
constexpr float ArchDepth = 1.9f;

Vector3 OnArch(float degrees, float height) {
    return {ArchWidth * std::sin(Radians(degrees)), height, -ArchDepth * std::cos(Radians(degrees))};
}

Mesh ToothOf(const Kind& kind, bool isUpper) {
    // A rounded block whose edge, for the front teeth, is thinner than its root end.
    Mesh tooth = Ball(1, 44).Scale(kind.size);
    tooth.Deform([&](Vector3 point) {
        const float towardsEdge = Clamp01((isUpper ? -point.y : point.y) / kind.size.y);
        const float thin = kind.size.z < 0.1f ? 1 - 0.5f * towardsEdge : 1;
        return Vector3{point.x, point.y, point.z * thin};
    });
    return tooth;
}

} // namespace

std::string MilkToothName(bool isUpper, bool isRight, int kind) {
    static constexpr const char* Names[] = {"central incisor", "lateral incisor", "canine", "first molar",
                                            "second molar"};
    return fmt::format("{} {} {}", isUpper ? "Upper" : "Lower", isRight ? "right" : "left", Names[kind]);
}

Model MilkTeeth() {
    Model model{.name = "Milk teeth"};
    for (const bool isUpper : {true, false}) {
        const float height = isUpper ? 0.42f : -0.42f;
        for (const bool isRight : {true, false}) {
            // The child's right is on the viewer's left.
            const float side = isRight ? -1.0f : 1.0f;
            for (int kind = 0; kind < 5; ++kind) {
                const Kind& each = Kinds[kind];
                const float degrees = side * each.place;
                model[MilkToothName(isUpper, isRight, kind)].Add(
                    ToothOf(each, isUpper).Turn(-degrees, Axis::Up).Move(OnArch(degrees, height)).Paint(Rgb(0xFBF6E9)),
                    Glossy);
            }
        }
        const Strand arch = Trace(96, [&](float t) {
            const Vector3 point = OnArch(-95 + 190 * t, height + (isUpper ? 0.34f : -0.34f));
            return Vector4(point, 0.22f);
        });
        model[isUpper ? "Upper gum" : "Lower gum"].Add(Tube(arch, {.sides = 24, .height = 0.9f}).Paint(Rgb(0xE98A98)),
                                                       Satin);
    }
    model.Present(AngleAxis(28, Axis::Right), 2.4f);
    return model;
}

} // namespace VRK::Samples
