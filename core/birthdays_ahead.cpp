// SPDX-License-Identifier: GPL-3.0-or-later
// Day counts over the program's calendar rules (Julian leap years up to 1582).
#include "core/birthdays_ahead.h"

#include "core/display_line.h"
#include "core/record.h"

#include <algorithm>

namespace jubelio {

namespace {

int DayOfYear(Date date) {
    int day = date.day;
    for (int month = 1; month < date.month; ++month) {
        day += MonthLength(date.year, month);
    }
    return day;
}

int DaysInYear(int year) {
    return IsLeapYear(year) ? 366 : 365;
}

} // namespace

std::optional<Birthday> BirthdayOf(std::string_view record) {
    const PersonRecord person = ParseRecord(record);
    const int day = NumberOf(person.day);
    const int month = NumberOf(person.month);
    // The birthday without its year, so February counts its 29th.
    if (!DayExists(day, month, std::nullopt)) {
        return std::nullopt;
    }
    return Birthday{day, month};
}

Date BirthdayIn(Birthday birthday, int year) {
    if (birthday.day > MonthLength(year, birthday.month)) {
        return {year, birthday.month + 1, 1};
    }
    return {year, birthday.month, birthday.day};
}

Date NextBirthday(Birthday birthday, Date today) {
    const Date thisYear = BirthdayIn(birthday, today.year);
    const bool passed =
        thisYear.month < today.month || (thisYear.month == today.month && thisYear.day < today.day);
    return passed ? BirthdayIn(birthday, today.year + 1) : thisYear;
}

int DaysBetween(Date from, Date to) {
    int days = DayOfYear(to) - DayOfYear(from);
    for (int year = from.year; year < to.year; ++year) {
        days += DaysInYear(year);
    }
    return days;
}

std::vector<UpcomingBirthday> UpcomingBirthdays(const RegisterLists& lists, Date today, int days) {
    std::vector<UpcomingBirthday> upcoming;
    for (std::size_t i = 0; i < lists.Count(); ++i) {
        const auto birthday = BirthdayOf(lists.Record(i));
        if (!birthday) {
            continue;
        }
        const Date next = NextBirthday(*birthday, today);
        if (const int away = DaysBetween(today, next); away <= days) {
            const std::string_view year = ParseRecordView(lists.Record(i)).year;
            std::optional<std::int64_t> age;
            if (HasYear(year)) {
                age = AgeReachedIn(next.year, NumberOf(year));
            }
            upcoming.push_back({i, next, away, age});
        }
    }
    // The lists stand in the window's chronological order, which puts 29 February last on
    // 1 March of other years.
    std::stable_sort(upcoming.begin(), upcoming.end(),
                     [](const UpcomingBirthday& a, const UpcomingBirthday& b) {
                         return a.daysAway < b.daysAway;
                     });
    return upcoming;
}

std::vector<std::string> UpcomingLines(const RegisterLists& lists, Date today, int days,
                                       Language language) {
    std::vector<std::string> lines;
    for (const UpcomingBirthday& person : UpcomingBirthdays(lists, today, days)) {
        if (person.daysAway == 0) {
            lines.push_back(MakeCongratulationLine(ParseRecordView(lists.Record(person.index)).name,
                                                   person.age, language));
        } else {
            lines.push_back(lists.Line(person.index));
        }
    }
    return lines;
}

} // namespace jubelio
