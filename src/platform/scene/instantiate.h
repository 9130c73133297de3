#pragma once

#include <functional>

#include "platform/scene/scene_object.h"

namespace VRK {

/// Copies a template, or a live object, with its subtree and its components' listed fields. References within the tree
/// lead to the copies, and listeners added at run time are not copied.
///
/// The copy keeps its name and local pose, and becomes the last child of `parent`, or a root of the active scene. Its
/// scene's container injects it, `prepare` sees it, and only then may it become active. A failure leaves no copy.
Ref<SceneObject> Instantiate(const SceneObject& original, const Ref<SceneObject>& parent = {},
                             const std::function<void(SceneObject&)>& prepare = {});

/// Puts a tree together while it is held inactive. Unless it is finished, the tree is destroyed with the builder.
class TreeBuilder {
public:
    TreeBuilder(std::string name, SceneObject& parent);
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;
    ~TreeBuilder();

    SceneObject& Root() const { return *_root; }
    /// Gives the root the properties, components and children of another object.
    void CopyFrom(const SceneObject& original);
    /// The object's component of exactly that type, which is added if it has none.
    Component& ComponentOf(SceneObject& object, const ComponentType& type);
    /// Tells the components that their fields are set, injects them, calls `prepare`, and lets the tree become active.
    Ref<SceneObject> Finish(const std::function<void(SceneObject&)>& prepare = {});

private:
    struct Copying;
    void CopyStructure(const SceneObject& from, SceneObject& to, Copying& copying);

    Ref<SceneObject> _root;
};

} // namespace VRK
