#pragma once

#include <functional>
#include <memory>

#include "platform/base/callback.h"
#include "platform/base/listeners.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/ease.h"

namespace VRK {

namespace Detail {
struct Motion;
} // namespace Detail

/// A handle to a change over time. The tween plays from the frame's next tween phase whether or not the handle is kept,
/// and is dropped when its target dies.
///
///     TweenScale(panel, Vector3{0}, 0.3f).SetEase(Ease::InSine).OnComplete(this, &Popup::Remove);
///
/// When a tween begins, it kills any earlier one of the same property of the same target.
class Tween {
public:
    /// Called when the tween begins, so that it can read its starting value. Returns what applies a progress in 0..1.
    using Begin = std::function<std::function<void(float)>()>;

    Tween() = default;
    /// For the functions below. `property` names the target and, by its setter, what is changed.
    Tween(ListenerKey property, float seconds, Begin begin);

    /// `Ease::OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Follows real time, not game time.
    Tween Unscaled() const;

    /// Runs at the end, but not after a kill.
    template <class O, class F>
    Tween OnComplete(O* owner, F handler) const {
        return SetCompletion({owner, std::move(handler)});
    }

    bool IsRunning() const;
    /// Stops it where it is.
    void Kill() const;
    /// Jumps to the end, callbacks included.
    void Complete() const;

private:
    friend class Sequence;
    Tween SetCompletion(Callback<> completion) const;

    std::weak_ptr<Detail::Motion> _motion;
};

/// Tweens, pauses and callbacks on one time line, which belongs to `owner`. A tween given to it plays only there.
class Sequence : public Tween {
public:
    explicit Sequence(const Owner* owner);

    /// After all that it holds so far.
    Sequence Append(const Tween& tween) const;
    /// Together with the last one appended.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;

    template <class O, class F>
    Sequence AppendCallback(O* owner, F handler) const {
        return Append(Sequence(owner).OnComplete(owner, std::move(handler)));
    }
};

/// Kills the tweens of a target and the sequences of an owner.
void KillTweens(const Owner* target);

namespace Detail {

template <class T>
T Blend(const T& from, const T& to, float progress) {
    if (progress == 1) return to;
    if constexpr (std::is_same_v<T, Quaternion>) {
        return Slerp(from, to, progress);
    } else {
        return LerpUnclamped(from, to, progress);
    }
}

} // namespace Detail

/// Hands a number, vector, colour or rotation on its way to a method or function of `owner`.
template <class O, class T, class F>
Tween TweenValue(O* owner, T from, std::type_identity_t<T> to, float seconds, F apply) {
    return {{*owner, apply}, seconds, [=] {
                return [=](float progress) mutable {
                    Detail::CallHandler(owner, apply, Detail::Blend(from, to, progress));
                };
            }};
}

/// Takes a property from what it is when the tween begins: `TweenProperty(group, &Group::Alpha, &Group::SetAlpha, 0,
/// 1)`.
template <class Target, class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get, Target&>>>
Tween TweenProperty(const Ref<Target>& target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
    return {{*target, set}, seconds, [=] {
                return [=, from = T(std::invoke(get, *target))](float progress) {
                    std::invoke(set, *target, Detail::Blend(from, to, progress));
                };
            }};
}

Tween TweenPosition(const Ref<SceneObject>& object, Vector3 to, float seconds);
Tween TweenLocalPosition(const Ref<SceneObject>& object, Vector3 to, float seconds);
Tween TweenRotation(const Ref<SceneObject>& object, Quaternion to, float seconds);
Tween TweenLocalRotation(const Ref<SceneObject>& object, Quaternion to, float seconds);
Tween TweenScale(const Ref<SceneObject>& object, Vector3 to, float seconds);

/// For anything with `Alpha` and `SetAlpha`.
template <class Target>
Tween TweenAlpha(const Ref<Target>& target, float to, float seconds) {
    return TweenProperty(target, &Target::Alpha, &Target::SetAlpha, to, seconds);
}

/// For anything with `GetColor` and `SetColor`.
template <class Target>
Tween TweenColor(const Ref<Target>& target, Color to, float seconds) {
    return TweenProperty(target, &Target::GetColor, &Target::SetColor, to, seconds);
}

} // namespace VRK
