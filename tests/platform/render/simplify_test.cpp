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

/// Two spheres, one inside the other and nearer to it than a draft's cells are wide, as the layers of a model are: the
/// outer one red, the inner one blue.
MeshData Shells(float inner) {
    MeshData shells = Shapes::Sphere(120);
    shells.colors.assign(shells.positions.size(), Color{1, 0, 0});
    const auto offset = static_cast<std::uint32_t>(shells.positions.size());
    const MeshData outer = shells;
    for (std::size_t vertex = 0; vertex < outer.positions.size(); ++vertex) {
        shells.positions.push_back(outer.positions[vertex] * (2 * inner));
        shells.normals.push_back(outer.normals[vertex]);
        shells.uvs.push_back(outer.uvs[vertex]);
        shells.colors.push_back(Color{0, 0, 1});
    }
    for (const std::uint32_t index : outer.indices) shells.indices.push_back(index + offset);
    return shells;
}

TEST(Simplified, KeepsPiecesThatLieCloseTogetherApart) {
    constexpr float Inner = 0.47f;
    const MeshData shells = Shells(Inner);
    ASSERT_TRUE(shells.IsConsistent());
    const MeshData simpler = Simplified(shells, 2'000);
    ASSERT_LT(TrianglesOf(simpler), TrianglesOf(shells) / 2);
    // Merged across the gap, a vertex would lie between the two and have a colour of both; a triangle that joins them
    // would wall the gap in.
    const auto isOuter = [&](std::uint32_t vertex) {
        return glm::length(simpler.positions[vertex]) > (0.5f + Inner) / 2;
    };
    for (std::uint32_t vertex = 0; vertex < simpler.positions.size(); ++vertex) {
        ASSERT_NEAR(glm::length(simpler.positions[vertex]), isOuter(vertex) ? 0.5f : Inner, 0.006f) << vertex;
        const Color color = simpler.colors[vertex];
        ASSERT_NEAR(color.r, isOuter(vertex) ? 1 : 0, 1e-5f) << vertex;
        ASSERT_NEAR(color.b, isOuter(vertex) ? 0 : 1, 1e-5f) << vertex;
    }
    for (std::size_t i = 0; i < simpler.indices.size(); i += 3) {
        const bool outer = isOuter(simpler.indices[i]);
        ASSERT_EQ(isOuter(simpler.indices[i + 1]), outer) << i;
        ASSERT_EQ(isOuter(simpler.indices[i + 2]), outer) << i;
    }
}

/// A sphere folded as a brain is, in ridges narrower than a draft's cells.
MeshData Crumpled() {
    MeshData sphere = Shapes::Sphere(300);
    for (std::size_t vertex = 0; vertex < sphere.positions.size(); ++vertex) {
        const Vector2 uv = sphere.uvs[vertex];
        const float fold = std::sin(uv.x * 2 * Pi * 48) * std::sin(uv.y * Pi * 24);
        sphere.positions[vertex] *= 1 + 0.2f * fold;
    }
    sphere.RecalculateNormals();
    return sphere;
}

TEST(Simplified, KeepsTheShapeOfACrumpledSurface) {
    const MeshData crumpled = Crumpled();
    const int wanted = TrianglesOf(crumpled) / 6;
    const MeshData simpler = Simplified(crumpled, wanted);
    // However coarse its grid, a crumpled surface keeps more triangles than a smooth one: chasing their number, the
    // grid would grow so coarse that the draft fell in on itself. It keeps the vertices of a smooth draft instead.
    EXPECT_GT(simpler.positions.size(), wanted / 4) << TrianglesOf(simpler);
    EXPECT_LT(TrianglesOf(simpler), TrianglesOf(crumpled) / 2);
}

TEST(Simplified, LeavesACurvedSurfaceWhereItWas) {
    // A coarse draft of a sphere, whose faces span a tenth of it: where each vertex took the mean place of those that
    // it merges, every one of them lay inside, and the faces sank twice as deep as they need, below the layers of a
    // model that lie close under the surface.
    const MeshData simpler = Simplified(Shapes::Sphere(200), 300);
    double vertices = 0, middles = 0;
    for (const Vector3& position : simpler.positions) vertices += glm::length(position) - 0.5;
    for (std::size_t i = 0; i < simpler.indices.size(); i += 3) {
        const Vector3 middle = simpler.positions[simpler.indices[i]] + simpler.positions[simpler.indices[i + 1]] +
                               simpler.positions[simpler.indices[i + 2]];
        middles += glm::length(middle / 3.0f) - 0.5;
    }
    EXPECT_GT(vertices / static_cast<double>(simpler.positions.size()), 0);
    EXPECT_GT(middles / TrianglesOf(simpler), -0.007);
}

TEST(Simplified, LeavesAMeshThatIsSmallEnoughAsItIs) {
    const MeshData cube = Shapes::Cube();
    EXPECT_EQ(Simplified(cube, 100), cube);
    EXPECT_EQ(Simplified(MeshData{}, 100), MeshData{});
}

} // namespace
} // namespace VRK::Testing
