/*
 * Looks up scenes, objects and meshes for callers that expect them to exist. The searches by name
 * or tag run over the loaded scenes and share one helper, which throws when nothing matches, so
 * their callers need no null check.
 */
#include "core/util/find_component_extension.h"

#include "platform/physics/mesh_collider.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/world.h"

namespace VRK::FindComponentExtension {

namespace {

// The member pointer chooses what is compared, name or tag. The first match in scene order wins,
// and duplicates go unnoticed.
Ref<SceneObject> GetActive(const std::string& (SceneObject::*property)() const, std::string_view text) {
    for (const Ref<Scene>& scene : Service<World>().Scenes()) {
        for (const Ref<SceneObject>& object : scene->Top().Subtree(Inactive::Skip)) {
            // A scene's top object is passed over, even when its own name or tag matches.
            if (object.Get() != &scene->Top() && (*object.*property)() == text) return object;
        }
    }
    throw Error("No active object answers to \"{}\"", text);
}

} // namespace

const Scene& SceneOf::Named(std::string_view name) {
    const Ref<Scene> scene = Service<World>().FindScene(name);
    if (!scene) throw Error("The scene \"{}\" is not loaded", name);
    return *scene;
}

Ref<SceneObject> GetChildrenByName(const SceneObject& object, std::string_view name) {
    std::vector<Ref<SceneObject>> found = object.Subtree();
    // Leaves only the matches, so the size is their count: two objects named "Label" leave 2, and
    // the call throws instead of picking one.
    std::erase_if(found, [&](const Ref<SceneObject>& each) { return each->Name() != name; });
    if (found.size() > 1) throw Error("\"{}\" holds {} objects named \"{}\"", object.FullPath(), found.size(), name);
    return Detail::FirstOf(found);
}

Ref<SceneObject> GetActiveByName(std::string_view name) {
    return GetActive(&SceneObject::Name, name);
}

Ref<SceneObject> GetActiveWithTag(std::string_view tag) {
    return GetActive(&SceneObject::Tag, tag);
}

std::shared_ptr<Mesh> GetMesh(const SceneObject& object) {
    if (const auto renderer = object.Find<MeshRenderer>()) return renderer->OwnMesh();

    const auto skinned = object.Find<SkinnedMeshRenderer>();
    if (!skinned) return std::make_shared<Mesh>();
    // This getter also writes: a mesh collider on the object is given the skinned mesh. With a
    // `MeshRenderer` the function has returned before this, and the collider stays as it was.
    if (const auto collider = object.Find<MeshCollider>()) collider->SetMesh(skinned->GetMesh());
    return skinned->GetMesh();
}

} // namespace VRK::FindComponentExtension
