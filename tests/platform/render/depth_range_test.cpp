#include "platform/render/drawing_test.h"

namespace VRK::Testing {
namespace {

/// A camera whose planes reach from a thousandth of a unit to ten thousand units, as a view of a planetary system
/// needs.
class DepthRangeTest : public DrawingTest {
protected:
    DepthRangeTest() {
        _camera->Object().SetPosition({});
        _camera->SetOrthographic(false);
        _camera->SetFieldOfView(60);
        _camera->SetClipPlanes(0.001f, 10'000);
    }
};

TEST_F(DepthRangeTest, KeepsThingsInOrderFromATinyNearPieceToAHugeFarBody) {
    // A body of 3,000 units far off, and before it two panels 2 units apart a thousand units away, the farther drawn
    // last so that it would win wherever the depth buffer cannot tell them apart.
    AddShape(Shapes::Sphere(), Paint(Blue), 6'000, {0, 0, 6'000});
    AddShape(Shapes::Quad(), Paint(Red), 200, {0, 0, 1'000});
    AddShape(Shapes::Quad(), Paint(Green), 600, {0, 0, 1'002})->SetSortingOrder(1);
    // A piece two thousandths wide, five thousandths from the eye.
    AddShape(Shapes::Quad(), Paint(Color::White), 0.002f, {0.0018f, 0, 0.005f});

    const Picture picture = Shot();
    EXPECT_THAT(picture.At(50, 50), LooksLike(Red));
    EXPECT_THAT(picture.At(50, 30), LooksLike(Green));
    EXPECT_THAT(picture.At(50, 10), LooksLike(Blue));
    EXPECT_THAT(picture.At(82, 50), LooksLike(Color::White));
}

TEST_F(DepthRangeTest, FitsThePlanesToWhatIsThereAndSplitsOnlyWhereOneBufferCannotHoldIt) {
    View view{.viewport = {0, 0, 100, 100}, .projection = _camera->Projection(1), .clearColor = Color::Black};
    const auto draw = [](float depth, float size) {
        return Draw{.mesh = std::make_shared<Mesh>(Shapes::Cube()),
                    .material = std::make_shared<Material>("Unlit"),
                    .transform = ComposeMatrix({0, 0, depth}, {}, Vector3(size))};
    };
    view.draws = {draw(10, 1), draw(20, 1)};
    const std::vector<View> near = SplitByDepth(view);
    ASSERT_EQ(near.size(), 1u);
    // From 9.5 to 20.5 units, the planes snapped outwards to powers of two, so that small moves keep them: 8 and 32.
    const Vector4 front = near[0].projection * Vector4(0, 0, 8, 1), back = near[0].projection * Vector4(0, 0, 32, 1);
    EXPECT_NEAR(front.z / front.w, -1, 0.01f);
    EXPECT_NEAR(back.z / back.w, 1, 0.01f);
    view.draws = {draw(10.2f, 1), draw(20.3f, 1)};
    EXPECT_EQ(SplitByDepth(view)[0].projection, near[0].projection);

    // A camera whose planes one buffer holds keeps them.
    View ordinary{.viewport = view.viewport, .projection = glm::perspectiveLH_NO(1.0f, 1.0f, 0.1f, 200.0f)};
    ordinary.draws = view.draws;
    EXPECT_EQ(SplitByDepth(ordinary).front().projection, ordinary.projection);

    // From a hundredth to 5,000 units: two ranges, which meet at about 4 units.
    view.draws = {draw(0.01f, 0.001f), draw(5'000, 100), draw(4, 2)};
    const std::vector<View> ranges = SplitByDepth(view);
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_TRUE(ranges[0].clearColor);
    EXPECT_FALSE(ranges[1].clearColor);
    // The far body is in the far range only, the near piece in the near one only, and the one across both is in both.
    EXPECT_EQ(ranges[0].draws.size(), 2u);
    EXPECT_EQ(ranges[1].draws.size(), 2u);
    EXPECT_EQ(ranges[1].draws[0].transform, view.draws[0].transform);
}

} // namespace
} // namespace VRK::Testing
