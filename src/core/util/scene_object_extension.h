#pragma once

#include "platform/math/shapes.h"
#include "platform/scene/scene_object.h"

/// Walks and edits a tree of objects. Inactive objects always count.
namespace VRK::SceneObjectExtension {

/// All below the object, without it.
std::vector<Ref<SceneObject>> GetAllChildren(const SceneObject& object);

/// The first `T` of each object below this one.
template <class T>
std::vector<Ref<T>> GetAllComponentsInChildren(const SceneObject& object, bool includeSelf = false) {
    std::vector<Ref<T>> found;
    for (const Ref<SceneObject>& each : includeSelf ? object.Subtree() : GetAllChildren(object)) {
        if (const Ref<T> component = each->Find<T>()) found.push_back(component);
    }
    return found;
}

/// The world box around the renderers below the object. It always holds the world's origin too.
Bounds GetBounds(const SceneObject& object, bool addSelfBound = false);

/// The copy lies where the object does, as the last child of its parent.
Ref<SceneObject> Duplicate(const SceneObject& object);

/// The same, but gives the copy's `T`.
template <class T>
Ref<T> Duplicate(const SceneObject& object, bool addComponent = false) {
    const Ref<SceneObject> copy = Duplicate(object);
    return addComponent ? copy->GetOrAdd<T>() : copy->Find<T>();
}

/// They stay in the tree until the end of the frame.
void DestroyChildren(const SceneObject& object);
/// Its siblings. Throws for a root.
void DestroyNeighbors(const SceneObject& object);

inline void SelfDestroy(SceneObject& object) {
    object.Destroy();
}

inline void SelfDestroy(SceneObject& object, float wait) {
    object.DestroyAfter(wait);
}

inline void SelfDestroy(Component& component) {
    component.Destroy();
}

} // namespace VRK::SceneObjectExtension

namespace VRK::TransformExtension {

/// Of the object and all below it.
void SetLayer(SceneObject& object, int layer);

/// Adds to the local scale.
void Scale(SceneObject& object, Vector3 value);
void Scale(SceneObject& object, float value);

void SetPositionZ(SceneObject& object, float z);
void SetLocalPositionZ(SceneObject& object, float z);

} // namespace VRK::TransformExtension
