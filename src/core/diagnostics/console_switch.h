#pragma once

#include "platform/console/developer_console.h"
#include "platform/scene/scene_object.h"

namespace VRK {

/// Lets the developer console switch its object on and off.
class ConsoleSwitch : public Component {
public:
    void Inject(DeveloperConsole& console) { console.AddSwitch(Object()); }

    VRK_COMPONENT(ConsoleSwitch, Component)
};

} // namespace VRK
