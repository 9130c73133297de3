#pragma once

#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/serial/fwd.h"

/// What a component implements to hear from the event system. Every active and enabled handler on the chosen object is
/// told. Presses, clicks, drags, drops and the wheel go to the first object that has one, from the one hit upwards.
namespace VRK {

enum class PointerButton { Left, Right, Middle };

/// Places are screen pixels: `RectTransform::ScreenToLocal` converts them.
struct PointerEvent {
    PointerButton button = PointerButton::Left;
    /// -1, -2 and -3 for the mouse's left, right and middle buttons; 0 for the finger that drives the mouse.
    int pointerId = -1;
    Vector2 position;
    Vector2 delta; ///< Since the last frame.
    Vector2 pressPosition;
    Vector2 scroll;     ///< In notches: positive to the right, and away from the user.
    int clickCount = 0; ///< 2 from the second press of a double click.
    bool isDragging = false;
    Ref<SceneObject> hit;     ///< The topmost object under the pointer.
    Ref<SceneObject> pressed; ///< What took the press.
    Ref<SceneObject> dragged; ///< What takes the drag.
};

/// A wired call gets no value from a pointer event.
inline void Write(const PointerEvent&, Value&) {}

/// Told on the object under the pointer and on all above it.
class IHoverHandler {
public:
    virtual ~IHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

/// The release goes to what was pressed, wherever it happens. It comes early when another object takes the drag.
class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
};

/// A press and a release over the same handler, with no other object dragged in between.
class IClickHandler {
public:
    virtual ~IClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent&) = 0;
};

/// To hand a drag over, call these on another handler, such as a `ScrollView`.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// At the press, which may or may not become a drag.
    virtual void OnDragPossible(const PointerEvent&) {}
    /// Whether the drag begins with the first movement, without the slack that a click is allowed.
    virtual bool DragsAtOnce() const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// A drag was released over it. Comes before the drag's end.
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(const PointerEvent&) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent&) = 0;
};

// The rest are told on the selected object only.

class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

/// Sees each keystroke first.
class IKeyHandler {
public:
    virtual ~IKeyHandler() = default;
    /// True when it was used, and so must not submit, cancel or move the selection.
    virtual bool OnKeystroke(const Keystroke&) = 0;
};

/// Return, the keypad's Enter or Space.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

/// Escape. Unlike the others, it goes on upwards to the first handler.
class ICancelHandler {
public:
    virtual ~ICancelHandler() = default;
    virtual void OnCancel() = 0;
};

enum class MoveDirection { Left, Right, Up, Down };

/// An arrow key.
class IMoveHandler {
public:
    virtual ~IMoveHandler() = default;
    virtual void OnMove(MoveDirection) = 0;
};

} // namespace VRK
