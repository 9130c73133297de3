/*
 * Registers the component that carries the viewer's settings in its scene.
 */
#include "viewer/scene/load_3d_model_so_installer.h"

#include "platform/scene/component_type.h"

namespace VRK {

VRK_REGISTER_COMPONENT(Load3DModelSOInstaller);

} // namespace VRK
