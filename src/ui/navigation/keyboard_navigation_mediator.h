#pragma once

#include "platform/di/life_cycle.h"
#include "platform/di/signal_bus.h"
#include "platform/scene/routine.h"
#include "platform/ui/events/event_system.h"
#include "ui/fwd.h"
#include "ui/navigation/panel_focus.h"
#include "ui/navigation/tab_order.h"

namespace VRK::inline Signals {
struct FocusKeyboardNavigationSignal;
} // namespace VRK::inline Signals

namespace VRK::Views {

/// Moves the focus with Tab, and keeps the order up to date as controls are used and others appear. The controls answer
/// their keys by themselves. In a scene that it does not serve, Tab is left to the event system.
class KeyboardNavigationMediator final : public Owner, public IInitializable, public ITickable {
public:
    KeyboardNavigationMediator(SignalBus& signals, Input& input) : _signals(signals), _input(input) {}

    void Initialize() override;
    void Tick() override;

    /// Focuses a control of the layer as Tab would. For any other, `isClear` takes the focus away altogether.
    void SetForceSelectable(const Ref<Selectable>& control, bool isClear);

private:
    void BeginFrame();
    void OnSceneLoaded();
    void OnPanelFocus(const FocusKeyboardNavigationSignal& signal);

    void SelectNext(int direction);
    /// False when no control of the layer takes the focus.
    bool TryStep(int direction);
    Routine RetryStep(int direction);
    /// The focused control or, with none in the layer, the last one that was and is still there.
    Ref<Selectable> StartingControl();
    void MoveFocusTo(const Ref<Selectable>& control);
    void Select(const Ref<Selectable>& control);
    void CheckInsertedLayer(const Ref<Selectable>& focused);

    void OnControlUsed(const Ref<Selectable>& control);
    void ApplyTags(const Ref<Selectable>& control);
    void LayerOperation(const Ref<SelectableTag>& tag, const Ref<Selectable>& control);
    void InsertToLayer(const Ref<Selectable>& control);
    void SwapSelectable(const Ref<Selectable>& control);
    void Clean();

    SignalBus& _signals;
    const Input& _input;
    TabOrder _layer;
    PanelFocus _panels;
    ControlList _history; ///< The newest last.
    /// As the frame began: using a control may move the focus before the tick.
    Ref<Selectable> _focusedBefore;
    Ref<SelectableTagGenerateInsert> _insertion;
    RoutineHandle _retry;
    EventSystem::TabClaim _tabClaim;
};

} // namespace VRK::Views
