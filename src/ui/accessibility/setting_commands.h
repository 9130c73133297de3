#pragma once

#include "core/constants/preference_constants.h"
#include "core/services/preferences_extension.h"
#include "core/signals/accessibility_signals.h"
#include "platform/di/command.h"
#include "platform/render/screen.h"
#include "ui/accessibility/accessibility_model.h"

namespace VRK::Commands {

template <class Signal, const char* Key>
class SaveFlagCommand final : public ICommandWithParameters<Signal> {
public:
    void Execute(const Signal& signal) override { PreferencesExtension::SetBool(Key, signal.IsEnabled); }
};

using AccessibilityTextToAudioSaveSettingCommand =
    SaveFlagCommand<AccessibilityTextToAudioClickCommandSignal, PreferencesKeyConstants::AccessibilityTextToAudio>;
using AccessibilityLabelLinesSaveSettingCommand =
    SaveFlagCommand<AccessibilityLabelLinesClickCommandSignal, PreferencesKeyConstants::AccessibilityLabelLines>;

class AccessibilityGrayscaleSaveSettingCommand final
    : public ICommandWithParameters<AccessibilityGrayscaleClickCommandSignal> {
public:
    explicit AccessibilityGrayscaleSaveSettingCommand(Models::AccessibilityModel& model) : _model(model) {}
    void Execute(const AccessibilityGrayscaleClickCommandSignal& signal) override;

private:
    Models::AccessibilityModel& _model;
};

/// Turns the whole picture grey, or back, as the stored setting says.
class AccessibilityGrayscaleApplySettingCommand final : public ICommand {
public:
    explicit AccessibilityGrayscaleApplySettingCommand(Screen& screen) : _screen(screen) {}
    void Execute() override;

private:
    Screen& _screen;
};

/// Also stores the step that it replaces.
class AccessibilityFontSizeSaveSettingCommand final
    : public ICommandWithParameters<AccessibilityFontSizeClickCommandSignal> {
public:
    void Execute(const AccessibilityFontSizeClickCommandSignal& signal) override;
};

/// Gives the model the divisors that lead to the stored step: after a click from the step before it, and otherwise from
/// the designed sizes.
class AccessibilityFontSizeApplySettingCommand final : public ICommandWithParameters<AnySignal> {
public:
    explicit AccessibilityFontSizeApplySettingCommand(Models::AccessibilityModel& model) : _model(model) {}
    void Execute(const AnySignal& signal) override;

private:
    struct Scalers {
        float mainApp = 1;
        float modules = 1;
        float assetItems = 1;
    };

    void CalculateScalers(int previousStep, int step);

    Models::AccessibilityModel& _model;
    Scalers _scalers;
};

/// Stores the defaults. The user menu has by then put its controls back, and so undone what they had applied.
class ResetAccessibilityCommand final : public ICommand {
public:
    explicit ResetAccessibilityCommand(Models::AccessibilityModel& model) : _model(model) {}
    void Execute() override;

private:
    Models::AccessibilityModel& _model;
};

} // namespace VRK::Commands
