#pragma once

#include "platform/di/fwd.h"

namespace VRK::Core {

/// The spot game's scene brings the files of its models itself, through the download command of its own container.
void SpotGameInstaller(Container& container);

} // namespace VRK::Core
