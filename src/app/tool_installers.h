#pragma once

#include "platform/di/fwd.h"

/// The bindings of the scenes that show a video or an uploaded file.
namespace VRK::Core {

void VideoPlayerInstaller(Container& container);
void UserContentViewerInstaller(Container& container);

} // namespace VRK::Core
