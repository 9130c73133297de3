/*
 * Moves an FsmService between states: RegisterStates gathers the classes of the program-wide list
 * that carry a marker, and ChangeState finds the requested one among them, builds it and replaces
 * the current state.
 */
#include "modules/multilayer/gui_core/fsm.h"

#include "core/diagnostics/debug.h"
#include "platform/base/error.h"
#include "platform/base/type_name.h"

namespace VRK::Gui::Core::Fsm {

// Built on first use, so RegisterState objects in other source files can add to it during static
// initialization in any order.
std::vector<StateType>& AllTypes() {
    static std::vector<StateType> types;
    return types;
}

void FsmStateBase::ExitState() {
    Module::Debug::LogBlue(this, "ExitState");
}

void FsmState::EnterState() {
    Module::Debug::LogBlue(this, "EnterState");
}

void FsmService::RegisterStates(std::type_index marker) {
    for (const StateType& type : AllTypes()) {
        if (type.isAbstract || std::ranges::count(type.interfaces, marker) == 0) continue;
        if (std::ranges::count(type.bases, std::type_index(typeid(FsmStateBase))) == 0) continue;
        if (std::ranges::count(_registered, &type) > 0) continue;
        // Points into the vector of AllTypes, so no class may be added to that list after this.
        _registered.push_back(&type);
        Module::Debug::Log(this, QualifiedTypeName(*type.info), "registered");
    }
}

std::vector<std::type_index> FsmService::RegisteredStates() const {
    std::vector<std::type_index> types;
    for (const StateType* type : _registered) types.push_back(type->type);
    return types;
}

FsmStateBase& FsmService::ChangeState(std::type_index type) {
    if (_state) {
        _state->ExitState();
        _prevStateType = _stateType;
    }
    const auto found = std::ranges::find(_registered, type, &StateType::type);
    if (found == _registered.end()) throw Error("The state {} is not registered", type.name());
    _state = (*found)->make(_container);
    _stateType = type;
    // Listeners hear of the change before SetState calls EnterState on the new object.
    StateChanged.Fire(type);
    return *_state;
}

} // namespace VRK::Gui::Core::Fsm
