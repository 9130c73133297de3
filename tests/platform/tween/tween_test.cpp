/*
 * Runs tweens on a scene object for stretches of time and checks values on the way, end values and
 * the number of completions. The completions are counted by one shared callback, so a tween that
 * was replaced or dropped shows up as a count that stays put.
 */
#include "platform/tween/tween.h"

#include "support/runtime_test.h"

namespace VRK::Testing {
namespace {

class TweenTest : public RuntimeTest {
protected:
    Ref<SceneObject> _object = SceneObject::Create("Box");
    int _completions = 0;
    std::function<void()> _count = [this] { ++_completions; };
};

TEST_F(TweenTest, EasesToExactlyItsEndAndCompletesOnce) {
    TweenScale(_object, Vector3{3}, 1).OnComplete(this, _count);
    RunFor(0.5);
    // Half the time has taken the scale from 1 to 2.5, three quarters of the way to 3: the default
    // ease starts fast.
    EXPECT_THAT(_object->LocalScale(), IsNear(Vector3{2.5f}));
    RunFor(1);
    // Compared exactly, since the last step must land on the end value and not close to it.
    EXPECT_EQ(_object->LocalScale(), Vector3{3});
    EXPECT_EQ(_completions, 1);
}

TEST_F(TweenTest, TheLaterTweenOfAValueWins) {
    TweenScale(_object, Vector3{0}, 1).OnComplete(this, _count);
    TweenLocalPosition(_object, Axis::Up, 1);
    RunFor(0.2);
    // Takes over the scale, and the first tween ends without completing. The position is another
    // value, and its tween runs on.
    TweenScale(_object, Vector3{2}, 0.1f);
    RunFor(1);

    EXPECT_EQ(_object->LocalScale(), Vector3{2});
    EXPECT_EQ(_object->LocalPosition(), Axis::Up);
    EXPECT_EQ(_completions, 0);
}

TEST_F(TweenTest, IsDroppedWithItsTargetEvenByItsOwnStep) {
    auto owner = std::make_unique<Owner>();
    // The step destroys the owner of the very tween that is calling it, which must neither crash
    // nor complete.
    TweenValue(owner.get(), 0.0f, 1, 0.1f, [&](float) { owner.reset(); }).OnComplete(this, _count);
    const Tween scaling = TweenScale(_object, Vector3{0}, 0.1f).OnComplete(this, _count);
    _object->Destroy();
    RunFor(0.5);

    EXPECT_FALSE(scaling.IsRunning());
    EXPECT_EQ(_completions, 0);
}

TEST_F(TweenTest, ASequencePlaysItsStepsInTurnInRealTime) {
    // With time standing still, only the unscaled sequence can move.
    Time::SetScale(0);
    // The joined scaling lasts until 1, the pause until 1.5, where the first callback comes, and
    // the last move until 2.5. At 2.0 that move is half done, between (1, 0, 0) and (0, 1, 0).
    const Tween sequence = Sequence(this)
                               .Append(TweenLocalPosition(_object, Axis::Right, 0.5f))
                               .Join(TweenScale(_object, Vector3{2}, 1))
                               .AppendInterval(0.5f)
                               .AppendCallback(this, _count)
                               .Append(TweenLocalPosition(_object, Axis::Up, 1).SetEase(Ease::Linear))
                               .AppendCallback(this, _count)
                               .Unscaled();

    RunFor(1.4);
    EXPECT_EQ(_object->LocalScale(), Vector3{2});
    EXPECT_EQ(_completions, 0);
    RunFor(0.6);
    EXPECT_THAT(_object->LocalPosition(), IsNear(Vector3{0.5f, 0.5f, 0}));

    // Stops the sequence at 2.0, so the callback due at 2.5 never comes and the count stays at 1.
    KillTweens(this);
    RunFor(1);
    EXPECT_FALSE(sequence.IsRunning());
    EXPECT_EQ(_completions, 1);
}

} // namespace
} // namespace VRK::Testing
