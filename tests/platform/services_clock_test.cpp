// SPDX-License-Identifier: GPL-3.0-or-later
// The local clock and its override for tests.
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace jubelio::platform {
namespace {

// The reading is bracketed between two time() calls and rebuilt into a time_t with mktime, which
// must fall between them. tm_isdst = -1 lets mktime decide on daylight saving itself, so the check
// holds in any season. mktime also fills tm_wday, which must match dayOfWeek.
TEST(ClockTest, ReadsTheLocalClock) {
    const std::time_t before = std::time(nullptr);
    const SystemTime now = GetLocalTime();
    const std::time_t after = std::time(nullptr);

    std::tm fields{};
    fields.tm_year = now.year - 1900;
    fields.tm_mon = now.month - 1;
    fields.tm_mday = now.day;
    fields.tm_hour = now.hour;
    fields.tm_min = now.minute;
    fields.tm_sec = now.second;
    fields.tm_isdst = -1;
    const std::time_t reading = std::mktime(&fields);
    EXPECT_GE(reading, before);
    EXPECT_LE(reading, after);
    EXPECT_EQ(now.dayOfWeek, fields.tm_wday);
    EXPECT_GE(now.milliseconds, 0);
    EXPECT_LT(now.milliseconds, 1000);
}

// Each override must come back unchanged from GetLocalTime until it is cleared with nullopt. The
// last check only assumes the real clock is not in 1999.
TEST(ClockTest, TestsCanSetTheClock) {
    const SystemTime newYearsEve{1999, 12, 5, 31, 23, 59, 58, 999};
    SetClockForTesting(newYearsEve);
    EXPECT_EQ(GetLocalTime(), newYearsEve);
    const SystemTime leapDay{2024, 2, 4, 29, 0, 0, 0, 0};
    SetClockForTesting(leapDay);
    EXPECT_EQ(GetLocalTime(), leapDay);
    SetClockForTesting(std::nullopt);
    EXPECT_NE(GetLocalTime().year, 1999);
}

} // namespace
} // namespace jubelio::platform
