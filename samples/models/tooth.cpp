// A molar on its jawbone, standing on +Y with its neck at the origin. The pulp lies wholly inside the dentin, and the
// blood vessels are one part made of two nodes of their own.

#include "samples/kit/noise.h"
#include "samples/kit/surfaces.h"
#include "samples/models/models.h"

namespace VRK::Samples {
namespace {

/// A profile that ends on the axis at both ends makes a closed solid when it is turned.
Mesh Solid(const Outline& profile, const Pigment& pigment) {
    return Revolve(Spline(profile, 96), 120).Paint(pigment);
}

} // namespace

Model Tooth() {
    Model model{.name = "Tooth"};
    const Pigment ivory = [](Vector3 point) { return Lerp(Rgb(0xF4EEDC), Rgb(0xFFFFFF), 0.5f + Noise(point * 6.0f)); };
    model["Enamel"].Add(Solid({{0, 0.55f},
                               {0.66f, 0.62f},
                               {0.82f, 0.95f},
                               {0.86f, 1.3f},
                               {0.74f, 1.62f},
                               {0.62f, 1.78f},
                               {0.3f, 1.86f},
                               {0, 1.83f}},
                              ivory),
                        Glossy);
    model["Dentin"].Add(Solid({{0, -1.75f},
                               {0.18f, -1.7f},
                               {0.4f, -0.8f},
                               {0.55f, 0.1f},
                               {0.64f, 0.6f},
                               {0.6f, 1.1f},
                               {0.35f, 1.45f},
                               {0, 1.5f}},
                              Rgb(0xE9D8A6)),
                        Matte);
    model["Pulp"].Add(
        Solid({{0, -1.45f}, {0.06f, -1.3f}, {0.14f, -0.4f}, {0.28f, 0.55f}, {0.24f, 1.0f}, {0, 1.1f}}, Rgb(0xE0607A)),
        Satin);
    // Open at the back, where the next tooth would stand.
    model["Gum"].Add(Ring(0.72f, 0.3f, 120, 32)
                         .Where([](Vector3 point) { return point.z > -0.45f; })
                         .Scale({1, 0.8f, 1})
                         .Move({0, 0.35f, 0})
                         .Paint(Rgb(0xE98A98)),
                     Satin);

    const auto vessel = [](float side, Color color) {
        const Strand path = Spline<Vector4>({{side * 0.05f, -1.2f, 0, 0.045f},
                                             {side * 0.08f, -1.9f, -0.05f, 0.05f},
                                             {side * 0.3f, -2.35f, -0.25f, 0.06f},
                                             {side * 0.8f, -2.55f, -0.35f, 0.07f}},
                                            64);
        return Tube(path, {.sides = 24}).Paint(color);
    };
    Part& vessels = model["Blood vessels"];
    vessels.Child("Artery").Add(vessel(1, Rgb(0xD8343F)), Satin);
    vessels.Child("Vein").Add(vessel(-1, Rgb(0x3B63C4)), Satin);

    const Pigment bone = [](Vector3 point) {
        return Lerp(Rgb(0xD9C7A2), Rgb(0xF1E6CB), 0.5f + Noise(point * 9.0f, 2));
    };
    model["Jawbone"].Add(Cylinder(1.25f, -3.05f, -2.3f, 120).Scale({1, 1, 0.7f}).Paint(bone), Matte);

    model.Present(AngleAxis(-12, Axis::Right) * AngleAxis(-20, Axis::Up), 2.5f);
    return model;
}

} // namespace VRK::Samples
