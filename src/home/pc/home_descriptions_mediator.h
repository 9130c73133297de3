#pragma once

#include "content/localization/localization_model.h"
#include "platform/di/life_cycle.h"
#include "platform/di/signal_bus.h"
#include "ui/accessibility/accessibility_model.h"

namespace VRK::Views {

/// Answers the description windows that are opened from the home screen, and closes them when it is left. A module
/// answers its own.
class HomeDescriptionsMediator final : public Owner, public IInitializable {
public:
    HomeDescriptionsMediator(SignalBus& signals, Models::LocalizationModel& localization,
                             Models::AccessibilityModel& accessibility)
        : _signals(signals), _localization(localization), _accessibility(accessibility) {}

    void Initialize() override;

private:
    void OnViewEnable();
    void OnViewDisable();

    SignalBus& _signals;
    Models::LocalizationModel& _localization;
    Models::AccessibilityModel& _accessibility;
    /// Owns what listens only while the home screen is shown.
    std::optional<Owner> _showing;
};

} // namespace VRK::Views
