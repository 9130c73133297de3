/*
 * Keeps a scene object's pose relative to its parent and derives the world pose from it on demand.
 * The setters of world values convert into the parent's space and end in the local setters, which
 * mark the object and its descendants stale. The next call of `LocalToWorld` rebuilds the cached
 * matrix, ancestors first. `Rotation` and `WorldToLocal` do without that cache and walk up the
 * parents on each call.
 */
#include "platform/scene/scene_object.h"

namespace VRK {

void SceneObject::SetLocalPosition(Vector3 position) {
    if (std::exchange(_localPosition, position) != position) InvalidatePose();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    if (rotation == _localRotation) return;
    _localRotation = glm::normalize(rotation);
    InvalidatePose();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (std::exchange(_localScale, scale) != scale) InvalidatePose();
}

Quaternion SceneObject::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

Vector3 SceneObject::WorldScale() const {
    // Undoing the world rotation leaves the scale on the diagonal. Skew, which an unevenly scaled
    // parent gives a turned child, lies partly off it and is ignored there.
    const glm::mat3 unturned = glm::mat3_cast(glm::conjugate(Rotation())) * glm::mat3(LocalToWorld());
    return {unturned[0].x, unturned[1].y, unturned[2].z};
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void SceneObject::RotateAround(Vector3 point, Vector3 axis, float angle) {
    const Quaternion turn = AngleAxis(angle, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

const Matrix4& SceneObject::LocalToWorld() const {
    if (std::exchange(_isPoseStale, false)) {
        const Matrix4 local = ComposeMatrix(_localPosition, _localRotation, _localScale);
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    }
    return _localToWorld;
}

Matrix4 SceneObject::WorldToLocal() const {
    // A zero scale has no inverse, so `mix` picks 0 on that axis instead of infinity: (2, 0, 4)
    // gives (0.5, 0, 0.25).
    const Vector3 shrink = glm::mix(1.0f / _localScale, Vector3{}, glm::equal(_localScale, Vector3{}));
    const Quaternion unturn = glm::conjugate(_localRotation);
    const Matrix4 fromParent =
        ComposeMatrix({}, {}, shrink) * ComposeMatrix(unturn * -_localPosition, unturn, Vector3{1});
    return _parent ? fromParent * _parent->WorldToLocal() : fromParent;
}

void SceneObject::InvalidatePose() {
    if (_parent) _parent->NoteChange();
    InvalidateSubtreePose();
}

void SceneObject::InvalidateSubtreePose() {
    // `LocalToWorld` refreshes a parent before its child, so an object that is already stale has
    // no fresh descendants left to mark.
    if (std::exchange(_isPoseStale, true)) return;
    for (const auto& child : _children) child->InvalidateSubtreePose();
}

} // namespace VRK
