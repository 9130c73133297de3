#include "platform/render/simplify.h"

#include <gtest/gtest.h>

namespace VRK::Testing {
namespace {

int TrianglesOf(const MeshData& data) {
    return static_cast<int>(data.indices.size() / 3);
}

/// The share of triangles whose normal, by the right hand, points the way that their first vertex's does. Those
/// without an area are left out.
double AlongNormals(const MeshData& data) {
    int along = 0, counted = 0;
    for (std::size_t i = 0; i < data.indices.size(); i += 3) {
        const Vector3 a = data.positions[data.indices[i]];
        const Vector3 b = data.positions[data.indices[i + 1]];
        const Vector3 c = data.positions[data.indices[i + 2]];
        const float facing = glm::dot(glm::cross(b - a, c - a), data.normals[data.indices[i]]);
        if (facing == 0) continue;
        along += facing > 0;
        ++counted;
    }
    return along / static_cast<double>(counted);
}

/// A fine sphere in two sub-meshes, its upper and lower halves.
MeshData Halves() {
    MeshData sphere = Shapes::Sphere(200);
    const auto half = static_cast<std::uint32_t>(sphere.indices.size() / 6 * 3);
    sphere.subMeshes = {{0, half}, {half, static_cast<std::uint32_t>(sphere.indices.size()) - half}};
    sphere.colors.assign(sphere.positions.size(), Color::White);
    return sphere;
}

TEST(Simplified, ComesNearTheTriangleCountAndKeepsSubMeshesChannelsAndWinding) {
    const MeshData sphere = Halves();
    ASSERT_TRUE(AlongNormals(sphere) < 0.01 || AlongNormals(sphere) > 0.99);
    for (const int wanted : {500, 5'000, 12'000}) {
        const MeshData simpler = Simplified(sphere, wanted);
        EXPECT_TRUE(simpler.IsConsistent());
        EXPECT_GT(TrianglesOf(simpler), wanted / 2) << wanted;
        EXPECT_LT(TrianglesOf(simpler), wanted * 3 / 2) << wanted;
        EXPECT_EQ(simpler.colors.size(), simpler.positions.size());
        ASSERT_EQ(simpler.subMeshes.size(), 2u);
        EXPECT_EQ(simpler.subMeshes[0].firstIndex, 0u);
        EXPECT_EQ(simpler.subMeshes[1].firstIndex, simpler.subMeshes[0].indexCount);
        EXPECT_EQ(simpler.subMeshes[1].firstIndex + simpler.subMeshes[1].indexCount, simpler.indices.size());

        // Every front still faces out.
        EXPECT_NEAR(AlongNormals(simpler), AlongNormals(sphere), 0.02) << wanted;

        // The shape stays where it was: every vertex is near the unit sphere's surface.
        for (const Vector3& position : simpler.positions) ASSERT_NEAR(glm::length(position), 0.5f, 0.05f);
    }
}

TEST(Simplified, KeepsTheTwoSidesOfATextureSeamApart) {
    const MeshData sphere = Shapes::Sphere(200);
    ASSERT_FALSE(sphere.uvs.empty());
    const MeshData simpler = Simplified(sphere, 2'000);
    ASSERT_LT(TrianglesOf(simpler), 3'000);
    // Across the seam a triangle's coordinates would run from one edge of the picture to the other.
    float widest = 0;
    for (std::size_t i = 0; i < simpler.indices.size(); i += 3) {
        const float a = simpler.uvs[simpler.indices[i]].x;
        const float b = simpler.uvs[simpler.indices[i + 1]].x;
        const float c = simpler.uvs[simpler.indices[i + 2]].x;
        widest = std::max(widest, std::max({a, b, c}) - std::min({a, b, c}));
    }
    EXPECT_LT(widest, 0.2f);
}

TEST(Simplified, LeavesAMeshThatIsSmallEnoughAsItIs) {
    const MeshData cube = Shapes::Cube();
    EXPECT_EQ(Simplified(cube, 100), cube);
    EXPECT_EQ(Simplified(MeshData{}, 100), MeshData{});
}

} // namespace
} // namespace VRK::Testing
