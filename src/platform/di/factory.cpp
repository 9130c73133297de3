/*
 * Copies a template into a group of the scene, and looks the group's path up afresh for each copy.
 */
#include "platform/di/factory.h"

#include "platform/base/strings.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/runtime.h"
#include "platform/templates/templates.h"

namespace VRK::Detail {

Ref<SceneObject> Spawner::Group() const {
    Ref<SceneObject> group = _scene->Top();
    for (const std::string& name : Split(_source.Group, '/')) {
        const Ref<SceneObject> child = group->FindChild(name);
        // For the path "A/B" with only A present, A is reused and B is made under it.
        group = child ? child : SceneObject::Create(name, group);
    }
    return group;
}

Ref<SceneObject> Spawner::Spawn(const std::function<void(SceneObject&)>& prepare) const {
    return Instantiate(Service<Templates>().Get(_source.Template), Group(), [&](SceneObject& copy) {
        if (!_source.Name.empty()) copy.SetName(_source.Name);
        prepare(copy);
    });
}

} // namespace VRK::Detail
