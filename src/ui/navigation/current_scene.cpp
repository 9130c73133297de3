/*
 * Walks back from the end of a copy of the world's scene list to the newest loaded scene, or else
 * takes the active one.
 */
#include "ui/navigation/current_scene.h"

#include "platform/scene/runtime.h"
#include "platform/scene/world.h"

namespace VRK {

Scene& CurrentScene() {
    const World& world = Service<World>();
    std::vector<Ref<Scene>> scenes = world.Scenes();
    while (!scenes.empty() && !scenes.back()->IsLoaded()) scenes.pop_back();
    return scenes.empty() ? world.ActiveScene() : *scenes.back();
}

} // namespace VRK
