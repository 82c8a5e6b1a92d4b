// SPDX-License-Identifier: GPL-3.0-or-later
// The local clock, read through the C library so that the time zone rules are the system's.
#include "platform/clock.h"

#include <ctime>

namespace jubelio::platform {

namespace {

std::optional<SystemTime>& ClockOverride() {
    static std::optional<SystemTime> time;
    return time;
}

} // namespace

SystemTime GetLocalTime() {
    if (ClockOverride()) {
        return *ClockOverride();
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    SystemTime time;
    time.year = local.tm_year + 1900;
    time.month = local.tm_mon + 1;
    time.dayOfWeek = local.tm_wday;
    time.day = local.tm_mday;
    time.hour = local.tm_hour;
    time.minute = local.tm_min;
    time.second = local.tm_sec;
    time.milliseconds = static_cast<int>(now.tv_nsec / 1'000'000);
    return time;
}

void SetClockForTesting(std::optional<SystemTime> time) {
    ClockOverride() = time;
}

} // namespace jubelio::platform
