#pragma once

#include "platform/ui/controls/scroll_view.h"

namespace VRK {

/// An item of a scroll list that can be dragged out of it. Its drags go on to the list, which scrolls as if the item
/// were not there, until a drag turns out to run across the list: then the list lets go, and the item hears
/// `OnDragAcross` once. The list is also let go when the item is deactivated in the middle of a drag, as an item taken
/// out of its list may be.
class ScrollDragRelay : public Component, public IDragHandler {
public:
    /// How far, in pixels, a drag must go before it is read as along or across.
    float decision = 20;

    /// The list that it lies in; looked up again when it has gone.
    Ref<ScrollView> List() const;

    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    /// Told once a drag, at the point where it leaves along the list's cross axis.
    virtual void OnDragAcross(const PointerEvent& event) = 0;
    void OnStart() override { List(); }
    void OnDisabled() override { LetGo(); }

private:
    enum class Reading { Undecided, Along, Across };

    void LetGo();

    mutable Ref<ScrollView> _list;
    Reading _reading = Reading::Undecided;
    bool _isListDragged = false;
    PointerEvent _last;

    VRK_FIELDS(ScrollDragRelay, Component, decision)
};

} // namespace VRK
