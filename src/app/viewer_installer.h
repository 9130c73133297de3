#pragma once

#include "platform/di/fwd.h"

namespace VRK {

/// Binds everything that the viewer's scene has.
void Load3DModelInstaller(Container& container);

} // namespace VRK
