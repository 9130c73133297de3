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
    EXPECT_EQ(batch.subMeshes[1], (SubMesh{6, 6}));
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
    for (int i = 0; i < 1000; ++i)
        copies.push_back(ComposeMatrix({i % 20 * 0.5f - 4.75f, i / 20 * 0.5f - 4.75f, 0}, {}, Vector3(0.25f)));
    batch->SetCopies(std::move(copies));

    const Picture picture = Shot();
    EXPECT_EQ(_screen.Stats().drawCalls, drawsOfOne);
    EXPECT_THAT(picture.At(2, 2), LooksLike(Red));
    EXPECT_THAT(picture.At(97, 97), LooksLike(Red));
    EXPECT_THAT(picture.At(5, 2), LooksLike(Color::Black)) << "the copies stand apart";
}

} // namespace
} // namespace VRK::Testing
