#include "platform/render/screen.h"

#include <thread>

#include "platform/base/heap.h"
#include "platform/render/animation.h"
#include "platform/render/drawing_test.h"
#include "platform/render/gl/software_driver.h"
#include "platform/render/light.h"
#include "platform/render/picture_decoder.h"
#include "platform/render/rendering.h"

namespace VRK::Testing {
namespace {

/// Stands for the UI: a square in the bottom left corner of the overlay.
struct Badge : Owner, IDrawable {
    Badge() {
        material->Set("_ZTest", Comparison::Always);
        material->Set("_ZWrite", false);
        Service<Rendering>().Add(this);
    }

    void CollectDraws(const Camera* camera, View& view) override {
        if (camera) return;
        view.draws.push_back({.mesh = mesh,
                              .material = material,
                              .transform = ComposeMatrix({at, 20, 0}, {}, Vector3(40)),
                              .scissor = scissor,
                              .needsAntialiasing = false,
                              .opaqueAreas = opaqueAreas});
    }

    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>(Shapes::Quad());
    std::shared_ptr<Material> material = std::make_shared<Material>("Unlit");
    std::optional<Rect> scissor;
    float at = 20;
    std::vector<Rect> opaqueAreas;
};

TEST_F(DrawingTest, DrawsAgainAfterEveryKindOfChangeAndOnlyThen) {
    const auto texture = std::make_shared<Texture>(Picture({4, 4}, Color::White));
    const auto material = Paint(Red, "Standard");
    material->Set("_MainTex", texture);
    const auto ball = AddShape(Shapes::Sphere(), material, 5);
    const auto light = SceneObject::Create("Light")->Add<Light>();
    Badge badge;

    const std::vector<std::function<void()>> changes{
        [&] {
            material->Set("_Color", Color{0.5f, 0.5f, 0.5f});
        },
        [&] {
            texture->Write(Picture({4, 2}, Green), {0, 2});
        },
        [&] { ball->GetMesh()->SetData(Shapes::Cube()); },
        [&] {
            ball->Object().SetPosition({1, 0, 0});
        },
        [&] { light->SetIntensity(0.5f); },
        [&] { Service<Rendering>().SetAmbient(Color::White); },
        [&] { _camera->SetOrthographicSize(6); },
        [&] { _camera->SetBackgroundColor(Blue); },
        [&] {
            badge.scissor = Rect{0, 0, 10, 10};
        },
        [&] { _screen.SetGrayscale(true); },
        [&] {
            _screen.Resize({120, 90});
        },
        [&] { ball->SetEnabled(false); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const Picture before = Shot();
        material->Set("_Color", material->GetColor());
        badge.mesh->SetData(Shapes::Quad());
        RunFrames();
        EXPECT_EQ(_screen.Stats().framesDrawn, i + 1) << "before change " << i;
        changes[i]();
        EXPECT_FALSE(Shot() == before) << "change " << i;
    }
}

TEST_F(DrawingTest, MultisamplesOnlyAroundModelsAndOnlyWhenTheyChange) {
    _camera->SetClearMode(ClearMode::Stage);
    Badge badge;
    const Picture stage = Shot();
    EXPECT_EQ(_screen.Stats().multisampledPixels, 0);

    AddShape(Shapes::Sphere(), Paint(Red), 4);
    const Picture withBall = Shot();
    EXPECT_THAT(_screen.Stats().multisampledPixels, testing::AllOf(testing::Ge(40 * 40), testing::Lt(45 * 45)));
    EXPECT_EQ(withBall.At(68, 68), stage.At(68, 68));
    int blended = 0;
    for (int x = 50; x < 70; ++x) {
        for (int y = 50; y < 70; ++y) blended += withBall.At(x, y) != Red && withBall.At(x, y) != stage.At(x, y);
    }
    EXPECT_GT(blended, 10);

    badge.scissor = Rect{0, 0, 10, 10};
    const Picture clipped = Shot();
    EXPECT_EQ(_screen.Stats().drawCalls, 1);
    EXPECT_EQ(withBall.At(38, 38), Color::White);
    EXPECT_EQ(clipped.At(38, 38), Red);
    EXPECT_EQ(clipped.At(9, 9), Color::White);
    EXPECT_NE(clipped.At(10, 10), Color::White);
}

TEST_F(DrawingTest, AMovingCameraDrawsADraftAndOnceItStopsTheFullPictureOnce) {
    _camera->SetClearMode(ClearMode::Stage);
    const auto ball = AddShape(Shapes::Sphere(200), Paint(Red, "Standard"), 6);
    const int whole = static_cast<int>(ball->GetMesh()->Data().indices.size() / 3);
    const Picture atRest = Shot();

    _camera->SetMoving(true);
    RunUntil([&] {
        _camera->SetOrthographicSize(_camera->OrthographicSize() == 5 ? 5.01f : 5); // A new picture each frame.
        return _screen.Stats().triangles < whole;
    });
    EXPECT_LT(_screen.Stats().triangles, whole / 4);
    EXPECT_EQ(_screen.Stats().multisampledPixels, 0);

    _camera->SetOrthographicSize(5);
    _camera->SetMoving(false);
    const int drawn = _screen.Stats().framesDrawn;
    // Whole, from the model's picture kept since it was last still where it is now.
    EXPECT_EQ(Shot(), atRest);
    EXPECT_GT(_screen.Stats().multisampledPixels, 0);
    RunFrames(3);
    EXPECT_EQ(_screen.Stats().framesDrawn, drawn + 1);
}

TEST_F(DrawingTest, AMovingCameraDrawsTheWholeModelAsAtRestUntilItsDraftIsThere) {
    _camera->SetClearMode(ClearMode::Stage);
    const auto ball = AddShape(Shapes::Sphere(200), Paint(Red, "Standard"), 6);
    const int whole = static_cast<int>(ball->GetMesh()->Data().indices.size() / 3);
    Shot();

    // Drawn whole without multisampling, the driver would take more memory than for any picture at rest.
    _camera->SetMoving(true);
    int wholePictures = 0;
    RunUntil([&] {
        _camera->SetOrthographicSize(_camera->OrthographicSize() == 5 ? 5.01f : 5);
        if (_screen.Stats().triangles < whole) return true;
        ++wholePictures;
        EXPECT_GT(_screen.Stats().multisampledPixels, 0) << "picture " << wholePictures;
        return false;
    });
    EXPECT_LT(_screen.Stats().triangles, whole / 4);
    EXPECT_EQ(_screen.Stats().multisampledPixels, 0);
}

TEST_F(DrawingTest, TheDraftOfAStillModelIsMadeWhileOnlyWhatLiesUnderItChanges) {
    const auto ball = AddShape(Shapes::Sphere(200), Paint(Red, "Standard"), 6);
    const int whole = static_cast<int>(ball->GetMesh()->Data().indices.size() / 3);

    // A new picture in every frame from the first, as while a panel fades in over the model: no frame is at rest.
    float shade = 0;
    const auto fade = [&] {
        shade += 0.01f;
        _camera->SetBackgroundColor({0, 0, shade});
    };
    for (int frame = 0; frame < 10; ++frame) {
        fade();
        RunFrames();
        if (frame > 0) EXPECT_LT(_screen.Stats().triangles, whole) << "frame " << frame;
    }
    RunUntil([&] {
        fade();
        return !_runtime.IsBusy();
    });

    // The first turn finds it there.
    _camera->SetMoving(true);
    _camera->SetOrthographicSize(5.5f);
    Shot();
    EXPECT_LT(_screen.Stats().triangles, whole / 4);
}

TEST_F(DrawingTest, AMovingCameraDrawsASmallModelWithNoMoreTrianglesThanItsPixelsShow) {
    _camera->SetClearMode(ClearMode::Stage);
    // Some 2,300 triangles in a square of 20 by 20 pixels; a moon, a few pixels across, has about 1,000.
    const auto ball = AddShape(Shapes::Sphere(), Paint(Red, "Standard"), 2);
    const int whole = static_cast<int>(ball->GetMesh()->Data().indices.size() / 3);
    const Picture atRest = Shot();

    _camera->SetMoving(true);
    const auto stir = [&] { _camera->SetOrthographicSize(_camera->OrthographicSize() == 5 ? 5.01f : 5); };
    stir();
    Shot();
    ASSERT_GE(_screen.Stats().triangles, whole) << "drawn whole until its copy is there";
    _camera->SetOrthographicSize(5);
    const Picture drawnWhole = Shot();
    RunUntil([&] {
        stir();
        return _screen.Stats().triangles < whole;
    });
    EXPECT_LT(_screen.Stats().triangles, whole / 2);
    _camera->SetOrthographicSize(5);
    const Picture drawnSmall = Shot();
    // As round as it was, and shaded alike: a pixel or two of its edge differ by more than a shade.
    int differing = 0;
    for (int x = 0; x < 100; ++x) {
        for (int y = 0; y < 100; ++y) {
            const Color small = drawnSmall.At(x, y), shown = drawnWhole.At(x, y);
            differing += std::max({std::abs(small.r - shown.r), std::abs(small.g - shown.g),
                                   std::abs(small.b - shown.b)}) > 0.1f;
        }
    }
    EXPECT_LT(differing, 12);

    _camera->SetMoving(false);
    EXPECT_EQ(Shot(), atRest);
}

TEST_F(DrawingTest, AMovingCameraDrawsTheSmallMeshesOfEachMaterialAsOneDraftOfAQuarterOfThemWithNoHole) {
    // Two dozen balls in rows, of two materials in turn, as a model is that its maker cut into many small parts.
    const std::array materials{Paint(Red, "Standard"), Paint(Green, "Standard")};
    int whole = 0;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            const Vector3 at(-4 + 2 * static_cast<float>(column), -4 + 2 * static_cast<float>(row), 0);
            const auto ball = AddShape(Shapes::Sphere(40), materials[(row + column) % 2], 1.9f, at);
            whole += static_cast<int>(ball->GetMesh()->Data().indices.size() / 3);
        }
    }
    const Picture atRest = Shot();

    _camera->SetMoving(true);
    // Drawn whole until the draft of each material is there.
    RunUntil([&] {
        _camera->SetOrthographicSize(_camera->OrthographicSize() == 5 ? 5.01f : 5);
        return _screen.Stats().drawCalls == 2;
    });
    EXPECT_LE(_screen.Stats().triangles, whole / 4);
    _camera->SetOrthographicSize(5);
    const Picture drafted = Shot();
    // Where the balls cover a pixel and all pixels two round, as the bench's hole check asks, their drafts cover it in
    // the colour of its own ball.
    const Color background = atRest.At(0, 0);
    const auto isRed = [](Color color) { return color.r > color.g; };
    int covered = 0;
    for (int x = 2; x < 98; ++x) {
        for (int y = 2; y < 98; ++y) {
            bool isInside = true;
            for (int u = x - 2; u <= x + 2 && isInside; ++u) {
                for (int v = y - 2; v <= y + 2 && isInside; ++v) isInside = atRest.At(u, v) != background;
            }
            if (!isInside) continue;
            ++covered;
            ASSERT_NE(drafted.At(x, y), background) << x << ", " << y;
            ASSERT_EQ(isRed(drafted.At(x, y)), isRed(atRest.At(x, y))) << x << ", " << y;
        }
    }
    EXPECT_GT(covered, 25 * 150);

    _camera->SetMoving(false);
    EXPECT_EQ(Shot(), atRest);
}

TEST_F(DrawingTest, AModelThatMovesOfItsOwnIsDrawnAsAMovingCameraDrawsIt) {
    _camera->SetClearMode(ClearMode::Stage);
    const auto ball = AddShape(Shapes::Sphere(200), Paint(Red, "Standard"), 6);
    const int whole = static_cast<int>(ball->GetMesh()->Data().indices.size() / 3);
    Shot();
    EXPECT_GT(_screen.Stats().multisampledPixels, 0);

    const AnimationTrack sway{.times = {0, 1, 2}, .values = {Vector4(0), {0.1f, 0, 0, 0}, Vector4(0)}};
    const auto animation = ball->Object().Add<Animation>();
    animation->SetClips({std::make_shared<AnimationClip>(AnimationClip{"Sway", {sway}})});
    animation->SetTargets({Ref<SceneObject>(&ball->Object())});
    RunUntil([&] { return _screen.Stats().triangles < whole; });
    EXPECT_LT(_screen.Stats().triangles, whole / 4);
    EXPECT_EQ(_screen.Stats().multisampledPixels, 0);

    animation->SetFrozen(true);
    RunFrames(2);
    EXPECT_GE(_screen.Stats().triangles, whole) << "drawn whole once it stands";
    EXPECT_GT(_screen.Stats().multisampledPixels, 0);
}

TEST_F(DrawingTest, APictureThatTheDriverIsNotReadyForWaitsUntilItIsAndIsThenDrawnWhole) {
    _camera->SetClearMode(ClearMode::Stage);
    Badge badge;
    // The first picture has none to stand in for it.
    RunFrames();
    EXPECT_EQ(_screen.Stats().framesDrawn, 1);
    EXPECT_FALSE(_screen.IsWaiting());

    const auto material = Paint(Red, "Standard");
    material->Set("_MainTex", std::make_shared<Texture>(Picture({8, 8}, Color::White)));
    AddShape(Shapes::Sphere(), material, 4);
    const auto expectWaiting = [&](int framesDrawn, const char* when) {
        RunFrames();
        EXPECT_TRUE(_screen.IsWaiting()) << when;
        EXPECT_TRUE(_runtime.IsBusy()) << when;
        EXPECT_EQ(_screen.Stats().framesDrawn, framesDrawn) << when << ": the last picture stays";
    };
    const auto expectWhole = [&](int framesDrawn, const char* when) {
        RunUntil([&] { return !_screen.IsWaiting(); });
        EXPECT_EQ(_screen.Stats().framesDrawn, framesDrawn) << when;
        EXPECT_GT(_screen.Stats().multisampledPixels, 0) << when << ": never drawn plain";
    };
    expectWaiting(1, "a new way of drawing");
    expectWhole(2, "once the driver is ready");
    const Picture whole = _screen.ReadPicture();
    RunFrames(5);
    EXPECT_EQ(_screen.Stats().framesDrawn, 2) << "At rest, the screen makes ahead what a first picture takes";

    {
        const auto other = AddShape(Shapes::Cube(), Paint(Green), 2, {3, 3, 0});
        expectWaiting(2, "another way");
        const Picture read = _screen.ReadPicture();
        EXPECT_FALSE(_screen.IsWaiting()) << "A picture read is drawn whole at once";
        EXPECT_EQ(_screen.Stats().framesDrawn, 3);
        EXPECT_GT(_screen.Stats().multisampledPixels, 0);
        EXPECT_NE(read, whole);
        other->SetEnabled(false);
    }
    RunFrames();
    EXPECT_FALSE(_screen.IsWaiting()) << "the ways known";
    EXPECT_EQ(_screen.Stats().framesDrawn, 4);
    EXPECT_EQ(_screen.ReadPicture(), whole);

    // A large texture is sent ahead of the picture that shows it, a small one with it.
    material->Set("_MainTex", std::make_shared<Texture>(Picture({8, 8}, Color::Clear)));
    RunFrames();
    EXPECT_FALSE(_screen.IsWaiting());
    EXPECT_EQ(_screen.Stats().framesDrawn, 5);
    material->Set("_MainTex", std::make_shared<Texture>(Picture({512, 512}, Color::White)));
    expectWaiting(5, "a large texture");
    expectWhole(6, "once it is sent");
}

TEST_F(DrawingTest, APictureStillToComeIsWaitedForAndNeverDrawnAsItsStandIn) {
    const auto decoder = std::make_shared<PictureDecoder>();
    const auto toCome = [&](Color color) {
        return std::make_shared<Texture>(Picture({1, 1}, Red),
                                         PictureDecoder::Add(decoder, Picture({512, 512}, color).EncodePng(),
                                                             {512, 512}, PixelFormat::Rgba, false, "A picture"),
                                         Sampling{});
    };
    const auto material = Paint(Color::White);
    auto texture = toCome(Green);
    material->Set("_MainTex", texture);
    AddShape(Shapes::Cube(), material, 6);
    // With no picture before it to stand in, the first is drawn at once, when the texture's has come.
    EXPECT_THAT(Shot().At(50, 50), LooksLike(Green));
    EXPECT_TRUE(texture->GetPicture().IsEmpty()) << "let go once sent";

    // With one, the screen waits for it; a picture read meanwhile is drawn whole at once, with it too.
    material->Set("_MainTex", toCome(Blue));
    RunFrames();
    EXPECT_THAT(_screen.ReadPicture().At(50, 50), LooksLike(Blue));
    material->Set("_MainTex", toCome(Green));
    RunFrames();
    RunUntil([&] { return !_screen.IsWaiting(); });
    EXPECT_THAT(Shot().At(50, 50), LooksLike(Green));
    EXPECT_EQ(decoder->Held(), 0u);
}

TEST_F(DrawingTest, PicturesSentAheadReachTheGpuAsTheyArriveBeforeAnythingDrawsThem) {
    const auto decoder = std::make_shared<PictureDecoder>();
    std::vector<std::shared_ptr<Texture>> ahead;
    for (const Color color : {Red, Green, Blue}) {
        ahead.push_back(
            std::make_shared<Texture>(Picture({1, 1}, Color::White),
                                      PictureDecoder::Add(decoder, Picture({512, 512}, color).EncodePng(), {512, 512},
                                                          PixelFormat::Rgba, false, "A picture"),
                                      Sampling{}));
    }
    // As a model's reading hands them over, and one of them goes before it has been sent.
    std::thread([&] {
        for (const auto& texture : ahead) Texture::SendAhead(texture);
    }).join();
    ahead.pop_back();
    // Let go once sent.
    const auto isSent = [](const auto& texture) { return !texture->IsToCome() && texture->GetPicture().IsEmpty(); };
    RunUntil([&] {
        Shot();
        return std::ranges::all_of(ahead, isSent);
    });
    EXPECT_EQ(decoder->Held(), 0u);

    // A model that shows one is drawn with what was sent.
    const auto material = Paint(Color::White);
    material->Set("_MainTex", ahead[1]);
    AddShape(Shapes::Cube(), material, 6);
    RunFrames();
    RunUntil([&] { return !_screen.IsWaiting(); });
    EXPECT_THAT(Shot().At(50, 50), LooksLike(Green));
}

TEST_F(DrawingTest, WhatLiesUnderAStillModelChangesWithoutItsBeingDrawnAgain) {
    _camera->SetBackgroundColor(Green);
    const auto ball = AddShape(Shapes::Sphere(), Paint(Red), 4);
    const auto whole = static_cast<int>(ball->GetMesh()->Data().indices.size() / 3);
    Shot();
    EXPECT_GE(_screen.Stats().triangles, whole);

    _camera->SetBackgroundColor(Blue);
    const Picture over = Shot();
    EXPECT_LT(_screen.Stats().triangles, whole);
    // Its edges are blended with the new colour as they would be drawn over it: none with any green or black.
    int edges = 0;
    for (int x = 0; x < 100; ++x) {
        for (int y = 0; y < 100; ++y) {
            const Color color = over.At(x, y);
            EXPECT_EQ(color.g, 0) << x << ", " << y;
            EXPECT_NEAR(color.r + color.b, 1, 1.5f / 255) << x << ", " << y;
            edges += color != Red && color != Blue;
        }
    }
    EXPECT_GT(edges, 10);
}

TEST_F(DrawingTest, AModelAtRestAfterATurnIsDrawnStraightIntoThePictureAndLayeredOnceWhatLiesUnderItChanges) {
    _camera->SetClearMode(ClearMode::Stage);
    const auto ball = AddShape(Shapes::Sphere(), Paint(Red), 4);
    const auto whole = static_cast<int>(ball->GetMesh()->Data().indices.size() / 3);
    Shot();

    _camera->SetMoving(true);
    _camera->SetOrthographicSize(5.5f);
    Shot();
    EXPECT_EQ(_screen.Stats().multisampledPixels, 0);
    _camera->SetMoving(false);
    const Picture atRest = Shot();
    EXPECT_GE(_screen.Stats().triangles, whole);
    EXPECT_GT(_screen.Stats().multisampledPixels, 0);

    // No layer was made of it, so the first change under it draws it again, into one; the next only lays that over.
    _camera->SetClearMode(ClearMode::Color);
    _camera->SetBackgroundColor(Blue);
    Shot();
    EXPECT_GE(_screen.Stats().triangles, whole);
    _camera->SetClearMode(ClearMode::Stage);
    const Picture layered = Shot();
    EXPECT_LT(_screen.Stats().triangles, whole);
    // The same picture, the stage in the corners of the ball's square too, but for the rounding of its edges' blend.
    int edges = 0;
    for (int x = 0; x < 100; ++x) {
        for (int y = 0; y < 100; ++y) {
            const Color color = layered.At(x, y), before = atRest.At(x, y);
            for (const float difference : {color.r - before.r, color.g - before.g, color.b - before.b})
                EXPECT_LE(std::abs(difference), 1.5f / 255) << x << ", " << y;
            edges += color != before;
        }
    }
    EXPECT_LT(edges, 200);
    EXPECT_EQ(atRest.At(50, 50), Red);
    EXPECT_EQ(atRest.At(35, 35), layered.At(35, 35));
    EXPECT_NE(atRest.At(35, 35), atRest.At(0, 0));
}

TEST_F(DrawingTest, AHeavyFirstPictureIsDrawnInPiecesOverSeveralFramesWhileTheLastStays) {
    if (!Gl::IsSoftwareDriver()) GTEST_SKIP() << "Only a software driver takes a frame over each triangle";
    const auto material = ReadyForRedModels();
    Shot();
    const int drawn = _screen.Stats().framesDrawn;

    // Each frame draws the pieces that it has time for: a million triangles take a software driver far longer than
    // a frame.
    const auto ball = AddShape(Shapes::Sphere(1000), material, 6);
    const auto whole = static_cast<int>(ball->GetMesh()->Data().indices.size() / 3);
    ASSERT_GT(whole, 900'000);
    int pieces = 0;
    for (int frame = 0, triangles = _screen.Stats().triangles; frame < 12; ++frame) {
        RunFrames();
        if (!_screen.IsWaiting()) break;
        EXPECT_EQ(_screen.Stats().framesDrawn, drawn) << "The last picture stays";
        EXPECT_LE(_screen.Stats().triangles - triangles, whole / 2) << "frame " << frame;
        pieces += _screen.Stats().triangles > triangles;
        triangles = _screen.Stats().triangles;
    }
    EXPECT_GE(pieces, 2);
    EXPECT_EQ(_screen.Stats().framesDrawn, drawn + 1);
    EXPECT_GT(_screen.Stats().multisampledPixels, 0) << "never drawn plain";
    const Picture paced = _screen.ReadPicture();

    // Drawn again at once, now that the ball has been drawn.
    material->Set("_Color", Green);
    Shot();
    material->Set("_Color", Red);
    EXPECT_EQ(Shot(), paced);
    EXPECT_GE(_screen.Stats().triangles, whole);
}

TEST_F(DrawingTest, AHeavyFirstPictureThatGoesBeforeItIsWholeLeavesThePictureWithoutItDrawn) {
    if (!Gl::IsSoftwareDriver()) GTEST_SKIP() << "Only a software driver takes a frame over each triangle";
    const auto material = ReadyForRedModels();
    Shot();

    // As when a module closes while its first picture is still being drawn, and the home screen comes back: nothing
    // multisampled is left to layer, and the picture is not the last one drawn. A million triangles take a software
    // driver far longer than a frame.
    const auto ball = AddShape(Shapes::Sphere(1000), material, 6);
    RunFrames();
    ASSERT_TRUE(_screen.IsWaiting());
    ball->SetEnabled(false);
    _camera->SetClearMode(ClearMode::Color);
    _camera->SetBackgroundColor(Blue);
    EXPECT_THAT(Shot().At(50, 50), LooksLike(Blue));
    EXPECT_FALSE(_screen.IsWaiting());
}

TEST_F(DrawingTest, AHeavyFirstPictureBehindAnotherInAViewOverItIsDrawnInPiecesToo) {
    if (!Gl::IsSoftwareDriver()) GTEST_SKIP() << "Only a software driver takes a frame over each triangle";
    // A model's view, and a view over it that shows another model beside it, as a list of parts does.
    AddViewOver();
    const auto red = Paint(Red, "Standard");
    const auto blue = Paint(Blue, "Standard");
    const auto add = [&](int segments, const std::shared_ptr<Material>& material, Vector3 at, int layer) {
        const auto ball = AddShape(Shapes::Sphere(segments), material, 4, at);
        ball->Object().SetLayer(layer);
        return ball;
    };
    {
        const auto light = add(48, red, {-2.5f, 0, 0}, 0);
        const auto lightOver = add(48, blue, {2.5f, 0, 0}, Over);
        RunFrames();
        RunUntil([&] { return !_screen.IsWaiting(); });
        light->SetEnabled(false);
        lightOver->SetEnabled(false);
    }
    Shot();
    const int drawn = _screen.Stats().framesDrawn;

    add(260, red, {-2.5f, 0, 0}, 0);
    const auto front = add(260, blue, {2.5f, 0, 0}, Over);
    const auto whole = static_cast<int>(front->GetMesh()->Data().indices.size() / 3);
    for (int frame = 0; frame < 10; ++frame) {
        RunFrames();
        if (!_screen.IsWaiting()) break;
        EXPECT_EQ(_screen.Stats().framesDrawn, drawn) << "The last picture stays";
    }
    EXPECT_EQ(_screen.Stats().framesDrawn, drawn + 1);
    EXPECT_LE(_screen.Stats().triangles, whole / 2) << "the frame that shows the picture draws neither ball whole";
    const Picture paced = _screen.ReadPicture();

    // Drawn at once, the ball behind goes straight into the picture rather than through a layer, whose edges may
    // round a step apart.
    red->Set("_Color", Green);
    Shot();
    red->Set("_Color", Red);
    const Picture atOnce = Shot();
    const auto pixels = paced.Pixels();
    const auto expected = atOnce.Pixels();
    ASSERT_EQ(pixels.size(), expected.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) ASSERT_NEAR(pixels[i], expected[i], 2) << "byte " << i;
}

/// The triangles of a batch for the software driver on this machine's threads.
int DriverBatch() {
    return Gl::SoftwareDriverBatchOn(Gl::SoftwareDriverThreads());
}

/// A ball of at least so many of the driver's batches.
MeshData BallOfBatches(double batches) {
    const auto segments = static_cast<int>(std::ceil(std::sqrt(batches * DriverBatch())));
    return Shapes::Sphere(segments + segments % 2);
}

TEST_F(DrawingTest, ASoftwareDriverIsHandedBatchesWideEnoughForItsThreadsAndNoLarger) {
    if (!Gl::IsSoftwareDriver()) GTEST_SKIP() << "Only a software driver is handed its triangles in batches";
    _screen.Resize({640, 640}); // A hundred of the driver's tiles.
    std::vector<Ref<MeshRenderer>> balls;
    std::vector<std::shared_ptr<Material>> paints;
    for (int i = 0; i < 8; ++i) {
        paints.push_back(Paint({0.1f * static_cast<float>(i), 0, 1}, "Standard"));
        balls.push_back(AddShape(BallOfBatches(1.44), paints.back(), 1));
    }
    ASSERT_GT(balls[0]->GetMesh()->Data().indices.size() / 3, DriverBatch());
    const auto batchesAt = [&](float size, Vector3 at) {
        for (std::size_t i = 0; i < balls.size(); ++i) {
            balls[i]->Object().SetLocalScale(Vector3(size));
            balls[i]->Object().SetPosition(at + Vector3(0, 0, 0.01f * static_cast<float>(i)));
        }
        RunFrames();
        RunUntil([&] { return !_screen.IsWaiting(); });
        // Drawn again whole in one frame, now that the driver has drawn them.
        for (const auto& paint : paints) paint->Set("_Color", paint->GetColor() * 0.9f);
        Shot();
        return _screen.Stats().batchesFlushed;
    };

    // Each over the whole screen: a batch of its own, so that the driver holds no more than two at a time.
    const int wide = batchesAt(14, {});
    EXPECT_GE(wide, 8);
    // All within one tile: the driver would draw each on one thread, so they go several to a batch.
    EXPECT_LE(batchesAt(0.3f, {-4.7f, -4.7f, 0}), wide / 4);
}

TEST_F(DrawingTest, ASoftwareDriverIsHandedALargeCallOverManyTilesInHalves) {
    if (!Gl::IsSoftwareDriver()) GTEST_SKIP() << "Only a software driver is handed its triangles in batches";
    _screen.Resize({640, 640});
    const auto paint = Paint(Color::White, "Standard");
    const auto ball = AddShape(BallOfBatches(2.56), paint, 14);
    ASSERT_GE(ball->GetMesh()->Data().indices.size() / 3, std::size_t{2} * DriverBatch());
    const auto batchesAt = [&](float size, Vector3 at) {
        ball->Object().SetLocalScale(Vector3(size));
        ball->Object().SetPosition(at);
        RunFrames();
        RunUntil([&] { return !_screen.IsWaiting(); });
        paint->Set("_Color", paint->GetColor() * 0.9f);
        Shot();
        return _screen.Stats().batchesFlushed;
    };
    // Over the whole screen: its first half as soon as it is given, then the whole batch.
    EXPECT_EQ(batchesAt(14, {}), 2);
    // Within one tile, which the driver fills on one thread, it is given whole and waits for more.
    EXPECT_EQ(batchesAt(0.3f, {-4.7f, -4.7f, 0}), 0);
}

TEST_F(DrawingTest, ASoftwareDriverLetsGoOfWhatAModelThatWentHeldInItsScenes) {
    if (!Gl::IsSoftwareDriver()) GTEST_SKIP() << "Only a software driver keeps its scenes";
    _screen.Resize({640, 640});
    constexpr int Side = 1024;
    constexpr std::size_t PictureBytes = std::size_t{Side} * Side * 4;
    // Each ball a batch of its own, under a picture of its own: the driver draws them in scenes one after another.
    const auto showAndDestroy = [&](int balls) {
        std::vector<Ref<MeshRenderer>> shown;
        for (int i = 0; i < balls; ++i) {
            auto paint = Paint(Color::White, "Standard");
            paint->Set("_MainTex", std::make_shared<Texture>(Picture({Side, Side}, Color{0.1f * i, 0, 1})));
            shown.push_back(AddShape(BallOfBatches(1.44), std::move(paint), 14, {0, 0, 0.01f * i}));
        }
        RunFrames();
        RunUntil([&] { return !_screen.IsWaiting(); });
        Shot();
        for (const auto& ball : shown) ball->Object().DestroyImmediately();
        RunFrames(3);
        return HeapInUse();
    };
    // What the driver keeps for good once it has drawn such a ball: its buffers and its code.
    const std::size_t before = showAndDestroy(1);
    const std::size_t after = showAndDestroy(8);
    EXPECT_LT(after - std::min(after, before), PictureBytes / 2);
}

TEST_F(DrawingTest, ASoftwareDriverLetsGoOfTheTrianglesOfAModelThatWentOnceTheScreenIsAtRest) {
    if (!Gl::IsSoftwareDriver()) GTEST_SKIP() << "Only a software driver keeps its scenes";
    _screen.Resize({640, 640});
    // Pictures of a new shade each, drawn whole; the light ball's leave the driver its code for the paint.
    const auto showAndDestroy = [&](int segments) {
        auto paint = Paint(Color::White, "Standard");
        const auto ball = AddShape(Shapes::Sphere(segments), paint, 14);
        for (int frame = 0; frame < 6; ++frame) {
            paint->Set("_Color", Color{0.1f * static_cast<float>(frame), 0, 1});
            Shot();
        }
        ball->Object().DestroyImmediately();
        RunFrames(3);
        return HeapInUse();
    };
    const std::size_t before = showAndDestroy(8);
    // 122,500 triangles in under 4 MB: far less than would have the driver's scenes emptied as soon as it goes. Its
    // scenes held 8 to 10 MB of them.
    const std::size_t after = showAndDestroy(350);
    EXPECT_LT(after - std::min(after, before), std::size_t{3} << 20);
}

TEST_F(DrawingTest, ASoftwareDriverKeepsItsScenesWhileHeavyPicturesFollowOneAnotherAndEmptiesThemOnceTheyAreLight) {
    if (!Gl::IsSoftwareDriver()) GTEST_SKIP() << "Only a software driver keeps its scenes";
    _screen.Resize({640, 640});
    const auto paint = Paint(Color::White, "Standard");
    const auto heavy = AddShape(Shapes::Sphere(120), paint, 14);
    Shot();
    RunFrames(2);
    const auto emptied = [&] { return _screen.Stats().driverScenesEmptied; };
    const int before = emptied();
    // A small mesh made anew for each picture, as a module's bodies that creep at rest may be, with frames at rest
    // between them.
    for (int picture = 0; picture < 4; ++picture) {
        const auto mark = AddShape(Shapes::Sphere(8), paint, 1, {-4, 4, -8});
        Shot();
        RunFrames(2);
        mark->Object().DestroyImmediately();
    }
    RunFrames(2);
    EXPECT_EQ(emptied(), before);
    heavy->Object().DestroyImmediately();
    RunFrames(3);
    EXPECT_EQ(emptied(), before + 1);
}

TEST_F(DrawingTest, ASkyIsTheSameWhereverTheCameraStandsAndTurnsWithIt) {
    Picture panorama({8, 4});
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 4; ++y) panorama.Set(x, y, Color{x / 7.0f, y / 3.0f, 0.5f});
    }
    const auto sky = std::make_shared<Material>("Sky");
    sky->Set("_MainTex", std::make_shared<Texture>(std::move(panorama)));
    Service<Rendering>().SetSky(sky);
    _camera->SetClearMode(ClearMode::Sky);
    _camera->SetOrthographic(false);
    const Picture first = Shot();

    // Drawn, then kept, then copied.
    for (int step = 1; step <= 4; ++step) {
        _camera->Object().SetPosition({step * 3.0f, 0, -10});
        EXPECT_EQ(Shot(), first) << "step " << step;
    }
    _camera->Object().SetEulerAngles({0, 10, 0});
    const Picture turned = Shot();
    EXPECT_NE(turned, first);
    _camera->Object().SetPosition({0, 0, -10});
    EXPECT_EQ(Shot(), turned);
}

TEST_F(DrawingTest, WhatMovesIsDrawnAgainOnlyWhereItWasAndIs) {
    _camera->SetClearMode(ClearMode::Stage);
    AddShape(Shapes::Sphere(), Paint(Red, "Standard"), 4);
    Badge badge;
    Shot();
    EXPECT_EQ(_screen.Stats().redrawnPixels, 100 * 100);

    badge.at = 26; // The badge covers 0..40 and then 6..46, over the ball.
    const Picture moved = Shot();
    // A draw's area has a pixel of margin on each side.
    EXPECT_THAT(_screen.Stats().redrawnPixels, testing::AllOf(testing::Ge(46 * 40), testing::Le(48 * 42)));
    badge.material->Set("_Color", Green);
    Shot();
    EXPECT_THAT(_screen.Stats().redrawnPixels, testing::AllOf(testing::Ge(40 * 40), testing::Le(42 * 42)));
    badge.material->Set("_Color", Color::White);

    {
        const Badge another;
        Shot();
        EXPECT_THAT(_screen.Stats().redrawnPixels, testing::Le(48 * 42)) << "A call that came";
    }
    EXPECT_EQ(Shot(), moved);
    EXPECT_THAT(_screen.Stats().redrawnPixels, testing::Le(48 * 42)) << "A call that went";

    _screen.SetGrayscale(true);
    Shot();
    _screen.SetGrayscale(false);
    EXPECT_EQ(Shot(), moved);
    EXPECT_EQ(_screen.Stats().redrawnPixels, 100 * 100);
}

TEST_F(DrawingTest, AModelTurningOverThePlainStageIsDrawnAgainOnlyWhereItWasAndIs) {
    _camera->SetClearMode(ClearMode::Stage);
    _camera->SetOrthographic(false);
    // Of too few triangles for a coarser copy.
    AddShape(Shapes::Cube(), Paint(Red, "Standard"), 2);
    _camera->SetMoving(true);
    Shot();

    _camera->Object().SetEulerAngles({0, 4, 0});
    const Picture turned = Shot();
    EXPECT_LT(_screen.Stats().redrawnPixels, 100 * 100 / 4);
    // The same as it is drawn whole.
    _screen.SetGrayscale(true);
    Shot();
    _screen.SetGrayscale(false);
    EXPECT_EQ(Shot(), turned);
    EXPECT_EQ(_screen.Stats().redrawnPixels, 100 * 100);
}

TEST_F(DrawingTest, AStillViewOverAMovingOneIsLaidFromItsLayerWhereThatChanges) {
    // A part dragged across a model's moving view, under the list of parts whose view shows a ball.
    AddViewOver();
    const auto ball = AddShape(Shapes::Sphere(), Paint(Blue, "Standard"), 4, {2.5f, 0, 0});
    ball->Object().SetLayer(Over);
    const auto whole = static_cast<int>(ball->GetMesh()->Data().indices.size() / 3);
    const auto part = AddShape(Shapes::Cube(), Paint(Red, "Standard"), 2, {-2, 0, 0});
    Shot();

    _camera->SetMoving(true);
    Picture dragged;
    for (const float x : {0.0f, 1.5f, 3.0f}) {
        part->Object().SetPosition({x, 0, 0});
        dragged = Shot();
    }
    EXPECT_LT(_screen.Stats().triangles, whole);
    EXPECT_GT(_screen.Stats().redrawnPixels, 0);
    // The same as it is drawn whole.
    _screen.SetGrayscale(true);
    Shot();
    _screen.SetGrayscale(false);
    EXPECT_EQ(Shot(), dragged);
}

TEST_F(DrawingTest, WhatLiesUnderADimmerFadingOverAMovingViewIsCopiedUntilTheViewStops) {
    _camera->SetClearMode(ClearMode::Stage);
    const auto flat = [](Color color) {
        auto material = Paint(color);
        material->Set("_Cull", Culling::Off);
        return material;
    };
    AddShape(Shapes::Quad(), flat(Red), 6);
    // Nearer than the dimmer, whose depth test keeps it off.
    const auto forward = AddShape(Shapes::Quad(), flat(Blue), 2, {2, 0, -6});
    // Away from where that moves.
    AddShape(Shapes::Quad(), flat(Green), 1, {-4, -4, 0});
    _camera->SetMoving(true);
    const Picture bare = Shot();

    _camera->SetMoving(false);
    const auto dimmer = flat(Color::Black.WithAlpha(0.2f));
    dimmer->SetRenderMode(RenderMode::Fade);
    AddShape(Shapes::Quad(), dimmer, 12, {0, 0, -4});
    Shot();
    RunFrames(3);
    const int atRest = _screen.Stats().textures;
    _camera->SetMoving(true);
    Shot();
    const int drawn = _screen.Stats().drawCalls;
    // On as many threads as would fill what lies under it twice over in the time of a copy, it is drawn whole.
    struct Threads {
        std::optional<std::string> was =
            std::getenv("LP_NUM_THREADS") ? std::optional<std::string>(std::getenv("LP_NUM_THREADS")) : std::nullopt;
        ~Threads() { was ? setenv("LP_NUM_THREADS", was->c_str(), 1) : unsetenv("LP_NUM_THREADS"); }
    } const restored;
    setenv("LP_NUM_THREADS", "64", 1);
    dimmer->Set("_Color", Color::Black.WithAlpha(0.3f));
    Shot();
    EXPECT_EQ(_screen.Stats().drawCalls, drawn);
    setenv("LP_NUM_THREADS", "2", 1);
    // Kept once what lies under it has stayed for a picture.
    for (const float alpha : {0.32f, 0.35f}) {
        dimmer->Set("_Color", Color::Black.WithAlpha(alpha));
        Shot();
        EXPECT_EQ(_screen.Stats().drawCalls, drawn);
    }
    for (const float alpha : {0.4f, 0.7f}) {
        dimmer->Set("_Color", Color::Black.WithAlpha(alpha));
        const Picture dimmed = Shot();
        EXPECT_EQ(_screen.Stats().drawCalls, 1) << "of " << drawn;
        for (int x = 0; x < 100; ++x) {
            for (int y = 0; y < 100; ++y) {
                const Color under = bare.At(x, y);
                const Color expected = under == Blue ? Blue : (under * (1 - alpha)).WithAlpha(1);
                ASSERT_LT(glm::distance(dimmed.At(x, y).ToVector(), expected.ToVector()), 2.0f / 255)
                    << x << ", " << y << ": " << dimmed.At(x, y).ToHex() << " for " << expected.ToHex();
            }
        }
    }

    // Drawn again where what lies under it changed.
    forward->Object().SetPosition({-2, 0, -6});
    dimmer->Set("_Color", Color::Black.WithAlpha(0.5f));
    const Picture moved = Shot();
    EXPECT_LT(_screen.Stats().drawCalls, drawn);
    EXPECT_EQ(moved.At(30, 50), Blue);
    EXPECT_THAT(moved.At(70, 50), LooksLike((Red * 0.5f).WithAlpha(1)));

    _camera->SetMoving(false);
    RunFrames(3);
    EXPECT_EQ(_screen.Stats().textures, atRest);
}

TEST_F(DrawingTest, ACameraThatMovesLessThanHalfAPixelLeavesThePictureUntilItsDriftAddsUpToHalfAPixel) {
    _camera->SetClearMode(ClearMode::Stage);
    _camera->SetMoving(true); // As a camera that follows a body is drawn.
    // With no more triangles than its pixels show, it has no coarser copy to be drawn with once that is made.
    AddShape(Shapes::Sphere(12), Paint(Red, "Standard"), 4, {-2, 0, 0});
    const auto block = AddShape(Shapes::Cube(), Paint(Green), 1, {3, 3, 0});
    const Picture still = Shot();
    const int drawn = _screen.Stats().framesDrawn;

    // Ten pixels to the unit: a step of 0.03 is 0.3 pixels, and two of them are 0.6.
    _camera->Object().SetPosition({0.03f, 0.01f, -10});
    EXPECT_EQ(Shot(), still);
    EXPECT_EQ(_screen.Stats().framesDrawn, drawn);
    _camera->Object().SetPosition({0, 0, -10});
    EXPECT_EQ(Shot(), still);
    EXPECT_EQ(_screen.Stats().framesDrawn, drawn);

    // While the camera drifts, what moves of its own is drawn again where it was and is, and nothing else.
    _camera->Object().SetPosition({0.03f, 0, -10});
    block->Object().SetPosition({3, 1, 0});
    Shot();
    EXPECT_EQ(_screen.Stats().framesDrawn, drawn + 1);
    EXPECT_THAT(_screen.Stats().redrawnPixels, testing::Le(14 * 34));

    _camera->Object().SetPosition({0.06f, 0, -10});
    const Picture drifted = Shot();
    EXPECT_EQ(_screen.Stats().framesDrawn, drawn + 2) << "the drift adds up to 0.6 pixels";
    block->Object().SetPosition({3, 3, 0});
    _camera->Object().SetPosition({0, 0, -10});
    EXPECT_EQ(Shot(), still) << "back where it was, drawn as a whole picture draws it";
    EXPECT_NE(drifted, still);
}

TEST_F(DrawingTest, NothingIsDrawnWhereAnOpaquePanelCoversIt) {
    _camera->SetClearMode(ClearMode::Stage);
    _camera->SetMoving(true); // As a model that moves of its own is drawn.
    Badge panel;
    panel.opaqueAreas = {Rect{-0.5f, -0.5f, 1, 1}};
    panel.at = 80;
    // Ten pixels to the unit: the ball lies within 10..32 across, under the panel once it is at 0..40. With no more
    // triangles than its pixels show, it has no coarser copy to be drawn with once that is made.
    const auto ball = AddShape(Shapes::Sphere(12), Paint(Red, "Standard"), 2, {-2.8f, -3, 0});
    const Picture moved = Shot();
    ball->Object().SetPosition({-3, -3, 0});
    Shot();

    panel.at = 20;
    Shot();
    const int drawn = _screen.Stats().framesDrawn;
    ball->Object().SetPosition({-2.8f, -3, 0});
    Shot();
    EXPECT_EQ(_screen.Stats().framesDrawn, drawn) << "a move under the panel";
    panel.at = 80;
    EXPECT_EQ(Shot(), moved) << "the ball where it moved to once the panel goes";

    // A view that the panel hides whole draws none of its calls.
    _camera->SetViewport({0, 0, 0.4f, 0.4f});
    panel.at = 20;
    Shot();
    panel.material->Set("_Color", Green);
    Shot();
    EXPECT_EQ(_screen.Stats().drawCalls, 1);
    panel.material->Set("_Color", Color::White);
    panel.opaqueAreas.clear();
    Shot();
    EXPECT_GT(_screen.Stats().drawCalls, 1) << "a panel that lets what is under it show through";
}

TEST_F(DrawingTest, GreyScaleCoversTheOverlay) {
    Badge badge;
    badge.material->Set("_Color", Red);
    _screen.SetGrayscale(true);
    EXPECT_THAT(Shot().At(5, 5), LooksLike(Color{0.46f, 0.46f, 0.46f}));
    _screen.SetGrayscale(false);
    EXPECT_EQ(Shot().At(5, 5), Red);
}

TEST_F(DrawingTest, PartsOfAOneChannelTextureReachTheGpu) {
    const auto atlas = std::make_shared<Texture>(Picture({5, 5}, PixelFormat::Grey), Sampling{TextureFilter::Nearest});
    Badge badge;
    badge.material->Set("_MainTex", atlas);
    Shot();
    atlas->Edit({3, 1, 1, 1}).Set(3, 1, Color::White);
    atlas->Edit({1, 4, 1, 1}).Set(1, 4, Color::White);

    const Picture picture = Shot();
    EXPECT_EQ(picture.At(28, 12), Red);
    EXPECT_EQ(picture.At(12, 36), Red);
    EXPECT_EQ(picture.At(20, 20), Color::Black);
}

TEST_F(DrawingTest, APausedScreenDrawsWhenItIsRead) {
    Service<Rendering>().SetPaused(true);
    _camera->SetBackgroundColor(Blue);
    RunFrames(2);
    EXPECT_EQ(_screen.Stats().framesDrawn, 0);
    EXPECT_EQ(_screen.ReadPicture().At(1, 1), Blue);
}

TEST_F(DrawingTest, TheGpuForgetsWhatIsGone) {
    const auto showAndDestroy = [&] {
        const auto shape = AddShape(Shapes::Cube(), Paint(Red), 2);
        shape->OwnMaterial()->Set("_MainTex", std::make_shared<Texture>(Picture({2, 2}, Red)));
        _camera->TakePicture({20, 20});
        RunFrames();
        shape->Object().Destroy();
        RunFrames(3);
        return std::pair(_screen.Stats().meshes, _screen.Stats().textures);
    };
    const auto atFirst = showAndDestroy();
    EXPECT_EQ(showAndDestroy(), atFirst);
}

TEST_F(DrawingTest, ARewrittenMeshKeepsItsBoundsButIsDrawnWhole) {
    const auto mesh = AddShape(Shapes::Quad(), Paint(Red), 1)->GetMesh();
    RunFrames();
    for (Vector3& position : mesh->Edit().positions) position.x += 3;
    EXPECT_EQ(Shot().At(80, 50), Red);
    EXPECT_EQ(mesh->GetBounds().Center().x, 0);
}

TEST_F(DrawingTest, AMeshWithAStrayIndexIsNotDrawn) {
    MeshData broken = Shapes::Quad();
    broken.indices.back() = 4000;
    AddShape(broken, Paint(Red), 4);
    EXPECT_EQ(Shot().At(45, 55), Color::Black);
    EXPECT_THAT(_log.Text(), testing::HasSubstr("not drawn"));
}

TEST_F(DrawingTest, MeshesOfFewAndOfManyVerticesAreDrawnWithTheirIndicesAsTheyAre) {
    // Only the last vertices, of indices beyond 16 bits in the larger, make the triangle.
    for (const std::size_t vertices : {std::size_t{3}, std::size_t{65'536}, std::size_t{70'000}}) {
        MeshData shape;
        shape.positions.assign(vertices, Vector3(9));
        shape.positions.end()[-3] = {-0.5f, -0.5f, 0};
        shape.positions.end()[-2] = {-0.5f, 0.5f, 0};
        shape.positions.end()[-1] = {0.5f, -0.5f, 0};
        const auto last = static_cast<std::uint32_t>(vertices - 1);
        shape.indices = {last - 2, last - 1, last};
        const auto triangle = AddShape(shape, Paint(Red), 4);
        EXPECT_EQ(Shot().At(40, 40), Red) << vertices;
        triangle->SetEnabled(false);
    }
}

TEST(Mesh, DataHandedToAnotherThreadIsNotCopiedAndStaysAsItWasWhenTheMeshChanges) {
    Mesh mesh(Shapes::Cube());
    const MeshData* own = &mesh.Data();
    mesh.Edit().positions[0] = Vector3(2, 0, 0);
    EXPECT_EQ(&mesh.Data(), own) << "a mesh that shares nothing is changed in place";

    const std::shared_ptr<const MeshData> held = mesh.SharedData();
    EXPECT_EQ(held.get(), own);
    const MeshData before = *held;
    mesh.Edit().positions[0] = Vector3(3, 0, 0);
    EXPECT_EQ(*held, before);
    EXPECT_EQ(mesh.Data().positions[0], Vector3(3, 0, 0));

    const std::shared_ptr<const MeshData> again = mesh.SharedData();
    mesh.SetData(Shapes::Quad());
    EXPECT_EQ(again->positions[0], Vector3(3, 0, 0));
    EXPECT_EQ(mesh.Data(), Shapes::Quad());

    Mesh copy(mesh);
    copy.Edit().positions.clear();
    EXPECT_EQ(mesh.Data(), Shapes::Quad()) << "a copy of a mesh is a mesh of its own";
}

TEST(Screen, MeshesAndScreensEndInAnyOrder) {
    const ScreenOptions options{.size = {8, 8}, .isOffscreen = true};
    auto first = std::make_unique<Screen>(options);
    Screen second(options);
    View view = View::Overlay(options.size);
    view.draws.push_back({.mesh = std::make_shared<Mesh>(Shapes::Quad()),
                          .material = std::make_shared<Material>("Unlit"),
                          .transform = ComposeMatrix({}, {}, Vector3(8))});

    second.Present({view});
    first->Present({view});
    first.reset();
    view.clearColor = Blue;
    second.Present({view});
    EXPECT_EQ(second.ReadPicture().At(1, 1), Color::White);
}

TEST(Screen, SaysSoWhenThereIsNoGlOrNoDisplay) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto open = [](bool isOffscreen) {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
        setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nowhere", 1);
        try {
            const Screen screen({.isOffscreen = isOffscreen});
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        std::_Exit(1);
    };
    EXPECT_EXIT(open(true), testing::ExitedWithCode(1), "No usable OpenGL ES 3.0");
    EXPECT_EXIT(open(false), testing::ExitedWithCode(1), "no display");
}

} // namespace
} // namespace VRK::Testing
