/*
 * Checks the ways in which many copies of a mesh become few draws: baked into one mesh, listed in
 * a batch renderer, or joined from renderers and draws that are alike. The tests on a screen
 * compare its counts of draws and triangles with a count taken earlier in the same test, so
 * whatever else the scene draws cancels out. They also read single pixels, as a joined draw must
 * still put each copy in its own place.
 */
#include "platform/render/batch_renderer.h"
#include "platform/render/drawing_test.h"

namespace VRK::Testing {
namespace {

TEST(Batched, BakesEachCopysPlaceAndKeepsEachSubMeshInOneRun) {
    MeshData quad = Shapes::Quad();
    quad.subMeshes = {{0, 3}, {3, 3}};
    const MeshData batch = Batched(quad, {ComposeMatrix({10, 0, 0}, {}, Vector3(2)),
                                          ComposeMatrix({0, 5, 0}, AngleAxis(90, Axis::Up), Vector3(1))});
    ASSERT_TRUE(batch.IsConsistent());
    ASSERT_EQ(batch.positions.size(), 8u);
    EXPECT_THAT(batch.positions[0], IsNear(Vector3(10, 0, 0) + quad.positions[0] * 2.0f));
    EXPECT_THAT(batch.normals[4], IsNear(AngleAxis(90, Axis::Up) * quad.normals[0]));
    ASSERT_EQ(batch.subMeshes.size(), 2u);
    // Each sub-mesh has 3 indices in each of the two copies, so the first run takes 0 to 5 and the
    // second begins at 6.
    EXPECT_EQ(batch.subMeshes[1], (SubMesh{6, 6}));
    // Indices 0 to 2 are the first copy's triangle and 3 to 5 the second's, moved on by the 4
    // vertices of the copy before it.
    EXPECT_EQ(batch.indices[3], quad.indices[0] + 4) << "the first run takes the first triangle of both copies";
}

TEST_F(DrawingTest, AThousandCopiesAreOneDraw) {
    const auto batch = SceneObject::Create("Belt")->Add<BatchRenderer>();
    batch->SetMesh(std::make_shared<Mesh>(Shapes::Cube()));
    batch->SetSharedMaterials({Paint(Red)});
    batch->SetCopies({ComposeMatrix({}, {}, Vector3(0.25f))});
    Shot();
    const int drawsOfOne = _screen.Stats().drawCalls;

    std::vector<Matrix4> copies;
    // Rows of 20 copies, 5 pixels apart and 2.5 wide. The first covers pixels 1.25 to 3.75 and the
    // next begins at 6.25, so pixel 5 between them stays black. Copy 399, in column 19 of row 19,
    // covers pixel 97; the rows after it lie above the picture.
    for (int i = 0; i < 1000; ++i)
        copies.push_back(ComposeMatrix({i % 20 * 0.5f - 4.75f, i / 20 * 0.5f - 4.75f, 0}, {}, Vector3(0.25f)));
    batch->SetCopies(std::move(copies));

    const Picture picture = Shot();
    EXPECT_EQ(_screen.Stats().drawCalls, drawsOfOne);
    EXPECT_THAT(picture.At(2, 2), LooksLike(Red));
    EXPECT_THAT(picture.At(97, 97), LooksLike(Red));
    EXPECT_THAT(picture.At(5, 2), LooksLike(Color::Black)) << "the copies stand apart";
}

TEST_F(DrawingTest, AMovingCameraSeesEverySixthCopyWhole) {
    const auto batch = SceneObject::Create("Belt")->Add<BatchRenderer>();
    batch->SetMesh(std::make_shared<Mesh>(Shapes::Cube()));
    batch->SetSharedMaterials({Paint(Red)});
    std::vector<Matrix4> copies;
    // The 30 by 20 copies all lie in view, so a lower count cannot come from copies out of sight.
    for (int i = 0; i < 600; ++i)
        copies.push_back(ComposeMatrix({i % 30 * 0.3f - 4.5f, i / 30 * 0.3f - 3, 0}, {}, Vector3(0.1f)));
    batch->SetCopies(std::move(copies));
    // Beside the batch, at most the stage's two triangles.
    const auto triangles = [&] {
        Shot();
        return _screen.Stats().triangles;
    };
    const int whole = triangles();
    EXPECT_NEAR(whole, 600 * 12, 2);
    _camera->SetMoving(true);
    EXPECT_NEAR(triangles(), 100 * 12, 2) << "each copy keeps all its faces";
    _camera->SetMoving(false);
    // Where it came to rest as it was, the picture kept from before would do.
    _camera->SetOrthographicSize(5.01f);
    EXPECT_EQ(triangles(), whole);
}

TEST_F(DrawingTest, JoinableMeshRenderersOfOneMaterialAreOneDrawInTheirOwnPlaces) {
    const auto red = Paint(Red);
    std::vector<Ref<MeshRenderer>> tiles;
    for (int i = 0; i < 20; ++i) {
        // Five tiles to a row, 20 pixels apart. Tile 7 is in column 2 of row 1, at (0, -1), which
        // is pixel (50, 40); pixel (80, 50) lies between tiles and is empty at first.
        tiles.push_back(AddShape(Shapes::Cube(), red, 0.5f, {i % 5 * 2.0f - 4, i / 5 * 2.0f - 3, 0}));
    }
    Shot();
    const int drawsApart = _screen.Stats().drawCalls;
    for (const auto& tile : tiles) tile->SetJoinable(true);
    const auto redAt = [](const Picture& picture, int x, int y) {
        return glm::distance(picture.At(x, y).ToVector(), Red.ToVector()) < 0.03f;
    };
    Picture picture = Shot();
    // One draw stands for the 20 that the tiles took apart.
    EXPECT_EQ(_screen.Stats().drawCalls, drawsApart - 19);
    EXPECT_TRUE(redAt(picture, 10, 20) && redAt(picture, 10, 80) && redAt(picture, 90, 40));
    EXPECT_FALSE(redAt(picture, 80, 50));

    // One of them moves: it is drawn on its own where it has gone, and the others from the joint that they had. Once
    // it stands still, the joint is made again with it.
    tiles[7]->Object().SetPosition({3, 0, 0});
    picture = Shot();
    EXPECT_EQ(_screen.Stats().drawCalls, drawsApart - 18);
    EXPECT_TRUE(redAt(picture, 80, 50));
    EXPECT_NE(redAt(picture, 50, 40), redAt(picture, 50, 60)) << "its old place is empty, its neighbour's is not";
    picture = Shot();
    EXPECT_EQ(_screen.Stats().drawCalls, drawsApart - 19);
    EXPECT_TRUE(redAt(picture, 80, 50));

    // A renderer of two materials is drawn on its own.
    tiles[0]->SetSharedMaterials({red, red});
    Shot();
    // Three draws are left of the tiles' 20: one for the joint of 19, and one for each of the two
    // materials of the tile that left it.
    EXPECT_EQ(_screen.Stats().drawCalls, drawsApart - 17) << "the others still one";
}

TEST(JoinableRuns, JoinAlikeDrawsOnlyWhereNothingBetweenThemOverlaps) {
    View view{.viewport = {0, 0, 100, 100}, .projection = View::Overlay({100, 100}).projection};
    const auto text = std::make_shared<Material>("UI");
    text->SetKeyword("GLYPHS", true);
    // A material of its own with equal values: draws join by what their materials hold, not by
    // which object they share.
    const auto sameText = std::make_shared<Material>(*text);
    const auto card = std::make_shared<Material>("UI");
    const auto square = std::make_shared<Mesh>(Shapes::Quad());
    const auto at = [&](std::shared_ptr<Material> material, Vector2 place, bool canJoin) {
        return Draw{.mesh = square,
                    .material = std::move(material),
                    .transform = ComposeMatrix({place, 0}, {}, Vector3(10)),
                    .canJoin = canJoin};
    };
    // Two labels apart, each a card and a text; then a third whose card lies over the first label's text.
    view.draws = {at(card, {20, 20}, false),    at(text, {20, 20}, true),  at(card, {60, 20}, false),
                  at(sameText, {60, 20}, true), at(card, {25, 22}, false), at(text, {25, 22}, true)};
    // Draw 5 has the very material of draw 1, yet stays out: card 4 covers 20 to 30 across and
    // text 1 covers 15 to 25, so they overlap. Drawn along with text 1, text 5 would end up
    // beneath its own card.
    EXPECT_EQ(JoinableRuns(view), (std::vector<std::vector<std::size_t>>{{1, 3}}));

    view.draws[3].layer = 2;
    EXPECT_TRUE(JoinableRuns(view).empty()) << "nor across layers";
}

} // namespace
} // namespace VRK::Testing
