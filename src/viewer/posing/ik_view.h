#pragma once

#include <vector>

#include "platform/render/line_renderer.h"
#include "viewer/posing/relocator_view.h"

namespace VRK {

/// Lets the user pose the rigged model that it is added to. A bone with "_RIG" in its name begins a chain, which runs
/// through first children to the next such bone or to a leaf, and ends in a handle.
class IKView : public Component {
public:
    /// Raise it to have every posed model rebuild its colliders.
    static Event<>& UpdateMeshColliderAction();

    /// Makes picking match the pose.
    void UpdateMeshCollider() const;

private:
    struct Chain {
        Ref<IK::RelocatorView> handle;
        Ref<SceneObject> endBone;
    };

    void OnStart() override;
    void OnUpdate() override;

    void RegisterCamera() const;
    void AddChain(const SceneObject& marked, const Ref<SceneObject>& handleParent);
    void OnDragged(const Chain& dragged) const;
    void OnReleased() const;
    /// Moves every handle but `dragged` onto its bone.
    void UpdateIKPosition(const Ref<IK::RelocatorView>& dragged) const;

    std::vector<Chain> _chains;
    Ref<LineRenderer> _dragLine;

    VRK_COMPONENT(IKView, Component)
};

} // namespace VRK
