/*
 * Keeps the scenes and objects, and moves them through their lives in the runtime's phases. Scene
 * loads queue up for the scene-change phase. Components wait in one schedule, from which
 * `StartComponents` starts them and `UpdateComponents` then calls those that have the callback in
 * question. Destruction has two steps: `Bury` ends a lifetime and parks the memory, and
 * `DestroyWhatIsDue` frees it later.
 */
#include "platform/scene/world.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/log.h"

namespace VRK {

World::World() {
    // This scene stays out of `_scenes`, so `FindScene`, `Scenes` and `ActiveScene` do not return
    // it. The persistent scene must be the first in that list, because `PersistentScene` returns
    // its front.
    _templates = MakeScene("Templates");
    _scenes.push_back(MakeScene("Persistent"));
    PersistentScene().Activate();

    Runtime& runtime = Runtime::Current();
    runtime.On(Phase::SceneChanges).Add(this, &World::ChangeScenes);
    runtime.On(Phase::Start).Add(this, &World::StartComponents);
    runtime.On(Phase::FixedUpdate).Add(this, [this] {
        UpdateComponents(Component::FixedUpdate, &Component::OnFixedUpdate);
    });
    runtime.On(Phase::Update).Add(this, [this] { UpdateComponents(Component::Update, &Component::OnUpdate); });
    // What the updates have made starts before it is first drawn.
    runtime.On(Phase::LateUpdate).Add(this, &World::StartComponents);
    runtime.On(Phase::LateUpdate).Add(this, [this] {
        UpdateComponents(Component::LateUpdate, &Component::OnLateUpdate);
    });
    runtime.On(Phase::Destruction).Add(this, &World::DestroyWhatIsDue);
}

void World::DefineScene(std::string name, SceneBuilder build) {
    _definitions[std::move(name)] = std::move(build);
}

void World::LoadScene(std::string name, Callback<Ref<Scene>> done) {
    AtSceneChange({this, [this, name = std::move(name), done = std::move(done)] {
                       Ref<Scene> scene;
                       if (IsSceneDefined(name)) Guarded([&] { scene = LoadSceneNow(name); });
                       done(scene);
                   }});
}

Ref<Scene> World::LoadSceneNow(const std::string& name) {
    const auto definition = _definitions.find(name);
    if (definition == _definitions.end()) throw Error("There is no scene \"{}\"", name);

    const Ref<Scene> scene = *_scenes.emplace_back(MakeScene(name));
    try {
        definition->second(*scene);
    } catch (...) {
        if (scene) scene->UnloadImmediately();
        throw;
    }
    // The builder, the activation and the events can all run code that unloads the scene, so the
    // reference is checked again before each step. The caller may therefore get an empty one
    // without an exception.
    if (scene) scene->Activate();
    if (scene) SceneLoaded.FireGuarded(scene);
    if (scene) scene->Ready.FireGuarded();
    return scene;
}

Ref<Scene> World::FindScene(std::string_view name) const {
    const auto scene = std::find_if(_scenes.rbegin(), _scenes.rend(), [&](const auto& s) { return s->Name() == name; });
    return scene == _scenes.rend() ? nullptr : scene->get();
}

std::vector<Ref<Scene>> World::Scenes() const {
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : _scenes) scenes.emplace_back(*scene);
    return scenes;
}

void World::UnloadEverything() {
    while (_scenes.size() > 1) _scenes.back()->UnloadImmediately();
    PersistentScene().Top().DestroyImmediately();
    TemplateScene().Top().DestroyImmediately();
    DestroyWhatIsDue();
    // The destructions above run callbacks that may still ask for a scene change, so the queue is
    // cleared after them.
    _sceneChanges.clear();
    _definitions.clear();
}

std::unique_ptr<Scene> World::MakeScene(std::string name) {
    std::unique_ptr<Scene> scene(new Scene(std::move(name)));
    scene->_top = Adopt(std::unique_ptr<SceneObject>(new SceneObject("", *scene)));
    scene->_top->_isHeld = true;
    return scene;
}

SceneObject& World::Adopt(std::unique_ptr<SceneObject> object) {
    const SceneObject* const key = object.get();
    return *(_objects[key] = std::move(object));
}

// The object leaves `_objects` at once, but its memory lasts until the graveyard is cleared, so a
// method of it that is still on the stack can return.
void World::Bury(SceneObject& object) {
    object.EndLifetime();
    KeepUntilFrameEnds(std::move(_objects.extract(&object).mapped()));
}

void World::Bury(Scene& scene) {
    const auto slot = std::ranges::find(_scenes, &scene, &std::unique_ptr<Scene>::get);
    scene.EndLifetime();
    KeepUntilFrameEnds(std::move(*slot));
    _scenes.erase(slot);
}

void World::Schedule(Component& component) {
    // A component that has started and has no frame callbacks needs nothing more from the
    // schedule. The flag below keeps the others from being listed twice.
    if (component._isStarted && component._frameCallbacks == 0) return;
    if (!std::exchange(component._isScheduled, true)) _scheduled.emplace_back(component);
}

void World::ChangeScenes() {
    // Taking the queue out first lets a change ask for another one: that lands in the emptied
    // member and waits for the next run, and the loop's own list does not grow under it.
    for (const Callback<>& change : std::exchange(_sceneChanges, {})) Guarded(change);
}

void World::StartComponents() {
    // By index here and below, because a callback may enable further components.
    for (std::size_t i = 0; i < _scheduled.size(); ++i) {
        Component* const component = _scheduled[i].Get();
        // The mark is set before `OnStart` runs, so a component that is disabled and enabled again
        // in its own start is not started twice.
        if (component && component->_isRunning && !std::exchange(component->_isStarted, true)) {
            component->Call(&Component::OnStart);
        }
    }
    // Drops components that are gone, not running or without frame callbacks. Clearing their flag
    // lets `Schedule` list them again when they are next enabled.
    std::erase_if(_scheduled, [](const Ref<Component>& component) {
        if (component) component->_isScheduled = component->_isRunning && component->_frameCallbacks != 0;
        return !component || !component->_isScheduled;
    });
}

void World::UpdateComponents(Component::FrameCallback kind, void (Component::*callback)()) {
    // The count is taken once, so components that a callback adds to the end wait for a later
    // pass.
    for (std::size_t i = 0, count = _scheduled.size(); i < count; ++i) {
        Component* const component = _scheduled[i].Get();
        if (component && component->_isRunning && component->_isStarted && (component->_frameCallbacks & kind)) {
            component->Call(callback);
        }
    }
}

void World::DestroyWhatIsDue() {
    // Destroying one thing can queue or bury another, hence the loop. Memory is freed only when no
    // destruction is pending, and the graveyard is moved out first so that destructors can add to
    // the member meanwhile.
    while (!_destructions.empty() || !_graveyard.empty()) {
        for (const Callback<>& destruction : std::exchange(_destructions, {})) Guarded(destruction);
        if (_destructions.empty()) std::exchange(_graveyard, {}).clear();
    }
}

} // namespace VRK
