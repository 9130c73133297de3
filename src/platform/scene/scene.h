#pragma once

#include "platform/base/event.h"
#include "platform/scene/resolver.h"
#include "platform/scene/scene_object.h"

namespace VRK {

/// Root objects that are loaded and unloaded together. The world owns it; hold it by `Ref`.
class Scene final : public Owner {
public:
    const std::string& Name() const { return _name; }
    const std::vector<Ref<SceneObject>>& Roots() const { return _top->Children(); }
    Ref<SceneObject> CreateObject(std::string name) { return SceneObject::Create(std::move(name), _top); }

    /// The hidden object above the roots. Giving it as a parent makes a root of this scene.
    SceneObject& Top() const { return *_top; }

    /// From its activation until its unloading begins.
    bool IsLoaded() const { return _state == State::Loaded; }
    /// Before the next frame's updates. Both forms may be asked for again, and from the scene's own callbacks.
    void Unload();
    void UnloadImmediately();

    /// What injects its components: its own container or, in a loaded scene without one, the active scene's.
    Ref<IResolver> Resolver() const;
    void SetResolver(Ref<IResolver> resolver) { _resolver = std::move(resolver); }

    /// After `World::SceneLoaded`, and before any of its components start.
    Event<> Ready;

private:
    friend class World;
    enum class State { Building, Loaded, Unloading };

    explicit Scene(std::string name);
    void Activate();

    std::string _name;
    Ref<SceneObject> _top;
    Ref<IResolver> _resolver;
    State _state = State::Building;
};

} // namespace VRK
