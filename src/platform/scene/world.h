#pragma once

#include <map>
#include <unordered_map>

#include "platform/scene/runtime.h"
#include "platform/scene/scene.h"

namespace VRK {

/// Owns every scene and object, loads scenes by name, and gives components their frame callbacks.
class World : public Owner {
public:
    /// Fills a new scene, which stays inactive meanwhile.
    using SceneBuilder = std::function<void(Scene&)>;

    World();

    /// Defines, or redefines, what a name loads.
    void DefineScene(std::string name, SceneBuilder build);
    bool IsSceneDefined(std::string_view name) const { return _definitions.contains(name); }

    /// Loads a scene beside the others, in the next frame. `done` gets the scene; or none when the name is unknown, or
    /// when the scene could not be built, which is also logged.
    void LoadScene(std::string name, Callback<Ref<Scene>> done = {});
    /// For start-up and tests. Throws where `LoadScene` would report a failure.
    Ref<Scene> LoadSceneNow(const std::string& name);

    /// The newest scene of that name that is still there; empty when there is none.
    Ref<Scene> FindScene(std::string_view name) const;
    /// The persistent scene, then the others in the order loaded.
    std::vector<Ref<Scene>> Scenes() const;
    /// Where objects go by default: the first scene that was loaded, and the persistent one before that.
    Scene& ActiveScene() const { return _scenes.size() > 1 ? *_scenes[1] : PersistentScene(); }
    /// Lasts as long as the runtime. Move an object here to let it outlive its scene.
    Scene& PersistentScene() const { return *_scenes.front(); }
    /// Holds the templates, and is never active.
    Scene& TemplateScene() const { return *_templates; }

    /// Puts off freeing something that a caller up the stack may still be using.
    void KeepUntilFrameEnds(std::shared_ptr<void> memory) { _graveyard.push_back(std::move(memory)); }
    std::size_t ObjectCount() const { return _objects.size(); }
    /// The newest scene first. The last thing that the world does.
    void UnloadEverything();

    /// Its objects have been created and enabled.
    Event<Ref<Scene>> SceneLoaded;
    /// The name of a scene whose objects have been destroyed.
    Event<std::string> SceneUnloaded;

private:
    friend class Component;
    friend class Scene;
    friend class SceneObject;

    std::unique_ptr<Scene> MakeScene(std::string name);
    SceneObject& Adopt(std::unique_ptr<SceneObject> object);
    void Bury(SceneObject& object);
    void Bury(Scene& scene);
    void AtSceneChange(Callback<> change) { _sceneChanges.push_back(std::move(change)); }
    void AtDestruction(Callback<> destruction) { _destructions.push_back(std::move(destruction)); }
    void Schedule(Component& component);

    void ChangeScenes();
    void StartComponents();
    void UpdateComponents(Component::FrameCallback kind, void (Component::*callback)());
    void DestroyWhatIsDue();

    std::map<std::string, SceneBuilder, std::less<>> _definitions;
    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> _objects;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _templates;
    std::vector<Ref<Component>> _scheduled; ///< Those that have yet to start, or that have frame callbacks.
    std::vector<Callback<>> _sceneChanges;
    std::vector<Callback<>> _destructions;
    std::vector<std::shared_ptr<void>> _graveyard;
};

} // namespace VRK
