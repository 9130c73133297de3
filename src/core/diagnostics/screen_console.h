#pragma once

#include <optional>

#include "platform/console/log_tail.h"
#include "platform/scene/component.h"

namespace VRK {

/// Mirrors, in its object's label, the last of what has been logged since it was enabled.
class ScreenConsole : public Component {
private:
    void OnEnabled() override { _log.emplace(20); }
    void OnDisabled() override { _log.reset(); }
    void OnUpdate() override;

    std::optional<LogTail> _log;

    VRK_COMPONENT(ScreenConsole, Component)
};

} // namespace VRK
