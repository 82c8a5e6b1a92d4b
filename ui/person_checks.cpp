// The person entry checks: pure functions on the typed texts, shared by the person dialog's
// field rules and its OK button.
#include "ui/person_checks.h"

#include "core/calendar.h"
#include "core/cp1252.h"
#include "core/record.h"

#include <initializer_list>

namespace jubelio {

using namespace jubelio::literals;

namespace {

struct Wording {
    std::string_view norwegian;
    std::string_view english;

    std::string_view In(Language language) const {
        return language == Language::kNorwegian ? norwegian : english;
    }
};

struct FieldRule {
    Wording form;
    std::optional<Wording> range;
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
        {"Kun tall er tillatt i dato feltet", "Use only digits in the Day field"},
        Wording{"Dato må være mellom 1 og 31"_cp, "Day number must be between 1 and 31"},
        1,
        31,
        false,
        false,
        "31"};
    static const FieldRule month{
        {"Kun tall er tillatt i måned feltet"_cp, "Use only digits in the Month field"},
        Wording{"Måned må være mellom 1 og 12"_cp, "Month number must be between 1 and 12"},
        1,
        12,
        false,
        false,
        "12"};
    static const FieldRule year{
        {"Kun tall er tillatt i Fødselsår feltet"_cp, "Use only digits in the Date of Year field"},
        std::nullopt,
        0,
        0,
        true,
        true,
        "1900"};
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

constexpr Wording kNotLeapYear{"%d er ikke skuddår."_cp, "%d is not leap year."};
constexpr Wording kNotGregorianLeapYear{"%d er ikke skuddår etter Gregoriansk kalender"_cp,
                                        "%d is not leap year according to the Gregorian calendar,"};
constexpr Wording kNoSuchDay{"Feil i dato,\ndet er ikke %d dager i måned nummer %d"_cp,
                             "Error in date, \nit is not %d days in month number %d"};
constexpr Wording kEmptyName{"Navnefeltet må inneholde en tekst"_cp,
                             "The Name field must contain a string"};
constexpr Wording kHashInName{"Navnefeltet kan ikke inneholde skigard ('#') ",
                              "The Name field cannot contain any hash ('#') characters"};
constexpr Wording kHashInYear{"Årsfeltet kan ikke inneholde skigard ('#') "_cp,
                              "The Year field cannot contain any hash ('#') characters"};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Puts the numbers, in order, in place of the message's "%d" marks.
std::string WithNumbers(std::string_view pattern, std::initializer_list<int> numbers) {
    std::string text;
    auto next = numbers.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.substr(i, 2) == "%d" && next != numbers.end()) {
            text += std::to_string(*next++);
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace

std::optional<CheckFailure> CheckDateField(DateField field, std::string_view text,
                                           Language language) {
    const FieldRule& rule = RuleFor(field);
    const bool firstFits =
        !text.empty() && (IsDigit(text[0]) || (rule.leadingMinus && text[0] == '-'));
    const bool secondFits = text.size() < 2 || IsDigit(text[1]);
    const bool restFits =
        !rule.digitsOnly || text.find_first_not_of("0123456789", 1) == std::string_view::npos;
    if (!firstFits || !secondFits || !restFits) {
        return CheckFailure{std::string(rule.form.In(language)), std::string(rule.resetText)};
    }
    if (rule.range) {
        const int number = NumberOf(text);
        if (number < rule.low || number > rule.high) {
            return CheckFailure{std::string(rule.range->In(language)), std::string(rule.resetText)};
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

    if (monthNumber == 2 && dayNumber == 29 && !IsLeapYear(yearNumber)) {
        const Wording& why = yearNumber % 4 != 0 ? kNotLeapYear : kNotGregorianLeapYear;
        return WithNumbers(why.In(language), {yearNumber});
    }
    // Only the short months are tested; a day beyond 31 is the day field's own rule.
    const int length = MonthLength(yearNumber, monthNumber);
    if (length < 31 && dayNumber > length) {
        return WithNumbers(kNoSuchDay.In(language), {dayNumber, monthNumber});
    }
    if (name.empty()) {
        return std::string(kEmptyName.In(language));
    }
    if (name.find('#') != std::string_view::npos) {
        return std::string(kHashInName.In(language));
    }
    if (year.find('#') != std::string_view::npos) {
        return std::string(kHashInYear.In(language));
    }
    return std::nullopt;
}

} // namespace jubelio
