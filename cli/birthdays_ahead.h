// Where the window's countdown leads: the day a person's next birthday falls on and how many
// days away it is. A birthday on 29 February falls on 1 March in other years, the day after the
// countdown's "1 day".
#pragma once

#include "core/calendar.h"
#include "core/register_lists.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jubelio::cli {

// Day and month of a record when they name a day of some year (29 February included).
struct Birthday {
    int day;
    int month;
};
std::optional<Birthday> BirthdayOf(std::string_view record);

// Today when the window congratulates; else the first day after today that the countdown
// reaches.
Date NextBirthday(Birthday birthday, Date today);

// Whole days from `from` to `to` (to not before from, at most a year and a day apart).
int DaysBetween(Date from, Date to);

// The display lines, in the lists' order, of the persons whose next birthday is at most `days`
// days away; records without a real birthday are left out.
std::vector<std::string> UpcomingLines(const RegisterLists& lists, Date today, int days);

} // namespace jubelio::cli
