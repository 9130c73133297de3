/*
 * Maps a value range to a fill and an optional handle, and clicks on the track back to values.
 * `SetValue` only redraws, whereas `ChangeValue` also tells listeners.
 */
#include "viewer/tools/video/time_line.h"

#include "platform/scene/component_type.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(TimeLine);

void TimeLine::SetValue(std::int64_t value) {
    _value = value;
    _fill->SetFillAmount(GetInverseLerpValue());
    if (_handle) SetHandlePosition();
}

void TimeLine::SetMaxValue(std::int64_t value) {
    // Ignoring zero and negative lengths keeps the last usable range.
    if (value > 0) _maxValue = value;
}

void TimeLine::ChangeValue(std::int64_t value) {
    onValueChanged.Fire(value);
    // Without automatic filling, the bar moves only when `SetValue` is called.
    if (_isAutoUpdateFill) SetValue(value);
}

float TimeLine::GetInverseLerpValue() const {
    return InverseLerp(static_cast<float>(_minValue), static_cast<float>(_maxValue), static_cast<float>(_value));
}

void TimeLine::SetHandlePosition() const {
    const Rect track = _fill->GetRect().LocalRect();
    SceneObject& handle = _handle->Object();
    // On a track from -100 to 100, a share of 0.25 puts the handle at -50.
    handle.SetLocalPosition({Lerp(track.Min().x, track.Max().x, GetInverseLerpValue()), handle.LocalPosition().y, 0});
}

void TimeLine::ClickOnTimeLine(const PointerEvent& event) {
    const std::optional<Vector2> point = _fill->GetRect().ScreenToLocal(event.position);
    if (!point) return;
    const Rect track = _fill->GetRect().LocalRect();
    const long double share = InverseLerp(track.Min().x, track.Max().x, point->x);
    // With a range of 0 to 2000, a click at 50 on that track gives 0.75, hence 1500; fractions are
    // cut off.
    ChangeValue(static_cast<std::int64_t>(std::lerp(_minValue, _maxValue, share)));
}

} // namespace VRK::Views
