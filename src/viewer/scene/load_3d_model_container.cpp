/*
 * Registers the container as a component type of the scene.
 */
#include "viewer/scene/load_3d_model_container.h"

#include "platform/scene/component_type.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(Load3DModelContainer);

} // namespace VRK::Views
