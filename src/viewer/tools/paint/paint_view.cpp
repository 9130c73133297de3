/*
 * Registers the paint bar's component type, whose own members are data.
 */
#include "viewer/tools/paint/paint_view.h"

#include "platform/scene/component_type.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(PaintView);

} // namespace VRK::Views
