#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace VRK {

/// Bends the bones above its object, late in every frame, so that the object reaches for a target. It solves by forward
/// and backward reaching (FABRIK) from the rest pose each time, so a target that returns gives the same pose back.
class FabrikChain : public Component {
public:
    /// The chain is this object and `length` of its ancestors, the topmost of which stays in place. Their present pose
    /// becomes the rest pose.
    void Initialize(int length, Ref<SceneObject> target);
    int Length() const { return _joints.empty() ? 0 : static_cast<int>(_joints.size()) - 1; }

private:
    struct Joint {
        Ref<SceneObject> bone;
        Quaternion restRotation;
    };

    void OnLateUpdate() override;

    std::vector<Joint> _joints; ///< From the top down.
    Ref<SceneObject> _target;

    VRK_COMPONENT(FabrikChain, Component)
};

} // namespace VRK
