// SPDX-License-Identifier: GPL-3.0-or-later
// The field rules and the whole-person check: messages in both languages, reset texts, and the
// order in which failures are reported.
#include "ui/person_checks.h"

#include "core/cp1252.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace jubelio {
namespace {

// One expected outcome of CheckDateField: the field, the text typed into it, the language code,
// and the message and reset text a failure should carry.
struct FieldCase {
    DateField field;
    std::string text;
    char language;
    std::optional<std::string> message; // nullopt: the text passes
    // Compared only when a failure is expected, so a passing case leaves it empty; in the failing
    // cases here it is 31 for a day, 12 for a month and 1900 for a year.
    std::string resetText;
};

// Names the field in the trace of a failing case.
const char* FieldName(DateField field) {
    switch (field) {
    case DateField::Day:
        return "day";
    case DateField::Month:
        return "month";
    case DateField::Year:
        return "year";
    }
    // Reached only by a DateField value outside the three cases; without it the function could end
    // with no return value.
    return "?";
}

// Each case goes through LanguageOfCode before CheckDateField, so the language code in a case is
// read just as the program reads it.
TEST(CheckDateField, FormRangeAndResetTextInBothLanguages) {
    const std::string dayForm = "Use only digits in the Day field";
    const std::string dayRange = "Day number must be between 1 and 31";
    const std::string monthForm = "Use only digits in the Month field";
    const std::string monthRange = "Month number must be between 1 and 12";
    const std::string yearForm = "Use only digits in the Date of Year field";
    const std::string dayFormN = "Kun tall er tillatt i dato feltet";
    const std::string dayRangeN{"Dato må være mellom 1 og 31"};
    const std::string monthFormN{"Kun tall er tillatt i måned feltet"};
    const std::string monthRangeN{"Måned må være mellom 1 og 12"};
    const std::string yearFormN{"Kun tall er tillatt i Fødselsår feltet"};
    const auto D = DateField::Day;
    const auto M = DateField::Month;
    const auto Y = DateField::Year;

    // By these cases only the first two characters must be digits, and the range is checked on the
    // number the text reads as: "12x" passes as 12, "7a" fails its form at its second character,
    // and "123" has a digit form but reads as 123, over 31. A year is checked for digits to its
    // end, so "19x5" fails even though a record would read it as 19.
    const std::vector<FieldCase> cases = {
        // Day: one or two leading digits, then 1..31 by the number of the whole text.
        {D, "", 'E', dayForm, "31"},
        {D, "a7", 'E', dayForm, "31"},
        {D, "7a", 'E', dayForm, "31"},
        {D, " 7", 'E', dayForm, "31"},
        {D, "-7", 'E', dayForm, "31"},
        {D, "00", 'E', dayRange, "31"},
        {D, "0", 'E', dayRange, "31"},
        {D, "32", 'E', dayRange, "31"},
        {D, "123", 'E', dayRange, "31"},
        {D, "7", 'E', std::nullopt, ""},
        {D, "07", 'E', std::nullopt, ""},
        {D, "1", 'E', std::nullopt, ""},
        {D, "31", 'E', std::nullopt, ""},
        {D, "12x", 'E', std::nullopt, ""},
        {D, "", 'N', dayFormN, "31"},
        {D, "32", 'N', dayRangeN, "31"},
        // Month: the same shape with 1..12.
        {M, "", 'E', monthForm, "12"},
        {M, "1a", 'E', monthForm, "12"},
        {M, "0", 'E', monthRange, "12"},
        {M, "13", 'E', monthRange, "12"},
        {M, "1", 'E', std::nullopt, ""},
        {M, "12", 'E', std::nullopt, ""},
        {M, "x", 'N', monthFormN, "12"},
        {M, "13", 'N', monthRangeN, "12"},
        // Year: a leading '-' is allowed, then digits to the end; there is no range. An empty
        // year passes: the year is not known.
        {Y, "", 'E', std::nullopt, ""},
        {Y, "x", 'E', yearForm, "1900"},
        {Y, "1-", 'E', yearForm, "1900"},
        {Y, "--5", 'E', yearForm, "1900"},
        {Y, "-", 'E', std::nullopt, ""},
        {Y, "-5", 'E', std::nullopt, ""},
        {Y, "0", 'E', std::nullopt, ""},
        {Y, "1962", 'E', std::nullopt, ""},
        {Y, "-1962", 'E', std::nullopt, ""},
        // A record reads "19x5" back as the year 19 with "5" in the memo text.
        {Y, "19x5", 'E', yearForm, "1900"},
        {Y, "19#0", 'E', yearForm, "1900"},
        {Y, "196 ", 'E', yearForm, "1900"},
        {Y, "-19-", 'E', yearForm, "1900"},
        {Y, "", 'N', std::nullopt, ""},
        {Y, " ", 'N', yearFormN, "1900"},
        {Y, "19x5", 'N', yearFormN, "1900"},
        // Only the capital 'N' selects Norwegian.
        {D, "", 'n', dayForm, "31"},
        {M, "0", '\0', monthRange, "12"},
    };

    // The cases share one test body, so the trace labels any failure with its field, text and
    // language.
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(std::string(FieldName(c.field)) + " '" + c.text + "' language '" +
                     std::string(1, c.language) + "'");
        const auto failure = CheckDateField(c.field, c.text, LanguageOfCode(c.language));
        // ASSERT rather than EXPECT: a mismatch ends the test here, so *c.message below is read
        // only when the case expects a message.
        ASSERT_EQ(failure.has_value(), c.message.has_value());
        if (failure) {
            // A failing result's message and reset text are compared; a passing result has nothing
            // more to compare.
            EXPECT_EQ(failure->message, *c.message);
            EXPECT_EQ(failure->resetText, c.resetText);
        }
    }
}

// One whole-person case: name, day, month and year as typed, the language code, and the one
// message expected, or nullopt when the person passes.
struct PersonCase {
    std::string name, day, month, year;
    char language;
    std::optional<std::string> message;
};

// Covers the leap-year rule, the month lengths, the name and '#' checks, which failure wins when
// several apply, and the Norwegian texts.
TEST(CheckPerson, DateNameAndHashInBothLanguages) {
    const std::string emptyName = "The Name field must contain a string";
    const std::string hashName = "The Name field cannot contain any hash ('#') characters";
    const std::string hashYear = "The Year field cannot contain any hash ('#') characters";

    // Worked leap years from these cases: 1500 is divisible by 4 and falls under the Julian rule,
    // so it passes; 1900 is divisible by 100 but not by 400 under the Gregorian rule, so it fails
    // with the Gregorian message; -3 leaves a remainder by 4 and fails, while -100 is divisible by
    // 4 and passes. Only February and 30-day months are limited, so 40 in month 13 and 0 in month
    // 0 pass. When several checks fail, the first reported is the date, then an empty name, then
    // '#' in the name, then '#' in the year.
    const std::vector<PersonCase> cases = {
        // 29 February: Julian rule up to 1582, Gregorian after, signed divisibility.
        {"Anna", "29", "2", "1999", 'E', "1999 is not leap year."},
        {"Anna", "29", "2", "-3", 'E', "-3 is not leap year."},
        {"Anna", "29", "2", "1582", 'E', "1582 is not leap year."},
        {"Anna", "29", "2", "1900", 'E',
         "1900 is not leap year according to the Gregorian calendar,"},
        {"Anna", "29", "2", "1700", 'E',
         "1700 is not leap year according to the Gregorian calendar,"},
        {"Anna", "29", "2", "2000", 'E', std::nullopt},
        {"Anna", "29", "2", "1996", 'E', std::nullopt},
        {"Anna", "29", "2", "1600", 'E', std::nullopt},
        {"Anna", "29", "2", "1500", 'E', std::nullopt},
        {"Anna", "29", "2", "1300", 'E', std::nullopt},
        {"Anna", "29", "2", "-4", 'E', std::nullopt},
        {"Anna", "29", "2", "-100", 'E', std::nullopt},
        {"Anna", "29", "2", "-400", 'E', std::nullopt},
        // Without a year 29 February passes, the other months keep their lengths.
        {"Anna", "29", "2", "", 'E', std::nullopt},
        {"Anna", "30", "2", "", 'E', "Error in date, \nit is not 30 days in month number 2"},
        {"Anna", "31", "4", "", 'N',
         std::string{"Feil i dato,\ndet er ikke 31 dager i måned nummer 4"}},
        {"Anna", "31", "12", "", 'E', std::nullopt},
        // The numbers of the texts decide, not the texts.
        {"Anna", "29", "02", "19x6", 'E', "19 is not leap year."},
        {"Anna", "28", "2", "1999", 'E', std::nullopt},
        // Days of the month: February and the 30-day months only; no lower bound.
        {"Anna", "30", "2", "2000", 'E', "Error in date, \nit is not 30 days in month number 2"},
        {"Anna", "30", "02", "1999", 'E', "Error in date, \nit is not 30 days in month number 2"},
        {"Anna", "31", "4", "1962", 'E', "Error in date, \nit is not 31 days in month number 4"},
        {"Anna", "31", "6", "1962", 'E', "Error in date, \nit is not 31 days in month number 6"},
        {"Anna", "31", "9", "1962", 'E', "Error in date, \nit is not 31 days in month number 9"},
        {"Anna", "31", "11", "1962", 'E', "Error in date, \nit is not 31 days in month number 11"},
        {"Anna", "99", "4", "1962", 'E', "Error in date, \nit is not 99 days in month number 4"},
        {"Anna", "30", "4", "1962", 'E', std::nullopt},
        {"Anna", "31", "5", "1962", 'E', std::nullopt},
        {"Anna", "31", "12", "1962", 'E', std::nullopt},
        {"Anna", "32", "1", "1962", 'E', std::nullopt},
        {"Anna", "40", "13", "1962", 'E', std::nullopt},
        {"Anna", "0", "0", "1962", 'E', std::nullopt},
        // Name and '#'.
        {"", "7", "3", "1962", 'E', emptyName},
        {"Anna#Lind", "7", "3", "1962", 'E', hashName},
        {"Anna", "7", "3", "19#0", 'E', hashYear},
        {"Anna Lind", "7", "3", "1962", 'E', std::nullopt},
        // Only the first failure is reported.
        {"", "30", "2", "1962", 'E', "Error in date, \nit is not 30 days in month number 2"},
        {"#", "29", "2", "1999", 'E', "1999 is not leap year."},
        {"", "7", "3", "19#0", 'E', emptyName},
        {"A#", "7", "3", "19#0", 'E', hashName},
        // Norwegian.
        {"Anna", "29", "2", "1999", 'N', "1999 er ikke skuddår."},
        {"Anna", "29", "2", "1900", 'N',
         std::string{"1900 er ikke skuddår etter Gregoriansk kalender"}},
        {"Anna", "31", "4", "1962", 'N',
         std::string{"Feil i dato,\ndet er ikke 31 dager i måned nummer 4"}},
        {"", "7", "3", "1962", 'N', std::string{"Navnefeltet må inneholde en tekst"}},
        {"A#", "7", "3", "1962", 'N', "Navnefeltet kan ikke inneholde skigard ('#') "},
        {"Anna", "7", "3", "19#0", 'N', std::string{"Årsfeltet kan ikke inneholde skigard ('#') "}},
        {"Anna", "7", "3", "1962", 'N', std::nullopt},
        // Any code but 'N' is English.
        {"", "7", "3", "1962", 'n', emptyName},
    };

    // The expected value is the whole optional, so one comparison checks both that the person
    // passes or fails and which message a failure gives.
    for (const PersonCase& c : cases) {
        SCOPED_TRACE("'" + c.name + "' " + c.day + " " + c.month + " " + c.year + " language '" +
                     std::string(1, c.language) + "'");
        // EXPECT rather than ASSERT: every case runs, and each mismatch is reported under its own
        // trace.
        EXPECT_EQ(CheckPerson(c.name, c.day, c.month, c.year, LanguageOfCode(c.language)),
                  c.message);
    }
}

} // namespace
} // namespace jubelio
