#include "platform/ui/controls/date_time_picker.h"

#include <ctime>

#include <fmt/format.h>

#include "platform/scene/component_type.h"

namespace VRK {

VRK_REGISTER_COMPONENT(DateTimePicker);

namespace {

using namespace std::chrono;

std::tm ToLocal(DateTime moment) {
    const std::time_t seconds = system_clock::to_time_t(time_point_cast<system_clock::duration>(moment.time));
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

/// Normalizes what is out of range, as a clock carries; the zone's own rules decide a time that a change of the clocks
/// skips.
DateTime FromLocal(std::tm local) {
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    return {time_point_cast<milliseconds>(system_clock::from_time_t(seconds))};
}

int DaysIn(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / last).day()));
}

} // namespace

std::array<int, 6> DateTimePicker::LocalParts() const {
    const std::tm local = ToLocal(_value);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void DateTimePicker::SetValue(DateTime value) {
    // Whole seconds, as the picker shows them.
    value.time = floor<seconds>(value.time);
    if (value == _value) return Show();
    _value = value;
    Show();
    ValueChanged.Fire(_value);
}

void DateTimePicker::SetNow() {
    SetValue(DateTime::Now());
}

void DateTimePicker::Step(int unit, int by) {
    std::tm local = ToLocal(_value);
    switch (unit) {
        case Year: local.tm_year += by; break;
        case Month: local.tm_mon += by; break;
        case Day: local.tm_mday += by; break;
        case Hour: local.tm_hour += by; break;
        case Minute: local.tm_min += by; break;
        case Second: local.tm_sec += by; break;
        default: return;
    }
    if (unit == Year || unit == Month) {
        // The 31st of a month a step away from a shorter one is that month's last day, not the next month's first.
        const int months = local.tm_year * 12 + local.tm_mon;
        local.tm_year = months / 12 - (months % 12 < 0 ? 1 : 0);
        local.tm_mon = (months % 12 + 12) % 12;
        local.tm_mday = std::min(local.tm_mday, DaysIn(local.tm_year + 1900, local.tm_mon + 1));
    }
    SetValue(FromLocal(local));
}

void DateTimePicker::Show() {
    const std::array<int, 6> parts = LocalParts();
    for (std::size_t i = 0; i < _labels.size() && i < parts.size(); ++i) {
        if (_labels[i]) _labels[i]->SetText(i == 0 ? fmt::format("{:04}", parts[i]) : fmt::format("{:02}", parts[i]));
    }
}

} // namespace VRK
