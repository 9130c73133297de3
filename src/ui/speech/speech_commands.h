#pragma once

#include "core/signals/accessibility_signals.h"
#include "platform/di/command.h"

namespace VRK::Commands {

/// Speaks a text without its tags: on the PC interface only, and only while speech is on or the request is forced.
class AccessibilityTTSPlayCommand final : public ICommandWithParameters<AccessibilityTTSPlayCommandSignal> {
public:
    void Execute(const AccessibilityTTSPlayCommandSignal& signal) override;
};

} // namespace VRK::Commands
