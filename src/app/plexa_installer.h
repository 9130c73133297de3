#pragma once

#include "platform/di/fwd.h"

namespace VRK {

/// Binds what the multilayer module's scene has of its own.
void ModulePlexaInstaller(Container& container);

} // namespace VRK
