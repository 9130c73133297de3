/*
 * The save commands write a setting to the preferences, and the apply commands read it back and
 * pass it on to the screen or the model. For a font-size click, saving must come before applying,
 * which compares the stored previous step with the current one.
 */
#include "ui/accessibility/setting_commands.h"

#include "core/constants/accessibility_constants.h"
#include "ui/accessibility/font_size.h"

namespace VRK::Commands {

using namespace AccessibilityConstants;
using namespace PreferencesExtension;
using namespace PreferencesKeyConstants;

namespace {

void StoreStep(std::string_view key, int step) {
    SetInt(key, step, /*save=*/true);
}

} // namespace

void AccessibilityGrayscaleSaveSettingCommand::Execute(const AccessibilityGrayscaleClickCommandSignal& signal) {
    SetBool(AccessibilityGrayscale, signal.IsEnabled);
    _model.SetGrayscaleActivated(signal.IsEnabled);
}

void AccessibilityGrayscaleApplySettingCommand::Execute() {
    _screen.SetGrayscale(GetBool(AccessibilityGrayscale));
}

void AccessibilityFontSizeSaveSettingCommand::Execute(const AccessibilityFontSizeClickCommandSignal& signal) {
    // Copied before the current step is overwritten, or both would hold the new one.
    StoreStep(AccessibilityPreviousFontSize, GetInt(AccessibilityCurrentFontSize));
    StoreStep(AccessibilityCurrentFontSize, signal.FontSize);
}

void AccessibilityFontSizeApplySettingCommand::Execute(const AnySignal& signal) {
    const bool isClick = signal.Is<AccessibilityFontSizeClickCommandSignal>();
    // Without a click there is no step to come from, so the sizes are taken to be at medium.
    CalculateScalers(isClick ? GetInt(AccessibilityPreviousFontSize) : FontSizeMedium150,
                     GetInt(AccessibilityCurrentFontSize));
    // The main one last, so that those who hear of it find all three.
    _model.ModulesFontSizeScaler = _scalers.modules;
    _model.AssetItemsFontSizeScaler = _scalers.assetItems;
    _model.SetMainAppFontSizeScaler(_scalers.mainApp);
}

void AccessibilityFontSizeApplySettingCommand::CalculateScalers(int previousStep, int step) {
    // The same step again leaves the scalers as they were.
    if (previousStep == step) return;
    const float absolute = FontSizeDivisor(step);
    const bool isFromMedium = previousStep == FontSizeMedium150;
    if (step == FontSizeLarge200) {
        // The first scaler works on a size already scaled for the previous step. From small to
        // large it is about 0.755 / 1.5, or 0.5; the other way it is about 2.
        _scalers = {isFromMedium ? absolute : 0.5f, absolute, absolute};
    } else if (step == FontSizeSmall100) {
        _scalers = {isFromMedium ? absolute : 2.0f, absolute, absolute};
    } else if (step == FontSizeMedium150) {
        // These undo the earlier divisor: 1 / 0.755 is about 1.33, and 1 / 1.5 about 0.666. A size
        // of 26.5 at large returns to about 20.
        const float back = previousStep == FontSizeLarge200 ? 1.33f : 0.666f;
        _scalers = {back, absolute, back};
    }
}

void ResetAccessibilityCommand::Execute() {
    for (const char* flag : {AccessibilityTextToAudio, AccessibilityGrayscale, AccessibilityLabelLines})
        SetBool(flag, false);
    StoreStep(AccessibilityCurrentFontSize, FontSizeMedium150);
    _model.SetMainAppFontSizeScaler(FontSizeDefaultScaleFactor);
}

} // namespace VRK::Commands
