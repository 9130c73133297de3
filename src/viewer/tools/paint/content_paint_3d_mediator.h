#pragma once

#include "platform/di/life_cycle.h"
#include "platform/di/signal_bus.h"

namespace VRK::Views {

/// Gives each paint bar that announces itself a `PaintController`, which then lives and dies with that bar.
class ContentPaint3DMediator : public Owner, public IInitializable {
public:
    explicit ContentPaint3DMediator(SignalBus& signals) : _signals(signals) {}

    void Initialize() override;

private:
    SignalBus& _signals;
};

} // namespace VRK::Views
