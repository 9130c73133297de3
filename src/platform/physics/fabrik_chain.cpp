/*
 * Solves a chain of bones as a row of points and then turns the bones to match. Each late update
 * restores the rest pose, reads the joints' positions, lets `Reach` move the points and rotates
 * the bones from the top down.
 */
#include "platform/physics/fabrik_chain.h"

#include <algorithm>
#include <numeric>

#include "platform/scene/component_type.h"

namespace VRK {

namespace {

constexpr int MaxIterations = 24;
/// As a share of the chain's reach.
constexpr float Tolerance = 1e-4f;

/// Moves the points so that the last is as near to `goal` as the distances between them allow.
void Reach(std::vector<Vector3>& points, Vector3 goal) {
    std::vector<float> lengths;
    for (std::size_t i = 1; i < points.size(); ++i) lengths.push_back(glm::distance(points[i - 1], points[i]));
    const float reach = std::reduce(lengths.begin(), lengths.end());
    const Vector3 anchor = points.front();

    // A goal out of reach needs no rounds: the chain is stretched straight towards it.
    if (glm::distance(anchor, goal) >= reach) {
        for (std::size_t i = 1; i < points.size(); ++i)
            points[i] = points[i - 1] + Normalized(goal - anchor) * lengths[i - 1];
        return;
    }

    const auto pull = [&](std::size_t moved, std::size_t held) {
        // Neighbours i and i + 1 share `lengths[i]`, so the smaller index finds the segment
        // whichever end moves.
        points[moved] = points[held] + Normalized(points[moved] - points[held]) * lengths[std::min(moved, held)];
    };
    for (int round = 0; round < MaxIterations && glm::distance(points.back(), goal) > reach * Tolerance; ++round) {
        points.back() = goal;
        for (std::size_t i = points.size() - 1; i > 0; --i) pull(i - 1, i);
        points.front() = anchor;
        // Ending with the pass from the anchor leaves the top in place and every length right,
        // even if the goal is not quite met.
        for (std::size_t i = 1; i < points.size(); ++i) pull(i, i - 1);
    }
}

} // namespace

VRK_REGISTER_COMPONENT(FabrikChain);

void FabrikChain::Initialize(int length, Ref<SceneObject> target) {
    _target = std::move(target);
    _joints.clear();
    // A length of 2 takes this object, its parent and its grandparent. Fewer ancestors make a
    // shorter chain.
    for (Ref<SceneObject> bone = Object(); bone && length >= 0; bone = bone->Parent(), --length) {
        _joints.insert(_joints.begin(), {bone, bone->LocalRotation()});
    }
}

void FabrikChain::OnLateUpdate() {
    if (!_target || Length() == 0) return;

    std::vector<Vector3> points;
    for (const Joint& joint : _joints) {
        // Going from the top down, all bones above a joint are at rest before its position is
        // read. The last one keeps its own rotation.
        if (&joint != &_joints.back()) joint.bone->SetLocalRotation(joint.restRotation);
        points.push_back(joint.bone->Position());
    }
    Reach(points, _target->Position());

    for (std::size_t i = 0; i + 1 < _joints.size(); ++i) {
        SceneObject& bone = *_joints[i].bone;
        // Read afresh, because turning the bones above has already moved these two.
        const Vector3 pointing = _joints[i + 1].bone->Position() - bone.Position();
        bone.SetRotation(FromToRotation(pointing, points[i + 1] - points[i]) * bone.Rotation());
    }
}

} // namespace VRK
