/*
 * Registers ConsoleSwitch as a component type; its behaviour is inline in its header.
 */
#include "core/diagnostics/console_switch.h"

#include "platform/scene/component_type.h"

namespace VRK {

VRK_REGISTER_COMPONENT(ConsoleSwitch);

} // namespace VRK
