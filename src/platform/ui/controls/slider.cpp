/*
 * Keeps a value within a range and shows it through the anchors of a fill and a handle. A pointer
 * position becomes a share of the track, from which OnDrag() subtracts the grip that
 * OnPointerDown() stored, so a press has to come before a drag. The handle takes up _handleShare
 * of the track, and the value runs over the rest.
 */
#include "platform/ui/controls/slider.h"

#include "platform/scene/component_type.h"
#include "platform/ui/controls/scrollbar.h"

namespace VRK {

VRK_REGISTER_COMPONENT(Slider, "slider");
VRK_REGISTER_COMPONENT(Scrollbar, "scrollbar");

namespace {

void SpanAnchors(RectTransform& rect, Dimension dimension, float from, float to) {
    Vector2 min = rect.AnchorMin();
    Vector2 max = rect.AnchorMax();
    Along(min, dimension) = from;
    Along(max, dimension) = to;
    rect.SetAnchors(min, max);
}

} // namespace

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before) ValueChanged.Fire(_value);
}

void Slider::SetValueSilently(float value) {
    if (std::isnan(value)) return;
    // Clamping comes after rounding, so that rounding can't carry the value out of the range. NaN
    // never gets here, as it would pass through both.
    _value = Clamp(_wholeNumbers ? std::nearbyint(value) : value, _min, _max);
    ShowValue();
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    // Needed even if the value still fits, since its place on the track depends on the range.
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool isWhole) {
    _wholeNumbers = isWhole;
    SetValue(_value);
}

void Slider::SetHandleShare(float share) {
    _handleShare = share;
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const std::optional<float> share = TrackShareAt(event.position);
    if (!share) return;

    const bool isOnHandle = _handle && _handle->ContainsScreenPoint(event.position);
    // With a share of 0.2 and a normalized value of 0.5 the handle starts at 0.4. Gripped at 0.45
    // and dragged to 0.65, it gives (0.65 - 0.05) / 0.8 = 0.75. A press beside the handle centres
    // it on the pointer instead.
    _grip = isOnHandle ? *share - NormalizedValue() * (1 - _handleShare) : _handleShare / 2;
    if (!isOnHandle) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    // A handle as long as its track has nowhere to go, and would make the next line divide by
    // zero.
    if (event.button != PointerButton::Left || !IsUsable() || _handleShare >= 1) return;
    if (const auto share = TrackShareAt(event.position)) SetNormalizedValue((*share - _grip) / (1 - _handleShare));
}

void Slider::OnMove(MoveDirection direction) {
    constexpr float StepsInRange = 10;
    const bool isSideways = direction == MoveDirection::Left || direction == MoveDirection::Right;
    if (isSideways != (_direction == Dimension::Horizontal) || !IsUsable()) return Selectable::OnMove(direction);

    const float step = _wholeNumbers ? 1 : (_max - _min) / StepsInRange;
    SetValue(_value + (direction == MoveDirection::Right || direction == MoveDirection::Up ? step : -step));
}

void Slider::PaintState(GraphicPainter& painter) const {
    if (!_handle || !(IsHovered() || IsPressed())) return;
    const Rect handle = _handle->RectIn(Object());
    const float thickness = std::min(handle.width, handle.height);
    PaintStateOn(painter, {handle.Expanded(thickness / 3), Vector4(thickness)});
}

std::optional<float> Slider::TrackShareAt(Vector2 screenPoint) const {
    const Ref<RectTransform> moving = _handle ? _handle : _fill;
    // Anchors are shares of the parent's rectangle, so measuring in that rectangle gives shares
    // that ShowValue() can use as they are.
    const Ref<RectTransform> track = moving ? moving->Object().Parent()->FindInParents<RectTransform>() : GetRect();
    const std::optional<Vector2> point = track->ScreenToLocal(screenPoint);
    const Rect area = track->LocalRect();
    if (!point || Along(area.Size(), _direction) <= 0) return {};
    return Along((*point - area.Min()) / area.Size(), _direction);
}

void Slider::ShowValue() {
    const float start = NormalizedValue() * (1 - _handleShare);
    if (_fill) SpanAnchors(*_fill, _direction, 0, start);
    if (_handle) SpanAnchors(*_handle, _direction, start, start + _handleShare);
}

} // namespace VRK
