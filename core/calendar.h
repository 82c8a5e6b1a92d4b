// SPDX-License-Identifier: GPL-3.0-or-later
// Calendar rules shared by the birthday arithmetic and the person entry checks:
// the date type, leap years (Julian up to 1582, Gregorian after) and month lengths.
#pragma once

#include <optional>

namespace jubelio {

struct Date {
    int year;
    int month;
    int day;
};

// Divisibility is that of signed division, so -4 and -400 count as divisible.
bool IsLeapYear(int year);

// February follows IsLeapYear; April, June, September and November have 30 days;
// every other month number, out-of-range ones included, counts 31.
int MonthLength(int year, int month);

// The length of a month of a date whose year may not be known: without one the month is taken
// as in a leap year, so that the 29th of February of a birthday without a year exists.
int MonthLength(std::optional<int> year, int month);

// Whether the day is one of the month, the month one of 1 to 12, by the lengths above.
bool DayExists(int day, int month, std::optional<int> year);

} // namespace jubelio
