#pragma once

#include "platform/serial/record.h"

namespace VRK::inline Constants {

/// The client platforms that the content API knows, by these names.
enum class PlayerPlatformConstants { Windows, WSA, MetroX64, OSX, IPhone, Android, Daydream, Oculus, Nibiru_VR, All };
VRK_ENUM(PlayerPlatformConstants, Windows, WSA, MetroX64, OSX, IPhone, Android, Daydream, Oculus, Nibiru_VR, All)

} // namespace VRK::inline Constants
