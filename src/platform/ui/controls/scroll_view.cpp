/*
 * Shifts the content inside the viewport. Every move goes through MoveContent(), which limits it
 * and has ShowPosition() update the bars and the listeners. Drags add up in _draggedThisFrame,
 * from which OnLateUpdate() estimates a velocity; once _dragPoint is empty, the same method lets
 * the content coast. Setting a position and revealing something flush the layout first, because
 * both measure rectangles. A drag or a wheel step that this view can't use goes to the nearest
 * enclosing one.
 */
#include "platform/ui/controls/scroll_view.h"

#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/layout/layout_queue.h"

namespace VRK {

VRK_REGISTER_COMPONENT(ScrollView, "scroll");

namespace {

constexpr float SpeedLeftAfterASecond = 0.05f;
constexpr float RestingSpeed = 10;
/// How quickly, in 1/s, the velocity takes on that of the pointer.
constexpr float VelocityResponse = 20;
constexpr float LeastHandleShare = 0.08f;
constexpr float RevealMargin = 16;
/// Less than this is a rounding error, and nothing to scroll.
constexpr float Slack = 0.5f;

} // namespace

void ScrollView::SetContent(Ref<RectTransform> content) {
    if (_content) _content->SizeChanged.RemoveAllOf(this);
    _content = std::move(content);
    if (_content) _content->SizeChanged.Add(this, &ScrollView::FollowContent);
    FollowContent();
}

void ScrollView::SetScrolls(Dimension dimension, bool scrolls) {
    (dimension == Dimension::Horizontal ? _horizontal : _vertical) = scrolls;
}

Ref<Scrollbar> ScrollView::Bar(Dimension dimension) const {
    return dimension == Dimension::Horizontal ? _horizontalBar : _verticalBar;
}

Vector2 ScrollView::HiddenSize() const {
    if (!_content) return {};
    const Vector2 hidden = ContentRect().Size() - Viewport().Size();
    // The factor is 0 on an axis with less than Slack hidden: (0.3, 240) becomes (0, 240), and
    // content smaller than the viewport hides nothing.
    return hidden * glm::step(Slack, hidden);
}

Vector2 ScrollView::NormalizedPosition() const {
    Vector2 position{0, 1};
    const Vector2 hidden = HiddenSize();
    for (const Dimension dimension : BothDimensions) {
        if (Along(hidden, dimension) <= 0) continue;
        // With 200 hidden and the content's lower edge 50 below that of the viewport, the position
        // is 50 / 200 = 0.25.
        const float passed = Along(Viewport().LocalRect().Min() - ContentRect().Min(), dimension);
        Along(position, dimension) = Clamp01(passed / Along(hidden, dimension));
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Dimension dimension, float position) {
    if (!_content || std::isnan(position)) return;
    Service<LayoutQueue>().Flush();
    StopMovement();
    Vector2 step;
    Along(step, dimension) =
        Along(Viewport().LocalRect().Min() - HiddenSize() * Clamp01(position) - ContentRect().Min(), dimension);
    MoveContent(step);
}

void ScrollView::Reveal(const RectTransform& rect) {
    Service<LayoutQueue>().Flush();
    StopMovement();
    const Rect view = Viewport().LocalRect();
    const Rect wanted = rect.RectIn(Viewport().Object()).Expanded(RevealMargin);
    const Vector2 toMin = view.Min() - wanted.Min();
    const Vector2 toMax = view.Max() - wanted.Max();
    // Zero is clamped between the shifts that align the lower and the upper edges, so what is
    // already in view doesn't move. In a view from 0 to 300, a wanted span of -40 to 20 has shifts
    // of 40 and 280, and the content moves by 40.
    MoveContent(glm::clamp(Vector2{}, glm::min(toMin, toMax), glm::max(toMin, toMax)));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (event.button != PointerButton::Left) return;
    const Vector2 travel = glm::abs(event.position - event.pressPosition);
    const Dimension direction = travel.x > travel.y ? Dimension::Horizontal : Dimension::Vertical;
    _dragHandedTo = Scrolls(direction) && Along(HiddenSize(), direction) > 0 ? nullptr : Outer();
    if (_dragHandedTo) return _dragHandedTo->OnBeginDrag(event);

    StopMovement();
    _dragPoint = Viewport().ScreenToLocal(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (event.button != PointerButton::Left) return;
    if (_dragHandedTo) return _dragHandedTo->OnDrag(event);

    const std::optional<Vector2> point = Viewport().ScreenToLocal(event.position);
    // The new point is kept even when the content is held at its edge, so dragging back moves it
    // at once. Only the distance really moved counts towards the velocity.
    if (_dragPoint && point) _draggedThisFrame += MoveContent(*point - *std::exchange(_dragPoint, point));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (event.button != PointerButton::Left) return;
    if (const auto other = std::exchange(_dragHandedTo, {})) other->OnEndDrag(event);
    _dragPoint.reset();
    if (!_inertia) StopMovement();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    Vector2 step = -event.scroll * _wheelStep;
    // Lets a plain wheel work in a view that scrolls only sideways. The sign turns because the
    // start is at the top but at the left.
    if (!_vertical && step.x == 0) step.x = -step.y;
    StopMovement();
    if (glm::length(MoveContent(step)) > Slack) return;
    if (const Ref<ScrollView> outer = Outer()) outer->OnScroll(event);
}

std::optional<LayoutSize> ScrollView::Measure(Dimension dimension) {
    if (!_content) return {};
    // A viewport stretched over this rectangle but 20 narrower has a size delta of -20, so 20 is
    // added to what the content asks for.
    const float frame = _viewport ? -Along(_viewport->SizeDelta(), dimension) : 0;
    const LayoutSize content = _content->Measure(dimension);
    return LayoutSize{Scrolls(dimension) ? 0 : content.min + frame, content.preferred + frame};
}

void ScrollView::OnCreated() {
    // Subscribes to a content that was set as a field. SetContent() removes an earlier
    // subscription first, so none is doubled.
    SetContent(_content);
    Viewport().SizeChanged.Add(this, [this] { MoveContent({}); });
    Service<EventSystem>().SelectionChanged.Add(this, &ScrollView::FollowSelection);
    for (const Dimension dimension : BothDimensions) {
        if (const Ref<Scrollbar> bar = Bar(dimension)) {
            bar->ValueChanged.Add(this, [this, dimension](float value) { SetNormalizedPosition(dimension, value); });
        }
    }
}

void ScrollView::OnDisabled() {
    LayoutComponent::OnDisabled();
    StopMovement();
    _dragPoint.reset();
}

void ScrollView::OnLateUpdate() {
    const float elapsed = Time::RealDelta();
    const Vector2 dragged = std::exchange(_draggedThisFrame, {});
    if (_dragPoint) {
        // A frame of 0.01 s takes over a fifth of the pointer's speed. Holding still before the
        // release therefore lets the velocity fade. Without the check a frame of no length would
        // divide by zero.
        if (elapsed > 0) _velocity = Lerp(_velocity, dragged / elapsed, elapsed * VelocityResponse);
        return;
    }

    // The power makes the slowing independent of the frame rate: after half a second about 22% of
    // the speed is left, in however many frames.
    _velocity *= std::pow(SpeedLeftAfterASecond, elapsed);
    if (glm::length(_velocity) < RestingSpeed) StopMovement();
    const Vector2 step = _velocity * elapsed;
    // An axis on which the content stopped more than Slack short of its step loses its velocity,
    // while the other coasts on.
    _velocity *= glm::step(glm::abs(MoveContent(step) - step), Vector2(Slack));
}

Ref<ScrollView> ScrollView::Outer() const {
    const Ref<SceneObject> parent = Object().Parent();
    const Ref<ScrollView> outer = parent ? parent->FindInParents<ScrollView>() : nullptr;
    return outer && outer->IsActiveAndEnabled() ? outer : nullptr;
}

void ScrollView::FollowContent() {
    GetRect().MarkLayoutDirty();
    MoveContent({});
}

void ScrollView::FollowSelection(const Ref<SceneObject>& selected) {
    if (!selected || !_content || !IsActiveAndEnabled() || !Service<EventSystem>().IsUsingKeyboard()) return;
    const Ref<RectTransform> rect = selected->Find<RectTransform>();
    if (rect && selected->IsWithin(_content->Object())) Reveal(*rect);
}

Vector2 ScrollView::MoveContent(Vector2 step) {
    if (!_content || !IsActiveAndEnabled()) return {};

    const Rect view = Viewport().LocalRect();
    const Rect content = ContentRect();
    Vector2 move;
    for (const Dimension dimension : BothDimensions) {
        if (!Scrolls(dimension)) continue;
        // These shifts align the lower and the upper edges, and are the limits of a move. Content
        // from -200 to 300 in a view from 0 to 300 gives 200 and 0, so a step of 250 is cut to
        // 200.
        const float toMin = Along(view.Min() - content.Min(), dimension);
        const float toMax = Along(view.Max() - content.Max(), dimension);
        // Content that fits rests at the edge that its pivot is on.
        Along(move, dimension) = toMax < toMin ? Clamp(Along(step, dimension), toMax, toMin)
                                               : Lerp(toMin, toMax, Along(_content->Pivot(), dimension));
    }
    if (glm::length(move) > Slack / 10) _content->SetAnchoredPosition(_content->AnchoredPosition() + move);
    ShowPosition();
    return move;
}

void ScrollView::ShowPosition() {
    const Vector2 position = NormalizedPosition();
    const Vector2 hidden = HiddenSize();
    for (const Dimension dimension : BothDimensions) {
        const Ref<Scrollbar> bar = Bar(dimension);
        if (!bar) continue;
        const bool isNeeded = Scrolls(dimension) && Along(hidden, dimension) > 0;
        bar->Object().SetActive(isNeeded);
        if (!isNeeded) continue;
        bar->SetSize(std::max(Along(Viewport().Size() / ContentRect().Size(), dimension), LeastHandleShare));
        // Set silently, because the bar's ValueChanged leads back to SetNormalizedPosition().
        bar->SetValueSilently(Along(position, dimension));
    }
    if (glm::distance(position, _announced) < 1e-6f) return;
    // Stored before the events, so that a listener that scrolls again is compared with this
    // position.
    _announced = position;
    Scrolled.Fire();
    ValueChanged.Fire(position);
}

} // namespace VRK
