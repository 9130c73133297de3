/*
 * Clones object trees and brings new trees to life. A clone is made in two passes, first the
 * objects and components, then the field values, so that references can be led to copies that
 * already exist. Finish then runs the callbacks, the injection and the caller's preparation while
 * the root is still held, and releases it last.
 */
#include "platform/scene/instantiate.h"

#include "platform/scene/component_type.h"
#include "platform/scene/world.h"

namespace VRK {

struct TreeBuilder::Copying {
    Remap remap;
    std::vector<std::pair<const Component*, Component*>> components;
};

Ref<SceneObject> Instantiate(const SceneObject& original, const Ref<SceneObject>& parent,
                             const std::function<void(SceneObject&)>& prepare) {
    TreeBuilder builder(original.Name(), parent ? *parent : Service<World>().ActiveScene().Top());
    builder.CopyFrom(original);
    return builder.Finish(prepare);
}

TreeBuilder::TreeBuilder(std::string name, SceneObject& parent)
    : _root(SceneObject::Allocate(std::move(name), parent)) {
    _root->_isHeld = true;
}

TreeBuilder::~TreeBuilder() {
    // Finish empties _root once it has succeeded, so this destroys just the trees that were given
    // up or whose preparation threw.
    if (_root) _root->DestroyImmediately();
}

void TreeBuilder::CopyFrom(const SceneObject& original) {
    Copying copying;
    CopyStructure(original, *_root, copying);
    // Waits for the whole structure: a field may refer to an object that is copied later than its
    // own component.
    for (const auto& [from, to] : copying.components) {
        for (const auto& field : from->GetType().fields) field.copy(*from, *to, copying.remap);
    }
}

void TreeBuilder::CopyStructure(const SceneObject& from, SceneObject& to, Copying& copying) {
    to._tag = from._tag;
    to._layer = from._layer;
    to._isActiveSelf = from._isActiveSelf;
    to.SetLocalPosition(from._localPosition);
    to.SetLocalRotation(from._localRotation);
    to.SetLocalScale(from._localScale);
    copying.remap.Add(from, to);

    for (const auto& component : from._components) {
        // Goes straight into the list instead of through Attach, because components that the
        // original gained when attached are in its list and are copied from there.
        Component& copy = *to._components.emplace_back(component->GetType().create());
        copy._object = &to;
        copy._isEnabled = component->_isEnabled;
        copying.remap.Add(*component, copy);
        copying.components.emplace_back(component.get(), &copy);
    }
    for (const auto& child : from._children) {
        // When the copy is placed inside its original, the new root is itself among the children
        // met here; without this test it would be copied into itself.
        if (child != _root) CopyStructure(*child, SceneObject::Allocate(child->_name, to), copying);
    }
}

Component& TreeBuilder::ComponentOf(SceneObject& object, const ComponentType& type) {
    for (const auto& component : object._components) {
        // Compares descriptors by address, so a component of a derived class does not match.
        if (&component->GetType() == &type) return *component;
    }
    return object.Attach(type.create());
}

Ref<SceneObject> TreeBuilder::Finish(const std::function<void(SceneObject&)>& prepare) {
    SceneObject& root = *_root;
    // Taken once: components added during the loops below are not visited by them.
    const auto components = root.FindAllInChildren<Component>(Inactive::Include);
    for (const auto& component : components) component->OnFieldsSet();
    if (const auto resolver = root.GetScene().Resolver()) {
        for (const auto& component : components) component->InjectFrom(*resolver);
    }
    if (prepare) prepare(root);

    // Up to here an exception leaves _root set, and the destructor removes the tree.
    const Ref<SceneObject> finished = std::exchange(_root, {});
    root._isHeld = false;
    root.RefreshActivity();
    if (root._parent) root._parent->ChildrenChanged();
    return finished;
}

} // namespace VRK
