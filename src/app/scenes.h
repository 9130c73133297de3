#pragma once

#include "app/fwd.h"
#include "platform/scene/fwd.h"

namespace VRK {

/// Tells the world of every scene in resources/scenes, each with a container of its own.
void DefineScenes(World& world, const ApplicationSettingsInstaller& settings);

} // namespace VRK
