#pragma once

#include "samples/kit/curves.h"
#include "samples/kit/mesh.h"

namespace VRK::Samples {

/// A sheet over (u, v) in 0..1, seen from the front with u to the right and v up. Where the left edge meets the right,
/// or a row shrinks to a point, it closes without a seam.
Mesh Sheet(int columns, int rows, const std::function<Vertex(float u, float v)>& vertex);

/// How far a profile is turned about +Y, in degrees from +Z towards +X.
struct Arc {
    float from = 0;
    float to = 360;

    /// All the way round, but for a wedge that faces +Z.
    static constexpr Arc Open(float wedge) { return {wedge / 2, 360 - wedge / 2}; }
};

Mesh Revolve(const Outline& profile, int segments, Arc arc = {});
Mesh Ball(float radius, int segments = 24);
/// Along +Y, with rounded edges.
Mesh Cylinder(float radius, float bottom, float top, int segments = 32);
/// Around +Y.
Mesh Ring(float radius, float thickness, int segments = 32, int sides = 8);

/// A wall that is turned about +Y and cut open, in pieces that can be painted apart.
struct CutAway {
    /// The two profiles have equally many points. `layers` divides the cut faces from the inside to the outside.
    CutAway(const Outline& outer, const Outline& inner, int segments, Arc arc, int layers = 1);

    Mesh Painted(const Pigment& outerPigment, const Pigment& innerPigment, const Pigment& cutPigment) const;
    Mesh Painted(const Pigment& pigment) const { return Painted(pigment, pigment, pigment); }

    Mesh outside;
    Mesh inside;
    /// The faces of the cut, and the rims at both ends of the wall.
    Mesh cut;
};

/// The inner profile that makes a wall solid.
Outline OnAxis(Outline outer);

struct TubeStyle {
    int sides = 12;
    /// The section's size along `up`, as a multiple of its width.
    float height = 1;
    /// At the start; from there the section follows the path without twisting.
    Vector3 up = Axis::Up;
};

/// Sweeps a round section along a path, and rounds off both ends.
Mesh Tube(const Strand& path, const TubeStyle& style = {});
Mesh Rod(Vector3 from, Vector3 to, float radius, int sides = 10);

/// A slab with bevelled edges between two depths along +Z. The outline runs anticlockwise and may be concave.
Mesh Extrude(const Outline& outline, float back, float front, float bevel = 0.02f);

} // namespace VRK::Samples
