/*
 * Checks the modelling functions by measuring their meshes against volumes known from geometry,
 * and also checks smooth normals and the refusal of a clockwise outline. Volume sums over the
 * triangles of a mesh, so one number covers shape, closedness and the direction of the faces.
 */
#include <gtest/gtest.h>

#include "platform/base/error.h"
#include "samples/kit/clay.h"
#include "samples/kit/surfaces.h"

namespace VRK::Samples {
namespace {

/// Negative for a mesh that is inside out, and dependent on `origin` for one with a hole or a flipped face.
float Volume(const Mesh& mesh, Vector3 origin) {
    float volume = 0;
    const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position - origin; };
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        // Each triangle adds the signed volume of the tetrahedron it forms with `origin`. On a
        // closed mesh the parts outside the solid cancel, wherever `origin` is.
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    }
    return volume;
}

TEST(ModellingKit, SolidsAreClosedAndFaceOutwards) {
    constexpr float UnitBall = 4 * Pi / 3;
    const Outline corner{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // The ring is 2 * Pi² * 2 * 0.5² = Pi². The L-shaped slab has area 3 and depth 2. The shell is
    // a ball of 8 units less one of 1, with a quarter cut away, and the pipe is half of (4 - 1) *
    // Pi. Rod and clay have round ends that together make one ball.
    const std::tuple<const char*, Mesh, float> solids[] = {
        {"ball", Ball(1, 64), UnitBall},
        {"mirrored ball", Ball(1, 64).Scale({-2, 1, 1}), 2 * UnitBall},
        {"ring", Ring(2, 0.5f, 64, 32), Pi * Pi},
        {"rod", Rod({0, 0, 0}, {0, 3, 0}, 1, 64), 3 * Pi + UnitBall},
        {"concave slab", Extrude(corner, -1, 1), 6},
        {"cut shell",
         CutAway(Meridian(2, -90, 90, 32), Meridian(1, -90, 90, 32), 48, Arc::Open(90), 3).Painted(Color::White),
         7 * UnitBall * 0.75f},
        {"cut pipe", CutAway({{2, 0}, {2, 1}}, {{1, 0}, {1, 1}}, 48, Arc::Open(180)).Painted(Color::White), 1.5f * Pi},
        {"clay", Clay({{{0, 0, 0, 1}, {1, 0, 0, 1}, {2, 0, 0, 1}}}, 0.3f, 0.08f), 2 * Pi + UnitBall},
    };
    for (const auto& [name, mesh, volume] : solids) {
        EXPECT_NEAR(Volume(mesh, {}), volume, volume * 0.02f) << name;
        // A second, distant origin exposes a hole or a flipped face that the first might hide.
        EXPECT_NEAR(Volume(mesh, {7, -9, 11}), volume, volume * 0.02f) << name;
    }
}

TEST(ModellingKit, ARevolutionIsSmoothAcrossItsSeamAndPoles) {
    const Mesh ball = Ball(1, 24);
    const std::vector<Vector3> normals = ball.Normals();
    // On a ball around the origin a vertex's position is also its true normal.
    for (size_t i = 0; i < normals.size(); ++i) EXPECT_LT(Angle(normals[i], ball.vertices[i].position), 5);
}

TEST(ModellingKit, RefusesAClockwiseOutline) {
    EXPECT_THROW(Extrude({{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 0, 1), Error);
}

} // namespace
} // namespace VRK::Samples
