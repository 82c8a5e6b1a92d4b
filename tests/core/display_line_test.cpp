// SPDX-License-Identifier: GPL-3.0-or-later
// Display lines: the birthday arithmetic with its borrow, ages across the missing year 0, leap
// days, the unit words with their padding and the two languages.
#include "core/display_line.h"

#include "core/cp1252.h"
#include "core/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace jubelio {
namespace {

constexpr Date k13Feb1999{1999, 2, 13};

struct Case {
    std::string record;
    Date today;
    Language language;
    std::string line;
};

void ExpectLines(const Case* begin, const Case* end) {
    for (const Case* c = begin; c != end; ++c) {
        EXPECT_EQ(MakeDisplayLine(c->record, c->today, c->language), c->line)
            << c->record.substr(0, 60) << " on " << c->today.year << "-" << c->today.month << "-"
            << c->today.day << " in " << static_cast<int>(c->language);
    }
}

TEST(DisplayLineTest, CountdownAndCongratulation) {
    const Case cases[] = {
        {"Anna Lind#7 3 1962#", k13Feb1999, Language::kEnglish,
         "Anna Lind                reach 37 in 22 days"},
        {"Anna Lind#7 3 1962#", k13Feb1999, Language::kNorwegian,
         std::string("Anna Lind              fyller 37 år om 22 dager")},
        {"Anna Lind#13 2 1962#", k13Feb1999, Language::kEnglish,
         "Anna Lind                reach 37 today, CONGRATULATIONS!"},
        {"Anna Lind#13 2 1962#", k13Feb1999, Language::kNorwegian,
         std::string("Anna Lind              fyller 37 år i dag, GRATULERER!")},
        {"Anna Lind#14 2 1962#", k13Feb1999, Language::kEnglish,
         "Anna Lind                reach 37 in  1 day "},
        {"Anna Lind#14 2 1962#", k13Feb1999, Language::kNorwegian,
         std::string("Anna Lind              fyller 37 år om  1 dag  ")},
        {"Anna Lind#12 2 1962#", k13Feb1999, Language::kEnglish,
         "Anna Lind                reach 38 in 11 months and 27 days"},
        {"Anna Lind#12 2 1962#", k13Feb1999, Language::kNorwegian,
         std::string("Anna Lind              fyller 38 år om 11 måneder og 27 dager")},
        {"Anna Lind#20 4 1962#", k13Feb1999, Language::kEnglish,
         "Anna Lind                reach 37 in  2 months and  7 days"},
        {"Anna Lind#13 3 1962#", k13Feb1999, Language::kEnglish,
         "Anna Lind                reach 37 in  1 month  and  0 days"},
        {"Anna Lind#13 3 1962#", k13Feb1999, Language::kNorwegian,
         std::string("Anna Lind              fyller 37 år om  1 måned   og  0 dager")},
        {"Anna Lind#14 3 1962#", k13Feb1999, Language::kEnglish,
         "Anna Lind                reach 37 in  1 month  and  1 day "},
        {"Anna Lind#14 3 1962#", k13Feb1999, Language::kNorwegian,
         std::string("Anna Lind              fyller 37 år om  1 måned   og  1 dag  ")},
        {"Anna Lind#12 3 1999#",
         {1999, 3, 13},
         Language::kEnglish,
         "Anna Lind                reach  1 in 11 months and 30 days"},
        {"Anna Lind#7 3 1998#", k13Feb1999, Language::kEnglish,
         "Anna Lind                reach  1 in 22 days"},
    };
    ExpectLines(std::begin(cases), std::end(cases));
}

TEST(DisplayLineTest, LanguageCodesOtherThanNSelectEnglish) {
    for (char code : {'E', 'n', '\0', ' ', 'Y'}) {
        EXPECT_EQ(MakeDisplayLine("Anna Lind#7 3 1962#", k13Feb1999, LanguageOfCode(code)),
                  "Anna Lind                reach 37 in 22 days")
            << static_cast<int>(code);
    }
}

TEST(DisplayLineTest, YearsAroundTheMissingYearZero) {
    const Case cases[] = {
        {"Anna Lind#1 1 -44#", k13Feb1999, Language::kEnglish,
         "Anna Lind                reach 2043 in 10 months and 16 days"},
        {"Anna Lind#7 3 -44#", k13Feb1999, Language::kEnglish,
         "Anna Lind                reach 2042 in 22 days"},
        {"Anna Lind#7 3 -1#",
         {1, 2, 13},
         Language::kEnglish,
         "Anna Lind                reach  1 in 22 days"},
        {"Anna Lind#13 2 -1#",
         {1, 2, 13},
         Language::kEnglish,
         "Anna Lind                reach  1 today, CONGRATULATIONS!"},
        {"Anna Lind#7 3 -#", k13Feb1999, Language::kEnglish,
         "Anna Lind                reach 1999 in 22 days"},
        {"Anna Lind#  0#", k13Feb1999, Language::kEnglish,
         "Anna Lind                reach 2000 in  9 months and 15 days"},
        {"Anna Lind#7 3 2005#", k13Feb1999, Language::kEnglish,
         "Anna Lind                reach -6 in 22 days"},
    };
    ExpectLines(std::begin(cases), std::end(cases));
}

TEST(DisplayLineTest, LeapDaysAndTheBorrowedMonth) {
    const Case cases[] = {
        {"Anna Lind#29 2 1960#", k13Feb1999, Language::kEnglish,
         "Anna Lind                reach 39 in 16 days"},
        {"Anna Lind#29 2 1960#",
         {1999, 2, 28},
         Language::kEnglish,
         "Anna Lind                reach 39 in  1 day "},
        {"Anna Lind#29 2 1960#",
         {1999, 3, 1},
         Language::kEnglish,
         "Anna Lind                reach 40 in 11 months and 28 days"},
        {"Anna Lind#29 2 1960#",
         {2000, 2, 29},
         Language::kEnglish,
         "Anna Lind                reach 40 today, CONGRATULATIONS!"},
        {"Anna Lind#5 3 1960#",
         {2000, 2, 20},
         Language::kEnglish,
         "Anna Lind                reach 40 in 14 days"},
        {"Anna Lind#5 3 1460#",
         {1500, 2, 20},
         Language::kEnglish,
         "Anna Lind                reach 40 in 14 days"},
        {"Anna Lind#5 3 1960#",
         {1999, 2, 20},
         Language::kEnglish,
         "Anna Lind                reach 39 in 13 days"},
        {"Anna Lind#5 3 1860#",
         {1900, 2, 20},
         Language::kEnglish,
         "Anna Lind                reach 40 in 13 days"},
        {"Anna Lind#1 2 1960#",
         {1999, 1, 31},
         Language::kEnglish,
         "Anna Lind                reach 39 in  1 day "},
        {"Anna Lind# 2 1960#",
         {1999, 1, 31},
         Language::kEnglish,
         "Anna Lind                reach 39 today, CONGRATULATIONS!"},
        {"Anna Lind#30 1 1960#",
         {1999, 1, 31},
         Language::kEnglish,
         "Anna Lind                reach 40 in 11 months and 30 days"},
        {"Anna Lind#29 4 1960#",
         {1999, 4, 30},
         Language::kEnglish,
         "Anna Lind                reach 40 in 11 months and 29 days"},
    };
    ExpectLines(std::begin(cases), std::end(cases));
}

TEST(DisplayLineTest, NeverCongratulatesALeapDayInACommonYear) {
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= MonthLength(1999, month); ++day) {
            const std::string line =
                MakeDisplayLine("Anna#29 2 1960#", {1999, month, day}, Language::kEnglish);
            EXPECT_EQ(line.find("CONGRATULATIONS"), std::string::npos) << month << "-" << day;
        }
    }
}

// The reminders' congratulation is the window's line of the day, also across the year 0 and for a
// name longer than its column.
TEST(DisplayLineTest, CongratulationLineIsTheLineOfTheDay) {
    const std::string longName(30, 'x');
    for (const Language language : {Language::kEnglish, Language::kNorwegian}) {
        for (const auto& [name, year, today] :
             {std::tuple{std::string("Anna"), 1962, Date{1999, 2, 13}},
              std::tuple{std::string("Caesar"), -44, Date{1999, 7, 12}},
              std::tuple{longName, 1, Date{1, 1, 1}}}) {
            const std::string record = name + "#" + std::to_string(today.day) + " " +
                                       std::to_string(today.month) + " " + std::to_string(year) +
                                       "#";
            EXPECT_EQ(MakeCongratulationLine(name, AgeReachedIn(today.year, year), language),
                      MakeDisplayLine(record, today, language))
                << record;
        }
    }
    EXPECT_EQ(AgeReachedIn(2027, 1960), 67);
    EXPECT_EQ(AgeReachedIn(1, -1), 1);
    EXPECT_EQ(MakeCongratulationLine("Anna", 67, Language::kNorwegian),
              std::string("Anna                   fyller 67 år i dag, GRATULERER!"));
}

// An empty year text: the year of birth is not known. The line counts down as for anyone, with a
// word for the birthday in place of the age, and the countdown in the same column.
TEST(DisplayLineTest, WithoutAYearTheLineHasNoAge) {
    const Case cases[] = {
        {"Per#16 5 #", k13Feb1999, Language::kEnglish,
         "Per                      birthday in  3 months and  3 days"},
        {"Per#16 5 #", k13Feb1999, Language::kNorwegian,
         std::string("Per                         bursdag om  3 måneder og  3 dager")},
        {"Per#14 2 ##1998 ring", k13Feb1999, Language::kEnglish,
         "Per                      birthday in  1 day "},
        {"Per#14 3 #", k13Feb1999, Language::kNorwegian,
         std::string("Per                         bursdag om  1 måned   og  1 dag  ")},
        {"Per#13 2 #", k13Feb1999, Language::kEnglish,
         "Per                      birthday today, CONGRATULATIONS!"},
        {"Per#13 2 #", k13Feb1999, Language::kNorwegian,
         std::string("Per                         bursdag i dag, GRATULERER!")},
        // No '#' after the month, or none at all: the year text is empty too.
        {"Per#12 2", k13Feb1999, Language::kEnglish,
         "Per                      birthday in 11 months and 27 days"},
        {"Anna Lind", k13Feb1999, Language::kEnglish,
         "Anna Lind                birthday in  9 months and 15 days"},
        {"Anna Lind#  #", k13Feb1999, Language::kEnglish,
         "Anna Lind                birthday in  9 months and 15 days"},
        // 29 February without a year as with one: counted towards 29 February, never
        // congratulated in a common year.
        {"Per#29 2 #", k13Feb1999, Language::kEnglish,
         "Per                      birthday in 16 days"},
        {"Per#29 2 #",
         {1999, 2, 28},
         Language::kEnglish,
         "Per                      birthday in  1 day "},
        {"Per#29 2 #",
         {1999, 3, 1},
         Language::kNorwegian,
         std::string("Per                         bursdag om 11 måneder og 28 dager")},
        {"Per#29 2 #",
         {2000, 2, 29},
         Language::kEnglish,
         "Per                      birthday today, CONGRATULATIONS!"},
    };
    ExpectLines(std::begin(cases), std::end(cases));

    // The countdown and the congratulation stand in the column where they stand after an age of
    // two digits: after the name's column and " reach 37" or " fyller 37 år".
    for (const Language language : {Language::kEnglish, Language::kNorwegian}) {
        const bool english = language == Language::kEnglish;
        const std::size_t head = english ? 24 + 9 : 22 + 13;
        for (const Date today : {k13Feb1999, Date{1999, 3, 7}, Date{1999, 12, 31}}) {
            const std::string with = MakeDisplayLine("Per#7 3 1962#", today, language);
            const std::string without = MakeDisplayLine("Per#7 3 #", today, language);
            const std::string_view withHead = FirstCharacters(with, head);
            const std::string_view withoutHead = FirstCharacters(without, head);
            EXPECT_TRUE(withHead.ends_with(english ? " reach 37" : " fyller 37 år") ||
                        withHead.ends_with(english ? " reach 38" : " fyller 38 år"))
                << with;
            EXPECT_TRUE(withoutHead.ends_with(english ? " birthday" : " bursdag")) << without;
            EXPECT_EQ(with.substr(withHead.size()), without.substr(withoutHead.size())) << without;
        }
    }
    for (const Language language : {Language::kEnglish, Language::kNorwegian}) {
        EXPECT_EQ(MakeCongratulationLine("Per", std::nullopt, language),
                  MakeDisplayLine("Per#13 2 #", k13Feb1999, language));
    }
}

TEST(DisplayLineTest, IgnoresTheMemoText) {
    EXPECT_EQ(
        MakeDisplayLine("Anna Lind#7 3 1962##1998 ring#13 2 1900", k13Feb1999, Language::kEnglish),
        MakeDisplayLine("Anna Lind#7 3 1962", k13Feb1999, Language::kEnglish));
}

TEST(DisplayLineTest, LongNamesArePrintedWholeAndPushTheRest) {
    const std::string name22(22, 'x');
    const std::string name24(24, 'x');
    const std::string name500(500, 'x');
    const Case cases[] = {
        {name22 + "#7 3 1962#", k13Feb1999, Language::kNorwegian,
         name22 + std::string(" fyller 37 år om 22 dager")},
        {name24 + "#7 3 1962#", k13Feb1999, Language::kEnglish, name24 + " reach 37 in 22 days"},
        {name22 + "y#7 3 1962#", k13Feb1999, Language::kEnglish, name22 + "y  reach 37 in 22 days"},
        {name500 + "#12 2 1962#", k13Feb1999, Language::kEnglish,
         name500 + " reach 38 in 11 months and 27 days"},
        {name500 + "#12 2 1962#", k13Feb1999, Language::kNorwegian,
         name500 + std::string(" fyller 38 år om 11 måneder og 27 dager")},
    };
    ExpectLines(std::begin(cases), std::end(cases));
}

TEST(DisplayLineTest, ExtremeNumbersDoNotOverflow) {
    const std::string nines(40, '9');
    const Case cases[] = {
        // Year texts beyond int saturate; the age is then computed in a wider type.
        {"Anna Lind#7 3 " + nines + "#", k13Feb1999, Language::kEnglish,
         "Anna Lind                reach -2147481648 in 22 days"},
        {"Anna Lind#7 3 -" + nines + "#", k13Feb1999, Language::kEnglish,
         "Anna Lind                reach 2147485646 in 22 days"},
        {"Anna Lind#13 2 -2147483648#",
         {2147483647, 2, 13},
         Language::kEnglish,
         "Anna Lind                reach 4294967294 today, CONGRATULATIONS!"},
        // The year -2147483648 is a leap year: its February lends 29 days.
        {"Anna Lind#7 3 2147483647#",
         {-2147483647 - 1, 2, 13},
         Language::kEnglish,
         "Anna Lind                reach -4294967295 in 23 days"},
        // Day and month numbers no calendar holds are counted as they stand.
        {"Anna Lind#" + nines + " 3 1962#", k13Feb1999, Language::kEnglish,
         "Anna Lind                reach 37 in  1 month  and 2147483634 days"},
        {"Anna Lind#7 " + nines + " 1962#", k13Feb1999, Language::kEnglish,
         "Anna Lind                reach 37 in 2147483644 months and 22 days"},
        {"Anna Lind#40 2 1962#", k13Feb1999, Language::kEnglish,
         "Anna Lind                reach 37 in 27 days"},
    };
    ExpectLines(std::begin(cases), std::end(cases));
}

// Names in every script are padded by the columns they take in a fixed-pitch font: a wide East
// Asian character takes two, a combining mark none, so that ages and countdowns stand in columns.
TEST(DisplayLineTest, NamesInEveryScriptPadToTheSameColumn) {
    const Case cases[] = {
        {"Łukasz Żółć#14 2 1970#", k13Feb1999, Language::kEnglish,
         "Łukasz Żółć              reach 29 in  1 day "},
        {"Олена Коваленко#14 2 1970#", k13Feb1999, Language::kEnglish,
         "Олена Коваленко          reach 29 in  1 day "},
        {"王小明#14 2 1970#", k13Feb1999, Language::kEnglish,
         "王小明                   reach 29 in  1 day "},
        {"Nguye\xCC\x82\xCC\x83n Thị#14 2 1970#", k13Feb1999, Language::kNorwegian,
         "Nguye\xCC\x82\xCC\x83n Thị             fyller 29 år om  1 dag  "},
        {"Ζωή#14 2 1970#", k13Feb1999, Language::kNorwegian,
         "Ζωή                    fyller 29 år om  1 dag  "},
    };
    ExpectLines(std::begin(cases), std::end(cases));
}

} // namespace
} // namespace jubelio
