// SPDX-License-Identifier: GPL-3.0-or-later
// The person record's parse and composition, the numbers of date texts and the memo list.
#include "core/record.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace jubelio {
namespace {

// The cases show the layout: the name runs to the first '#', then day, month and year. Each of
// these stops at its first character that does not belong to it, that character is skipped
// whatever it is, and everything after the year's ending character is the memo, further hashes
// included. In "Anna#7  3 1962#" the second blank ends an empty month, so the year is "3" and the
// memo is "1962#".
TEST(ParseRecordTest, SplitsIntoFiveTexts) {
    struct Case {
        std::string record;
        PersonRecord expected;
    };
    // Only the year may begin with '-'. In "-7" the day is empty and the '-' is its skipped end.
    // "19-4" ends the year at the '-'. "--4" keeps a single '-' as the year.
    const Case cases[] = {
        {"Anna Lind#7 3 1962#", {"Anna Lind", "7", "3", "1962", ""}},
        {"Anna Lind#07 03 1962##1998 ring#2001 trip",
         {"Anna Lind", "07", "03", "1962", "#1998 ring#2001 trip"}},
        {"Anna Lind", {"Anna Lind", "", "", "", ""}},
        {"Anna Lind 7 3 1962", {"Anna Lind 7 3 1962", "", "", "", ""}},
        {"Anna#7 3", {"Anna", "7", "3", "", ""}},
        {"Anna#7", {"Anna", "7", "", "", ""}},
        {"Anna#", {"Anna", "", "", "", ""}},
        {"#7 3 1962#", {"", "7", "3", "1962", ""}},
        {"", {"", "", "", "", ""}},
        {"Anna#7 3 -44#", {"Anna", "7", "3", "-44", ""}},
        {"Anna#7 3 -#", {"Anna", "7", "3", "-", ""}},
        {"Anna#7 3 19-4#x", {"Anna", "7", "3", "19", "4#x"}},
        {"Anna#7 3 --4#x", {"Anna", "7", "3", "-", "4#x"}},
        {"Anna#7/3/1962#", {"Anna", "7", "3", "1962", ""}},
        {"Anna#7  3 1962#", {"Anna", "7", "", "3", "1962#"}},
        {"Anna#1 2 19x5#1998 ring", {"Anna", "1", "2", "19", "5#1998 ring"}},
        {"Anna#-7 3 1962#", {"Anna", "", "7", "3", "1962#"}},
        {"Anna#7 3 1962# ", {"Anna", "7", "3", "1962", " "}},
        {"Anna#7 3 1962", {"Anna", "7", "3", "1962", ""}},
        {"Anna#7 3 1962x", {"Anna", "7", "3", "1962", ""}},
        {"Anna#7 3 1962xy", {"Anna", "7", "3", "1962", "y"}},
        {"Anna#7 3 1962#memo#with#hashes", {"Anna", "7", "3", "1962", "memo#with#hashes"}},
        {"Anna#7 3 1962#line\nbreak", {"Anna", "7", "3", "1962", "line\nbreak"}},
        {"Åse Øyvind#1 1 1#", {"Åse Øyvind", "1", "1", "1", ""}},
    };
    for (const Case& c : cases) {
        const PersonRecord parsed = ParseRecord(c.record);
        EXPECT_EQ(parsed.name, c.expected.name) << c.record;
        EXPECT_EQ(parsed.day, c.expected.day) << c.record;
        EXPECT_EQ(parsed.month, c.expected.month) << c.record;
        EXPECT_EQ(parsed.year, c.expected.year) << c.record;
        EXPECT_EQ(parsed.memo, c.expected.memo) << c.record;
    }
}

TEST(ParseRecordTest, KeepsPartsBeyondTheDataModelWhole) {
    const std::string name(5000, 'n');
    const std::string day(40, '1');
    // A signed year far beyond the range of int comes back as the same text, since parsing keeps
    // texts and does not turn them into numbers.
    const std::string year = "-" + std::string(60, '9');
    const std::string memo = "#" + std::string(40000, 'm');
    const std::string record = ComposeRecord(name, day, day, year, memo);
    // This guard makes sure the record really is longer than kMaxRecordLength, so the equalities
    // below show that nothing is cut at that length.
    ASSERT_GT(record.size(), kMaxRecordLength);

    const PersonRecord parsed = ParseRecord(record);
    EXPECT_EQ(parsed.name, name);
    EXPECT_EQ(parsed.day, day);
    EXPECT_EQ(parsed.month, day);
    EXPECT_EQ(parsed.year, year);
    EXPECT_EQ(parsed.memo, memo);
}

TEST(ComposeRecordTest, JoinsThePartsAsGivenAndParsesBack) {
    // The memo is appended after the '#' that ends the year, so a memo that begins with '#' gives
    // two hashes in a row.
    EXPECT_EQ(ComposeRecord("Anna Lind", "07", "3", "1962", "#1998 ring"),
              "Anna Lind#07 3 1962##1998 ring");
    // With all parts empty, only the separators are left: '#', two blanks and '#'.
    EXPECT_EQ(ComposeRecord("", "", "", "", ""), "#  #");
    EXPECT_EQ(ComposeRecord(" Anna ", "7", "3", "-44", " "), " Anna #7 3 -44# ");

    // The memo comes back whole, leading blank included, because the parser takes everything after
    // the year's end character.
    const PersonRecord parsed = ParseRecord(ComposeRecord("Ola", "1", "12", "-5", " #1998 ring"));
    EXPECT_EQ(parsed.name, "Ola");
    EXPECT_EQ(parsed.day, "1");
    EXPECT_EQ(parsed.month, "12");
    EXPECT_EQ(parsed.year, "-5");
    EXPECT_EQ(parsed.memo, " #1998 ring");
}

// A year that is not known is an empty year text: composed as any other and read back empty, so
// that HasYear tells it from the year 0.
TEST(ComposeRecordTest, AnEmptyYearIsComposedAndReadBackEmpty) {
    const std::string record = ComposeRecord("Per Dahl", "16", "5", "", "#2019 Sykkel");
    EXPECT_EQ(record, "Per Dahl#16 5 ##2019 Sykkel");
    const PersonRecord parsed = ParseRecord(record);
    EXPECT_EQ(parsed.year, "");
    EXPECT_EQ(parsed.memo, "#2019 Sykkel");
    EXPECT_EQ(SplitMemoText(parsed.memo), std::vector<std::string>{"2019 Sykkel"});
    // NumberOf gives 0 both for an empty year and for "0", so only HasYear can tell the two apart.
    EXPECT_FALSE(HasYear(parsed.year));
    EXPECT_EQ(NumberOf(parsed.year), 0);
    for (const char* year : {"0", "-", "00", "1962", "-44"}) {
        EXPECT_TRUE(HasYear(ParseRecord(ComposeRecord("Per", "16", "5", year, "")).year)) << year;
    }
}

// The cases show how a number is read: leading blanks are skipped, then one '+' or '-' is allowed,
// then digits up to the first non-digit. A text with no digits there gives 0, and values beyond
// int are clamped to INT_MIN or INT_MAX, even for texts of 100000 digits.
TEST(NumberOfTest, ReadsSignAndDigits) {
    struct Case {
        std::string text;
        int number;
    };
    const Case cases[] = {
        {"", 0},
        {"7", 7},
        {"07", 7},
        {"00", 0},
        {"1962", 1962},
        {"-44", -44},
        {"-", 0},
        {"+5", 5},
        {"--5", 0},
        {"+-5", 0},
        {"19x5", 19},
        {"x19", 0},
        {"  12", 12},
        {"  -3", -3},
        {"- 3", 0},
        {"12 ", 12},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", INT_MAX},
        {"-2147483649", INT_MIN},
        {"99999999999999999999999", INT_MAX},
        {"-99999999999999999999999", INT_MIN},
        {"000000000000000000000042", 42},
        {std::string(100000, '9'), INT_MAX},
        {"-" + std::string(100000, '9'), INT_MIN},
    };
    for (const Case& c : cases) {
        // Only the first 30 characters go into a failure message, so the 100000-character texts
        // stay out of it.
        EXPECT_EQ(NumberOf(c.text), c.number) << c.text.substr(0, 30);
    }
}

// The memo is split at each '#', and only segments of three or more characters are kept. In
// "#a#bc#def" only "def" is long enough, and in "5#1998 ring" the "5" is dropped.
TEST(SplitMemoTextTest, KeepsSegmentsLongerThanTwo) {
    struct Case {
        std::string memo;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"", {}},
        {" ", {}},
        {"#1998 ring#2001 trip", {"1998 ring", "2001 trip"}},
        {" #1998 ring", {"1998 ring"}},
        {" #1998 ring#2001 trip", {"1998 ring", "2001 trip"}},
        {"#a#bc#def", {"def"}},
        {"1998 ring#", {"1998 ring"}},
        {"1998 ring", {"1998 ring"}},
        {"##1998 ring####abc##", {"1998 ring", "abc"}},
        {"5#1998 ring", {"1998 ring"}},
        {"   #   ", {"   ", "   "}},
        {"#", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitMemoText(c.memo), c.entries) << c.memo;
    }
}

// The key is cut to 20 characters and the comment to 200, and the two are joined by one blank. A
// blank inside the key is kept, as "12 mai" shows.
TEST(ComposeMemoEntryTest, CutsKeyAndComment) {
    struct Case {
        std::string key, comment, entry;
    };
    const std::string key25 = "abcdefghijklmnopqrstuvwxy";
    const std::string comment250(250, 'c');
    const Case cases[] = {
        {"1998", "ring", "1998 ring"},
        {"", "trip", " trip"},
        {"1998", "", "1998 "},
        {key25, "x", key25.substr(0, 20) + " x"},
        {"1998", comment250, "1998 " + std::string(200, 'c')},
        {"12 mai", "party time", "12 mai party time"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComposeMemoEntry(c.key, c.comment), c.entry);
    }
}

// The key is the first word, and the comment follows one separator character. The comment ends at
// a '#' or at the entry's 200th character, so a 20-character key and its blank leave 179
// characters of comment. A key that reaches past 200 leaves the comment empty.
TEST(SplitMemoEntryTest, GivesKeyWordAndComment) {
    struct Case {
        std::string entry;
        std::string key, comment;
    };
    const std::string key20(20, 'k');
    const std::string comment200(200, 'c');
    const Case cases[] = {
        {"1998 ring", "1998", "ring"},
        {"12 mai party", "12", "mai party"},
        {" trip", "trip", ""},
        {"1998", "1998", ""},
        {"1998 ", "1998", ""},
        {"", "", ""},
        {"1998  two blanks", "1998", " two blanks"},
        {"1998\ttabbed", "1998", "tabbed"},
        {"\n\t1998 x", "1998", "8 x"},
        {"  12 party", "12", "2 party"},
        {key20 + " " + comment200, key20, comment200.substr(0, 179)},
        {"1998 " + comment200, "1998", comment200.substr(0, 195)},
        {std::string(250, 'k') + " late", std::string(250, 'k'), ""},
        {"1998 ring#more", "1998", "ring"},
    };
    for (const Case& c : cases) {
        const MemoEntry split = SplitMemoEntry(c.entry);
        EXPECT_EQ(split.key, c.key) << c.entry.substr(0, 40);
        EXPECT_EQ(split.comment, c.comment) << c.entry.substr(0, 40);
    }
}

TEST(SplitMemoEntryTest, GivesBackWhatWasComposed) {
    for (const char* comment : {"ring", "a present, two books", ""}) {
        // Composing and then splitting must give back the key and the comment, an empty comment
        // included.
        const MemoEntry split = SplitMemoEntry(ComposeMemoEntry("2001", comment));
        EXPECT_EQ(split.key, "2001");
        EXPECT_EQ(split.comment, comment);
    }
}

} // namespace
} // namespace jubelio
