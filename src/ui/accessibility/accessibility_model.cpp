/*
 * Keeps the grayscale and font-size state in memory and announces its changes, while text-to-audio
 * is read from and written to the preferences at each call.
 */
#include "ui/accessibility/accessibility_model.h"

#include "core/constants/preference_constants.h"
#include "core/services/preferences_extension.h"

namespace VRK::Models {

void AccessibilityModel::SetGrayscaleActivated(bool isActivated) {
    // The new value is stored before the event fires, so a listener that asks the model already
    // finds it.
    if (std::exchange(_grayscaleActivated, isActivated) != isActivated) OnGrayscaleChanged.Fire(isActivated);
}

void AccessibilityModel::SetMainAppFontSizeScaler(float divisor) {
    if (std::exchange(_mainAppFontSizeScaler, divisor) != divisor) OnFontSizeChanged.Fire(divisor);
}

bool AccessibilityModel::IsActiveTextToAudio() const {
    return PreferencesExtension::GetBool(PreferencesKeyConstants::AccessibilityTextToAudio);
}

void AccessibilityModel::SetActiveTextToAudio(bool isOn) {
    PreferencesExtension::SetBool(PreferencesKeyConstants::AccessibilityTextToAudio, isOn);
}

} // namespace VRK::Models
