/*
 * Converts between moments in UTC and text. `Parse` works on a view that shrinks: the helpers for
 * the date, the time of day and the zone each cut off what they recognise, and a missing time or
 * zone counts as zero. Anything left over at the end fails the parse. `Read` and `Write` store a
 * moment in the form of `ToText`, while `ToLocalText` depends on the device's settings and is not
 * meant to be parsed back.
 */
#include "platform/serial/date_time.h"

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <sstream>

#include <fmt/format.h>

#include "platform/base/strings.h"
#include "platform/serial/value.h"

namespace VRK {

namespace {

using namespace std::chrono;

/// When `text` starts as `pattern` does, in which "0" stands for any digit, cuts that start off and returns it.
std::optional<std::string_view> Take(std::string_view& text, std::string_view pattern) {
    // `substr` stops at the end of the text, and a start shorter than the pattern does not compare
    // equal, so short input is simply no match.
    const std::string_view start = text.substr(0, pattern.size());
    const auto fits = [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; };
    if (!std::ranges::equal(start, pattern, fits)) return std::nullopt;
    text.remove_prefix(pattern.size());
    return start;
}

// The characters must be digits that `Take` has matched, because the parsed number is used without
// a check.
int NumberAt(std::string_view text, std::size_t offset, std::size_t digits = 2) {
    return static_cast<int>(*ParseInteger(text.substr(offset, digits)));
}

milliseconds TakeTimeOfDay(std::string_view& text) {
    auto clock = Take(text, "T00:00:00");
    if (!clock) clock = Take(text, " 00:00:00");
    if (!clock) return {};

    milliseconds time = hours(NumberAt(*clock, 1)) + minutes(NumberAt(*clock, 4)) + seconds(NumberAt(*clock, 7));
    if (!Take(text, ".")) return time;
    // From the fourth digit on, the weight is 0, so further digits are consumed but add nothing:
    // ".1239" gives 100 + 20 + 3 = 123 ms.
    for (int weight = 100; const auto digit = Take(text, "0"); weight /= 10) {
        time += milliseconds(weight * NumberAt(*digit, 0));
    }
    return time;
}

minutes TakeZone(std::string_view& text) {
    if (Take(text, "Z")) return {};
    auto zone = Take(text, "+00:00");
    if (!zone) zone = Take(text, "-00:00");
    if (!zone) return {};
    return (hours(NumberAt(*zone, 1)) + minutes(NumberAt(*zone, 4))) * (zone->front() == '-' ? -1 : 1);
}

} // namespace

DateTime DateTime::Now() {
    return {floor<milliseconds>(system_clock::now())};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const auto digits = Take(text, "0000-00-00");
    if (!digits) return std::nullopt;

    const year_month_day date = year(NumberAt(*digits, 0, 4)) / NumberAt(*digits, 5) / NumberAt(*digits, 8);
    const milliseconds timeOfDay = TakeTimeOfDay(text);
    const minutes zone = TakeZone(text);
    // The pattern proves only that there are digits, so `ok` has to turn down dates such as
    // 2023-02-30.
    if (!date.ok() || !text.empty()) return std::nullopt;
    // A zone is how far its clock is ahead of UTC, so it is subtracted: 08:30 at +02:00 is 06:30
    // UTC.
    return DateTime{sys_days(date) + timeOfDay - zone};
}

std::string DateTime::ToText() const {
    // `floor` rounds down before 1970 too, which keeps the time of day from being negative: one
    // millisecond before 1970 is 23:59:59.999 on the day before.
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(time - day);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
}

std::string DateTime::ToLocalText() const {
    std::ostringstream text;
    try {
        text.imbue(std::locale(""));
    } catch (const std::runtime_error&) {
        // The environment names a locale that is not installed, so the classic one stays.
    }
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    std::tm local{};
    localtime_r(&seconds, &local);
    text << std::put_time(&local, "%x %X");
    return text.str();
}

void Read(const Value& value, DateTime& out, const Reader&) {
    const auto moment = DateTime::Parse(value.AsText());
    if (!moment) value.Fail("expected a date and time");
    out = *moment;
}

void Write(const DateTime& moment, Value& out) {
    out = Value::Text(moment.ToText());
}

} // namespace VRK
