/*
 * Registers the trigger components by name; their handlers are inline in the header.
 */
#include "platform/ui/events/triggers.h"

#include "platform/scene/component_type.h"

namespace VRK {

VRK_REGISTER_COMPONENT(HoverTrigger, "hover");
VRK_REGISTER_COMPONENT(PointerTrigger, "pointer");
VRK_REGISTER_COMPONENT(DragTrigger, "drag");

} // namespace VRK
