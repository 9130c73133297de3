#pragma once

#include <functional>

#include "platform/base/event.h"
#include "platform/di/signal_bus.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace VRK::Services {

/// The host of deferred work that must outlive the screen or scene that asked for it, and the herald of the
/// application's focus, pause and quit. All of it runs on the main thread.
class AsyncProcessorService : public Component {
public:
    /// The first one that was created; empty before that.
    static Ref<AsyncProcessorService> Instance();

    void Inject(SignalBus& signals) { _signals = signals; }
    SignalBus& Signal() const { return *_signals; }

    /// Runs an action after some seconds of real time or, for none, at the end of this frame. It runs whatever has been
    /// unloaded meanwhile, so it must capture values.
    void Wait(float seconds, std::function<void()> action);

    /// The same for a method or function that is dropped if its owner dies first.
    template <class O, class F>
    void Wait(float seconds, O* owner, F action) {
        Wait(seconds, Callback<>(owner, std::move(action)));
    }

    RoutineHandle Start(Routine routine) { return StartRoutine(this, std::move(routine)); }

    /// While their event is being raised, these two still tell the previous state.
    bool ApplicationInFocus() const { return _isInFocus; }
    bool ApplicationOnPause() const { return _isOnPause; }

    Event<bool> OnApplicationFocusAction;
    Event<bool> OnApplicationPauseAction;
    Event<> OnApplicationQuitAction;

private:
    void OnCreated() override;
    void OnFocusChanged(bool isInFocus);
    void OnPauseChanged(bool isOnPause);

    Ref<SignalBus> _signals;
    bool _isInFocus = true;
    bool _isOnPause = false;

    VRK_COMPONENT(AsyncProcessorService, Component)
};

} // namespace VRK::Services
