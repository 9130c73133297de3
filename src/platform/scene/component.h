#pragma once

#include <cstdint>

#include <boost/describe/class.hpp>

#include "platform/base/ref.h"
#include "platform/scene/fwd.h"

/// Goes last in every component class, with `VRK_REGISTER_COMPONENT` (component_type.h) in its source file. Names the
/// nearest component base, then the members that templates set and clones copy, and the methods that a template may
/// wire to an event: `VRK_COMPONENT(Spinner, Component, _speed, _wheel, Restart)`.
#define VRK_COMPONENT(Class, Base, ...)                   \
public:                                                   \
    const ::VRK::ComponentType& GetType() const override; \
    VRK_FIELDS(Class, Base __VA_OPT__(, ) __VA_ARGS__)

/// The same for an abstract class or a class template, which is not registered.
#define VRK_FIELDS(Class, Base, ...)  \
public:                               \
    using DescribedBase = Base;       \
    using DescribedComponent = Class; \
    BOOST_DESCRIBE_CLASS(Class, (), (), (), (__VA_ARGS__))

namespace VRK {

/// A behaviour or a piece of data on a scene object. Hold one by `Ref`.
///
/// In order: it is attached, its fields are set, its public `Inject(dependencies...)` method is called if it has one
/// (each class's own, the base's first), and at the object's first activation it is created, enabled, and started
/// before its first update. An exception ends only the callback that threw.
class Component : public Owner {
public:
    SceneObject& Object() const { return *_object; }
    virtual const ComponentType& GetType() const = 0;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Enabled, on an object that is active in the tree: true from `OnEnabled` until `OnDisabled`.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Removes this component, not its object, at the end of the frame.
    void Destroy();
    void DestroyImmediately();

    /// Calls the injection methods, unless that has been done.
    void InjectFrom(IResolver& resolver);

protected:
    /// A change that shows in what is drawn of the object: see `SceneObject::NoteChange`.
    void NoteChange() const;

    /// Just added, by code or by a template: the place to add components that this one needs. Clones skip it.
    virtual void OnAttached() {}
    /// A template or a clone has set the fields of the whole tree. Runs parents first, on inactive objects too.
    virtual void OnFieldsSet() {}
    /// At the object's first activation, even while this component is disabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    virtual void OnDisabled() {}
    /// Only after `OnCreated`. Everything that is destroyed together is still valid here.
    virtual void OnDestroyed() {}
    /// The object, or one above it, has a new parent. Like the next two, also told to inactive components.
    virtual void OnParentChanged() {}
    /// The object itself has a new parent and has kept its world pose. Comes before `OnParentChanged`.
    virtual void OnWorldPoseKept() {}
    /// A child of the object was added, removed, moved among its siblings or switched on or off.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneObject;
    friend class TreeBuilder;
    friend class World;

    enum FrameCallback : std::uint8_t { FixedUpdate = 1, Update = 2, LateUpdate = 4 };

    // To be overridden. These defaults take the component off that list, so a still component costs nothing a frame.
    virtual void OnFixedUpdate() { _frameCallbacks &= ~FixedUpdate; }
    virtual void OnUpdate() { _frameCallbacks &= ~Update; }
    virtual void OnLateUpdate() { _frameCallbacks &= ~LateUpdate; }

    /// Runs whichever of created, enabled and disabled its state now calls for.
    void Refresh();
    void Call(void (Component::*callback)());

    SceneObject* _object = nullptr;
    std::uint8_t _frameCallbacks = FixedUpdate | Update | LateUpdate;
    bool _isEnabled = true;
    bool _isInjected = false;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isScheduled = false;
    bool _isDestroyed = false;
};

} // namespace VRK
