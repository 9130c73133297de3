/*
 * Checks that a camera's conversions between world and screen agree with what is drawn, and how
 * several cameras share one screen. The first test needs only a screen's size and draws nothing;
 * the others draw a scene and read its pixels. Screen points are in pixels from the bottom left,
 * with the distance in front of the camera as the third number.
 */
#include "platform/render/camera.h"

#include "platform/render/drawing_test.h"

namespace VRK::Testing {
namespace {

using CameraTest = RuntimeTest;

TEST_F(CameraTest, ConvertsPointsWithoutGl) {
    Service<Screen>().Resize({800, 400});
    const auto camera = SceneObject::Create("Camera")->Add<Camera>();
    camera->Object().SetPosition({-10, 0, 0});
    camera->Object().LookAt({});
    camera->Object().SetLocalScale(Vector3(3));
    camera->SetFieldOfView(90);
    camera->SetViewport({0.5f, 0, 0.5f, 1});
    RunFrames();

    const Vector3 world(0, 5, -10);
    // The viewport is the right half, 400 pixels square from x = 400. The camera looks along +X,
    // so its right is -Z. At a distance of 10, a field of 90 degrees reaches 10 units each way: 10
    // to the right is the edge at 800, and 5 up is 200 + 100 = 300. The object's scale of 3 must
    // not count.
    EXPECT_THAT(camera->WorldToScreenPoint(world), IsNear(Vector3(800, 300, 10)));
    for (const bool isOrthographic : {false, true}) {
        camera->SetOrthographic(isOrthographic);
        const Vector3 pixel = camera->WorldToScreenPoint(world);
        const Ray ray = camera->ScreenPointToRay(pixel);
        EXPECT_THAT(camera->ScreenToWorldPoint(pixel), IsNear(world));
        EXPECT_THAT(ray.At(glm::distance(ray.origin, world)), IsNear(world));
    }
}

TEST_F(DrawingTest, ThingsAppearWhereTheCameraSaysTheyAre) {
    _screen.Resize({160, 100});
    _camera->SetOrthographic(false);
    _camera->Object().RotateAround({}, Axis::Up, 40);
    const Vector3 at(3, 2, 1);
    AddShape(Shapes::Sphere(), Paint(Red), 0.8f, at);

    const Vector2Int pixel = _camera->WorldToScreenPoint(at);
    // Well off the centre at (80, 50), so that a mirrored axis would miss the ball.
    EXPECT_GT(pixel.x, 85);
    EXPECT_GT(pixel.y, 55);
    EXPECT_EQ(Shot().At(pixel.x, pixel.y), Red);
}

TEST_F(DrawingTest, CamerasStackByDepthAndSeeOnlyTheirLayers) {
    AddShape(Shapes::Quad(), Paint(Red), 2)->Object().SetLayer(9);
    AddShape(Shapes::Quad(), Paint(Green), 2, {0, 0, 1})->Object().SetLayer(10);
    const auto under = AddCamera();
    under->SetDepth(-1);
    under->SetBackgroundColor(Blue);
    _camera->SetViewport({0.5f, 0, 0.5f, 1});
    _camera->SetCullingMask(Layers::MaskOf(10));

    const Picture split = Shot();
    EXPECT_EQ(split.At(45, 50), Red);
    // The lower camera has the red quad here too, but the upper one clears its half and does not
    // see layer 9.
    EXPECT_EQ(split.At(55, 50), Color::Black);
    EXPECT_EQ(split.At(75, 50), Green);
    EXPECT_EQ(Service<Rendering>().CameraAt({75, 50}), _camera);
    EXPECT_EQ(Service<Rendering>().CameraAt({25, 50}), under);

    _camera->SetClearMode(ClearMode::DepthOnly);
    EXPECT_EQ(Shot().At(75, 90), Blue);
    _camera->SetViewport({0.5f, 0, 0, 1});
    // A viewport of no width draws nothing, so the lower camera's background shows.
    EXPECT_EQ(Shot().At(75, 50), Blue);
}

TEST_F(DrawingTest, ADisabledCameraTakesPicturesOfAnySizeWithTrueAlpha) {
    const auto glass = Paint(Red.WithAlpha(0.5f));
    glass->SetRenderMode(RenderMode::Fade);
    AddShape(Shapes::Quad(), glass, 4, {0, 3, 0});
    _camera->SetBackgroundColor(Color::Clear);
    _camera->SetEnabled(false);

    const Picture picture = _camera->TakePicture({300, 200});
    // At 20 pixels to the unit the quad is centred on y = 100 + 3 * 20 = 160. Its red must come
    // out full, not darkened by the clear background.
    EXPECT_THAT(picture.At(150, 160), LooksLike(Red.WithAlpha(0.5f)));
    EXPECT_EQ(picture.At(150, 40), Color::Clear);
}

TEST_F(DrawingTest, ARenderTextureCanBeShownAndLetsFramesRest) {
    const auto texture = std::make_shared<RenderTexture>(Vector2Int(32));
    const auto filming = AddCamera();
    filming->SetTargetTexture(texture);
    filming->SetBackgroundColor(Green);
    const auto monitor = Paint(Color::White);
    monitor->Set("_MainTex", texture);
    AddShape(Shapes::Quad(), monitor, 4)->Object().SetLayer(9);
    // Keeps the monitor out of the picture that it shows itself.
    filming->SetCullingMask(~Layers::MaskOf(9));

    EXPECT_EQ(Shot().At(50, 50), Green);
    RunFrames(3);
    EXPECT_EQ(_screen.Stats().framesDrawn, 1);
    filming->SetBackgroundColor(Blue);
    EXPECT_EQ(Shot().At(50, 50), Blue);
}

} // namespace
} // namespace VRK::Testing
