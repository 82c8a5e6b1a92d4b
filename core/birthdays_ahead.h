// SPDX-License-Identifier: GPL-3.0-or-later
// Where the reminders of the command line lead: the day a person's next birthday falls on and how
// many days away it is. A birthday on 29 February falls on 1 March in other years, and on that
// day it is the birthday, although the window's countdown passes it by.
#pragma once

#include "core/calendar.h"
#include "core/language.h"
#include "core/register_lists.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jubelio {

// Day and month of a record when they name a day of some year (29 February included).
struct Birthday {
    int day;
    int month;
};
std::optional<Birthday> BirthdayOf(std::string_view record);

// The birthday's day in `year`: 1 March for 29 February in a year without it.
Date BirthdayIn(Birthday birthday, int year);

// Today when the birthday is today, else the next day it falls on.
Date NextBirthday(Birthday birthday, Date today);

// Whole days from `from` to `to` (to not before from, at most a year and a day apart).
int DaysBetween(Date from, Date to);

// A person of the lists whose next birthday is near.
struct UpcomingBirthday {
    std::size_t index; // in the lists
    Date day;
    int daysAway;
    // The age reached on that day; none when the year of birth is not known.
    std::optional<std::int64_t> age;
};

// Everyone whose next birthday is at most `days` days away, soonest first, on the same day in
// the lists' order; records without a real birthday are left out.
std::vector<UpcomingBirthday> UpcomingBirthdays(const RegisterLists& lists, Date today, int days);

// Their lines: the window's line, and on the birthday the congratulation with the age reached
// (without an age for someone whose year of birth is not known).
std::vector<std::string> UpcomingLines(const RegisterLists& lists, Date today, int days,
                                       Language language);

} // namespace jubelio
