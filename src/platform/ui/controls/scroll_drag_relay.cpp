/*
 * Passes an item's drag on to the enclosing ScrollView while it finds out which way the drag runs.
 * _reading goes back to undecided at each press and, once it says across, keeps the rest of the
 * drag from the list. _isListDragged remembers that the list was told of a beginning, so that it
 * hears of one end.
 */
#include "platform/ui/controls/scroll_drag_relay.h"

namespace VRK {

Ref<ScrollView> ScrollDragRelay::List() const {
    if (!_list) {
        const Ref<SceneObject> parent = Object().Parent();
        _list = parent ? parent->FindInParents<ScrollView>() : nullptr;
    }
    return _list;
}

void ScrollDragRelay::OnDragPossible(const PointerEvent& event) {
    _reading = Reading::Undecided;
    if (const auto list = List()) list->OnDragPossible(event);
}

void ScrollDragRelay::OnBeginDrag(const PointerEvent& event) {
    if (_reading == Reading::Across) return;
    if (const auto list = List()) {
        _isListDragged = true;
        _last = event;
        list->OnBeginDrag(event);
    }
}

void ScrollDragRelay::OnDrag(const PointerEvent& event) {
    if (_reading == Reading::Across) return;
    const Ref<ScrollView> list = List();
    if (_reading == Reading::Undecided) {
        // With a decision of 20 in a vertical list, a travel of (25, 10) is across and (10, 25) is
        // along; (25, 25) stays undecided, and the list keeps scrolling. A list that scrolls both
        // ways counts as vertical.
        const Vector2 travel = glm::abs(event.position - event.pressPosition);
        const bool isSideways = travel.x > decision && travel.x > travel.y;
        const bool isUpright = travel.y > travel.x && travel.y > decision;
        if (isSideways || isUpright) {
            const bool scrollsSideways =
                list && list->Scrolls(Dimension::Horizontal) && !list->Scrolls(Dimension::Vertical);
            _reading = isSideways == scrollsSideways ? Reading::Along : Reading::Across;
        }
    }
    if (_reading == Reading::Across) {
        LetGo();
        return OnDragAcross(event);
    }
    _last = event;
    if (list && _isListDragged) list->OnDrag(event);
}

void ScrollDragRelay::OnEndDrag(const PointerEvent& event) {
    _last = event;
    LetGo();
    _reading = Reading::Undecided;
}

void ScrollDragRelay::LetGo() {
    if (!std::exchange(_isListDragged, false)) return;
    // Uses the stored event because OnDisabled() has none to give.
    if (const auto list = List()) list->OnEndDrag(_last);
}

} // namespace VRK
