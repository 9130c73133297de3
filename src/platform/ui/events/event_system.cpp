/*
 * Once a frame, drops a selection that is no longer active, then routes the pointer and after it
 * the keystrokes. A press can change the selection, so keys of the same frame go to the newly
 * selected object. A keystroke that the selected object's key handler does not use becomes a move,
 * a Tab step, a submit or a cancel.
 */
#include "platform/ui/events/event_system.h"

#include "platform/scene/runtime.h"
#include "platform/ui/canvas/canvas_system.h"
#include "platform/ui/events/dispatch.h"
#include "platform/ui/events/navigation.h"

namespace VRK {

EventSystem::EventSystem() {
    Service<Input>();
    Runtime::Current().On(Phase::PointerEvents).Add(this, &EventSystem::Update);
}

void EventSystem::Select(const Ref<SceneObject>& object) {
    if (object == _selected) return;
    // A copy, as `object` may be what a handler is about to change.
    const Ref<SceneObject> chosen = object; // NOLINT(performance-unnecessary-copy-initialization)
    // The new object is in place before the old one is told, so `Selected()` already gives it
    // during `OnDeselect`.
    TellHandlers(std::exchange(_selected, chosen), &ISelectHandler::OnDeselect);
    if (chosen != _selected) return; // A handler has chosen another.

    TellHandlers(chosen, &ISelectHandler::OnSelect);
    // Passes `_selected` rather than `chosen`: if `OnSelect` moved the selection on, listeners
    // hear what is selected now.
    SelectionChanged.FireGuarded(_selected);
}

Ref<SceneObject> EventSystem::HitTest(Vector2 screenPoint) const {
    const auto hits = HitTestAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Ref<SceneObject>> EventSystem::HitTestAll(Vector2 screenPoint) const {
    return Service<CanvasSystem>().HitTest(screenPoint);
}

void EventSystem::Update() {
    if (!_isEnabled) return;
    if (_selected && !_selected->IsActiveInTree()) Select({});

    const Input& input = Service<Input>();
    _submitting.reset(); // in case a handler threw
    // Comes before the pointer is routed, so that handlers told of the press already find it
    // false.
    if (input.WasPressed(Key::MouseLeft)) _isUsingKeyboard = false;
    _pointer.Update(input, input.HasPointer() ? HitTest(input.MousePosition()) : nullptr);
    for (const Keystroke& keystroke : input.Keystrokes()) Route(keystroke);
}

void EventSystem::Route(const Keystroke& keystroke) {
    if (keystroke.key == Key::Tab) _isUsingKeyboard = true;
    if (IKeyHandler* handler = HandlerOn<IKeyHandler>(_selected); handler && handler->OnKeystroke(keystroke)) return;

    // A keystroke without a fresh press in this frame counts as a repeat of a held key. Arrows and
    // Tab go on repeating, while submit and cancel act once for each press.
    const bool isRepeat = !Service<Input>().WasPressed(keystroke.key);
    switch (keystroke.key) {
        case Key::Left: return Move(MoveDirection::Left);
        case Key::Right: return Move(MoveDirection::Right);
        case Key::Up: return Move(MoveDirection::Up);
        case Key::Down: return Move(MoveDirection::Down);
        case Key::Tab:
            // The system's own pointer counts as one, so a count of 2 means that one claim is
            // held.
            if (_tabClaim.use_count() > 1) return;
            if (const auto next = NextInTabOrder(_selected, keystroke.withShift)) next->Select();
            return;
        case Key::Return:
        case Key::KeypadEnter:
        case Key::Space:
            if (!isRepeat) {
                _submitting = keystroke;
                TellHandlers(_selected, &ISubmitHandler::OnSubmit);
                _submitting.reset();
            }
            return;
        case Key::Escape:
            if (!isRepeat) TellHandlers(NearestWith<ICancelHandler>(_selected), &ICancelHandler::OnCancel);
            return;
        default: return;
    }
}

void EventSystem::Move(MoveDirection direction) {
    _isUsingKeyboard = true;
    TellHandlers(_selected, &IMoveHandler::OnMove, direction);
}

} // namespace VRK
