/*
 * In the animation phase, moves the current clip's time on and writes each track's sampled value
 * into the local pose of its target. Playing, seeking and the step of a frame all go through
 * `Seek`, which wraps the time and reports the layers it posed; the step hands those on to
 * `Rendering`.
 */
#include "platform/render/animation.h"

#include "platform/render/rendering.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"

namespace VRK {
namespace {

/// What a model that moves of its own is drawn at while nothing else moves, as a film is: its frames cost what a
/// turning model's do.
constexpr int FramesPerSecond = 24;

void Pose(SceneObject& object, AnimationTrack::Property property, Vector4 value) {
    using enum AnimationTrack::Property;
    switch (property) {
        case Position: return object.SetLocalPosition(value);
        // `Quaternion` takes w first, while a key stores it last. A spline blends the four numbers
        // separately, which can leave them off unit length, so they are normalized here.
        case Rotation: return object.SetLocalRotation(glm::normalize(Quaternion(value.w, value.x, value.y, value.z)));
        case Scale: return object.SetLocalScale(value);
    }
}

} // namespace

VRK_REGISTER_COMPONENT(Animation);

void Animation::SetClips(Clips clips) {
    _clips = std::move(clips);
    _current = 0;
    _time = 0;
}

bool Animation::Play(std::string_view name) {
    const auto found = std::ranges::find(_clips, name, &AnimationClip::name);
    if (found == _clips.end()) return false;

    _current = found - _clips.begin();
    // A frozen animation would show the first pose and then stay there, as `Advance` returns
    // early.
    _frozen = false;
    Seek(0);
    return true;
}

LayerMask Animation::Seek(float seconds) {
    if (_current >= _clips.size()) return 0;

    const AnimationClip& clip = *_clips[_current];
    const float duration = clip.Duration();
    // In a clip of 2 seconds, 2.5 becomes 0.5. The wrapped time is what is kept, so `_time` does
    // not grow as the clip loops.
    _time = duration > 0 ? Repeat(seconds, duration) : 0;
    LayerMask posed = 0;
    for (const AnimationTrack& track : clip.tracks) {
        // Passes over this track alone; the others still pose their targets.
        if (track.target >= _targets.size() || !_targets[track.target] || !track.IsConsistent()) continue;
        SceneObject& target = *_targets[track.target];
        Pose(target, track.property, track.Sample(_time));
        posed |= Layers::MaskOf(target.Layer());
    }
    return posed;
}

void Animation::OnEnabled() {
    Runtime::Current().On(Phase::Animation).Add(this, &Animation::Advance);
}

void Animation::OnDisabled() {
    Runtime::Current().On(Phase::Animation).Remove(this, &Animation::Advance);
}

void Animation::Advance() {
    if (_frozen) return;
    if (_current < _clips.size()) Runtime::Current().KeepAwake(FramesPerSecond);
    // A clip that lasts no time holds its pose, which is no motion.
    const bool moves = _current < _clips.size() && _clips[_current]->Duration() > 0;
    const LayerMask posed = Seek(_time + Time::Delta());
    if (moves) Service<Rendering>().NoteMotion(posed);
}

} // namespace VRK
