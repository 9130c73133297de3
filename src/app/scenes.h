#pragma once

namespace VRK {

class World;
struct ApplicationSettingsInstaller;

/// Tells the world of every scene in resources/scenes, each with a container of its own.
void DefineScenes(World& world, const ApplicationSettingsInstaller& settings);

} // namespace VRK
