/*
 * Settles what is hovered, then takes each button's gesture through drag, release and press, and
 * last sends the wheel. A press fixes which objects take the press, the drag and the click, and
 * later movement goes to those wherever the pointer is. When a drag begins, the press and the
 * click are taken from objects other than the dragged one.
 */
#include "platform/ui/events/pointer_router.h"

#include <algorithm>

#include "platform/scene/runtime.h"
#include "platform/scene/time.h"
#include "platform/ui/events/dispatch.h"
#include "platform/ui/events/event_system.h"

namespace VRK {

namespace {

constexpr float DragSlack = 10; // Pixels.
constexpr double DoubleClickTime = 0.4;
// In the order of `PointerButton`, as `Update` casts the index to it.
constexpr std::array ButtonKeys{Key::MouseLeft, Key::MouseRight, Key::MouseMiddle};

/// A control without a click of its own, such as a slider, keeps the click from what lies around it.
Ref<SceneObject> ClickableAt(const Ref<SceneObject>& hit) {
    const Ref<SceneObject> clickable = NearestWith<IClickHandler>(hit);
    const Ref<SceneObject> control = NearestWith<IMoveHandler>(hit);
    // For a slider in a clickable row, the nearest click handler is the row, which is not within
    // the slider, so nothing there is clickable.
    return clickable && control && !clickable->IsWithin(*control) ? nullptr : clickable;
}

} // namespace

void PointerRouter::Update(const Input& input, const Ref<SceneObject>& hit) {
    const PointerEvent now{
        .position = input.MousePosition(), .delta = input.MouseDelta(), .scroll = input.WheelDelta(), .hit = hit};
    Hover(now);

    for (std::size_t i = 0; i < _gestures.size(); ++i) {
        Gesture& gesture = _gestures[i];
        gesture.event.button = static_cast<PointerButton>(i);
        // Set only at the press, so the rest of the gesture keeps it even when the touch has gone
        // from the list. The middle button gives -1 - 2 = -3.
        if (input.WasPressed(ButtonKeys[i]))
            gesture.event.pointerId = input.Touches().empty() ? -1 - static_cast<int>(i) : 0;
        gesture.event.position = now.position;
        gesture.event.delta = now.delta;
        gesture.event.hit = hit;

        // The drag comes before the release, so the last movement still reaches its handler.
        if (gesture.isDown && now.delta != Vector2{}) Drag(gesture);
        // A new press while the gesture is down means that the button went up and down again
        // between two updates: the old gesture ends before the next begins. A press that is
        // already over when it is seen is released at the next update.
        if (gesture.isDown && (!input.IsHeld(ButtonKeys[i]) || input.WasPressed(ButtonKeys[i]))) Release(gesture);
        if (input.WasPressed(ButtonKeys[i])) Press(gesture);
    }
    if (now.scroll != Vector2{}) TellHandlers(NearestWith<IScrollHandler>(hit), &IScrollHandler::OnScroll, now);
}

void PointerRouter::Hover(const PointerEvent& event) {
    std::vector<Ref<SceneObject>> under;
    for (Ref<SceneObject> object = event.hit; object; object = object->Parent()) under.push_back(object);

    // Comparing whole chains of ancestors spares the shared ones: when the pointer moves between
    // two buttons of a panel, the panel hears neither an exit nor an enter.
    const auto before = std::exchange(_hovered, under);
    for (const auto& object : before) {
        if (std::ranges::count(under, object) == 0) TellHandlers(object, &IHoverHandler::OnPointerExit, event);
    }
    for (const auto& object : under) {
        if (std::ranges::count(before, object) == 0) TellHandlers(object, &IHoverHandler::OnPointerEnter, event);
    }
}

void PointerRouter::Press(Gesture& gesture) {
    PointerEvent& event = gesture.event;
    // Must be worked out before the place and time below are overwritten. It compares with the
    // press just before, so a third quick press counts 3.
    const bool isRepeated = Time::RealNow() - gesture.pressTime < DoubleClickTime &&
                            glm::distance(event.position, event.pressPosition) < DragSlack;
    event.clickCount = isRepeated ? event.clickCount + 1 : 1;
    event.pressPosition = event.position;
    gesture.pressTime = Time::RealNow();
    gesture.isDown = true;
    gesture.clickable = ClickableAt(event.hit);
    event.dragged = NearestWith<IDragHandler>(event.hit);
    event.pressed = NearestWith<IPressHandler>(event.hit);
    if (!event.pressed) event.pressed = gesture.clickable;

    EventSystem& events = Service<EventSystem>();
    // Comes before `OnPointerDown`, so that a selection made there stands. Pressing a child of the
    // selected object keeps the selection, as the nearest select handler is compared.
    if (NearestWith<ISelectHandler>(event.hit) != events.Selected()) events.Select({});
    TellHandlers(event.pressed, &IPressHandler::OnPointerDown, event);
    TellHandlers(event.dragged, &IDragHandler::OnDragPossible, event);
}

void PointerRouter::Drag(Gesture& gesture) {
    PointerEvent& event = gesture.event;
    if (!event.isDragging) {
        const IDragHandler* handler = HandlerOn<IDragHandler>(event.dragged);
        if (!handler) return;
        if (!handler->DragsAtOnce() && glm::distance(event.position, event.pressPosition) < DragSlack) return;

        event.isDragging = true;
        TellHandlers(event.dragged, &IDragHandler::OnBeginDrag, event);
        // An object that takes both the drag and the click keeps its click.
        if (gesture.clickable != event.dragged) gesture.clickable = nullptr;
        if (event.pressed != event.dragged) {
            TellHandlers(event.pressed, &IPressHandler::OnPointerUp, event);
            // Emptied so that `Release` does not tell it of the release a second time.
            event.pressed = nullptr;
        }
    }
    TellHandlers(event.dragged, &IDragHandler::OnDrag, event);
}

void PointerRouter::Release(Gesture& gesture) {
    PointerEvent& event = gesture.event;
    gesture.isDown = false;
    TellHandlers(event.pressed, &IPressHandler::OnPointerUp, event);
    // Compares the click handlers and not the objects hit, so a press on a button's icon and a
    // release on its text still click.
    if (gesture.clickable == ClickableAt(event.hit))
        TellHandlers(gesture.clickable, &IClickHandler::OnPointerClick, event);
    if (event.isDragging) {
        TellHandlers(NearestWith<IDropHandler>(event.hit), &IDropHandler::OnDrop, event);
        TellHandlers(event.dragged, &IDragHandler::OnEndDrag, event);
    }
    // Cleared last, so that the handlers of the release, the click and the drop can still see that
    // it ended a drag.
    event.isDragging = false;
}

} // namespace VRK
