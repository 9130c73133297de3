/*
 * Keeps the tree of scene objects, which the world owns while parents and children merely refer to
 * each other. Creating and moving an object link it first, then work out its activity with
 * `RefreshActivity`, and tell the parents last through `ChildrenChanged`. Callbacks may alter the
 * tree in their turn, so the loops that run them go over a gathered list of `Ref`s and test each
 * one before use.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/scene/routine.h"
#include "platform/scene/world.h"

namespace VRK {

namespace {

/// Of the changes of all objects, which only the main thread makes.
std::uint64_t& Edition() {
    // Starts above the 0 of a new object: at 0, `NoteChange` would take that object as marked
    // already and stop.
    static std::uint64_t edition = 1;
    return edition;
}

template <class Visit>
void Walk(SceneObject& object, const Visit& visit) {
    if (!visit(object)) return;
    for (const auto& child : object.Children()) Walk(*child, visit);
}

} // namespace

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    SceneObject& object = Allocate(std::move(name), parent ? *parent : Service<World>().ActiveScene().Top());
    object.RefreshActivity();
    object._parent->ChildrenChanged();
    return object;
}

Ref<SceneObject> SceneObject::CreateTemplate(std::string name) {
    return Service<World>().TemplateScene().CreateObject(std::move(name));
}

SceneObject& SceneObject::Allocate(std::string name, SceneObject& parent) {
    SceneObject& object =
        Service<World>().Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), *parent._scene)));
    object._layer = parent._layer;
    object._parent = &parent;
    parent._children.emplace_back(object);
    return object;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw Error("There is no layer {}", layer);
    _layer = layer;
}

std::string SceneObject::FullPath() const {
    const Ref<SceneObject> parent = Parent();
    return parent ? parent->FullPath() + '/' + _name : _name;
}

void SceneObject::SetActive(bool isActive) {
    if (std::exchange(_isActiveSelf, isActive) == isActive) return;
    RefreshActivity();
    if (_parent) _parent->ChildrenChanged();
}

void SceneObject::RefreshActivity() {
    // All the flags first, so that every callback sees the whole subtree in its new state.
    std::vector<Ref<Component>> affected;
    Walk(*this, [&](SceneObject& object) {
        const bool isActive =
            object._isActiveSelf && !object._isHeld && (!object._parent || object._parent->_isActiveInTree);
        // Parents are visited first, so the parent's flag is already new. An unchanged flag ends
        // the branch: when a parent is switched on over a child that is itself switched off,
        // nothing under that child is visited.
        if (std::exchange(object._isActiveInTree, isActive) == isActive) return false;
        object.Collect(affected);
        return true;
    });
    for (const auto& component : affected) {
        if (component) component->Refresh();
    }
}

void SceneObject::Destroy() {
    Service<World>().AtDestruction({this, &SceneObject::DestroyImmediately});
}

void SceneObject::DestroyAfter(float seconds) {
    Defer(this, Seconds{seconds}, &SceneObject::Destroy);
}

void SceneObject::DestroyImmediately() {
    if (!IsAlive() || std::exchange(_isDestroying, true)) return;
    _isHeld = true;
    RefreshActivity();

    // A callback may move objects out of the subtree, destroy some, or destroy an ancestor and so finish the job.
    for (const auto& component : FindAllInChildren<Component>(Inactive::Include)) {
        if (!component || !component->Object().IsWithin(*this)) continue;
        component->Refresh();
        // `Refresh` may end the component, and a nested destruction may have told it already; the
        // flag keeps `OnDestroyed` from being called twice here.
        if (!component || std::exchange(component->_isDestroyed, true)) continue;
        if (component->_isCreated) component->Call(&Component::OnDestroyed);
    }
    if (!IsAlive()) return;

    SceneObject* const parent = std::exchange(_parent, nullptr);
    if (parent) std::erase(parent->_children, this);
    // Gathered before any lifetime ends, since `Subtree` leaves out a dead object with all below
    // it.
    for (const auto& handle : Subtree()) {
        SceneObject& object = *handle;
        for (const auto& component : object._components) component->EndLifetime();
        object._children.clear();
        Service<World>().Bury(object);
    }
    if (parent) parent->ChildrenChanged();
}

// A root hangs under its scene's hidden top object, which has no parent, so `FullPath` and `Root`
// end at the root.
Ref<SceneObject> SceneObject::Parent() const {
    return _parent && _parent->_parent ? _parent : nullptr;
}

SceneObject& SceneObject::Root() {
    const Ref<SceneObject> parent = Parent();
    return parent ? parent->Root() : *this;
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep) {
    Reparent(parent ? *parent : _scene->Top(), keep);
}

void SceneObject::MoveToScene(Scene& scene) {
    Reparent(scene.Top(), Keep::WorldPose);
}

void SceneObject::Reparent(SceneObject& parent, Keep keep) {
    if (&parent == _parent || !IsAlive()) return;
    // Tested before any link changes: a cycle would send the walks through the tree round without
    // end.
    if (parent.IsWithin(*this)) throw Error("\"{}\" cannot be put inside itself", FullPath());

    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();

    SceneObject& previous = *std::exchange(_parent, &parent);
    std::erase(previous._children, this);
    parent._children.emplace_back(this);
    InvalidatePose();
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vector3 kept = _localScale;
        // At a local scale of 1, the world scale is what the parents contribute. A world scale of
        // 6 under an inherited 2 gives 6 / 2 = 3. On an axis where the inherited scale is 0 there
        // is no usable quotient, so `mix` picks the former local value.
        SetLocalScale(Vector3{1});
        const Vector3 inherited = WorldScale();
        SetLocalScale(glm::mix(scale / inherited, kept, glm::equal(inherited, Vector3{})));
    }

    const auto moved = Subtree();
    // Every object gets its new scene before the first callback, so none sees the subtree split
    // between two scenes.
    for (const auto& object : moved) object->_scene = parent._scene;
    if (keep == Keep::WorldPose) Tell(&Component::OnWorldPoseKept);
    for (const auto& object : moved) {
        if (object) object->Tell(&Component::OnParentChanged);
    }
    RefreshActivity();
    previous.ChildrenChanged();
    parent.ChildrenChanged();
}

std::uint64_t SceneObject::TakeEdition() {
    // If this returns 5, the changes so far carry 5 at most and the next carries 6, so
    // `HasChangedSince(5)` sees only later ones.
    return Edition()++;
}

void SceneObject::NoteChange() {
    const std::uint64_t edition = Edition();
    // Stops at the first object of the present edition, as all above it have that too. Whatever
    // links an object to a new parent must therefore note the change there as well, or this
    // shortcut would miss the new ancestors.
    for (SceneObject* object = this; object && object->_changedIn != edition; object = object->_parent) {
        object->_changedIn = edition;
    }
}

void SceneObject::ChildrenChanged() {
    NoteChange();
    Tell(&Component::OnChildrenChanged);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &Ref<SceneObject>::Get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent || !IsAlive() || index == SiblingIndex()) return;
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    // The index counts places once the object is taken out: moving a to 2 in a, b, c gives b, c,
    // a. An index of 9 is clamped to 2 there, a negative one to 0.
    siblings.emplace(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
    _parent->ChildrenChanged();
}

void SceneObject::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()) - 1);
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    if (path.empty()) return const_cast<SceneObject*>(this);

    const std::size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        // Siblings may share a name: for "a/b", a first `a` without a `b` does not end the search,
        // and the next `a` is tried.
        if (auto found = slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1)))
            return found;
    }
    return {};
}

Ref<SceneObject> SceneObject::Child(std::string_view path) const {
    Ref<SceneObject> child = FindChild(path);
    if (!child) throw Error("\"{}\" has no child \"{}\"", FullPath(), path);
    return child;
}

std::vector<Ref<SceneObject>> SceneObject::Subtree(Inactive inactive) const {
    std::vector<Ref<SceneObject>> objects;
    Walk(const_cast<SceneObject&>(*this), [&](SceneObject& object) {
        if (!object.IsAlive() || (inactive == Inactive::Skip && !object._isActiveInTree)) return false;
        objects.emplace_back(object);
        return true;
    });
    return objects;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    NoteChange();
    Component& attached = *_components.emplace_back(std::move(component));
    attached._object = this;
    attached.OnAttached();
    // Comes before `Refresh`, so that whatever it sets off finds the dependencies injected. In a
    // scene that is not loaded, nothing is injected here.
    if (const auto resolver = _scene->Resolver(); resolver && _scene->IsLoaded()) attached.InjectFrom(*resolver);
    attached.Refresh();
    return attached;
}

void SceneObject::Release(Component& component) {
    NoteChange();
    const auto slot = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
    component.EndLifetime();
    // The component's own method may be running, so its memory outlasts the call and only the
    // emptied slot is erased. It must belong to this object, or there is no slot.
    Service<World>().KeepUntilFrameEnds(std::move(*slot));
    _components.erase(slot);
}

void SceneObject::Tell(void (Component::*callback)()) const {
    for (const auto& component : FindAll<Component>()) {
        if (component) component->Call(callback);
    }
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw Error("\"{}\" has no {}", FullPath(), TypeName(type));
}

} // namespace VRK
