#pragma once

#include <limits>

#include "platform/ui/events/handlers.h"

namespace VRK {

/// Shows or hides the developer console's button after seven quick taps on its object.
class DebugLogOpener : public Component, public IClickHandler {
public:
    void OnPointerClick(const PointerEvent&) override;

private:
    int _clickCount = 0;
    /// In the future at first, so that the very first tap counts as a quick one.
    double _lastClickTime = std::numeric_limits<double>::infinity();

    VRK_COMPONENT(DebugLogOpener, Component)
};

} // namespace VRK
