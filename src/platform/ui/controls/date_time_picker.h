#pragma once

#include <array>

#include "platform/scene/wired_event.h"
#include "platform/serial/date_time.h"
#include "platform/ui/text/label.h"

namespace VRK {

/// Picks a moment by its local date and time: a year, month, day, hour, minute and second that each step up and
/// down, and a way back to now. It starts at now. A step carries into the next larger unit, as a clock does, and a
/// month or year step keeps the day within the month. Its template gives it a label for each unit and wires buttons
/// to its steps:
///
///     DateTimePicker: {labels: [Year/Value, Month/Value, Day/Value, Hour/Value, Minute/Value, Second/Value]}
///     {name: Up, use: IconButton, icon: expand_less, button: {clicked: {target: /Picker, call: StepUp, with: 2}}}
class DateTimePicker final : public Component {
public:
    enum Unit { Year, Month, Day, Hour, Minute, Second };

    /// The picked moment, in UTC.
    DateTime Value() const { return _value; }
    /// In the device's time zone: year, month (1-12), day, hour, minute, second.
    std::array<int, 6> LocalParts() const;
    void SetValue(DateTime value);

    void StepUp(int unit) { Step(unit, 1); }
    void StepDown(int unit) { Step(unit, -1); }
    void SetNow();

    /// Raised on every change, with the new moment.
    WiredEvent<DateTime> ValueChanged;

protected:
    void OnFieldsSet() override { Show(); }
    void OnCreated() override { SetNow(); }

private:
    void Step(int unit, int by);
    void Show();

    DateTime _value = DateTime::Now();
    std::vector<Ref<Label>> _labels;

    VRK_COMPONENT(DateTimePicker, Component, _labels, ValueChanged, StepUp, StepDown, SetNow)
};

} // namespace VRK
