/*
 * Tells what the machine is and turns its window. The identifier comes from memory, then from a
 * file in the data folder, and is made anew when neither has one. Identifying and turning go
 * through `Service`, so the user folders and the screen must be provided before those calls.
 */
#include "platform/device/device.h"

#include <random>

#include <sys/utsname.h>

#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/device/user_folders.h"
#include "platform/render/screen.h"
#include "platform/scene/runtime.h"

namespace VRK {

std::string ProductVersion() {
    return VRK_VERSION;
}

const std::string& Device::Identifier() {
    if (!_identifier.empty()) return _identifier;

    const Path file = Service<UserFolders>().Data() / "device-id";
    try {
        // A blank file leaves this empty, just as a missing one does, and so gets a new identifier
        // below.
        if (std::filesystem::exists(file)) _identifier = Trim(ReadFile(file));
    } catch (const std::exception& error) {
        Log::Warning("The device's identifier in {} cannot be read, and is set aside: {}", file.string(), error.what());
        SetAside(file);
    }
    if (_identifier.empty()) {
        _identifier = NewUuid();
        Guarded([&] { WriteFileAtomically(file, _identifier); });
    }
    return _identifier;
}

std::string Device::ProcessorName() {
    utsname system{};
    uname(&system);
    const std::string machine = system.machine;
    return machine.starts_with("aarch") ? "ARM " + machine : machine;
}

void Device::SetOrientation(ScreenOrientation orientation) {
    using enum ScreenOrientation;
    _orientation = orientation;
    if (orientation == Unknown || orientation == AutoRotation) return;

    Screen& screen = Service<Screen>();
    const Vector2Int size = screen.Size();
    const bool wantsPortrait = orientation == Portrait || orientation == PortraitUpsideDown;
    // Asked for portrait, a 1280 by 720 window gives true != false and becomes 720 by 1280. A
    // square one counts as landscape.
    if (wantsPortrait != (size.x < size.y)) screen.Resize({size.y, size.x});
}

std::string NewUuid() {
    std::random_device random;
    // The third group starts with the version, 4. In the fourth the top two bits become 10, so it
    // starts with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", random(), random() & 0xFFFF, random() & 0xFFF,
                       (random() & 0x3FFF) | 0x8000, random() & 0xFFFF, random());
}

} // namespace VRK
