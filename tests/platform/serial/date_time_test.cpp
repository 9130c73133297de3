/*
 * Checks that DateTime::Parse turns ISO 8601 texts into UTC and gives no value for malformed ones
 * or impossible dates.
 */
#include "platform/serial/date_time.h"

namespace VRK {

TEST(DateTime, ReadsTheFormsOfIso8601) {
    // The offset is subtracted: 00:30 at +02:00 is 22:30 on the day before, here in the year
    // before too.
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00.000Z"},
        {"2024-02-29", "2024-02-29T00:00:00.000Z"},
        {"2024-05-17T08:30:05.1234567Z", "2024-05-17T08:30:05.123Z"},
        {"2024-01-01 00:30:00.5+02:00", "2023-12-31T22:30:00.500Z"},
    };
    for (const auto& [text, inUtc] : cases) EXPECT_EQ(DateTime::Parse(text).value().ToText(), inUtc);
    for (const char* text : {"", "2023-02-29", "17.05.2024", "2024-05-17T08", "2024-05-17T08:30:00 or so"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

} // namespace VRK
