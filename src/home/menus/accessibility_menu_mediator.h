#pragma once

#include "content/localization/localization_model.h"
#include "home/menus/accessibility_view_item.h"
#include "platform/di/life_cycle.h"
#include "ui/accessibility/accessibility_model.h"

namespace VRK::Views {

/// Answers the accessibility block of the user menu.
class AccessibilityMenuMediator final : public Owner, public IInitializable {
public:
    AccessibilityMenuMediator(SignalBus& signals, Models::AccessibilityModel& accessibility,
                              Models::LocalizationModel& localization)
        : _signals(signals), _accessibility(accessibility), _localization(localization) {}

    void Initialize() override;
    /// Puts every setting back to its default, without a word spoken.
    void ResetSettings();

private:
    template <class Click, class Command>
    void ForwardSwitch();
    void OnTextToAudioClick(bool isOn) const;

    SignalBus& _signals;
    Models::AccessibilityModel& _accessibility;
    const Models::LocalizationModel& _localization;
    /// Empty until the menu is first opened, and on the phone.
    Ref<AccessibilityViewItem> _block;
    bool _isResetting = false;
};

} // namespace VRK::Views
