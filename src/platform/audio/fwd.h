#pragma once

// Declarations of this layer's classes that other headers name without needing their definitions.

namespace VRK {
class AudioClip;
class AudioSource;
} // namespace VRK
