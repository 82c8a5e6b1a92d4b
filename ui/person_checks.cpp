// SPDX-License-Identifier: GPL-3.0-or-later
// The person entry checks: pure functions on the typed texts, shared by the person dialog's
// field rules and its OK button.
#include "ui/person_checks.h"

#include "core/calendar.h"
#include "core/record.h"
#include "res/text_format.h"
#include "res/texts.h"

#include <initializer_list>

namespace jubelio {

namespace {

struct FieldRule {
    TextId form;
    std::optional<TextId> range;
    int low;
    int high;
    bool leadingMinus;
    // Every character after the first must be a digit. The record is read back by runs of
    // digits, so a year such as "19x5" would come back as 19 with "5" pushed into the memo text.
    bool digitsOnly;
    std::string_view resetText;
};

const FieldRule& RuleFor(DateField field) {
    static const FieldRule day{
        TextId::kDayDigitsOnly, TextId::kDayRange, 1, 31, false, false, "31"};
    static const FieldRule month{
        TextId::kMonthDigitsOnly, TextId::kMonthRange, 1, 12, false, false, "12"};
    static const FieldRule year{TextId::kYearDigitsOnly, std::nullopt, 0, 0, true, true, "1900"};
    switch (field) {
    case DateField::Day:
        return day;
    case DateField::Month:
        return month;
    case DateField::Year:
        break;
    }
    return year;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<CheckFailure> CheckDateField(DateField field, std::string_view text,
                                           Language language) {
    if (field == DateField::Year && !HasYear(text)) {
        return std::nullopt;
    }
    const FieldRule& rule = RuleFor(field);
    const bool firstFits =
        !text.empty() && (IsDigit(text[0]) || (rule.leadingMinus && text[0] == '-'));
    const bool secondFits = text.size() < 2 || IsDigit(text[1]);
    const bool restFits =
        !rule.digitsOnly || text.find_first_not_of("0123456789", 1) == std::string_view::npos;
    if (!firstFits || !secondFits || !restFits) {
        return CheckFailure{std::string(Text(rule.form, language)), std::string(rule.resetText)};
    }
    if (rule.range) {
        const int number = NumberOf(text);
        if (number < rule.low || number > rule.high) {
            return CheckFailure{std::string(Text(*rule.range, language)),
                                std::string(rule.resetText)};
        }
    }
    return std::nullopt;
}

std::optional<std::string> CheckPerson(std::string_view name, std::string_view day,
                                       std::string_view month, std::string_view year,
                                       Language language) {
    const int monthNumber = NumberOf(month);
    const int dayNumber = NumberOf(day);
    const int yearNumber = NumberOf(year);
    // Without a year the month lengths are those of a leap year.
    const std::optional<int> knownYear =
        HasYear(year) ? std::optional<int>(yearNumber) : std::nullopt;

    if (monthNumber == 2 && dayNumber == 29 && !DayExists(dayNumber, monthNumber, knownYear)) {
        const TextId why =
            yearNumber % 4 != 0 ? TextId::kNotLeapYear : TextId::kNotGregorianLeapYear;
        return FormatText(Text(why, language), {std::to_string(yearNumber)});
    }
    // Only the short months are tested; a day beyond 31 is the day field's own rule.
    const int length = MonthLength(knownYear, monthNumber);
    if (length < 31 && dayNumber > length) {
        return FormatText(Text(TextId::kNoSuchDay, language),
                          {std::to_string(dayNumber), std::to_string(monthNumber)});
    }
    if (name.empty()) {
        return std::string(Text(TextId::kEmptyName, language));
    }
    if (name.find('#') != std::string_view::npos) {
        return std::string(Text(TextId::kHashInName, language));
    }
    if (year.find('#') != std::string_view::npos) {
        return std::string(Text(TextId::kHashInYear, language));
    }
    return std::nullopt;
}

} // namespace jubelio
