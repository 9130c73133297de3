#pragma once

#include "platform/scene/wired_event.h"
#include "platform/ui/events/handlers.h"

/// The handlers as events, for templates and for code that has no component on the object.
namespace VRK {

/// Takes nothing away from the controls around it.
class HoverTrigger : public Component, public IHoverHandler {
public:
    WiredEvent<PointerEvent> Entered;
    WiredEvent<PointerEvent> Exited;

    void OnPointerEnter(const PointerEvent& event) override { Entered.Fire(event); }
    void OnPointerExit(const PointerEvent& event) override { Exited.Fire(event); }

    VRK_COMPONENT(HoverTrigger, Component, Entered, Exited)
};

/// Also takes presses and clicks, of every button.
class PointerTrigger : public HoverTrigger, public IPressHandler, public IClickHandler {
public:
    WiredEvent<PointerEvent> Pressed;
    WiredEvent<PointerEvent> Released;
    WiredEvent<PointerEvent> Clicked;

    void OnPointerDown(const PointerEvent& event) override { Pressed.Fire(event); }
    void OnPointerUp(const PointerEvent& event) override { Released.Fire(event); }
    void OnPointerClick(const PointerEvent& event) override { Clicked.Fire(event); }

    VRK_COMPONENT(PointerTrigger, HoverTrigger, Pressed, Released, Clicked)
};

class DragTrigger : public Component, public IDragHandler {
public:
    WiredEvent<PointerEvent> Began;
    WiredEvent<PointerEvent> Dragged;
    WiredEvent<PointerEvent> Ended;

    void OnBeginDrag(const PointerEvent& event) override { Began.Fire(event); }
    void OnDrag(const PointerEvent& event) override { Dragged.Fire(event); }
    void OnEndDrag(const PointerEvent& event) override { Ended.Fire(event); }

    VRK_COMPONENT(DragTrigger, Component, Began, Dragged, Ended)
};

} // namespace VRK
