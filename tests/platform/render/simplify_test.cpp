#include "platform/render/simplify.h"

#include <array>
#include <map>

#include <gtest/gtest.h>

#include "platform/math/rotation.h"
#include "platform/render/batch_renderer.h"
#include "platform/render/gl/drafts.h"

namespace VRK::Testing {
namespace {

int TrianglesOf(const MeshData& data) {
    return static_cast<int>(data.indices.size() / 3);
}

/// The share of the surface whose triangles' normals, by the right hand, point the way that their first vertex's does:
/// by area, so that slivers of no size, whose normals point anywhere, count for nothing.
double AlongNormals(const MeshData& data) {
    double along = 0, counted = 0;
    for (std::size_t i = 0; i < data.indices.size(); i += 3) {
        const Vector3 a = data.positions[data.indices[i]];
        const Vector3 b = data.positions[data.indices[i + 1]];
        const Vector3 c = data.positions[data.indices[i + 2]];
        const Vector3 normal = glm::cross(b - a, c - a);
        const double area = glm::length(normal);
        along += glm::dot(normal, data.normals[data.indices[i]]) > 0 ? area : 0;
        counted += area;
    }
    return along / counted;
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
        // The sphere's poles, where hundreds of vertices of one place meet, stay as they are.
        EXPECT_LT(TrianglesOf(simpler), std::max(wanted * 3 / 2, 1'000)) << wanted;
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
    // Near the poles a ring of the sphere is short, and its faces span wide arcs of longitude.
    EXPECT_LT(widest, 0.5f);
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

/// The edges that fewer or more than two triangles share, the corners told apart by place alone, so that a seam, where
/// one place has two vertices, is no edge of the surface: none in a closed surface. Triangles of no size count as none.
int OpenEdges(const MeshData& data) {
    // To a ten-thousandth, as the two sides of a seam of a deformed mesh differ by rounding.
    const auto place = [&](std::uint32_t vertex) {
        const glm::i64vec3 at(glm::round(data.positions[vertex] * 1e4f));
        return std::tuple(at.x, at.y, at.z);
    };
    using Place = decltype(place(0));
    std::map<std::pair<Place, Place>, int> uses;
    for (std::size_t i = 0; i < data.indices.size(); i += 3) {
        const Place corners[] = {place(data.indices[i]), place(data.indices[i + 1]), place(data.indices[i + 2])};
        if (corners[0] == corners[1] || corners[1] == corners[2] || corners[2] == corners[0]) continue;
        for (int corner = 0; corner < 3; ++corner) ++uses[std::minmax(corners[corner], corners[(corner + 1) % 3])];
    }
    return static_cast<int>(std::ranges::count_if(uses, [](const auto& edge) { return edge.second != 2; }));
}

TEST(Simplified, LeavesAClosedSurfaceClosed) {
    // Crumpled, and coarse, as a skull's bones are when a draft of a sixth of them is drawn.
    for (const MeshData& closed : {Crumpled(), Shells(0.47f)}) {
        ASSERT_EQ(OpenEdges(closed), 0);
        const MeshData simpler = Simplified(closed, TrianglesOf(closed) / 6);
        EXPECT_LE(TrianglesOf(simpler), TrianglesOf(closed) / 4);
        // The two sides of a seam that lie a rounding apart are held together, but for one that straddles a step of
        // the simplifier's grid.
        EXPECT_LE(OpenEdges(simpler), 2);
    }
}

/// A ball made of a cube's six faces of `cells` by `cells` quads each, cut into patches of `patch` by `patch` quads
/// with vertices of their own, as an exporter cuts a large mesh for its texture: each patch has a cell of the picture,
/// so that a vertex on a seam has a copy in each patch that it borders, at one place, with coordinates of its own.
MeshData PatchedBall(int cells, int patch) {
    const Vector3 faces[6][3] = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                 {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                                 {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}};
    const int patches = cells / patch;
    const float cell = 1.0f / static_cast<float>(6 * patches);
    MeshData ball;
    int placed = 0;
    for (const auto& [normal, across, up] : faces) {
        for (int row = 0; row < patches; ++row) {
            for (int column = 0; column < patches; ++column, ++placed) {
                const auto first = static_cast<std::uint32_t>(ball.positions.size());
                for (int t = 0; t <= patch; ++t) {
                    for (int s = 0; s <= patch; ++s) {
                        const float x = static_cast<float>(2 * (column * patch + s)) / static_cast<float>(cells) - 1;
                        const float y = static_cast<float>(2 * (row * patch + t)) / static_cast<float>(cells) - 1;
                        const Vector3 direction = glm::normalize(normal + x * across + y * up);
                        ball.positions.push_back(direction * 0.5f);
                        ball.normals.push_back(direction);
                        ball.uvs.emplace_back((static_cast<float>(placed % (6 * patches)) + 0.1f +
                                               0.8f * static_cast<float>(s) / static_cast<float>(patch)) *
                                                  cell,
                                              (static_cast<float>(placed / (6 * patches)) + 0.1f +
                                               0.8f * static_cast<float>(t) / static_cast<float>(patch)) *
                                                  cell);
                    }
                }
                const auto at = [&](int s, int t) { return first + static_cast<std::uint32_t>(t * (patch + 1) + s); };
                for (int t = 0; t < patch; ++t) {
                    for (int s = 0; s < patch; ++s) {
                        ball.indices.insert(ball.indices.end(), {at(s, t), at(s + 1, t), at(s + 1, t + 1)});
                        ball.indices.insert(ball.indices.end(), {at(s, t), at(s + 1, t + 1), at(s, t + 1)});
                    }
                }
            }
        }
    }
    return ball;
}

/// The mesh lit flat: each triangle with copies of its own of its corners, which differ only in their normals.
MeshData Faceted(const MeshData& data) {
    MeshData faceted;
    for (const std::uint32_t index : data.indices) {
        faceted.indices.push_back(static_cast<std::uint32_t>(faceted.positions.size()));
        faceted.positions.push_back(data.positions[index]);
        faceted.uvs.push_back(data.uvs[index]);
    }
    faceted.RecalculateNormals();
    return faceted;
}

TEST(Simplified, CollapsesAlongTheSeamsOfAMeshCutIntoPatches) {
    struct Case {
        MeshData mesh;
        int patch; ///< Quads across a patch.
    };
    const Case cases[] = {{PatchedBall(40, 2), 2}, {PatchedBall(40, 4), 4}, {Faceted(PatchedBall(40, 40)), 40}};
    for (const auto& [patched, patch] : cases) {
        ASSERT_EQ(OpenEdges(patched), 0);
        const MeshData simpler = Simplified(patched, TrianglesOf(patched) / 6);
        EXPECT_LE(TrianglesOf(simpler), TrianglesOf(patched) / 4) << patch;
        // The copies of a vertex on a seam moved together: both sides of every seam still meet, and the surface is
        // closed.
        EXPECT_EQ(OpenEdges(simpler), 0) << patch;
        // Each triangle lies in one patch, with its coordinates, so that no texture is torn.
        const float cell = static_cast<float>(patch) / static_cast<float>(6 * 40);
        const auto patchOf = [&](Vector2 uv) { return glm::ivec2(glm::floor(uv / cell)); };
        for (std::size_t i = 0; i < simpler.indices.size(); i += 3) {
            const glm::ivec2 first = patchOf(simpler.uvs[simpler.indices[i]]);
            ASSERT_EQ(patchOf(simpler.uvs[simpler.indices[i + 1]]), first) << patch << " " << i;
            ASSERT_EQ(patchOf(simpler.uvs[simpler.indices[i + 2]]), first) << patch << " " << i;
        }
        EXPECT_NEAR(AlongNormals(simpler), 1, 0.01) << patch;
    }
}

TEST(Simplified, LeavesACurvedSurfaceWhereItWas) {
    // A coarse draft of a sphere, whose faces span a tenth of it: its vertices stay on the surface, and its faces sink
    // below it by no more than a hundredth of its size, or the layers of a model that lie close under the surface would
    // show through.
    const MeshData simpler = Simplified(Shapes::Sphere(200), 300);
    // The sphere's poles, where hundreds of vertices of one place meet, stay as they are.
    ASSERT_LT(TrianglesOf(simpler), 1'000);
    for (const Vector3& position : simpler.positions) ASSERT_NEAR(glm::length(position), 0.5f, 1e-4f);
    double middles = 0;
    for (std::size_t i = 0; i < simpler.indices.size(); i += 3) {
        const Vector3 middle = simpler.positions[simpler.indices[i]] + simpler.positions[simpler.indices[i + 1]] +
                               simpler.positions[simpler.indices[i + 2]];
        middles += glm::length(middle / 3.0f) - 0.5;
    }
    EXPECT_GT(middles / TrianglesOf(simpler), -0.01);
}

/// The patches of the ball as meshes of their own, each `patch` by `patch` quads, placed where `transform` puts them.
std::vector<Gl::Drafts::Part> PiecesOf(const MeshData& ball, int patch, const Matrix4& transform) {
    const auto vertices = static_cast<std::uint32_t>((patch + 1) * (patch + 1));
    const std::size_t indices = 6 * static_cast<std::size_t>(patch * patch);
    std::vector<Gl::Drafts::Part> pieces;
    for (std::uint32_t first = 0; first < ball.positions.size(); first += vertices) {
        MeshData piece;
        const auto range = [&](const auto& channel) {
            return std::vector(channel.begin() + first, channel.begin() + first + vertices);
        };
        piece.positions = range(ball.positions);
        piece.normals = range(ball.normals);
        if (!ball.uvs.empty()) piece.uvs = range(ball.uvs);
        const std::size_t at = first / vertices * indices;
        for (std::size_t i = at; i < at + indices; ++i) piece.indices.push_back(ball.indices[i] - first);
        pieces.push_back({.data = std::make_shared<const MeshData>(std::move(piece)), .transform = transform});
    }
    return pieces;
}

TEST(Drafts, TheSmallMeshesOfOneSurfaceAreMergedIntoADraftWithNoSlitBetweenThem) {
    // A ball cut into 216 meshes of 128 triangles, as an exporter cuts a surface into pieces of their own, with texture
    // coordinates of their own or none.
    MeshData bare = PatchedBall(48, 8);
    bare.uvs.clear();
    const Matrix4 placed = ComposeMatrix({1, 2, 3}, FromEuler({30, 50, 0}), Vector3(2));
    for (const MeshData& ball : {PatchedBall(48, 8), bare}) {
        const std::vector<Gl::Drafts::Part> pieces = PiecesOf(ball, 8, placed);
        ASSERT_EQ(pieces.size(), 6u * 6 * 6);
        const MeshData draft = Gl::Drafts::Merged(pieces);
        EXPECT_LE(TrianglesOf(draft), TrianglesOf(ball) / 4) << ball.uvs.size();
        // The pieces' edges moved together: the surface is closed, and lies where the transform placed it.
        EXPECT_EQ(OpenEdges(draft), 0) << ball.uvs.size();
        for (const Vector3& position : draft.positions)
            ASSERT_NEAR(glm::distance(position, Vector3(1, 2, 3)), 1, 0.02f) << ball.uvs.size();
        EXPECT_NEAR(AlongNormals(draft), 1, 0.01);
    }
}

/// Whether a ray from `from` along `direction` crosses one of the mesh's triangles.
bool IsCrossed(const MeshData& data, Vector3 from, Vector3 direction) {
    for (std::size_t i = 0; i < data.indices.size(); i += 3) {
        const Vector3 a = data.positions[data.indices[i]], b = data.positions[data.indices[i + 1]],
                      c = data.positions[data.indices[i + 2]];
        const Vector3 across = glm::cross(direction, c - a);
        const float determinant = glm::dot(b - a, across);
        if (std::abs(determinant) < 1e-12f) continue;
        const Vector3 offset = from - a;
        const float u = glm::dot(offset, across) / determinant;
        const Vector3 up = glm::cross(offset, b - a);
        const float v = glm::dot(direction, up) / determinant;
        if (u >= 0 && v >= 0 && u + v <= 1 && glm::dot(c - a, up) / determinant >= 0) return true;
    }
    return false;
}

MeshData Moved(MeshData data, Vector3 by) {
    for (Vector3& position : data.positions) position += by;
    return data;
}

TEST(Drafts, TheDraftsOfLargeMeshesThatLieAgainstEachOtherLeaveNoSlitBetweenThem) {
    // Two balls pressed together, each a large mesh of its own, as the hemispheres of a brain are: they overlap by a
    // hair, less than their drafts' faces would sink below their surfaces.
    constexpr float Overlap = 0.0002f;
    const MeshData left = Moved(Shapes::Sphere(120), {Overlap / 2 - 0.5f, 0, 0});
    const MeshData right = Moved(Shapes::Sphere(120), {0.5f - Overlap / 2, 0, 0});
    const MeshData leftDraft = Gl::Drafts::Large(left, TrianglesOf(left) / Gl::Drafts::Reduction);
    const MeshData rightDraft = Gl::Drafts::Large(right, TrianglesOf(right) / Gl::Drafts::Reduction);
    EXPECT_LE(TrianglesOf(leftDraft), TrianglesOf(left) / 4);
    // Seen across the place where they touch, one draft or the other covers it.
    for (float z = -0.004f; z <= 0.004f; z += 0.0005f) {
        const Vector3 from(0, -1, z);
        EXPECT_TRUE(IsCrossed(leftDraft, from, {0, 1, 0}) || IsCrossed(rightDraft, from, {0, 1, 0})) << z;
    }
    // Raised by what they sank: no vertex stands further out than a hundredth of the ball's size.
    for (const Vector3& position : leftDraft.positions)
        ASSERT_LT(glm::distance(position, Vector3(Overlap / 2 - 0.5f, 0, 0)), 0.5101f);
}

/// The upper half of a ball of two shells, the inner one facing in, that meet edge to edge at their rims, as the bone
/// round the openings of a skull does.
MeshData Dome() {
    MeshData ball = Shapes::Sphere(120);
    MeshData dome;
    for (std::size_t i = 0; i < ball.indices.size(); i += 3) {
        const Vector3 middle =
            ball.positions[ball.indices[i]] + ball.positions[ball.indices[i + 1]] + ball.positions[ball.indices[i + 2]];
        if (middle.y < 0) continue;
        dome.indices.insert(dome.indices.end(), ball.indices.begin() + static_cast<std::ptrdiff_t>(i),
                            ball.indices.begin() + static_cast<std::ptrdiff_t>(i) + 3);
    }
    dome.positions = ball.positions;
    dome.normals = ball.normals;
    const auto offset = static_cast<std::uint32_t>(dome.positions.size());
    for (std::size_t vertex = 0; vertex < ball.positions.size(); ++vertex) {
        dome.positions.push_back(ball.positions[vertex] * 0.97f);
        dome.normals.push_back(-ball.normals[vertex]);
    }
    for (std::size_t i = 0, outer = dome.indices.size(); i < outer; i += 3) {
        dome.indices.insert(dome.indices.end(),
                            {dome.indices[i] + offset, dome.indices[i + 2] + offset, dome.indices[i + 1] + offset});
    }
    return dome;
}

TEST(Drafts, TheDraftOfALargeMeshStaysWhereItsRimsMeetOthers) {
    const MeshData dome = Dome();
    const MeshData draft = Gl::Drafts::Large(dome, TrianglesOf(dome) / Gl::Drafts::Reduction);
    EXPECT_LE(TrianglesOf(draft), TrianglesOf(dome) / 4);
    // The rims stay where they were, one shell's at the other's, while the faces beside them rise: raised along their
    // normals, which point apart, the rims would open a slit between the shells.
    int rims = 0;
    for (const Vector3& position : draft.positions) {
        if (std::abs(position.y) > 1e-6f) continue;
        ++rims;
        const float radius = glm::length(position);
        ASSERT_TRUE(std::abs(radius - 0.5f) < 1e-5f || std::abs(radius - 0.485f) < 1e-5f) << radius;
    }
    EXPECT_GT(rims, 40);
    int raised = 0;
    for (const Vector3& position : draft.positions) raised += glm::length(position) > 0.5f + 1e-5f;
    EXPECT_GT(raised, 0);
}

TEST(Drafts, TheDraftsOfLargeMeshesThatMeetEdgeToEdgeStillMeet) {
    // A ball cut in two at its middle, each half a large mesh of its own, as a bone and the pieces of its surface that
    // an exporter cut away meet along their rims.
    const MeshData ball = Shapes::Sphere(160);
    MeshData halves[2] = {ball, ball};
    for (MeshData& half : halves) half.indices.clear();
    for (std::size_t i = 0; i < ball.indices.size(); i += 3) {
        const float middle = ball.positions[ball.indices[i]].y + ball.positions[ball.indices[i + 1]].y +
                             ball.positions[ball.indices[i + 2]].y;
        auto& indices = halves[middle < 0 ? 0 : 1].indices;
        indices.insert(indices.end(), ball.indices.begin() + static_cast<std::ptrdiff_t>(i),
                       ball.indices.begin() + static_cast<std::ptrdiff_t>(i) + 3);
    }
    MeshData drafts;
    for (const MeshData& half : halves) {
        ASSERT_GE(TrianglesOf(half), Gl::Drafts::SmallestDrafted);
        const MeshData draft = Gl::Drafts::Large(half, TrianglesOf(half) / Gl::Drafts::Reduction);
        EXPECT_LE(TrianglesOf(draft), TrianglesOf(half) / 4);
        const auto offset = static_cast<std::uint32_t>(drafts.positions.size());
        drafts.positions.insert(drafts.positions.end(), draft.positions.begin(), draft.positions.end());
        for (const std::uint32_t index : draft.indices) drafts.indices.push_back(index + offset);
    }
    // Each kept every vertex of its rim, where it was: together they are closed.
    EXPECT_EQ(OpenEdges(drafts), 0);
}

TEST(Simplified, MakesAMeshWithAPieceOfItsSurfaceTwiceAsCoarseAsOthers) {
    // A ball with one of its six faces there twice, on copies of its vertices, as an exporter left a piece of an
    // intestine: the piece's edges are shared by four triangles, and its rim by three.
    MeshData ball = PatchedBall(40, 40);
    const auto face = static_cast<std::uint32_t>(ball.positions.size() / 6);
    const auto offset = static_cast<std::uint32_t>(ball.positions.size());
    const std::size_t indices = ball.indices.size() / 6;
    const auto repeat = [&](auto& channel) {
        const std::vector copies(channel.begin(), channel.begin() + face);
        channel.insert(channel.end(), copies.begin(), copies.end());
    };
    repeat(ball.positions), repeat(ball.normals), repeat(ball.uvs);
    for (std::size_t i = 0; i < indices; ++i) ball.indices.push_back(ball.indices[i] + offset);
    ASSERT_TRUE(ball.IsConsistent());
    const MeshData simpler = Simplified(ball, TrianglesOf(ball) / 6);
    EXPECT_LE(TrianglesOf(simpler), TrianglesOf(ball) / 4);
    // Made as one surface: closed, with no face twice.
    EXPECT_EQ(OpenEdges(simpler), 0);
}

TEST(Simplified, LeavesAMeshThatIsSmallEnoughAsItIs) {
    const MeshData cube = Shapes::Cube();
    EXPECT_EQ(Simplified(cube, 100), cube);
    EXPECT_EQ(Simplified(MeshData{}, 100), MeshData{});
}

TEST(AreClosed, TellsASurfaceThatHidesItsBacksFromOneThatShowsThem) {
    const auto whole = [](const MeshData& data) -> bool {
        return AreClosed(data, std::array{SubMesh{0, static_cast<std::uint32_t>(data.indices.size())}}).front();
    };
    const auto moved = [](MeshData data, Vector3 by) {
        for (Vector3& position : data.positions) position += by;
        return data;
    };
    const auto together = [](const MeshData& one, const MeshData& other) {
        return Joined({{&one, Matrix4(1)}, {&other, Matrix4(1)}});
    };
    const auto inside = [](MeshData data) {
        for (std::size_t i = 0; i < data.indices.size(); i += 3) std::swap(data.indices[i + 1], data.indices[i + 2]);
        return data;
    };
    MeshData opened = Shapes::Sphere(16);
    opened.indices.resize(opened.indices.size() - 3);
    MeshData bumped = Shapes::Cube();
    // A vertex of one face left apart from its neighbours' by more than rounding.
    bumped.positions[0] += Vector3(0.01f, 0, 0);

    const struct {
        const char* what;
        MeshData mesh;
        bool isClosed;
    } cases[] = {
        // The cube's faces have vertices of their own, which meet at the same places.
        {"a cube", Shapes::Cube(), true},
        {"a sphere", Shapes::Sphere(16), true},
        {"a finer sphere", Shapes::Sphere(), true},
        {"two cubes apart", together(Shapes::Cube(), moved(Shapes::Cube(), {3, 0, 0})), true},
        {"a sheet", Shapes::Quad(), false},
        {"a sphere with a triangle gone", opened, false},
        {"a cube whose corner is torn", bumped, false},
        {"a cube with its fronts inwards", inside(Shapes::Cube()), false},
        {"a cube and one apart with its fronts inwards",
         together(Shapes::Cube(), moved(inside(Shapes::Cube()), {3, 0, 0})), false},
        {"a sheet on itself back to back", together(Shapes::Quad(), inside(Shapes::Quad())), false},
        {"nothing", MeshData{}, false},
    };
    for (const auto& [what, mesh, isClosed] : cases) EXPECT_EQ(whole(mesh), isClosed) << what;

    // Each half of a sphere is open, and the two together close.
    const MeshData halves = Halves();
    std::vector<SubMesh> ranges = halves.subMeshes;
    ranges.push_back({0, static_cast<std::uint32_t>(halves.indices.size())});
    EXPECT_EQ(AreClosed(halves, ranges), (std::vector<bool>{false, false, true}));
}

} // namespace
} // namespace VRK::Testing
