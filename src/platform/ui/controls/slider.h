#pragma once

#include "platform/scene/wired_event.h"
#include "platform/ui/controls/selectable.h"

namespace VRK {

/// Picks a number by a press, a drag or the arrow keys; the least is on the left or at the bottom. It sets the anchors
/// of its fill and its handle, either of which may be missing, within their parents.
class Slider : public Selectable, public IDragHandler {
public:
    float GetValue() const { return _value; }
    /// Clamps it, and raises `ValueChanged` on a real change.
    void SetValue(float value);
    void SetValueSilently(float value);
    /// In 0..1 over the range.
    float NormalizedValue() const { return InverseLerp(_min, _max, _value); }
    void SetNormalizedValue(float share) { SetValue(Lerp(_min, _max, share)); }

    float Min() const { return _min; }
    float Max() const { return _max; }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool isWhole);

    WiredEvent<float> ValueChanged;

    void OnPointerDown(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnMove(MoveDirection direction) override;
    /// A halo around the handle.
    void PaintState(GraphicPainter& painter) const override;

protected:
    /// Not when its fields are set: the rectangles below it take their own placement only after that.
    void OnCreated() override { SetValueSilently(_value); }
    /// How much of the track the handle's anchors span.
    void SetHandleShare(float share);
    float HandleShare() const { return _handleShare; }

private:
    /// How far along the track a screen point lies, in 0..1 within it.
    std::optional<float> TrackShareAt(Vector2 screenPoint) const;
    void ShowValue();

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    Dimension _direction = Dimension::Horizontal;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
    float _handleShare = 0;
    float _grip = 0; ///< Where the handle is held, in shares of the track from its start.

    VRK_COMPONENT(Slider, Selectable, _value, _min, _max, _wholeNumbers, _direction, _fill, _handle, ValueChanged,
                  SetValue)
};

} // namespace VRK
