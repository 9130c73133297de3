#pragma once

#include <optional>
#include <vector>

#include "platform/base/files.h"
#include "platform/device/device.h"
#include "platform/math/vector.h"

namespace VRK {

struct ApplicationOptions {
    enum class Display {
        Window,
        Offscreen, ///< Draws, but needs no display.
        None,      ///< Draws nothing, and needs no GL.
    };

    /// Laid over the delivered settings, in order.
    std::vector<Path> settingsFiles;
    /// Holds the data, and the gallery too. Empty for the user's own folders or, without a window, a temporary one.
    Path dataFolder;
    DeviceClass device = DeviceClass::Tablet;
    /// By default, one that suits the interface.
    std::optional<Vector2Int> size;
    /// Without a window, the keyring and the browser are simulated too.
    Display display = Display::Window;
};

} // namespace VRK
