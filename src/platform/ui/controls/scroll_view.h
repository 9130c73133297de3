#pragma once

#include "platform/ui/controls/scrollbar.h"
#include "platform/ui/layout/layout_element.h"

namespace VRK {

/// Moves its content within a viewport: by dragging, with inertia; by the wheel; by its bars, which show only while
/// there is something to scroll; and to where the keyboard's focus goes. It asks a layout for the room of its content,
/// but makes do with any.
class ScrollView : public LayoutComponent, public IDragHandler, public IScrollHandler, public ILayoutElement {
public:
    const Ref<RectTransform>& Content() const { return _content; }
    void SetContent(Ref<RectTransform> content);
    /// Its own rectangle unless another was named.
    RectTransform& Viewport() const { return _viewport ? *_viewport : GetRect(); }
    bool Scrolls(Dimension dimension) const { return dimension == Dimension::Horizontal ? _horizontal : _vertical; }
    void SetScrolls(Dimension dimension, bool scrolls);
    Ref<Scrollbar> Bar(Dimension dimension) const;

    /// In 0..1, from the left and from the bottom: (0, 1) is the start, also for content that fits.
    Vector2 NormalizedPosition() const;
    /// These lay out what is waiting first, stop any movement, and raise `ValueChanged` on a real change.
    void SetNormalizedPosition(Dimension dimension, float position);
    float VerticalPosition() const { return NormalizedPosition().y; }
    void SetVerticalPosition(float position) { SetNormalizedPosition(Dimension::Vertical, position); }
    float HorizontalPosition() const { return NormalizedPosition().x; }
    void SetHorizontalPosition(float position) { SetNormalizedPosition(Dimension::Horizontal, position); }
    /// Moves as little as it takes to show something in the content.
    void Reveal(const RectTransform& rect);
    /// How much of the content does not fit.
    Vector2 HiddenSize() const;

    /// Of the content, in units a second.
    Vector2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }

    /// The new normalized position.
    Event<Vector2> ValueChanged;
    /// The same, for templates.
    WiredEvent<> Scrolled;

    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    std::optional<LayoutSize> Measure(Dimension dimension) override;

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnLateUpdate() override;

private:
    Rect ContentRect() const { return _content->RectIn(Viewport().Object()); }
    Ref<ScrollView> Outer() const;
    void FollowContent();
    void FollowSelection(const Ref<SceneObject>& selected);
    /// As far as the content may go, which is returned. Then the bars and the listeners are told.
    Vector2 MoveContent(Vector2 step);
    void ShowPosition();

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    Ref<Scrollbar> _horizontalBar;
    Ref<Scrollbar> _verticalBar;
    bool _horizontal = false;
    bool _vertical = true;
    bool _inertia = true;
    float _wheelStep = 120;

    Vector2 _velocity;
    Vector2 _draggedThisFrame;
    std::optional<Vector2> _dragPoint; ///< In the viewport's space, while it is dragged.
    Ref<ScrollView> _dragHandedTo;
    Vector2 _announced{0, 1};

    VRK_COMPONENT(ScrollView, LayoutComponent, _content, _viewport, _horizontalBar, _verticalBar, _horizontal,
                  _vertical, _inertia, _wheelStep, Scrolled, SetVerticalPosition, SetHorizontalPosition)
};

} // namespace VRK
