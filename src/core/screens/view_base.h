#pragma once

#include "platform/base/event.h"
#include "platform/di/factory.h"
#include "platform/di/signal_bus.h"
#include "platform/scene/component.h"

namespace VRK::Views {

/// The base of every screen, popup and list item. A view turns what the user does into view signals, and its mediator
/// answers them.
class ViewBase : public Component {
public:
    void Inject(SignalBus& signals) { _signals = signals; }

    /// Looks up the controls and sets first values, at the first activation. It must bear repeating: a mediator that
    /// needs the controls of a screen that has not been shown yet calls it too.
    virtual void InitUiComponents() {}
    /// Keeps an on-screen keyboard from showing a text line of its own for the view's fields.
    virtual void HideMobileInput() {}

protected:
    /// Each time the view is enabled.
    virtual void SubscribeOnListeners() {}
    /// Each time it is disabled.
    virtual void UnsubscribeFromListeners() {}

    SignalBus& Signals() const { return *_signals; }

    /// From now on, fires a `Signal` made of the event's values: `Relay<CloseAppClickViewSignal>(_close->Clicked)`.
    template <SignalType Signal, class... Args>
    void Relay(Event<Args...>& event) {
        event.Add(this, [this](const Args&... values) { Signals().Fire(Signal{{}, values...}); });
    }

    void OnCreated() override { InitUiComponents(); }
    void OnEnabled() override { SubscribeOnListeners(); }
    void OnDisabled() override { UnsubscribeFromListeners(); }

private:
    Ref<SignalBus> _signals;

    VRK_FIELDS(ViewBase, Component)
};

} // namespace VRK::Views
