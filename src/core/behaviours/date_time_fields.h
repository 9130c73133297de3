#pragma once

#include "platform/scene/fields.h"
#include "platform/ui/text/input_field.h"

/// The controls of a picker of dates and times, as a template names them.
namespace VRK::DateTimePicker {

struct date {
    bool fontSizeCustom = false;
    Ref<InputField> day;
    Ref<InputField> month;
    Ref<InputField> year;
    int fontSizeDay = 1;
    int fontSizeMonth = 1;
    int fontSizeYear = 1;

    VRK_RECORD(date, (), fontSizeCustom, day, month, year, fontSizeDay, fontSizeMonth, fontSizeYear)
};

struct time {
    bool fontSizeCustom = false;
    Ref<InputField> hour;
    Ref<InputField> minute;
    Ref<InputField> second;
    int fontSizeHour = 1;
    int fontSizeMinute = 1;
    int fontSizeSecond = 1;

    VRK_RECORD(time, (), fontSizeCustom, hour, minute, second, fontSizeHour, fontSizeMinute, fontSizeSecond)
};

} // namespace VRK::DateTimePicker
