/*
 * Plays motions over time for one service, which owns them in a list, while handles hold weak
 * pointers and do nothing once their motion is gone. In each tween phase `Advance` adds the
 * frame's time to the motions that stand alone, and `Seek` plays them and, through them, the steps
 * of sequences. Ending or killing a motion only marks it; the list drops it at the end of a phase.
 */
#include "platform/tween/tween.h"

#include <vector>

#include "platform/base/log.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"

namespace VRK {

/// A tween, or a sequence: a motion that applies nothing itself and has steps.
struct Detail::Motion {
    bool IsWanted() const { return !isOver && property.GetLifetime().IsAlive(); }
    float End() const { return delay + duration; }

    ListenerKey property;
    float duration = 0;
    Tween::Begin begin;
    // Empty until the motion begins, which is how a started motion is told from a waiting one. A
    // sequence's stays empty.
    std::function<void(float)> apply;
    Callback<> completion;
    std::vector<std::shared_ptr<Motion>> steps;
    Ease ease = Ease::OutQuad;
    float delay = 0; ///< A step's counts from the start of its sequence.
    float elapsed = 0;
    float lastAppendTime = 0;
    bool isUnscaled = false;
    bool isStep = false;
    bool isOver = false;
};

namespace {

using Detail::Motion;

class Tweener : public Owner {
public:
    Tweener() { Runtime::Current().On(Phase::Tweens).Add(this, &Tweener::Advance); }

    std::shared_ptr<Motion> Add(Motion motion) {
        return _motions.emplace_back(std::make_shared<Motion>(std::move(motion)));
    }

    void KillAllOf(const Lifetime& target) {
        for (const auto& motion : _motions) motion->isOver |= motion->property.GetLifetime() == target;
    }

    /// Brings a motion to `time` on its parent's time line.
    void Seek(Motion& motion, float time) {
        // Summed frame times can fall just short of a start or an end, which would put it off by a
        // frame.
        constexpr float Rounding = 1e-5f;
        if (!motion.IsWanted() || time + Rounding < motion.delay) return;
        // Without a duration this is true as soon as the delay is over, so the division by the
        // duration below is not reached.
        const bool isAtEnd = time + Rounding >= motion.End();

        if (motion.begin && !motion.apply) Begin(motion);
        if (motion.apply) motion.apply(isAtEnd ? 1 : Eased(motion.ease, (time - motion.delay) / motion.duration));
        // Walks a copy, since a step's callback may append to this sequence. It may also kill it,
        // so that is asked before each step. At the end each step is sent to its own end, whatever
        // rounding left over.
        for (const auto& step : std::vector(motion.steps)) {
            if (motion.IsWanted()) Seek(*step, isAtEnd ? step->End() : time - motion.delay);
        }
        if (!isAtEnd || !motion.IsWanted()) return;
        // Marked before the callback runs, so that a `Complete` from within it does not run it
        // again.
        motion.isOver = true;
        motion.completion();
    }

private:
    void Begin(Motion& motion) {
        // Spares motions still waiting for their delay, and this one too, as its own `apply` is
        // not yet set. The others are marked before `begin` reads the starting value.
        for (const auto& other : _motions) other->isOver |= other->apply && other->property.Matches(motion.property);
        motion.apply = motion.begin();
    }

    void Advance() {
        if (!_motions.empty()) Runtime::Current().KeepAwake();
        // A copy, because callbacks may add motions. Those wait for the next phase.
        for (const auto& motion : std::vector(_motions)) {
            if (!motion->isStep) {
                motion->elapsed += motion->isUnscaled ? Time::RealDelta() : Time::Delta();
                if (!Guarded([&] { Seek(*motion, motion->elapsed); })) motion->isOver = true;
            }
        }
        // A step that only this list still holds has lost its sequence.
        std::erase_if(_motions, [](const auto& motion) {
            return !motion->IsWanted() || (motion->isStep && motion.use_count() == 1);
        });
    }

    std::vector<std::shared_ptr<Motion>> _motions;
};

} // namespace

Tween::Tween(ListenerKey property, float seconds, Begin begin)
    : _motion(
          Service<Tweener>().Add({.property = std::move(property), .duration = seconds, .begin = std::move(begin)})) {}

Tween Tween::SetEase(Ease ease) const {
    if (const auto motion = _motion.lock()) motion->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // Belongs before `Append` or `Join`, which add the sequence's offset to this delay and measure
    // the step's end at once.
    if (const auto motion = _motion.lock()) motion->delay = seconds;
    return *this;
}

Tween Tween::Unscaled() const {
    // Has no effect on a step, whose time comes from its sequence.
    if (const auto motion = _motion.lock()) motion->isUnscaled = true;
    return *this;
}

Tween Tween::SetCompletion(Callback<> completion) const {
    if (const auto motion = _motion.lock()) motion->completion = std::move(completion);
    return *this;
}

bool Tween::IsRunning() const {
    const auto motion = _motion.lock();
    return motion && motion->IsWanted();
}

void Tween::Kill() const {
    if (const auto motion = _motion.lock()) motion->isOver = true;
}

void Tween::Complete() const {
    // Skips the delay as well. A motion that has not begun begins here, and so kills its rivals,
    // before it is set to its end.
    if (const auto motion = _motion.lock()) Service<Tweener>().Seek(*motion, motion->End());
}

Sequence::Sequence(const Owner* owner) : Tween({*owner, nullptr}, 0, {}) {}

Sequence Sequence::Append(const Tween& tween) const {
    if (const auto sequence = _motion.lock()) sequence->lastAppendTime = sequence->duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto sequence = _motion.lock();
    const auto step = tween._motion.lock();
    if (!sequence || !step) return *this;

    step->isStep = true;
    // Keeps the step's own delay. Appending 0.5 s with a delay of 0.1 to a sequence of 0.3 s gives
    // a delay of 0.4 and a duration of 0.9. Joining 0.2 s then starts at 0.3 and leaves the
    // duration at 0.9.
    step->delay += sequence->lastAppendTime;
    sequence->duration = std::max(sequence->duration, step->End());
    sequence->steps.push_back(step);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // A later `Join` starts together with the pause: after 0.5 s on top of 0.9, the last append
    // time is 0.9 and the duration 1.4.
    if (const auto sequence = _motion.lock())
        sequence->lastAppendTime = std::exchange(sequence->duration, sequence->duration + seconds);
    return *this;
}

void KillTweens(const Owner* target) {
    Service<Tweener>().KillAllOf(target->GetLifetime());
}

Tween TweenPosition(const Ref<SceneObject>& object, Vector3 to, float seconds) {
    return TweenProperty(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween TweenLocalPosition(const Ref<SceneObject>& object, Vector3 to, float seconds) {
    return TweenProperty(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween TweenRotation(const Ref<SceneObject>& object, Quaternion to, float seconds) {
    return TweenProperty(object, &SceneObject::Rotation, &SceneObject::SetRotation, to, seconds);
}

Tween TweenLocalRotation(const Ref<SceneObject>& object, Quaternion to, float seconds) {
    return TweenProperty(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, to, seconds);
}

Tween TweenScale(const Ref<SceneObject>& object, Vector3 to, float seconds) {
    return TweenProperty(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

} // namespace VRK
