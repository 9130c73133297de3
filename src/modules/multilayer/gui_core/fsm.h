#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/base/event.h"
#include "platform/di/construct.h"
#include "platform/di/signal_bus.h"

/// A state machine whose states are classes: a state is entered by naming its class, and every entry makes a new state
/// object through the scene's container, so that it receives its collaborators and keeps nothing of an earlier visit.
/// Which classes are states of a module is found by the marker that they carry.
namespace VRK::Gui::Core::Fsm {

class FsmService;

class FsmStateBase : public Owner {
public:
    void Inject(FsmService& fsm, SignalBus& signals) {
        Fsm = &fsm;
        Signals = &signals;
    }
    virtual void ExitState();

    FsmService* Fsm = nullptr;
    SignalBus* Signals = nullptr;
};

class FsmState : public FsmStateBase {
public:
    virtual void EnterState();
};

template <class TInfo>
class FsmState1 : public FsmStateBase {
public:
    virtual void EnterState(const TInfo&) {}
};

/// What the state classes of the program are: each registers itself, with its bases and its markers.
struct StateType {
    std::type_index type;
    const std::type_info* info;
    bool isAbstract;
    std::vector<std::type_index> bases;
    std::vector<std::type_index> interfaces;
    std::function<std::unique_ptr<FsmStateBase>(IResolver&)> make;
};
std::vector<StateType>& AllTypes();

/// Registers a concrete state class with its markers (also those of its bases): `VRK_FSM_STATE(MainState, Marker)`.
template <class T, class... Markers>
struct RegisterState {
    RegisterState() {
        AllTypes().push_back({typeid(T),
                              &typeid(T),
                              std::is_abstract_v<T>,
                              {typeid(FsmStateBase)},
                              {typeid(Markers)...},
                              [](IResolver& resolver) -> std::unique_ptr<FsmStateBase> {
                                  auto state = Construct<T>(resolver);
                                  state->Inject(resolver.Resolve<FsmService>(), resolver.Resolve<SignalBus>());
                                  return state;
                              }});
    }
};

class FsmService {
public:
    explicit FsmService(IResolver& container) : _container(container) {}

    /// The type of the state just made current.
    Event<std::type_index> StateChanged;
    std::optional<std::type_index> PrevStateType() const { return _prevStateType; }

    /// Every concrete state class that carries the marker.
    template <class TMarker>
    void RegisterStates() {
        RegisterStates(typeid(TMarker));
    }
    void RegisterStates(std::type_index marker);
    std::vector<std::type_index> RegisteredStates() const;

    template <class T>
    T& SetState() {
        T& state = static_cast<T&>(ChangeState(typeid(T)));
        state.EnterState();
        return state;
    }
    template <class T, class TInfo>
    T& SetState(const TInfo& info) {
        T& state = static_cast<T&>(ChangeState(typeid(T)));
        state.EnterState(info);
        return state;
    }

    FsmStateBase* Current() const { return _state.get(); }

private:
    /// Leaves the current state first; a class that was never registered then throws.
    FsmStateBase& ChangeState(std::type_index type);

    IResolver& _container;
    std::unique_ptr<FsmStateBase> _state;
    std::optional<std::type_index> _stateType;
    std::optional<std::type_index> _prevStateType;
    std::vector<const StateType*> _registered;
};

} // namespace VRK::Gui::Core::Fsm

#define VRK_FSM_STATE(Class, ...)                                                                          \
    namespace {                                                                                            \
    const ::VRK::Gui::Core::Fsm::RegisterState<Class __VA_OPT__(, ) __VA_ARGS__> registered##Class##State; \
    }
