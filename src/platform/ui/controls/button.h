#pragma once

#include "platform/scene/wired_event.h"
#include "platform/ui/controls/selectable.h"

namespace VRK {

/// A control that is used by a click of the left button or by a submit key, while it is usable.
class Clickable : public Selectable, public IClickHandler, public ISubmitHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

protected:
    virtual void OnUsed() = 0;

    VRK_FIELDS(Clickable, Selectable)
};

class Button : public Clickable {
public:
    WiredEvent<> Clicked;

protected:
    void OnUsed() override { Clicked.Fire(); }

    VRK_COMPONENT(Button, Clickable, Clicked)
};

} // namespace VRK
