/*
 * Sorts the device into phone, tablet, Chromebook or PC, and derives the form factor and the
 * interface from that. GetDeviceType is the root: a valid stored preference wins over the device's
 * own class, and the other device tests go through it. Screen shape, processor and identifier are
 * asked of the platform separately, so the preference has no effect on them.
 */
#include "core/services/device_info.h"

#include "core/constants/preference_constants.h"
#include "platform/base/strings.h"
#include "platform/device/preferences.h"
#include "platform/render/screen.h"
#include "platform/scene/runtime.h"

namespace VRK::AndroidDeviceChecker {

DeviceType GetDeviceType() {
    const int stored = Service<Preferences>().GetInt(PreferencesKeyConstants::DeviceType);
    // The preference counts from 1 and the enum from 0, so a stored 2 becomes 1, TabletPC.
    // Anything outside 1 to 3 is ignored.
    if (stored >= 1 && stored <= 3) return static_cast<DeviceType>(stored - 1);
    return static_cast<DeviceType>(Service<Device>().Class());
}

} // namespace VRK::AndroidDeviceChecker

namespace VRK::DeviceInfo {

using AndroidDeviceChecker::DeviceType;
using AndroidDeviceChecker::GetDeviceType;

bool IsMobile() {
    return GetDeviceType() == DeviceType::Phone;
}

bool IsTablet() {
    return GetDeviceType() == DeviceType::TabletPC;
}

bool IsChromebook() {
    return GetDeviceType() == DeviceType::Chromebook;
}

bool IsPC() {
    return GetFormFactor() == DeviceFormFactor::PC;
}

DeviceFormFactor GetFormFactor() {
    switch (GetDeviceType()) {
        case DeviceType::Phone: return DeviceFormFactor::Mobile;
        case DeviceType::TabletPC: return DeviceFormFactor::Tablet;
        case DeviceType::Chromebook: return DeviceFormFactor::Chromebook;
    }
    // Reached when the device's own class matches none of the enumerators, which the cast in
    // GetDeviceType lets through.
    return DeviceFormFactor::PC;
}

bool IsPCInterface() {
    return !IsMobile();
}

DeviceUI GetUI() {
    return IsMobile() ? DeviceUI::Mobile : DeviceUI::PC;
}

ScreenOrientation GetScreenOrientation() {
    return IsScreenPortrait() ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

bool IsScreenPortrait() {
    const Vector2Int size = Service<Screen>().Size();
    return size.x < size.y;
}

bool IsScreenLandscape() {
    return !IsScreenPortrait();
}

ProcessorType GetProcessorType() {
    // The pointer size is that of the running build, so a 32-bit build on a 64-bit ARM processor
    // reports ARM.
    constexpr bool Is64Bit = sizeof(void*) == 8;
    const bool isArm = Contains(ToLowerAscii(Device::ProcessorName()), "arm");
    if (isArm) return Is64Bit ? ProcessorType::ARM64 : ProcessorType::ARM;
    return Is64Bit ? ProcessorType::x86_64 : ProcessorType::x86;
}

std::string GetDeviceUID() {
    return Service<Device>().Identifier();
}

} // namespace VRK::DeviceInfo
