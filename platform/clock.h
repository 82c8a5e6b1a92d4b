// SPDX-License-Identifier: GPL-3.0-or-later
// The local clock: date and time as the program reads them, with an override for tests.
#pragma once

#include <optional>

namespace jubelio::platform {

struct SystemTime {
    int year = 0;
    int month = 0;     // 1 to 12
    int dayOfWeek = 0; // 0 Sunday to 6 Saturday
    int day = 0;       // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int milliseconds = 0;

    friend bool operator==(const SystemTime&, const SystemTime&) = default;
};

// The local date and time now, or the time set for tests.
SystemTime GetLocalTime();

// Makes GetLocalTime return the given time until it is called again; nullopt gives back the
// real clock.
void SetClockForTesting(std::optional<SystemTime> time);

} // namespace jubelio::platform
