// SPDX-License-Identifier: GPL-3.0-or-later
// Leap years across the calendar reform and the lengths of the months.
#include "core/calendar.h"

#include <gtest/gtest.h>

#include <optional>

namespace jubelio {
namespace {

TEST(CalendarTest, LeapYears) {
    struct Case {
        int year;
        bool leap;
    };
    const Case cases[] = {
        {1999, false}, {1996, true}, {2000, true},  {1900, false}, {2100, false},
        {2400, true},  {1600, true}, {1700, false}, {1500, true},  {1582, false},
        {1580, true},  {1584, true}, {1100, true},  {0, true},     {-1, false},
        {-4, true},    {-44, true},  {-100, true},  {-400, true},  {-45, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsLeapYear(c.year), c.leap) << c.year;
    }
}

TEST(CalendarTest, MonthLengths) {
    struct Case {
        int year, month, length;
    };
    const Case cases[] = {
        {1999, 1, 31},  {1999, 2, 28}, {2000, 2, 29},  {1900, 2, 28},  {1500, 2, 29}, {1999, 3, 31},
        {1999, 4, 30},  {1999, 6, 30}, {1999, 9, 30},  {1999, 11, 30}, {1999, 7, 31}, {1999, 8, 31},
        {1999, 12, 31}, {1999, 0, 31}, {1999, 13, 31}, {1999, -2, 31},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MonthLength(c.year, c.month), c.length) << c.year << "-" << c.month;
    }
}

// A date without a year is measured by a leap year; months and days outside their range do not
// exist.
TEST(CalendarTest, DaysExist) {
    struct Case {
        int day, month;
        std::optional<int> year;
        bool exists;
    };
    const Case cases[] = {
        {29, 2, std::nullopt, true}, {30, 2, std::nullopt, false}, {29, 2, 1999, false},
        {29, 2, 2000, true},         {29, 2, 1900, false},         {31, 4, std::nullopt, false},
        {30, 4, 1999, true},         {31, 12, 1999, true},         {0, 1, 1999, false},
        {32, 1, 1999, false},        {1, 0, 1999, false},          {1, 13, std::nullopt, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DayExists(c.day, c.month, c.year), c.exists)
            << c.day << "." << c.month << "." << c.year.value_or(-1);
    }
}

} // namespace
} // namespace jubelio
