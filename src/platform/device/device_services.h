#pragma once

#include "platform/scene/fwd.h"

namespace VRK {

/// Gives a runtime the desktop's keyring, browser, microphones, gallery, position and attitude, each unless it has one.
/// Its `UserFolders` come first.
void ProvideDesktopDevice(Runtime& runtime);

/// The same, with a keyring and a browser that touch nothing outside the process, and no microphone.
void ProvideSimulatedDevice(Runtime& runtime);

} // namespace VRK
