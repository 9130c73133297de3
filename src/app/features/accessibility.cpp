#include "app/features/features.h"
#include "core/signals/accessibility_signals.h"
#include "ui/accessibility/accessibility_model.h"
#include "ui/navigation/keyboard_navigation_mediator.h"

namespace VRK::Core {

void InstallAccessibility(GameInstaller& app) {
    app.Bind<AccessibilityModel, KeyboardNavigationMediator>();

    app.Declare<FocusKeyboardNavigationSignal, AccessibilityTextToAudioClickViewSignal,
                AccessibilityGrayscaleClickViewSignal, AccessibilityLabelLinesClickViewSignal,
                AccessibilityMenuInitializedViewSignal, AccessibilityTTSPlayOnHoverViewSignal,
                AccessibilityFontSizeClickViewSignal>();

    app.On<AccessibilityFontSizeClickCommandSignal>();
    app.On<AccessibilityFontSizeUpdateScreenCommandSignal>();
    app.On<AccessibilityTextToAudioClickCommandSignal>();
    app.On<AccessibilityGrayscaleClickCommandSignal>();
    app.On<AccessibilityLabelLinesClickCommandSignal>();
    app.On<ResetAccessibilityCommandSignal>();
    app.On<AccessibilityTTSPlayCommandSignal>();
}

} // namespace VRK::Core
