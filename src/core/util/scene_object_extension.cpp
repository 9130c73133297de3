/*
 * Lists, measures, copies, destroys and adjusts the objects of a tree. Most of the walks rest on
 * `Subtree`, which starts with the object itself, or on the direct children. Destroying leaves the
 * tree unchanged for the moment, which is why the loops here can run over the children directly.
 */
#include "core/util/scene_object_extension.h"

#include "platform/base/error.h"
#include "platform/render/renderer.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scene.h"

namespace VRK::SceneObjectExtension {

std::vector<Ref<SceneObject>> GetAllChildren(const SceneObject& object) {
    std::vector<Ref<SceneObject>> objects = object.Subtree();
    // The first entry is the object itself.
    objects.erase(objects.begin());
    return objects;
}

Bounds GetBounds(const SceneObject& object, bool addSelfBound) {
    // Starts at the origin and only grows: a single renderer from x = 4 to x = 6 gives a box from
    // 0 to 6.
    Bounds bounds;
    for (const auto& renderer : GetAllComponentsInChildren<Renderer>(object, addSelfBound)) {
        bounds.Encapsulate(renderer->WorldBounds());
    }
    return bounds;
}

Ref<SceneObject> Duplicate(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    // An object without a parent is copied to the top of its own scene.
    return Instantiate(object, parent ? parent : object.GetScene().Top());
}

void DestroyChildren(const SceneObject& object) {
    for (const Ref<SceneObject>& child : object.Children()) child->Destroy();
}

void DestroyNeighbors(const SceneObject& object) {
    if (!object.Parent()) throw Error("\"{}\" has no parent", object.Name());
    for (const Ref<SceneObject>& sibling : object.Parent()->Children()) {
        if (sibling.Get() != &object) sibling->Destroy();
    }
}

} // namespace VRK::SceneObjectExtension

namespace VRK::TransformExtension {

void SetLayer(SceneObject& object, int layer) {
    for (const Ref<SceneObject>& each : object.Subtree()) each->SetLayer(layer);
}

void Scale(SceneObject& object, Vector3 value) {
    // A sum, not a product: a scale of 1 with a value of 0.5 gives 1.5, and a value of 0 changes
    // nothing.
    object.SetLocalScale(object.LocalScale() + value);
}

void Scale(SceneObject& object, float value) {
    Scale(object, Vector3(value));
}

void SetPositionZ(SceneObject& object, float z) {
    object.SetPosition({Vector2(object.Position()), z});
}

void SetLocalPositionZ(SceneObject& object, float z) {
    object.SetLocalPosition({Vector2(object.LocalPosition()), z});
}

} // namespace VRK::TransformExtension
