#pragma once

// Declarations of this layer's classes that other headers name without needing their definitions.

namespace VRK {
struct ComponentType;
class IResolver;
class Remap;
class Runtime;
class Scene;
class SceneObject;
class World;
} // namespace VRK

namespace VRK::Detail {
struct RunningRoutine;
} // namespace VRK::Detail
