/*
 * Turns the view signals of the accessibility block into command signals. The block hands itself
 * over by a signal when it is created, and until then whatever would change it is skipped. Speech
 * differs from the other settings: its switch is announced aloud before the command goes out, and
 * stays mute during a reset.
 */
#include "home/menus/accessibility_menu_mediator.h"

#include "core/constants/localization_constants.h"
#include "core/signals/accessibility_signals.h"

namespace VRK::Views {

template <class Click, class Command>
void AccessibilityMenuMediator::ForwardSwitch() {
    _signals.Subscribe<Click>(this,
                              [this](const Click& click) { _signals.Fire(Command{.IsEnabled = click.IsEnabled}); });
}

void AccessibilityMenuMediator::Initialize() {
    _signals.Subscribe<AccessibilityMenuInitializedViewSignal>(
        this, [this](const AccessibilityMenuInitializedViewSignal& signal) { _block = signal.Block; });

    _signals.Subscribe<AccessibilityTextToAudioClickViewSignal>(
        this, [this](const AccessibilityTextToAudioClickViewSignal& click) { OnTextToAudioClick(click.IsEnabled); });
    ForwardSwitch<AccessibilityGrayscaleClickViewSignal, AccessibilityGrayscaleClickCommandSignal>();
    ForwardSwitch<AccessibilityLabelLinesClickViewSignal, AccessibilityLabelLinesClickCommandSignal>();
    _signals.Subscribe<AccessibilityFontSizeClickViewSignal>(
        this, [this](const AccessibilityFontSizeClickViewSignal& click) {
            _signals.Fire(AccessibilityFontSizeClickCommandSignal{.FontSize = click.FontSize});
        });

    // Without its colours, a label needs a line to tell which part it names.
    _accessibility.OnGrayscaleChanged.Add(this, [this](bool isGray) {
        // Follows in both directions: leaving grayscale switches the lines off again. The toggle
        // reports this like a click, so the label lines command is fired as well.
        if (_block) _block->SetLabelLines(isGray);
    });
}

void AccessibilityMenuMediator::OnTextToAudioClick(bool isOn) const {
    // Holds back the command along with the announcement; `ResetSettings` fires one signal for all
    // settings instead.
    if (_isResetting) return;

    namespace Keys = LocalizationConstants;
    const std::string setting = _localization.GetCurrentSystemTranslations(Keys::AccessibilityTextToAudioKey);
    const std::string state = _localization.GetCurrentSystemTranslations(isOn ? Keys::AccessibilityIsEnabledKey
                                                                              : Keys::AccessibilityIsDisabledKey);
    // Forced, so that switching speech off is announced too.
    _signals.Fire(AccessibilityTTSPlayCommandSignal{.Text = setting + state, .ForcePlay = true});
    _signals.Fire(AccessibilityTextToAudioClickCommandSignal{.IsEnabled = isOn});
}

void AccessibilityMenuMediator::ResetSettings() {
    // The flag must enclose the call, since the toggles report their changes while it runs.
    _isResetting = true;
    if (_block) _block->ResetToDefaults();
    _isResetting = false;
    // Fired without a block too, so a reset also works before the menu was ever opened.
    _signals.Fire(ResetAccessibilityCommandSignal{});
}

} // namespace VRK::Views
