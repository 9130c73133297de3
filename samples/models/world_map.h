#pragma once

#include "platform/base/files.h"

namespace VRK::Samples {

/// A JPEG map of the Earth from 180 degrees west to 180 east, with the north pole along its top.
Bytes WorldMap();

} // namespace VRK::Samples
