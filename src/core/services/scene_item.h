#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "platform/base/ref.h"
#include "platform/scene/fwd.h"

namespace VRK {

/// Something that a scene made at run time: a shared resource, such as a texture or a mesh, or a scene object.
class SceneItem {
public:
    SceneItem() = default;
    SceneItem(Ref<SceneObject> object) : _object(std::move(object)) {}

    template <class T>
    SceneItem(std::shared_ptr<T> resource) : _resource(std::move(resource)), _type(&typeid(T)) {}

    /// False when it is empty, or when its object has been destroyed.
    explicit operator bool() const { return _resource || _object; }
    bool IsSameAs(const SceneItem& other) const { return _resource == other._resource && _object == other._object; }
    /// For the log.
    std::string Describe() const;

    /// Destroys an object at once. A resource goes with its last holder.
    void Release();

private:
    Ref<SceneObject> _object;
    std::shared_ptr<const void> _resource;
    const std::type_info* _type = nullptr;
};

} // namespace VRK
