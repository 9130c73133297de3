/*
 * Checks how a track gives a value between its keys, and how a clip moves a skinned mesh through a
 * bone. The fixture hangs one bone under a model and hands it to both the skin and the animation;
 * the tests then read the pose back from the mesh's bounds. The clip already plays when a test
 * begins, so a test that needs an exact pose seeks to it first.
 */
#include "platform/render/animation.h"

#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/instantiate.h"
#include "support/runtime_test.h"

namespace VRK::Testing {
namespace {

using Interpolation = AnimationTrack::Interpolation;

TEST(AnimationTrack, InterpolatesAndHoldsItsEnds) {
    AnimationTrack track{.times = {1, 3}, .values = {Vector4(2), Vector4(6)}};
    EXPECT_EQ(track.Sample(0).x, 2);
    EXPECT_EQ(track.Sample(1.5f).x, 3);
    EXPECT_EQ(track.Sample(9).x, 6);

    track.interpolation = Interpolation::Step;
    EXPECT_EQ(track.Sample(2.9f).x, 2);

    track.interpolation = Interpolation::CubicSpline;
    // Each key holds three values here: the tangent in, the value and the tangent out. Halfway
    // between keys 2 seconds apart that gives 0.5 * 2 + 0.125 * 2 * 4 + 0.5 * 6 - 0.125 * 2 * 0 =
    // 5. The 99s are the outer tangents, which must not count.
    track.values = {Vector4(99), Vector4(2), Vector4(4), Vector4(0), Vector4(6), Vector4(99)};
    EXPECT_FLOAT_EQ(track.Sample(2).x, 5);

    // The second key is a quarter turn, written with the opposite sign.
    const AnimationTrack turn{.property = AnimationTrack::Property::Rotation,
                              .times = {0, 1},
                              .values = {{0, 0, 0, 1}, {0, -0.7071f, 0, -0.7071f}}};
    EXPECT_THAT(turn.Sample(0.5f), IsNear(Vector4(0, 0.3827f, 0, 0.9239f)));
}

/// A quad whose top edge hangs on a bone that rises by 2 in a second.
class SkinTest : public RuntimeTest {
protected:
    SkinTest() {
        MeshData quad = Shapes::Quad();
        for (const Vector3& position : quad.positions)
            quad.boneWeights.push_back({{}, {position.y > 0 ? 1 : 0, 0, 0, 0}});
        // Takes away the 5 units across at which the track holds the bone, so that only its rise
        // moves the top edge.
        quad.bindPoses = {ComposeMatrix({-5, 0, 0}, {}, Vector3(1))};
        const auto bone = SceneObject::Create("Bone", _model);
        _skin->SetMesh(std::make_shared<Mesh>(quad));
        _skin->SetBones({bone});

        const AnimationTrack rise{.times = {0, 1}, .values = {{5, 0, 0, 0}, {5, 2, 0, 0}}};
        _animation->SetClips({std::make_shared<AnimationClip>(AnimationClip{"Rise", {rise}})});
        _animation->SetTargets({bone});
        RunFrames();
    }

    static float TopOf(const SceneObject& model) { return model.Get<Renderer>()->WorldBounds().max.y; }

    Ref<SceneObject> _model = SceneObject::Create("Model");
    Ref<SkinnedMeshRenderer> _skin = _model->Add<SkinnedMeshRenderer>();
    Ref<Animation> _animation = _model->Add<Animation>();
};

TEST_F(SkinTest, LoopsAndFreezes) {
    // The clip lasts a second, so this is a quarter into its second round: the top is at 0.5 + 2 *
    // 0.25 = 1.
    RunFor(1.25);
    EXPECT_NEAR(TopOf(*_model), 1, 0.1f);

    _animation->SetFrozen(true);
    const auto revision = _skin->ShownMesh()->Revision();
    RunFor(0.5);
    EXPECT_EQ(_skin->ShownMesh()->Revision(), revision);
    EXPECT_FALSE(_animation->Play("Fall"));
}

TEST_F(SkinTest, BakesInItsOwnSpace) {
    _model->SetPosition({7, 7, 7});
    _model->SetLocalScale(Vector3(3));
    _animation->Seek(0.5f);
    const auto baked = _skin->Bake();
    // Poses the skin anew after the bake, whose top must stay at 0.5 + 1 = 1.5.
    _animation->Seek(0);
    _skin->ShownMesh();

    EXPECT_THAT(baked->GetBounds().min, IsNear(Vector3(-0.5f, -0.5f, 0)));
    EXPECT_THAT(baked->GetBounds().max, IsNear(Vector3(0.5f, 1.5f, 0)));
}

TEST_F(SkinTest, ACloneMovesItsOwnBonesAndSurvivesLosingThem) {
    const auto clone = Instantiate(*_model);
    clone->Get<Animation>()->Seek(0.5f);
    EXPECT_NEAR(TopOf(*clone), 1.5f, 0.01f);
    EXPECT_NEAR(TopOf(*_model), 0.5f, 0.05f);

    clone->Child("Bone")->DestroyImmediately();
    RunFrames();
    EXPECT_NEAR(TopOf(*clone), 0.5f, 0.01f);
}

} // namespace
} // namespace VRK::Testing
