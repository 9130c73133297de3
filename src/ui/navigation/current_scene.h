#pragma once

#include "platform/scene/scene.h"

namespace VRK {

/// The scene that the user is working in: the one loaded last of those that are still there.
Scene& CurrentScene();

} // namespace VRK
