/*
 * Wires the accessibility settings and speech into the application: it binds the model, speech
 * client and mediators, declares the view signals, and ties command signals to lists of commands.
 * Saving a setting and applying it are separate commands, so a signal can ask for either or both.
 */
#include "app/features/features.h"
#include "core/signals/accessibility_signals.h"
#include "home/tiles/tile_commands.h"
#include "ui/accessibility/accessibility_model.h"
#include "ui/accessibility/setting_commands.h"
#include "ui/navigation/keyboard_navigation_mediator.h"
#include "ui/speech/selectable_text_to_speech_mediator.h"
#include "ui/speech/speech_client.h"
#include "ui/speech/speech_commands.h"

namespace VRK::Core {

void InstallAccessibility(GameInstaller& app) {
    app.Bind<AccessibilityModel, SpeechClient, KeyboardNavigationMediator, SelectableTextToSpeechMediator>();

    app.Declare<FocusKeyboardNavigationSignal, AccessibilityTextToAudioClickViewSignal,
                AccessibilityGrayscaleClickViewSignal, AccessibilityLabelLinesClickViewSignal,
                AccessibilityMenuInitializedViewSignal, AccessibilityTTSPlayOnHoverViewSignal,
                AccessibilityFontSizeClickViewSignal>();

    // A click both stores the new size and applies it, and the asset tiles are updated as well.
    app.On<AccessibilityFontSizeClickCommandSignal, AccessibilityFontSizeSaveSettingCommand,
           AccessibilityFontSizeApplySettingCommand, UpdateAssetsFontSizeCommand>();
    // Reuses the apply command without the save, so updating a screen leaves the stored setting
    // alone.
    app.On<AccessibilityFontSizeUpdateScreenCommandSignal, AccessibilityFontSizeApplySettingCommand>();
    app.On<AccessibilityTextToAudioClickCommandSignal, AccessibilityTextToAudioSaveSettingCommand>();
    // Grayscale is saved and applied here, whereas text to audio and label lines only have a save
    // command.
    app.On<AccessibilityGrayscaleClickCommandSignal, AccessibilityGrayscaleSaveSettingCommand,
           AccessibilityGrayscaleApplySettingCommand>();
    app.On<AccessibilityLabelLinesClickCommandSignal, AccessibilityLabelLinesSaveSettingCommand>();
    app.On<ResetAccessibilityCommandSignal, ResetAccessibilityCommand>();
    app.On<AccessibilityTTSPlayCommandSignal, AccessibilityTTSPlayCommand>();
}

} // namespace VRK::Core
