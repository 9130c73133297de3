#pragma once

#include "platform/base/error.h"
#include "platform/render/fwd.h"
#include "platform/scene/scene.h"

/// Searches for components by class. Names match exactly, and of several matches the first in tree order wins. The
/// searches of a scene include inactive objects, and throw when the scene is not loaded.
namespace VRK::FindComponentExtension {

/// A scene, given by its name or by one of its objects.
class SceneOf {
public:
    SceneOf(const SceneObject& object) : _scene(object.GetScene()) {}
    SceneOf(std::convertible_to<std::string_view> auto const& name) : _scene(Named(name)) {}

    const Scene* operator->() const { return &_scene; }

private:
    static const Scene& Named(std::string_view name);

    const Scene& _scene;
};

/// The object itself, or one below it, of that name; empty when there is none. Throws when there are several.
Ref<SceneObject> GetChildrenByName(const SceneObject& object, std::string_view name);

/// These two look at the active objects of all scenes, and throw when none matches.
Ref<SceneObject> GetActiveByName(std::string_view name);
Ref<SceneObject> GetActiveWithTag(std::string_view tag);

/// The object's own copy of its mesh, which may be changed, or an empty mesh when it has none. A skinned mesh is the
/// shared one, at rest, and the object's collider is given it too.
std::shared_ptr<Mesh> GetMesh(const SceneObject& object);

namespace Detail {

template <class T, class Test>
std::vector<Ref<T>> Matching(SceneOf scene, Test isMatch) {
    std::vector<Ref<T>> found;
    for (const Ref<SceneObject>& object : scene->Top().Subtree()) {
        if (isMatch(*object)) std::ranges::copy(object->template FindAll<T>(), std::back_inserter(found));
    }
    return found;
}

template <class T>
Ref<T> FirstOf(const std::vector<Ref<T>>& found) {
    return found.empty() ? nullptr : found.front();
}

} // namespace Detail

template <class T>
std::vector<Ref<T>> GetAllInScene(SceneOf scene, Inactive inactive = Inactive::Include) {
    return scene->Top().FindAllInChildren<T>(inactive);
}

/// Throws when the scene has none.
template <class T>
Ref<T> GetFirstInScene(SceneOf scene) {
    const Ref<T> first = scene->Top().FindInChildren<T>(Inactive::Include);
    if (!first) throw Error("The scene \"{}\" has no {}", scene->Name(), TypeName(typeid(T)));
    return first;
}

template <class T>
Ref<T> GetInScene(SceneOf scene, std::string_view objectName) {
    return Detail::FirstOf(
        Detail::Matching<T>(scene, [&](const SceneObject& each) { return each.Name() == objectName; }));
}

template <class T>
std::vector<Ref<T>> GetAllInSceneOnLayer(SceneOf scene, int layer) {
    return Detail::Matching<T>(scene, [&](const SceneObject& each) { return each.Layer() == layer; });
}

template <class T>
std::vector<Ref<T>> GetAllInSceneOnLayer(const SceneObject& object) {
    return GetAllInSceneOnLayer<T>(object, object.Layer());
}

template <class T>
Ref<T> GetInSceneOnLayer(SceneOf scene, int layer) {
    return Detail::FirstOf(GetAllInSceneOnLayer<T>(scene, layer));
}

template <class T>
Ref<T> GetInSceneOnLayer(const SceneObject& object) {
    return GetInSceneOnLayer<T>(object, object.Layer());
}

/// Throws when the path names nothing. Unlike `SceneObject::Get`, it is empty when that object has no `T`.
template <class T>
Ref<T> Get(const SceneObject& object, std::string_view path) {
    return object.Child(path)->Find<T>();
}

/// Empty in either case.
template <class T>
Ref<T> TryGet(const SceneObject& object, std::string_view path) {
    const Ref<SceneObject> holder = object.FindChild(path);
    return holder ? holder->Find<T>() : nullptr;
}

/// Throws unless exactly one object has that name.
template <class T>
Ref<T> GetComponentByName(const SceneObject& object, std::string_view name) {
    const Ref<SceneObject> holder = GetChildrenByName(object, name);
    if (!holder) throw Error("\"{}\" holds nothing named \"{}\"", object.FullPath(), name);
    return holder->Find<T>();
}

template <class T>
Ref<T> Get(std::string_view activeObjectName) {
    return GetActiveByName(activeObjectName)->Find<T>();
}

template <class T>
Ref<T> GetWithTag(std::string_view tag) {
    return GetActiveWithTag(tag)->Find<T>();
}

template <class T>
Ref<T> GetFirstInChildren(const SceneObject& object, Inactive inactive = Inactive::Skip) {
    return object.FindInChildren<T>(inactive);
}

template <class T>
Ref<T> AddOneComponent(SceneObject& object) {
    return object.GetOrAdd<T>();
}

template <class T>
bool HasComponent(const SceneObject& object) {
    return static_cast<bool>(object.Find<T>());
}

template <class T>
bool HasComponentInParent(const SceneObject& object) {
    return static_cast<bool>(object.FindInParents<T>());
}

} // namespace VRK::FindComponentExtension
