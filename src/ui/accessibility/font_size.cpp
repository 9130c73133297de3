/*
 * Turns the stored font-size step into a divisor and applies it to designed sizes; a step that is
 * neither small nor large gets the default.
 */
#include "ui/accessibility/font_size.h"

#include <cmath>

#include "core/constants/accessibility_constants.h"
#include "core/constants/preference_constants.h"
#include "core/services/preferences_extension.h"

namespace VRK {

float FontSizeDivisor(int step) {
    if (step == AccessibilityConstants::FontSizeSmall100) return 1.5f;
    if (step == AccessibilityConstants::FontSizeLarge200) return 0.755f;
    return AccessibilityConstants::FontSizeDefaultScaleFactor;
}

float ScaledFontSize(float designedSize) {
    const float divisor =
        FontSizeDivisor(PreferencesExtension::GetInt(PreferencesKeyConstants::AccessibilityCurrentFontSize));
    // A designed 20 becomes 13 at the small step (13.3) and 26 at the large one (26.5).
    return divisor == 1 ? designedSize : std::nearbyint(designedSize / divisor);
}

} // namespace VRK
