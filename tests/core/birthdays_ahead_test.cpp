// SPDX-License-Identifier: GPL-3.0-or-later
// The days to the next birthday against the window's own lines: walking day by day, the birthday
// is the day the line congratulates, or the day after its "in 1 day".
#include "core/birthdays_ahead.h"

#include "core/display_line.h"
#include "core/record.h"
#include "tests/support/countdown_lines.h"
#include "tests/support/literal_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

namespace jubelio {
namespace {

// Days from each day of `year` until the line congratulates, or until the day after one whose
// line says "in 1 day", counted backwards over that year and the next.
std::vector<int> DaysByTheLines(const std::string& record, int year) {
    const std::vector<CountdownLine> lines =
        CountdownLines(record, {year, 1, 1}, {year + 1, 12, 31});
    constexpr int kNever = 1000;
    std::vector<int> days(lines.size(), kNever);
    int next = kNever;
    for (std::size_t i = lines.size(); i-- > 0;) {
        next = std::min(next + 1, kNever);
        if (lines[i].oneDayLeft) {
            next = 1;
        }
        if (lines[i].congratulates || (i > 0 && lines[i - 1].oneDayLeft)) {
            next = 0;
        }
        days[i] = next;
    }
    return days;
}

TEST(BirthdaysAhead, DaysAwayFollowTheCountdownOnEveryDayOfTheYear) {
    const std::vector<std::string> records = {
        "Leap#29 2 1960#",        "Eve#31 12 1970#",   "New Year#1 1 -44#", "March#1 3 1999#",
        "Julian leap#29 2 1500#", "Feb 28#28 2 1900#", "May#15 5 2001#"};
    for (int year : {1500, 1999, 2000, 2027, 2028, 2100}) {
        for (const std::string& record : records) {
            const auto birthday = BirthdayOf(record);
            ASSERT_TRUE(birthday) << record;
            const std::vector<int> expected = DaysByTheLines(record, year);
            std::size_t i = 0;
            for (Date d{year, 1, 1}; d.year == year; d = NextDay(d), ++i) {
                ASSERT_EQ(DaysBetween(d, NextBirthday(*birthday, d)), expected[i])
                    << record << " on " << d.year << "-" << d.month << "-" << d.day;
            }
        }
    }
}

TEST(BirthdaysAhead, LeapDayFallsOnFirstOfMarchInOtherYears) {
    const Birthday leap{29, 2};
    const Date on2027 = NextBirthday(leap, {2027, 2, 28});
    EXPECT_EQ((std::array{on2027.year, on2027.month, on2027.day}), (std::array{2027, 3, 1}));
    const Date on1March = NextBirthday(leap, {2027, 3, 1});
    EXPECT_EQ((std::array{on1March.year, on1March.month, on1March.day}), (std::array{2027, 3, 1}));
    const Date after = NextBirthday(leap, {2027, 3, 2});
    EXPECT_EQ((std::array{after.year, after.month, after.day}), (std::array{2028, 2, 29}));
    const Date inLeapYear = NextBirthday(leap, {2028, 3, 1});
    EXPECT_EQ((std::array{inLeapYear.year, inLeapYear.month, inLeapYear.day}),
              (std::array{2029, 3, 1}));
}

TEST(BirthdaysAhead, OnlyRealDaysAreBirthdays) {
    for (const char* record : {"No date", "A#0 3 1960#", "A#31 4 1960#", "A#30 2 1960#",
                               "A#1 13 1960#", "A#1 0 1960#"}) {
        EXPECT_FALSE(BirthdayOf(record)) << record;
    }
    EXPECT_TRUE(BirthdayOf("A#07 03 -#"));
}

TEST(BirthdaysAhead, UpcomingKeepsTheListOrderAndTheLimit) {
    const Date today{2027, 12, 20};
    RegisterLists lists;
    for (const char* record :
         {"In Jan#10 1 1990#", "Today#20 12 1980#", "Eve#31 12 1970#", "Bad#31 4 1970#"}) {
        InsertChronological(lists, record, MakeDisplayLine(record, today, Language::kNorwegian), 0,
                            today);
    }
    const auto within = [&](int days) {
        return UpcomingLines(lists, today, days, Language::kNorwegian);
    };
    EXPECT_EQ(within(0),
              (std::vector{MakeDisplayLine("Today#20 12 1980#", today, Language::kNorwegian)}));
    EXPECT_EQ(within(11),
              (std::vector{MakeDisplayLine("Today#20 12 1980#", today, Language::kNorwegian),
                           MakeDisplayLine("Eve#31 12 1970#", today, Language::kNorwegian)}));
    EXPECT_EQ(within(20).size(), 2u);
    EXPECT_EQ(within(21).size(), 3u);
    EXPECT_EQ(within(366).size(), 3u);
}

// The age reached, and none for someone whose year text is empty (not the age from the year 0).
TEST(BirthdaysAhead, UpcomingGivesNoAgeWithoutAYear) {
    const Date today{2027, 3, 1};
    RegisterLists lists;
    for (const char* record : {"Year#1 3 1990#", "Zero#2 3 0#", "None#29 2 #"}) {
        InsertChronological(lists, record, MakeDisplayLine(record, today, Language::kEnglish), 0,
                            today);
    }
    std::map<std::string, std::optional<std::int64_t>> ages;
    for (const UpcomingBirthday& person : UpcomingBirthdays(lists, today, 1)) {
        ages[std::string(ParseRecordView(lists.Record(person.index)).name)] = person.age;
    }
    EXPECT_EQ(ages, (std::map<std::string, std::optional<std::int64_t>>{
                        {"Year", 37}, {"Zero", 2027}, {"None", std::nullopt}}));
}

// Around 29 February of a common and a leap year, in both languages: the person born on it is
// congratulated on 1 March of the common year with the age reached, after those the window
// congratulates.
TEST(BirthdaysAhead, UpcomingLinesAroundTheLeapDay) {
    const std::vector<std::string> records = {"Leap#29 2 1960#", "March#1 3 1990#",
                                              "Feb#28 2 2000#"};
    struct Case {
        Date today;
        std::vector<std::string> english;
        std::vector<std::string> norwegian;
    };
    const std::vector<Case> cases = {
        {{2027, 2, 28},
         {"Feb                      reach 27 today, CONGRATULATIONS!",
          "Leap                     reach 67 in  1 day ",
          "March                    reach 37 in  1 day "},
         {"Feb                    fyller 27 år i dag, GRATULERER!",
          "Leap                   fyller 67 år om  1 dag  ",
          "March                  fyller 37 år om  1 dag  "}},
        {{2027, 3, 1},
         {"March                    reach 37 today, CONGRATULATIONS!",
          "Leap                     reach 67 today, CONGRATULATIONS!"},
         {"March                  fyller 37 år i dag, GRATULERER!",
          "Leap                   fyller 67 år i dag, GRATULERER!"}},
        {{2028, 2, 28},
         {"Feb                      reach 28 today, CONGRATULATIONS!",
          "Leap                     reach 68 in  1 day "},
         {"Feb                    fyller 28 år i dag, GRATULERER!",
          "Leap                   fyller 68 år om  1 dag  "}},
        {{2028, 2, 29},
         {"Leap                     reach 68 today, CONGRATULATIONS!",
          "March                    reach 38 in  1 day "},
         {"Leap                   fyller 68 år i dag, GRATULERER!",
          "March                  fyller 38 år om  1 dag  "}},
        {{2028, 3, 1},
         {"March                    reach 38 today, CONGRATULATIONS!"},
         {"March                  fyller 38 år i dag, GRATULERER!"}},
    };
    for (const Case& c : cases) {
        for (const Language language : {Language::kEnglish, Language::kNorwegian}) {
            SCOPED_TRACE(std::to_string(c.today.year) + "-" + std::to_string(c.today.month) + "-" +
                         std::to_string(c.today.day) + " " +
                         std::to_string(static_cast<int>(language)));
            RegisterLists lists;
            for (const std::string& record : records) {
                InsertChronological(lists, record, MakeDisplayLine(record, c.today, language), 0,
                                    c.today);
            }
            std::vector<std::string> expected;
            for (const std::string& line :
                 language == Language::kEnglish ? c.english : c.norwegian) {
                expected.push_back(line);
            }
            EXPECT_EQ(UpcomingLines(lists, c.today, 1, language), expected);
        }
    }
}

} // namespace
} // namespace jubelio
