// Day counts over the program's calendar rules (Julian leap years up to 1582).
#include "cli/birthdays_ahead.h"

#include "core/record.h"

namespace jubelio::cli {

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
    // Year 4 is a leap year, so February counts its 29th here.
    if (month < 1 || month > 12 || day < 1 || day > MonthLength(4, month)) {
        return std::nullopt;
    }
    return Birthday{day, month};
}

Date NextBirthday(Birthday birthday, Date today) {
    const bool passed =
        birthday.month < today.month || (birthday.month == today.month && birthday.day < today.day);
    const int year = passed ? today.year + 1 : today.year;
    if (birthday.day > MonthLength(year, birthday.month)) {
        return {year, birthday.month + 1, 1};
    }
    return {year, birthday.month, birthday.day};
}

int DaysBetween(Date from, Date to) {
    int days = DayOfYear(to) - DayOfYear(from);
    for (int year = from.year; year < to.year; ++year) {
        days += DaysInYear(year);
    }
    return days;
}

std::vector<std::string> UpcomingLines(const RegisterLists& lists, Date today, int days) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < lists.Count(); ++i) {
        const auto birthday = BirthdayOf(lists.Record(i));
        if (birthday && DaysBetween(today, NextBirthday(*birthday, today)) <= days) {
            lines.push_back(lists.Line(i));
        }
    }
    return lines;
}

} // namespace jubelio::cli
