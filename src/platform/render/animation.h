#pragma once

#include "platform/render/animation_clip.h"
#include "platform/scene/scene_object.h"

namespace VRK {

/// Plays a clip in a loop while it is enabled; the first, unless another is chosen. What it moves is drawn as a moving
/// camera draws, while it plays.
class Animation : public Component {
public:
    using Clips = std::vector<std::shared_ptr<const AnimationClip>>;

    const Clips& GetClips() const { return _clips; }
    void SetClips(Clips clips);
    /// The objects that the tracks move. Those that are gone are passed over.
    void SetTargets(std::vector<Ref<SceneObject>> targets) { _targets = std::move(targets); }

    /// Starts a clip from its beginning. False, and nothing changes, when there is none of that name.
    bool Play(std::string_view name);

    /// While frozen it leaves the objects alone, so that something else can pose them.
    bool IsFrozen() const { return _frozen; }
    void SetFrozen(bool isFrozen) { _frozen = isFrozen; }

    /// Seconds into the clip.
    float CurrentTime() const { return _time; }
    /// Poses the objects at once. A time beyond the clip wraps round. Gives the layers of the objects posed.
    LayerMask Seek(float seconds);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Advance();

    Clips _clips;
    std::vector<Ref<SceneObject>> _targets;
    std::size_t _current = 0;
    float _time = 0;
    bool _frozen = false;

    VRK_COMPONENT(Animation, Component, _clips, _targets, _current, _time, _frozen)
};

} // namespace VRK
