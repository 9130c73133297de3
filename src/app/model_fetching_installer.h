#pragma once

#include "platform/di/fwd.h"

namespace VRK::Core {

/// A module scene that brings the files of its models itself does it through the download command of its own container:
/// the spot game's, which opens without them, and the classification's, for a file that cannot be read.
void ModelFetchingInstaller(Container& container);

} // namespace VRK::Core
