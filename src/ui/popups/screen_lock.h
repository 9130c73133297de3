#pragma once

#include "platform/scene/component.h"

namespace VRK::Views {

/// Keeps the keyboard from the main scene's screens, which a popup's backdrop hides only from the pointer. They answer
/// again when the last lock is disabled. With `hidesScreens` they are also out of sight, and let the pointer through:
/// for a scene whose camera they would otherwise cover.
class ScreenLock final : public Component {
private:
    void OnEnabled() override { Count(+1); }
    void OnDisabled() override { Count(-1); }
    void Count(int change) const;

    bool _hidesScreens = false;

    VRK_COMPONENT(ScreenLock, Component, _hidesScreens)
};

} // namespace VRK::Views
