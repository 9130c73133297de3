#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/math/rotation.h"
#include "platform/scene/component.h"
#include "platform/scene/fwd.h"

namespace VRK {

/// A set of layers, one bit each.
using LayerMask = std::uint32_t;

namespace Layers {
inline constexpr int Default = 0;
inline constexpr int IgnoreRays = 2;
inline constexpr int UI = 5;
inline constexpr LayerMask All = ~LayerMask{};

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}
} // namespace Layers

/// Whether a search looks at objects that are not active in the tree.
enum class Inactive { Skip, Include };
/// Which pose an object keeps under a new parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the one tree that holds both the UI and the 3D world: a name, a pose, children and components. The world
/// owns it; hold it by `Ref`. Every search goes parent first, then child by child.
class SceneObject final : public Owner {
public:
    /// A new, active object: the last child of `parent`, on its layer; without one, a root of the active scene.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = {});
    /// A new root that is never active and belongs to no loaded scene: something to `Instantiate`.
    static Ref<SceneObject> CreateTemplate(std::string name);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    /// In 0..31, for this object alone.
    void SetLayer(int layer);
    Scene& GetScene() const { return *_scene; }
    /// The names from its root down to it, joined by "/".
    std::string FullPath() const;

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInTree() const { return _isActiveInTree; }
    /// Runs the callbacks of the whole subtree before it returns.
    void SetActive(bool isActive);

    /// At the end of the frame; until then the object stays in the tree. May be asked for again.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Every `Ref` to it dies now. Its memory lasts to the end of the frame, so a caller up the stack stays safe.
    void DestroyImmediately();

    // The tree

    /// Empty for a root.
    Ref<SceneObject> Parent() const;
    SceneObject& Root();
    /// Makes it the last child of `parent`, in that scene; with none, a root of its own scene.
    void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::WorldPose);
    void MoveToScene(Scene& scene);
    /// Copy the list before a loop that may change it.
    const std::vector<Ref<SceneObject>>& Children() const { return _children; }
    /// True also for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// The object at a path of names, inactive ones included; empty when there is none. "" is this object.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The same, but throws when there is none.
    Ref<SceneObject> Child(std::string_view path) const;
    /// This object and all below it.
    std::vector<Ref<SceneObject>> Subtree(Inactive inactive = Inactive::Include) const;

    // Components. `T` is a component class, a base of one, or an interface.

    template <class T>
    Ref<T> Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }

    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> existing = Find<T>();
        return existing ? existing : Add<T>();
    }

    /// The first `T` on this object; empty when there is none.
    template <class T>
    Ref<T> Find() const {
        for (const auto& component : _components) {
            if (T* match = CastTo<T>(*component)) return match;
        }
        return {};
    }

    /// The first `T` on this object, or on the one at `path`. Throws when there is none.
    template <class T>
    Ref<T> Get(std::string_view path = {}) const {
        const Ref<SceneObject> holder = Child(path);
        const Ref<T> component = holder->Find<T>();
        if (!component) holder->ThrowMissing(typeid(T));
        return component;
    }

    template <class T>
    std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// Calls `visit(match, component)` with each `T` on this object and the component that it is, without gathering
    /// them first: for the hot paths, such as layout, that ask every object on a screen.
    template <class T, class Visit>
    void ForEach(Visit visit) const {
        for (const auto& component : _components) {
            if (T* match = CastTo<T>(*component)) visit(*match, *component);
        }
    }

    /// On this object or below it.
    template <class T>
    Ref<T> FindInChildren(Inactive inactive = Inactive::Skip) const {
        for (const auto& object : Subtree(inactive)) {
            if (Ref<T> match = object->Find<T>()) return match;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        for (const auto& object : Subtree(inactive)) object->Collect(found);
        return found;
    }

    /// On this object or the nearest above it, active or not.
    template <class T>
    Ref<T> FindInParents() const {
        for (const SceneObject* object = this; object; object = object->_parent) {
            if (Ref<T> match = object->Find<T>()) return match;
        }
        return {};
    }

    // The pose. "Local" is relative to the parent; the rest is in world space.

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalScale() const { return _localScale; }
    Vector3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(FromEuler(angles)); }

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// Exact unless a turned object lies under one that is scaled unevenly.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 angles) { SetRotation(FromEuler(angles)); }

    Vector3 Right() const { return Rotation() * Axis::Right; }
    Vector3 Up() const { return Rotation() * Axis::Up; }
    Vector3 Forward() const { return Rotation() * Axis::Forward; }
    void LookAt(Vector3 target, Vector3 up = Axis::Up) { SetRotation(LookRotation(target - Position(), up)); }
    void RotateAround(Vector3 point, Vector3 axis, float angle);

    // Changes. What is drawn of an object and all below it, in its own space, is the same as long as nothing on or
    // below it has changed: a component came, went or was switched, an object below it moved, or came, went or was
    // switched, or a component said so. Its own pose counts as its parent's change, so that what stands apart, such
    // as a label in the world, can move without being drawn anew.

    /// A mark in time: every change after it is later than it.
    static std::uint64_t TakeEdition();
    /// Whether anything on or below it has changed since that mark.
    bool HasChangedSince(std::uint64_t edition) const { return _changedIn > edition; }
    /// For a component whose change shows: a new colour, text or size.
    void NoteChange();

    const Matrix4& LocalToWorld() const;
    /// An axis that is scaled to zero maps to zero.
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(Vector3 local) const { return VRK::TransformPoint(LocalToWorld(), local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return VRK::TransformPoint(WorldToLocal(), world); }

private:
    friend class Component;
    friend class Scene;
    friend class TreeBuilder;
    friend class World;

    SceneObject(std::string name, Scene& scene) : _name(std::move(name)), _scene(&scene) {}

    /// Makes an object under `parent` without telling anyone.
    static SceneObject& Allocate(std::string name, SceneObject& parent);
    Component& Attach(std::unique_ptr<Component> component);
    void Release(Component& component);
    void Reparent(SceneObject& parent, Keep keep);
    void RefreshActivity();
    void Tell(void (Component::*callback)()) const;
    /// Also a change of the parent's.
    void InvalidatePose();
    void InvalidateSubtreePose();
    /// Notes a change of the children, and tells the components.
    void ChildrenChanged();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    /// `dynamic_cast`, which compares class names at each miss, is asked only once for each class of component.
    template <class T>
    static T* CastTo(Component& component) {
        thread_local std::unordered_map<const std::type_info*, bool> isOne;
        const auto [known, isNew] = isOne.try_emplace(&typeid(component), false);
        if (isNew) known->second = dynamic_cast<T*>(&component) != nullptr;
        return known->second ? dynamic_cast<T*>(&component) : nullptr;
    }

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (T* match = CastTo<T>(*component)) found.emplace_back(match);
        }
    }

    std::string _name;
    std::string _tag;
    Scene* _scene;
    SceneObject* _parent = nullptr; ///< A root's is its scene's hidden top object.
    std::vector<Ref<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1};
    mutable Matrix4 _localToWorld;
    mutable bool _isPoseStale = true; ///< If so, it is for the whole subtree.
    /// The edition of the latest change on or below it. All above an object of the present edition have it too.
    std::uint64_t _changedIn = 0;

    int _layer = Layers::Default;
    bool _isActiveSelf = true;
    bool _isActiveInTree = false;
    bool _isHeld = false; ///< Inactive whatever its own switch says, while it is being built or destroyed.
    bool _isDestroying = false;
};

} // namespace VRK
