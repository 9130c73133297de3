/*
 * Draws small scenes through the fixture's camera and checks the pixels that come back. A test
 * adds shapes, changes their materials, transforms or the camera, and takes a Shot(), whose pixels
 * it compares with expected colours or with an earlier shot. The counters in _screen.Stats() are
 * read after the shot that they describe and kept in a local if a later shot is to be compared
 * with them. The picture is 100 pixels square, and at an orthographic size of 5 a unit covers ten
 * pixels, so most expected positions follow from a shape's scale: a quad of 4 about the origin
 * spans pixels 30 to 70.
 */
#include "platform/render/drawing_test.h"
#include "platform/render/gl/program.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/outline.h"
#include "platform/render/shader.h"

namespace VRK::Testing {
namespace {

// Each shader is drawn twice in one scene: on a quad without normals with its material as created,
// and on a quad with colours, keywords and properties set, lit by two more lights. This reaches
// both ends of the range of variants, not each combination between them.
TEST_F(DrawingTest, EveryShaderCompilesBareAndWithAllThatItOffers) {
    const auto texture = std::make_shared<Texture>(Picture({2, 2}, Color::White));
    MeshData bare = Shapes::Quad();
    bare.normals.clear();
    MeshData full = Shapes::Quad();
    full.colors.assign(4, Color::White);
    // The lights reach layer 9 alone, where only the full shapes are put, so the bare ones are
    // drawn without them.
    for (int i = 0; i < 2; ++i) {
        const auto light = SceneObject::Create("Light")->Add<Light>();
        light->SetKind(LightKind::Point);
        light->SetCullingMask(Layers::MaskOf(9));
    }

    for (const Shader& shader : Shader::All()) {
        const auto material = std::make_shared<Material>(shader.names.at(0));
        // The bare shape gets a copy, taken before the keywords and properties are set; sharing
        // the material would turn both shapes into the full variant.
        AddShape(bare, std::make_shared<Material>(*material), 1);
        for (const std::string& keyword : shader.keywords) material->SetKeyword(keyword, true);
        for (const auto& [name, value] : shader.properties) {
            if (std::holds_alternative<std::shared_ptr<Texture>>(value)) material->Set(name, texture);
            if (std::holds_alternative<Color>(value)) material->Set(name, Red);
            // A float is set to 1 only if the shader lists it among its switches. Other floats
            // keep their defaults.
            if (std::holds_alternative<float>(value) &&
                std::ranges::find(shader.switches, name) != shader.switches.end())
                material->Set(name, 1.0f);
        }
        material->Set("_ZTestXRay", Comparison::Always);
        AddShape(full, material, 1)->Object().SetLayer(9);
    }
    RunFrames();
    EXPECT_THAT(_log.TakeExceptions(), testing::IsEmpty());
    // More programs than shaders means that the bare and full shapes did not simply share one
    // program for each shader.
    EXPECT_GT(_screen.Stats().programs, Shader::All().size());
}

TEST_F(DrawingTest, FrontsAreLitHoweverTheyAreMirrored) {
    MeshData withoutNormals = Shapes::Cube();
    withoutNormals.normals.clear();
    const auto cube = AddShape(Shapes::Cube(), Paint(Color::White, "Standard"), 4);
    const Color front = Shot().At(50, 50);
    EXPECT_GT(front.g, 0.7f);

    // A negative scale on one axis reverses the winding of triangles on the screen, so the side
    // that is culled has to change with it. A depth of 0.001 changes the length of a normal along
    // z a thousandfold, which must not reach the brightness.
    for (const Vector3& scale : {Vector3(-4, 4, 4), Vector3(4, 4, -4), Vector3(4, 4, 0.001f)}) {
        cube->Object().SetLocalScale(scale);
        EXPECT_THAT(Shot().At(50, 50), LooksLike(front));
    }
    // The scale of 0.001 in z still applies here, so the normals that stand in for the absent ones
    // are tested on a flattened cube too.
    cube->GetMesh()->SetData(withoutNormals);
    EXPECT_THAT(Shot().At(50, 50), LooksLike(front));

    // A quad has only one side: turned by 180 degrees it shows its back, which is culled, leaving
    // the black background. With culling off the back must be as bright as the front, so its
    // normal has to count as facing the eye.
    cube->GetMesh()->SetData(Shapes::Quad());
    cube->Object().SetLocalScale(Vector3(4));
    cube->Object().SetEulerAngles({0, 180, 0});
    EXPECT_EQ(Shot().At(50, 50), Color::Black);
    cube->OwnMaterial()->Set("_Cull", Culling::Off);
    EXPECT_THAT(Shot().At(50, 50), LooksLike(front));
}

TEST_F(DrawingTest, TheBacksOfAClosedSurfaceDrawnFromBothSidesAreLeftOutOnlyWhereNoEyeSeesThem) {
    _camera->SetOrthographic(false);
    _camera->SetClipPlanes(0.1f, 100);
    const auto material = Paint(Red, "Standard");
    material->Set("_Cull", Culling::Off);
    const auto ball = AddShape(Shapes::Sphere(), material, 4);
    const auto frontsOnly = [&] { return _screen.Stats().frontsOnlyTriangles; };
    // Frames run first, so that drawing the mesh can start the work on it, and then the wait lasts
    // until the runtime is idle. Without this wait a shot may still be drawn from both sides.
    const auto known = [&] {
        RunFrames();
        RunUntil([&] { return !_runtime.IsBusy(); });
    };
    // Drawn from both sides until the ball is known to be closed, and the same after.
    const Picture bothSides = Shot();
    ASSERT_EQ(frontsOnly(), 0);
    known();
    // Mirrored, the fronts wind the other way: culling the wrong side would show the inside of the
    // ball instead.
    ball->Object().SetLocalScale({-4, 4, 4});
    EXPECT_THAT(Shot().At(50, 50), LooksLike(bothSides.At(50, 50)));
    EXPECT_GT(frontsOnly(), 0) << "mirrored";
    ball->Object().SetLocalScale(Vector3(4));
    // But where a sample lies on an edge of the outline, which a back may take and its front then not.
    const Picture frontsOnlyShot = Shot();
    EXPECT_GT(frontsOnly(), 0);
    // Any difference at all counts towards the limit of 4 pixels in 10,000, and none may reach
    // 0.3, so a hole in the ball fails even if it is one pixel wide.
    int differing = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            const float apart = glm::distance(frontsOnlyShot.At(x, y).ToVector(), bothSides.At(x, y).ToVector());
            differing += apart > 0 ? 1 : 0;
            EXPECT_LT(apart, 0.3f) << x << ", " << y;
        }
    }
    EXPECT_LE(differing, 4);

    // Where the eye may see the inside, both sides are drawn: from within the ball, and where the near plane cuts it.
    for (const float eye : {-1.0f, -2.05f}) {
        _camera->Object().SetPosition({0, 0, eye});
        const Color middle = Shot().At(50, 50);
        EXPECT_EQ(frontsOnly(), 0) << eye;
        EXPECT_GT(middle.r, 0.1f) << eye;
    }

    // A ball with its near half cut away shows its inside through the opening.
    _camera->Object().SetPosition({0, 0, -10});
    MeshData open = Shapes::Sphere();
    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i < open.indices.size(); i += 3) {
        // The sum has the sign of the triangle's mean z, so only triangles in the half away from
        // the camera are kept. All vertices stay, and the indices remain valid.
        if (open.positions[open.indices[i]].z + open.positions[open.indices[i + 1]].z +
                open.positions[open.indices[i + 2]].z >
            0)
            kept.insert(kept.end(), open.indices.begin() + static_cast<std::ptrdiff_t>(i),
                        open.indices.begin() + static_cast<std::ptrdiff_t>(i) + 3);
    }
    open.indices = std::move(kept);
    ball->GetMesh()->SetData(std::move(open));
    known();
    ball->Object().SetLocalScale(Vector3(4.1f));
    known();
    // Through the opening the eye meets the back faces of the far half; were they culled, the
    // middle would be black.
    EXPECT_GT(Shot().At(50, 50).r, 0.1f);
    EXPECT_EQ(frontsOnly(), 0);
}

TEST_F(DrawingTest, ANormalMapTiltsASurfaceAsItsNormalsWould) {
    // One normal leans along x and the other along y, so that swapped or reversed tangent axes are
    // caught.
    for (const Vector3& normal : {Vector3(0.6f, 0, -0.8f), Vector3(0, -0.6f, -0.8f)}) {
        MeshData tilted = Shapes::Quad();
        tilted.normals.assign(4, normal);
        const auto quad = AddShape(tilted, Paint(Color::White, "Standard"), 4);
        const Color expected = Shot().At(50, 50);

        // The straight normals return, so the tilt in the next shot can come from the map alone.
        quad->GetMesh()->SetData(Shapes::Quad());
        // Each component goes from -1..1 to 0..1, with z negated because the quad faces -z: (0.6,
        // 0, -0.8) becomes (0.8, 0.5, 0.9).
        const Color encoded{normal.x / 2 + 0.5f, normal.y / 2 + 0.5f, 0.5f - normal.z / 2};
        quad->OwnMaterial()->Set("_BumpMap", std::make_shared<Texture>(Picture({1, 1}, encoded)));
        EXPECT_THAT(Shot().At(50, 50), LooksLike(expected));
        // Otherwise this quad would still lie in the place of the next one.
        quad->Object().DestroyImmediately();
    }
}

TEST_F(DrawingTest, MetalAndAHighlightAreShadedOnlyWhereAMaterialHasThem) {
    const auto ball = AddShape(Shapes::Sphere(), Paint(Color::White, "Standard"), 6);
    const std::shared_ptr<Material>& material = ball->OwnMaterial();
    // Asks for the defines of the material's first pass as it stands at the time of the call, with
    // an empty view for its lighting. As material is a reference to the ball's own, each change
    // below reaches both this and the next shot.
    const auto definesOf = [&] {
        const Draw draw{.mesh = ball->GetMesh(), .material = material};
        return Gl::DefinesFor(draw, material->GetShader().passes.front(), Gl::Lighting(View{}, 0));
    };
    const Color plain = Shot().At(50, 50);
    EXPECT_THAT(definesOf(), testing::Not(testing::HasSubstr("HAS_Metallic")));
    EXPECT_THAT(definesOf(), testing::Not(testing::HasSubstr("HAS_HighlightColor")));

    material->Set("_HighlightColor", Red.WithAlpha(0.8f));
    // The line break makes the whole name match, not just the start of a longer one. The checks
    // for absence above leave it out, which rules out longer names as well.
    EXPECT_THAT(definesOf(), testing::HasSubstr("HAS_HighlightColor\n"));
    const Color highlighted = Shot().At(50, 50);
    EXPECT_GT(highlighted.r - highlighted.g, 0.3f);
    // A highlight of no alpha must leave the pixel exactly as it was, hence EXPECT_EQ and not
    // LooksLike.
    material->Set("_HighlightColor", Red.WithAlpha(0));
    EXPECT_EQ(Shot().At(50, 50), plain);

    material->Set("_Metallic", 1.0f);
    EXPECT_THAT(definesOf(), testing::HasSubstr("HAS_Metallic\n"));
    EXPECT_THAT(Shot().At(50, 50), testing::Not(LooksLike(plain)));
}

TEST_F(DrawingTest, LightsReachOnlyTheirLayers) {
    const auto ball = AddShape(Shapes::Sphere(), Paint(Color::White, "Standard"), 8);
    const Picture studio = Shot();
    // Without a light of its own the scene is brighter on the left. The light added below shines
    // from the right, so the side that is brighter tells which lighting reached the ball.
    EXPECT_GT(studio.At(25, 50).g, studio.At(75, 50).g);

    const auto light = SceneObject::Create("Light")->Add<Light>();
    light->Object().SetPosition({10, 0, 0});
    light->Object().LookAt({});
    light->SetCullingMask(Layers::MaskOf(9));
    // The ball is not yet in layer 9, so the light may not change a single pixel, nor displace the
    // lighting used without it.
    EXPECT_TRUE(Shot() == studio);

    ball->Object().SetLayer(9);
    for (const LightKind kind : {LightKind::Directional, LightKind::Point}) {
        light->SetKind(kind);
        const Picture lit = Shot();
        EXPECT_LT(lit.At(25, 50).g, lit.At(75, 50).g - 0.2f);
    }
}

TEST_F(DrawingTest, DrawsSortByOrderThenQueueThenDepth) {
    const auto pane = [&](Color color, float z) {
        const auto material = Paint(color.WithAlpha(0.5f));
        material->SetRenderMode(RenderMode::Fade);
        return AddShape(Shapes::Quad(), material, 4, {0, 0, z});
    };
    const auto nearer = pane(Red, -1);
    const auto farther = pane(Green, 1);
    AddShape(Shapes::Quad(), Paint(Blue), 4, {0, 0, 2});
    // Back to front: green at half over blue gives (0, 0.5, 0.5), and red at half over that gives
    // (0.5, 0.25, 0.25).
    EXPECT_THAT(Shot().At(50, 50), LooksLike(Color{0.5f, 0.25f, 0.25f}));

    // The higher queue puts green after red although it is farther away: red over blue is (0.5, 0,
    // 0.5), and green over that is (0.25, 0.5, 0.25).
    farther->OwnMaterial()->SetQueue(3001);
    EXPECT_THAT(Shot().At(50, 50), LooksLike(Color{0.25f, 0.5f, 0.25f}));
    // The sorting order comes before the queue, so red is drawn even before the opaque blue, which
    // then covers it. Only green over blue remains.
    nearer->SetSortingOrder(-1);
    EXPECT_THAT(Shot().At(50, 50), LooksLike(Color{0, 0.5f, 0.5f}));
}

TEST_F(DrawingTest, AnExtraMaterialTintsEverySubMeshAndCanShowThrough) {
    MeshData halves = Shapes::Quad();
    halves.subMeshes = {{0, 3}, {3, 3}};
    const auto highlight = std::make_shared<Material>("Highlight/XRay");
    // Two sub-meshes take the first two materials; the third has no sub-mesh of its own and
    // applies to the whole mesh.
    AddShape(halves, nullptr, 8)->SetSharedMaterials({Paint(Red), Paint(Green), highlight});
    AddShape(Shapes::Quad(), Paint(Color::Black), 2, {0, 0, -1});

    const Picture plain = Shot();
    const int plainCalls = _screen.Stats().drawCalls;
    EXPECT_EQ(plain.At(20, 80), Red);
    EXPECT_EQ(plain.At(80, 20), Green);

    highlight->Set("_HighlightColor", Blue);
    const Picture tinted = Shot();
    // One call more, not two: the extra material draws both sub-meshes at once, and it drew
    // nothing while it had no highlight colour.
    EXPECT_EQ(_screen.Stats().drawCalls, plainCalls + 1);
    EXPECT_THAT((std::array{tinted.At(20, 80), tinted.At(80, 20)}), testing::Each(LooksLike(Blue)));
    EXPECT_EQ(tinted.At(50, 50), Color::Black);

    // The black quad covers pixels 40 to 60 and hid the highlight there. Once the depth test lets
    // it through, red appears and not the blue of _HighlightColor, so the hidden part is coloured
    // separately.
    highlight->Set("_ZTestXRay", Comparison::Always);
    EXPECT_GT(Shot().At(50, 50).r, 0.2f);
}

TEST_F(DrawingTest, ASilhouetteShowsOnACopyInTheSamePlace) {
    AddShape(Shapes::Sphere(), Paint(Color::Black), 8);
    const auto ghost = Paint(Green, "Standard");
    ghost->SetRenderMode(RenderMode::Transparent);
    ghost->SetShader("Silhouette");
    ghost->Set("_Inside", 0.25f);
    // Both balls have the same depth everywhere, so the ghost is seen only if its depth test
    // accepts equal values.
    AddShape(Shapes::Sphere(), ghost, 8);

    const Picture picture = Shot();
    EXPECT_THAT(picture.At(50, 50), LooksLike(Color{0, 0.25f, 0}));
    // The ball's edge is 40 pixels from the middle, at 90, so this pixel lies just within it,
    // where the silhouette is far stronger than the 0.25 of _Inside.
    EXPECT_GT(picture.At(88, 50).g, 0.6f);
}

TEST_F(DrawingTest, ALineHasItsWorldWidthAndHidesUnlessToldNotTo) {
    AddShape(Shapes::Quad(), Paint(Red), 2, {0, 0, -1});
    const auto line = SceneObject::Create("Line")->Add<LineRenderer>();
    // The scale must not widen the line: a width of 1 stays ten pixels, rows 45 to 54, as the
    // checks at 54 and 55 show.
    line->Object().SetLocalScale(Vector3(7));
    line->SetPoints({{-4, 0, 0}, {0, 0, 0}});
    line->SetWidth(1);
    EXPECT_EQ(Shot().At(80, 50), Color::Black);

    line->SetPoint(1, {4, 0, 0});
    const Picture picture = Shot();
    EXPECT_EQ(picture.At(80, 54), Color::White);
    EXPECT_EQ(picture.At(80, 55), Color::Black);
    // The red quad is nearer and hides the middle of the line until _ZTestXRay is set to Always.
    EXPECT_EQ(picture.At(50, 50), Red);

    line->OwnMaterial()->Set("_ZTestXRay", Comparison::Always);
    EXPECT_EQ(Shot().At(50, 50), Color::White);
}

TEST_F(DrawingTest, ALineOfPixelsKeepsItsWidthAndBorderAtAnyZoom) {
    AddShape(Shapes::Quad(), Paint(Red), 200, {0, 0, 1});
    const auto line = SceneObject::Create("Line")->Add<LineRenderer>();
    line->SetPoints({{-100, 0, 0}, {100, 0, 0}});
    // With no world width, the width comes from _Pixels. The border is part of it: of 8 pixels,
    // rows 46 to 53, two on each side are blue and the four from 48 to 51 are white.
    line->SetWidth(0);
    const auto& material = line->OwnMaterial();
    material->Set("_Pixels", 8);
    material->Set("_EdgeColor", Blue);
    material->Set("_EdgePixels", 2);

    // The view is 10 units high and then 100. The line and the quad behind it are 200 long, so
    // they fill the picture's width both times.
    for (const float zoom : {5.0f, 50.0f}) {
        _camera->SetOrthographicSize(zoom);
        const Picture picture = Shot();
        EXPECT_EQ(picture.At(20, 48), Color::White) << zoom;
        EXPECT_EQ(picture.At(20, 51), Color::White) << zoom;
        EXPECT_EQ(picture.At(20, 47), Blue) << zoom;
        EXPECT_EQ(picture.At(20, 52), Blue) << zoom;
        EXPECT_EQ(picture.At(20, 45), Red) << zoom;
        EXPECT_EQ(picture.At(20, 54), Red) << zoom;
    }
}

TEST_F(DrawingTest, AMovingCameraDrawsALongLineThroughEveryOtherPointAlongTheSamePath) {
    const auto line = SceneObject::Create("Line")->Add<LineRenderer>();
    std::vector<Vector3> circle;
    for (int i = 0; i <= 500; ++i) {
        // Point 500 falls on point 0 again, which closes the ring with 500 segments.
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / 500;
        circle.emplace_back(4 * std::cos(angle), 4 * std::sin(angle), 0);
    }
    line->SetPoints(circle);
    line->SetWidth(0);
    line->OwnMaterial()->Set("_Pixels", 2);
    const Picture atRest = Shot();
    const int whole = _screen.Stats().triangles;

    _camera->SetMoving(true);
    // The zoom changes for one shot and then returns, so that the camera has moved and yet the
    // last picture has the same view as the one at rest. Leaving out every other point shifts the
    // ring by about 0.003 pixels at its radius of 40.
    _camera->SetOrthographicSize(5.01f);
    Shot();
    _camera->SetOrthographicSize(5);
    const Picture moving = Shot();
    EXPECT_LE(_screen.Stats().triangles, whole / 2 + 2);
    // Each bright pixel of either picture lies beside one of the other.
    const auto isNear = [](const Picture& picture, int x, int y) {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (picture.At(std::clamp(x + dx, 0, 99), std::clamp(y + dy, 0, 99)).r > 0.25f) return true;
            }
        }
        return false;
    };
    int bright = 0;
    for (int x = 0; x < 100; ++x) {
        for (int y = 0; y < 100; ++y) {
            if (moving.At(x, y).r > 0.75f) EXPECT_TRUE(isNear(atRest, x, y)) << x << ", " << y;
            if (atRest.At(x, y).r > 0.75f) EXPECT_TRUE(isNear(moving, x, y)) << x << ", " << y;
            bright += moving.At(x, y).r > 0.75f;
        }
    }
    // Guards against two empty pictures, which would pass the checks in the loop. The ring is some
    // 251 pixels round.
    EXPECT_GT(bright, 200) << "a ring of 80 pixels across";
}

TEST_F(DrawingTest, AnOutlineSurroundsASeeThroughShapeWithoutFillingIt) {
    const auto glass = Paint(Red.WithAlpha(0.2f));
    glass->SetRenderMode(RenderMode::Fade);
    const auto outline = AddShape(Shapes::Cube(), glass, 4)->Object().Add<Outline>();
    outline->SetColor(Green.WithAlpha(0.5f));
    outline->SetWidth(5);

    const Picture picture = Shot();
    EXPECT_THAT(picture.At(50, 50), LooksLike(Color{0.2f, 0, 0}));
    // The cube ends at pixel 70 and the outline 5 pixels further on, so 71 is within it, at the
    // side and at the corner alike, and 77 is beyond. Half green over black gives 0.5.
    EXPECT_THAT((std::array{picture.At(71, 50), picture.At(71, 71)}), testing::Each(LooksLike(Color{0, 0.5f, 0})));
    EXPECT_EQ(picture.At(77, 50), Color::Black);
}

TEST_F(DrawingTest, AMipmappedPictureSeenSmallIsTheMeanOfItsPixels) {
    Picture stripes({64, 64});
    for (int y = 0; y < 64; ++y) {
        // Stripes one pixel wide average to (0.5, 0, 0.5) from the first level down, whereas a
        // sample of the full picture could be pure red or pure blue.
        for (int x = 0; x < 64; ++x) stripes.Set(x, y, x % 2 == 0 ? Red : Blue);
    }
    const auto material = Paint(Color::White);
    material->Set("_MainTex", std::make_shared<Texture>(stripes, Sampling{.filter = TextureFilter::Mipmaps}));
    // Two pixels across: the smallest levels are what is drawn.
    AddShape(Shapes::Quad(), material, 0.2f);
    EXPECT_THAT(Shot().At(50, 50), LooksLike(Color{0.5f, 0, 0.5f}));
}

TEST_F(DrawingTest, MipmapLevelsMadeBeforehandAreDrawnAndThoseThatDoNotFitAreMadeAgain) {
    const Picture red({64, 64}, Red);
    std::vector<Picture> green = LevelsBelow(Picture({64, 64}, Green));
    // The levels below 64 are 32, 16, 8, 4, 2 and 1.
    ASSERT_EQ(green.size(), 6u);
    // The full picture is red and the given levels are green, so the colour of a small shape tells
    // whether those levels were used or made from the picture. The shape is destroyed before
    // returning, or it would lie under the next one.
    const auto shown = [&](std::vector<Picture> levels) {
        const auto material = Paint(Color::White);
        material->Set("_MainTex", std::make_shared<Texture>(red, std::move(levels), Sampling{TextureFilter::Mipmaps}));
        // Two pixels across: the smallest levels are what is drawn.
        const auto shape = AddShape(Shapes::Quad(), material, 0.2f);
        const Color color = Shot().At(50, 50);
        shape->Object().DestroyImmediately();
        return color;
    };
    EXPECT_THAT(shown(green), LooksLike(Green));
    EXPECT_THAT(shown({}), LooksLike(Red));
    // A level of the wrong size, and one of another format.
    EXPECT_THAT(shown({Picture({16, 16}, Green)}), LooksLike(Red));
    // The size is right but the format is not that of the red picture. One unfit level rejects
    // them all: the five below it are still green, yet red is drawn.
    green[0] = Picture({32, 32}, PixelFormat::Grey);
    EXPECT_THAT(shown(green), LooksLike(Red));
}

TEST_F(DrawingTest, AMipmapGivenAnotherPictureIsDrawnWithItWhateverItsSize) {
    const auto texture = std::make_shared<Texture>(Picture({64, 64}, Red), Sampling{TextureFilter::Mipmaps});
    const auto material = Paint(Color::White);
    material->Set("_MainTex", texture);
    const auto shape = AddShape(Shapes::Quad(), material, 0.5f);
    EXPECT_THAT(Shot().At(50, 50), LooksLike(Red));
    // Its storage is made whole for one size: another takes a texture of its own.
    const std::pair<Vector2Int, Color> pictures[] = {{{32, 16}, Green}, {{32, 16}, Blue}, {{64, 64}, Green}};
    // In turn: another size, new pixels at the same size, and the first size again. The material
    // keeps the same texture object throughout.
    for (const auto& [size, color] : pictures) {
        texture->SetPicture(Picture(size, color));
        EXPECT_THAT(Shot().At(50, 50), LooksLike(color)) << size.x << "x" << size.y;
    }
}

TEST_F(DrawingTest, APictureLetGoOnceSentIsDrawnAsItWasFrameAfterFrame) {
    const auto texture = std::make_shared<Texture>(Picture({8, 8}, Red));
    texture->LetGoOnceSent();
    const auto material = Paint(Color::White);
    material->Set("_MainTex", texture);
    const auto shape = AddShape(Shapes::Quad(), material, 0.5f);
    EXPECT_EQ(Shot().At(50, 50), Red);
    EXPECT_TRUE(texture->GetPicture().IsEmpty());
    // The size outlives the pixels, so it can still be asked for once the picture is empty.
    EXPECT_EQ(texture->Size(), Vector2Int(8, 8));

    // The quad is 5 pixels wide and moves by one, so it still covers the middle, in a frame that
    // differs from the last.
    shape->Object().SetLocalPosition({0.1f, 0, 0});
    EXPECT_EQ(Shot().At(50, 50), Red) << "the GPU's copy is drawn again";
    // A new picture is sent although the old one was let go, and it is let go in its turn without
    // LetGoOnceSent being called again.
    texture->SetPicture(Picture({4, 4}, Blue));
    EXPECT_EQ(Shot().At(50, 50), Blue);
    EXPECT_TRUE(texture->GetPicture().IsEmpty());
}

TEST_F(DrawingTest, TheSkyTurnsWithTheCamera) {
    Picture panorama({4, 8}, Green);
    // Rows 4 to 7 are blue and rows 0 to 3 stay green, so the two pitches below must each find a
    // different half of the picture.
    panorama.Paste(Picture({4, 4}, Blue), {0, 4});
    const auto sky = std::make_shared<Material>("Sky");
    sky->Set("_MainTex", std::make_shared<Texture>(panorama));
    Service<Rendering>().SetSky(sky);
    _camera->SetClearMode(ClearMode::Sky);
    _camera->SetOrthographic(false);

    _camera->Object().SetEulerAngles({-45, 0, 0});
    EXPECT_EQ(Shot().At(50, 50), Blue);
    _camera->Object().SetEulerAngles({45, 0, 0});
    EXPECT_EQ(Shot().At(50, 50), Green);
}

} // namespace
} // namespace VRK::Testing
