/*
 * Adapts the configured rotation speed to the platform: 5 becomes 15 on macOS.
 */
#include "viewer/scene/viewer_settings.h"

#include "core/services/device_info.h"

namespace VRK::inline Settings {

float Camera3DModelSettings::RotationSpeed() const {
    return DeviceInfo::IsMacOS() ? rotationSpeed * 3 : rotationSpeed;
}

} // namespace VRK::inline Settings
