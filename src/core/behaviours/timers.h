#pragma once

#include "platform/base/callback.h"
#include "platform/scene/component.h"
#include "platform/ui/fwd.h"

namespace VRK {

/// Shows the minutes and seconds of real time since it was enabled: in a label, which is by default its object's own.
class Timer : public Component {
private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;

    Ref<Label> _text;
    double _startTime = 0;

    VRK_COMPONENT(Timer, Component, _text)
};

/// Calls back once, after some seconds of game time. Only the death of the callback's owner cancels it.
struct DoTimer {
    DoTimer(float seconds, Callback<> callback);
};

} // namespace VRK
