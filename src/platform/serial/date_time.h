#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/serial/fwd.h"

namespace VRK {

/// A moment in UTC, to the millisecond. The default is the earliest date, the first day of year 1.
struct DateTime {
    std::chrono::sys_time<std::chrono::milliseconds> time = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

    static DateTime Now();
    /// ISO 8601: a date, then optionally a time, a fraction and a zone. A time without a zone is in UTC.
    static std::optional<DateTime> Parse(std::string_view text);
    /// "2024-05-17T08:30:00.000Z".
    std::string ToText() const;
    /// The short date and the time, in the device's time zone and conventions.
    std::string ToLocalText() const;

    auto operator<=>(const DateTime&) const = default;
};

void Read(const Value& value, DateTime& out, const Reader&);
void Write(const DateTime& moment, Value& out);

} // namespace VRK
