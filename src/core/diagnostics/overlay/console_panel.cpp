/*
 * Registers ComponentConsole as a component type; its behaviour is in the headers.
 */
#include "core/diagnostics/overlay/console_panel.h"

#include "platform/scene/component_type.h"

namespace VRK::Module::DeveloperDebugging {

VRK_REGISTER_COMPONENT(ComponentConsole);

} // namespace VRK::Module::DeveloperDebugging
