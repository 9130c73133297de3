// The lens bench's picture: a convex lens on its axis, a candle-like rod before it and its smaller, upturned image
// behind it.

#include "samples/kit/curves.h"
#include "samples/kit/surfaces.h"
#include "samples/models/models.h"

namespace VRK::Samples {

Model LensBench() {
    Model model{.name = "LensBench"};
    // A lens is a ball flattened along the axis.
    model["Lens"].Add(Ball(1.2f, 48).Scale({0.25f, 1, 1}).Paint(Rgb(0xBFE3F5)),
                      Finish{.roughness = 0.1f, .opacity = 0.6f});
    model["Axis"].Add(Rod({-4.5f, 0, 0}, {4.5f, 0, 0}, 0.02f).Paint(Rgb(0x1B2140)), Matte);
    model["Object"].Add(Rod({-3.2f, 0, 0}, {-3.2f, 1.1f, 0}, 0.09f).Paint(Rgb(0xF2994A)), Satin);
    model["Object"].Add(Ball(0.14f).Move({-3.2f, 1.1f, 0}).Paint(Rgb(0xF2994A)), Satin);
    model["Image"].Add(Rod({2.6f, 0, 0}, {2.6f, -0.7f, 0}, 0.06f).Paint(Rgb(0x2D9CDB)), Satin);
    model["Image"].Add(Ball(0.1f).Move({2.6f, -0.7f, 0}).Paint(Rgb(0x2D9CDB)), Satin);
    for (const float x : {-1.6f, 1.6f}) model["Marks"].Add(Ball(0.08f).Move({x, 0, 0}).Paint(Rgb(0xEB5757)), Matte);
    return model;
}

} // namespace VRK::Samples
