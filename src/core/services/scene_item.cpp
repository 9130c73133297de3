/*
 * Describes and releases an item that holds a scene object or a shared resource.
 */
#include "core/services/scene_item.h"

#include "platform/base/error.h"
#include "platform/scene/scene_object.h"

namespace VRK {

std::string SceneItem::Describe() const {
    if (_object) return fmt::format("{} (SceneObject)", _object->Name());
    // `_type` is null without a resource, hence the test.
    return _resource ? TypeName(*_type) : "";
}

void SceneItem::Release() {
    if (_object) _object->DestroyImmediately();
    _resource.reset();
}

} // namespace VRK
