/*
 * Takes a scene from building through loaded to unloading. Activation lifts the hold on the hidden
 * top object, and unloading destroys that object before the world buries the scene.
 */
#include "platform/scene/scene.h"

#include "platform/scene/world.h"

namespace VRK {

Scene::Scene(std::string name) : _name(std::move(name)) {}

void Scene::Activate() {
    _state = State::Loaded;
    _top->_isHeld = false;
    _top->RefreshActivity();
}

void Scene::Unload() {
    Service<World>().AtSceneChange({this, &Scene::UnloadImmediately});
}

void Scene::UnloadImmediately() {
    const State previous = std::exchange(_state, State::Unloading);
    if (previous == State::Unloading) return;

    World& world = Service<World>();
    _top->DestroyImmediately();
    world.Bury(*this);
    // A scene that was never activated goes without the event.
    if (previous == State::Loaded) world.SceneUnloaded.FireGuarded(_name);
}

Ref<IResolver> Scene::Resolver() const {
    return _resolver || !IsLoaded() ? _resolver : Service<World>().ActiveScene()._resolver;
}

} // namespace VRK
