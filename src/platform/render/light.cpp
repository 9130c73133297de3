/*
 * Lists a light with the Rendering service while it is enabled, and describes it as a LightSource.
 */
#include "platform/render/light.h"

#include "platform/render/rendering.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"

namespace VRK {

VRK_REGISTER_COMPONENT(Light, "light");

LightSource Light::AsSource() const {
    // The fourth component is 1 for a position and 0 for a direction, which points towards the
    // light.
    return {.place = _kind == LightKind::Point ? Vector4(Object().Position(), 1) : Vector4(-Object().Forward(), 0),
            .color = Vector3(_color.ToLinear()) * std::max(_intensity, 0.0f),
            .range = _range,
            .layerMask = _layers.mask};
}

void Light::OnEnabled() {
    Service<Rendering>().AddLight(this);
}

void Light::OnDisabled() {
    Service<Rendering>().RemoveLight(this);
}

} // namespace VRK
