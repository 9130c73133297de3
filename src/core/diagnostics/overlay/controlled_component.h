#pragma once

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace VRK::Module::DeveloperDebugging {

/// The plain class behind a panel of the overlay. `TView` is the record of the panel's controls.
template <class TView>
class ComponentControllerBase : public Owner {
public:
    void Connect(const TView& view) { View = view; }

    virtual void Initialize() {}
    virtual void Release() {}

    TView View;
};

/// A panel of the overlay: a view, which its template fills in, and a controller, which it makes when it is
/// initialized. While the panel is activated, the controller's `UpdateCounter` routine runs, if it has one.
template <class TView, class TController>
class ControlledComponent : public Component {
public:
    TController& Controller() { return _controller.value(); }

    void Initialize() {
        _controller.emplace().Connect(_view);
        _controller->Initialize();
    }

    void Release() {
        if (_controller) _controller->Release();
    }

    virtual void Activate() {
        if constexpr (requires { &TController::UpdateCounter; }) {
            _updateRoutine = StartRoutine(&Controller(), Controller().UpdateCounter());
        }
    }

    virtual void Deactivate() { _updateRoutine.Stop(); }

private:
    TView _view;
    std::optional<TController> _controller;
    RoutineHandle _updateRoutine;

    VRK_FIELDS(ControlledComponent, Component, _view)
};

} // namespace VRK::Module::DeveloperDebugging
