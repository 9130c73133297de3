#pragma once

#include <string>

#include "platform/device/device.h"

namespace VRK {

enum class DeviceFormFactor { Unknown, PC, Mobile, Tablet, Chromebook };
enum class DeviceUI { PC, Mobile };
enum class ProcessorType { ARM64, ARM, x86_64, x86 };
enum class UIDefine { UI_PC, UI_IOS, UI_ANDROID };

namespace AndroidDeviceChecker {

enum class DeviceType { Phone, TabletPC, Chromebook };

/// The device's own class, unless the "DeviceType" preference overrides it. That is read anew at every call.
DeviceType GetDeviceType();

} // namespace AndroidDeviceChecker

/// What kind of device the application runs on.
namespace DeviceInfo {

bool IsMobile();
bool IsTablet();
bool IsChromebook();
/// None of the three above.
bool IsPC();
DeviceFormFactor GetFormFactor();

/// Everything but a phone gets the PC interface.
bool IsPCInterface();
DeviceUI GetUI();

// The application behaves as it does on a school's Android devices, wherever it runs.
constexpr UIDefine GetUIDefine() {
    return UIDefine::UI_ANDROID;
}
constexpr bool IsAndroid() {
    return true;
}
constexpr bool IsIOS() {
    return false;
}
constexpr bool IsWindows() {
    return false;
}
constexpr bool IsMacOS() {
    return false;
}

/// By the shape of the screen. A square is landscape.
ScreenOrientation GetScreenOrientation();
bool IsScreenPortrait();
bool IsScreenLandscape();

ProcessorType GetProcessorType();
std::string GetDeviceUID();

} // namespace DeviceInfo

} // namespace VRK
