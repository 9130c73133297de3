#pragma once

#include "platform/scene/wired_event.h"
#include "platform/ui/controls/selectable.h"

namespace VRK {

/// A control that is used by a click of the left button or by a submit key, while it is usable.
///
/// One that is used on the press instead is for a moment that matters more than a change of mind: a wait's Cancel,
/// which what the wait brings may take away from under the finger before it lifts.
class Clickable : public Selectable, public IClickHandler, public ISubmitHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

protected:
    virtual void OnUsed() = 0;

private:
    bool _usedOnPress = false;

    VRK_FIELDS(Clickable, Selectable, _usedOnPress)
};

class Button : public Clickable {
public:
    WiredEvent<> Clicked;

protected:
    void OnUsed() override { Clicked.Fire(); }

    VRK_COMPONENT(Button, Clickable, Clicked)
};

} // namespace VRK
