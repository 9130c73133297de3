#pragma once

#include "platform/ui/events/handlers.h"
#include "platform/ui/graphics/image.h"

namespace VRK::Views {

/// A bar over a range of 64-bit values, which a press or a drag picks from. Its fill's rectangle is the track.
class TimeLine final : public Component, public IPressHandler, public IDragHandler {
public:
    Event<std::int64_t> onValueChanged;

    /// Shows a value, and raises nothing.
    void SetValue(std::int64_t value);
    /// Neither of these moves the fill.
    void SetMinValue(std::int64_t value) { _minValue = value; }
    /// Ignores a value below 1.
    void SetMaxValue(std::int64_t value);
    void ChangeValue(std::int64_t value);
    /// Where the value lies in the range, in 0..1.
    float GetInverseLerpValue() const;

    void OnPointerDown(const PointerEvent& event) override { ClickOnTimeLine(event); }
    void OnDrag(const PointerEvent& event) override { ClickOnTimeLine(event); }

private:
    void OnCreated() override { SetValue(_minValue); }
    void SetHandlePosition() const;
    void ClickOnTimeLine(const PointerEvent& event);

    Ref<Image> _fill;
    Ref<Image> _handle; ///< May be missing.
    std::int64_t _minValue = 0;
    std::int64_t _maxValue = 1;
    std::int64_t _value = 0;
    bool _isAutoUpdateFill = true;

    VRK_COMPONENT(TimeLine, Component, _fill, _handle, _minValue, _maxValue, _isAutoUpdateFill)
};

} // namespace VRK::Views
