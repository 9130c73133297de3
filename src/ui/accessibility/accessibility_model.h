#pragma once

#include "platform/base/event.h"

namespace VRK::Models {

/// What follows from the accessibility settings. The settings themselves are stored preferences.
class AccessibilityModel {
public:
    bool GrayscaleActivated() const { return _grayscaleActivated; }
    /// Turns a size at the previous font-size step into that for the present one.
    float MainAppFontSizeScaler() const { return _mainAppFontSizeScaler; }
    /// These two raise their events only on a change.
    void SetGrayscaleActivated(bool isActivated);
    void SetMainAppFontSizeScaler(float divisor);

    bool IsActiveTextToAudio() const;
    void SetActiveTextToAudio(bool isOn);

    Event<bool> OnGrayscaleChanged;
    Event<float> OnFontSizeChanged;

    /// These two divide a text's designed size.
    float ModulesFontSizeScaler = 1;
    float AssetItemsFontSizeScaler = 1;

private:
    bool _grayscaleActivated = false;
    float _mainAppFontSizeScaler = 1;
};

} // namespace VRK::Models
