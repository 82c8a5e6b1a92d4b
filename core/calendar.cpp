// SPDX-License-Identifier: GPL-3.0-or-later
// Leap years and month lengths, the calendar every date of the program is measured by.
#include "core/calendar.h"

namespace jubelio {

namespace {

// Before the Gregorian reform every fourth year was a leap year, centuries included.
constexpr int kLastJulianYear = 1582;

} // namespace

bool IsLeapYear(int year) {
    if (year % 4 != 0) {
        return false;
    }
    return year % 100 != 0 || year % 400 == 0 || year <= kLastJulianYear;
}

int MonthLength(int year, int month) {
    switch (month) {
    case 2:
        return IsLeapYear(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

int MonthLength(std::optional<int> year, int month) {
    // Year 4 is a leap year in either calendar.
    constexpr int kLeapYear = 4;
    return MonthLength(year.value_or(kLeapYear), month);
}

bool DayExists(int day, int month, std::optional<int> year) {
    return month >= 1 && month <= 12 && day >= 1 && day <= MonthLength(year, month);
}

} // namespace jubelio
