#pragma once

#include "platform/render/renderer.h"

namespace VRK {

/// Draws a mesh bent by bones. The pose is worked out on the CPU, and only when a bone has moved.
class SkinnedMeshRenderer : public Renderer {
public:
    /// At rest, with its bone weights and bind poses.
    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh);

    /// One for each bind pose. The vertices of a missing bone stay at rest.
    const std::vector<Ref<SceneObject>>& Bones() const { return _bones; }
    void SetBones(std::vector<Ref<SceneObject>> bones) { _bones = std::move(bones); }

    /// In the current pose and the object's space. It changes as the bones move.
    std::shared_ptr<const Mesh> ShownMesh() const override;
    /// A copy of that, which keeps its pose.
    std::shared_ptr<Mesh> Bake() const;

private:
    std::vector<Matrix4> CurrentPose() const;

    std::shared_ptr<Mesh> _mesh;
    std::vector<Ref<SceneObject>> _bones;

    mutable std::shared_ptr<Mesh> _posed;
    mutable std::vector<Matrix4> _pose;
    mutable std::uint64_t _posedRevision = 0;

    VRK_COMPONENT(SkinnedMeshRenderer, Renderer, _mesh, _bones)
};

} // namespace VRK
