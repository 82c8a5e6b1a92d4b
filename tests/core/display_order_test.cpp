// SPDX-License-Identifier: GPL-3.0-or-later
// The insertion rules of the four orders: comparisons, the place among equal keys, which records
// the same-person test sees, and the rebuild that drops repeated persons and swaps equals.
#include "tests/support/literal_order.h"

#include "core/cp1252.h"
#include "core/display_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jubelio {
namespace {

using Records = std::vector<std::string>;

// The today passed to every insertion here. The chronological order counts from it, so a birthday
// on 13 February comes first and one on 12 February, a day past, comes last.
constexpr Date k13Feb1999{1999, 2, 13};
// Passed as the reverse argument, where 0 gives the plain order.
constexpr int kReversed = 1;

// Each record's line names its record, so that a line parted from its record shows.
std::string LineFor(const std::string& record) {
    return "line of " + record;
}

// Records go in one at a time in the given order. That order matters: among equal keys, a record's
// place depends on whether it came before or after the others.
void InsertAll(RegisterLists& lists, const Records& records, int sortMode, int reverse) {
    for (const std::string& record : records) {
        InsertRecord(lists, record, LineFor(record), sortMode, reverse, k13Feb1999);
    }
}

// Reads the records from index 0 down, the order the display shows.
Records RecordsOf(const RegisterLists& lists) {
    Records records;
    for (std::size_t i = 0; i < lists.Count(); ++i) {
        records.push_back(lists.Record(i));
    }
    return records;
}

// The mirror of an order holds only where no two keys are equal, since ties are not placed
// symmetrically. Each case built with it uses inputs without ties.
Records Reversed(Records records) {
    return Records(records.rbegin(), records.rend());
}

struct OrderCase {
    const char* what;
    int sortMode;
    int reverse;
    Records inserted;
    Records expected;
};

TEST(DisplayOrderTest, InsertionKeepsEachOrder) {
    const std::string zoe = "Zoe#1 1 1#";
    const std::string aseUpper = std::string("Åse#1 1 1#");
    const std::string oyvind = std::string("Øyvind#1 1 1#");
    const std::string aseLower = std::string("åse#1 1 1#");
    // Inserted in an order unlike any of the results, so each expected list comes from the rule
    // and not from the input order.
    const Records names = {zoe,      aseLower,    "Anna#1 1 1#", oyvind, "Anna Lind#1 1 1#",
                           aseUpper, "bob#1 1 1#"};
    // The whole record is compared, so "Anna Lind#" precedes "Anna#" because the blank sorts
    // before '#'. Letters A to Z compare without regard to case, as 'bob' before 'Zoe' shows. Å, Ø
    // and å keep separate places after Z, in that order.
    const Records alphabetical = {"Anna Lind#1 1 1#", "Anna#1 1 1#", "bob#1 1 1#", zoe,
                                  aseUpper,           oyvind,        aseLower};

    const Records birthdays = {"Feb12#12 2 1960#", "Dec31#31 12 1960#", "Feb13#13 2 1960#",
                               "Mar1#1 3 1960#", "Feb14#14 2 1960#"};
    // With today 13 February, Feb13 is today and leads. Feb12 is a day short of a year away and
    // ends the list.
    const Records chronological = {"Feb13#13 2 1960#", "Feb14#14 2 1960#", "Mar1#1 3 1960#",
                                   "Dec31#31 12 1960#", "Feb12#12 2 1960#"};

    // D has blanks where day and month stand, and F has a negative year. C and F share 1 January,
    // as A and B share 7 March, to show where a new equal goes.
    const Records dates = {"A#7 3 1962#", "B#7 3 1950#",   "C#1 1 2000#",
                           "D#  #",       "E#31 12 1900#", "F#1 1 -44#"};
    // D has year 0 and no day or month, and the age order ranks it between year -44 and year 1. G
    // repeats A's date and is inserted after it.
    const Records ages = {"A#7 3 1962#", "B#7 3 1950#",  "C#1 1 -44#", "D#  0#",
                          "E#1 1 1#",    "F#31 12 -45#", "G#7 3 1962#"};

    // These cases trace the tie rules. Alphabetical puts the new record first among equals, and
    // last when reversed. Chronological puts it first in both directions, and date and age put it
    // after the equals in both directions. For example, chronological inserts A (14 Feb 1960) then
    // B (14 Feb 1970): the keys match, so B goes to index 0 and A moves to 1. Modes other than the
    // named ones, 7 and -1 here, fall back to chronological.
    const OrderCase cases[] = {
        {"alphabetical", kSortAlphabetical, 0, names, alphabetical},
        {"alphabetical reversed", kSortAlphabetical, kReversed, names, Reversed(alphabetical)},
        {"alphabetical, equal texts: the new one first",
         kSortAlphabetical,
         0,
         {"anna#1 1 1960#", "Anna#1 1 1960#"},
         {"Anna#1 1 1960#", "anna#1 1 1960#"}},
        {"alphabetical reversed, equal texts: the new one last",
         kSortAlphabetical,
         kReversed,
         {"anna#1 1 1960#", "Anna#1 1 1960#"},
         {"anna#1 1 1960#", "Anna#1 1 1960#"}},
        {"chronological", kSortChronological, 0, birthdays, chronological},
        {"chronological reversed", kSortChronological, kReversed, birthdays,
         Reversed(chronological)},
        {"any other mode is chronological", 7, 0, birthdays, chronological},
        {"a negative mode is chronological", -1, kReversed, birthdays, Reversed(chronological)},
        {"chronological, equal keys: the new one first",
         kSortChronological,
         0,
         {"A#14 2 1960#", "B#14 2 1970#"},
         {"B#14 2 1970#", "A#14 2 1960#"}},
        {"chronological reversed, equal keys: the new one first",
         kSortChronological,
         kReversed,
         {"A#14 2 1960#", "B#14 2 1970#"},
         {"B#14 2 1970#", "A#14 2 1960#"}},
        {"date: years ignored, month 0 first, the new one after equals",
         kSortDate,
         0,
         dates,
         {"D#  #", "C#1 1 2000#", "F#1 1 -44#", "A#7 3 1962#", "B#7 3 1950#", "E#31 12 1900#"}},
        {"date reversed: the new one still after equals",
         kSortDate,
         kReversed,
         dates,
         {"E#31 12 1900#", "A#7 3 1962#", "B#7 3 1950#", "C#1 1 2000#", "F#1 1 -44#", "D#  #"}},
        {"age: oldest first, before Christ before year 0",
         kSortAge,
         0,
         ages,
         {"F#31 12 -45#", "C#1 1 -44#", "D#  0#", "E#1 1 1#", "B#7 3 1950#", "A#7 3 1962#",
          "G#7 3 1962#"}},
        {"age reversed: youngest first, the new one after equals",
         kSortAge,
         kReversed,
         ages,
         {"A#7 3 1962#", "G#7 3 1962#", "B#7 3 1950#", "E#1 1 1#", "D#  0#", "C#1 1 -44#",
          "F#31 12 -45#"}},
    };
    for (const OrderCase& c : cases) {
        RegisterLists lists;
        // A fresh store per case, so no case sees another's records.
        InsertAll(lists, c.inserted, c.sortMode, c.reverse);
        EXPECT_EQ(RecordsOf(lists), c.expected) << c.what;
        // Each insertion shifts later entries, and the line must move with its record; LineFor
        // makes any mismatch visible by naming the record.
        for (std::size_t i = 0; i < lists.Count(); ++i) {
            EXPECT_EQ(lists.Line(i), LineFor(lists.Record(i))) << c.what << " at " << i;
        }
    }
}

// Tried for every mode and both directions, since the first insertion has no neighbour to compare
// with or to test for the same person.
TEST(DisplayOrderTest, AnEmptyStoreTakesTheRecordAtTheTop) {
    for (int mode : {kSortAlphabetical, kSortDate, kSortAge, kSortChronological}) {
        for (int reverse : {0, kReversed}) {
            RegisterLists lists;
            InsertRecord(lists, "Anna#7 3 1962#", "line", mode, reverse, k13Feb1999);
            EXPECT_EQ(RecordsOf(lists), Records{"Anna#7 3 1962#"}) << mode << "/" << reverse;
        }
    }
}

// One insertion into a store that the same mode and direction built first. An expected list equal
// to the store means the new record was left out.
struct SamePersonCase {
    const char* what;
    int sortMode;
    int reverse;
    Records store; // inserted by the same rule first
    std::string inserted;
    Records expected;
};

// Before placing a record, InsertRecord checks some stored records with IsSamePerson and leaves
// the new one out on a match. Alphabetical looks at the record at the new position, or at the last
// one when the position is the end. Reversed alphabetical looks at every record above the
// position. Date and age look at the equal records before it, and chronological only at the record
// at the position. Thus chronological "A#14 2 1960#memo" goes to index 0 ahead of B and A, sees
// only B and is kept.
TEST(DisplayOrderTest, TheSamePersonIsKeptOutWhereTheRuleLooks) {
    const SamePersonCase cases[] = {
        {"alphabetical: the record at the position, memo differing",
         kSortAlphabetical,
         0,
         {"Anna#7 3 1962##1998 ring", "Bob#1 1 1970#"},
         "Anna#7 3 1962#",
         {"Anna#7 3 1962##1998 ring", "Bob#1 1 1970#"}},
        {"alphabetical: the last record when the position is the end",
         kSortAlphabetical,
         0,
         {"Anna#01 1 1960#"},
         "Anna#1 1 1960#",
         {"Anna#01 1 1960#"}},
        {"alphabetical: a record above the position is not seen",
         kSortAlphabetical,
         0,
         {"Anna#01 1 1960#", "Bob#1 1 1960#"},
         "Anna#1 1 1960#",
         {"Anna#01 1 1960#", "Anna#1 1 1960#", "Bob#1 1 1960#"}},
        {"alphabetical: names differing in case are different people",
         kSortAlphabetical,
         0,
         {"anna#1 1 1960#"},
         "Anna#1 1 1960#",
         {"Anna#1 1 1960#", "anna#1 1 1960#"}},
        {"alphabetical reversed: every record above the position",
         kSortAlphabetical,
         kReversed,
         {"Bob#1 1 1960#", "Anna#1 1 1960#zz"},
         "Anna#01 1 1960#",
         {"Bob#1 1 1960#", "Anna#1 1 1960#zz"}},
        {"alphabetical reversed: a record below the position is not seen",
         kSortAlphabetical,
         kReversed,
         {"Anna#1 1 1960#zz"},
         "Anna#1 1 1960#zzz",
         {"Anna#1 1 1960#zzz", "Anna#1 1 1960#zz"}},
        {"date: every equal record before the position",
         kSortDate,
         0,
         {"B#7 3 1950#", "A#7 3 1962#", "C#8 3 1970#"},
         "B#07 03 1950#memo",
         {"B#7 3 1950#", "A#7 3 1962#", "C#8 3 1970#"}},
        {"age reversed: every equal record before the position",
         kSortAge,
         kReversed,
         {"B#7 3 1950#", "A#7 3 1950#", "C#6 3 1950#"},
         "B#7 3 1950# ",
         {"B#7 3 1950#", "A#7 3 1950#", "C#6 3 1950#"}},
        {"chronological: the record at the position, memo differing",
         kSortChronological,
         0,
         {"Anna#7 3 1962#"},
         "Anna#07 3 1962##1998 ring",
         {"Anna#7 3 1962#"}},
        {"chronological: an equal key further down is not seen",
         kSortChronological,
         0,
         {"A#14 2 1960#", "B#14 2 1970#"},
         "A#14 2 1960#memo",
         {"A#14 2 1960#memo", "B#14 2 1970#", "A#14 2 1960#"}},
        {"chronological: the same day and month in another year is another person",
         kSortChronological,
         kReversed,
         {"Anna#7 3 1962#"},
         "Anna#7 3 1963#",
         {"Anna#7 3 1963#", "Anna#7 3 1962#"}},
    };
    for (const SamePersonCase& c : cases) {
        RegisterLists lists;
        InsertAll(lists, c.store, c.sortMode, c.reverse);
        // Inserted by the same call that built the store, so the only difference is the
        // same-person check at the new record's place.
        InsertRecord(lists, c.inserted, LineFor(c.inserted), c.sortMode, c.reverse, k13Feb1999);
        EXPECT_EQ(RecordsOf(lists), c.expected) << c.what;
        for (std::size_t i = 0; i < lists.Count(); ++i) {
            EXPECT_EQ(lists.Line(i), LineFor(lists.Record(i))) << c.what << " at " << i;
        }
    }
}

// Names must match exactly, case and blanks included. Day, month and year compare as numbers, so
// leading zeros make no difference and "-044" equals "-44". The memo after the third '#' is
// ignored, even a single blank. A missing day or month equals zero, but an empty or missing year
// is a value of its own, unequal to 0 and to "-". Each pair is tried in both orders, which also
// checks symmetry.
TEST(DisplayOrderTest, IsSamePersonComparesNameAndDateNumbersOnly) {
    struct Case {
        std::string a, b;
        bool same;
    };
    const Case cases[] = {
        {"Anna#7 3 1962#", "Anna#7 3 1962##1998 ring", true},
        {"Anna#07 03 01962#", "Anna#7 3 1962#", true},
        {"Anna", "Anna#0 00 #", true},
        {"Anna#7 3 -44#", "Anna#7 3 -044# ", true},
        {"Anna#7 3 1962#", "anna#7 3 1962#", false},
        {"Anna#7 3 1962#", "Anna #7 3 1962#", false},
        {"Anna#7 3 1962#", "Anna#8 3 1962#", false},
        {"Anna#7 3 1962#", "Anna#7 4 1962#", false},
        {"Anna#7 3 1962#", "Anna#7 3 1963#", false},
        {"Anna#7 3 44#", "Anna#7 3 -44#", false},
        // An empty year (not known) is a year of its own, not the year 0.
        {"Anna#7 3 #", "Anna#07 03 ##1998 ring", true},
        {"Anna#7 3 #", "Anna#7 3 0#", false},
        {"Anna#7 3 #", "Anna#7 3 -#", false},
        {"Anna#7 3", "Anna#7 3 00#", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsSamePerson(c.a, c.b), c.same) << c.a << " / " << c.b;
        EXPECT_EQ(IsSamePerson(c.b, c.a), c.same) << c.b << " / " << c.a;
    }
}

// Follows the lists through the observer alone, as a view of the display list would.
class MirrorObserver : public RegisterListsObserver {
public:
    // Keeps a reference, so the lists must outlive the observer.
    explicit MirrorObserver(const RegisterLists& lists) : m_lists(lists) {}
    // Reads the line from the lists during the call, so the lists must already hold the new entry
    // at i when they notify.
    void Inserted(std::size_t i) override {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), m_lists.Line(i));
    }
    // Erases by position only, so the mirror stays right only if notifications arrive in the order
    // the changes were made.
    void Deleted(std::size_t i) override {
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
    }
    void Cleared() override { lines.clear(); }

    std::vector<std::string> lines;

private:
    const RegisterLists& m_lists;
};

class RebuildTest : public ::testing::Test {
protected:
    // Appends at the end with a placeholder line, skipping both the ordering and the same-person
    // check. A rebuild thus starts from an unsorted store whose lines it must replace.
    void Store(const Records& records) {
        for (const std::string& record : records) {
            lists.Insert(lists.Count(), record, "stale");
        }
    }

    // Checks each line against what MakeDisplayLine builds from its record, the day and the
    // language; a "stale" line never matches.
    void ExpectFreshLines(Date today, Language language) {
        for (std::size_t i = 0; i < lists.Count(); ++i) {
            EXPECT_EQ(lists.Line(i), MakeDisplayLine(lists.Record(i), today, language)) << i;
        }
    }

    RegisterLists lists;
};

TEST_F(RebuildTest, PlacesEveryRecordAnewWithFreshLines) {
    Store({"Mar1#1 3 1960#", "Feb14#14 2 1960#", "Feb12#12 2 1960#", "Feb13#13 2 1960#"});
    // Attached while the lists already hold four records, yet its own lines start empty. It can
    // end equal to the lists only if the rebuild's notifications alone describe the new contents.
    MirrorObserver mirror(lists);
    lists.SetObserver(&mirror);

    const Date march1{1999, 3, 1};
    // Today is 1 March, so Mar1 leads, while the February birthdays fall next year in date order.
    RebuildLists(lists, kSortChronological, 0, march1, Language::kNorwegian);
    EXPECT_EQ(RecordsOf(lists), (Records{"Mar1#1 3 1960#", "Feb12#12 2 1960#", "Feb13#13 2 1960#",
                                         "Feb14#14 2 1960#"}));
    ExpectFreshLines(march1, Language::kNorwegian);
    // Born 1960 with its birthday on the day itself in 1999, giving age 39 in the Norwegian text.
    EXPECT_EQ(lists.Line(0), std::string("Mar1                   fyller 39 år i dag, GRATULERER!"));

    // Reversed alphabetical over whole records: 'M' sorts after 'F', and Feb14 after Feb13 after
    // Feb12.
    RebuildLists(lists, kSortAlphabetical, kReversed, k13Feb1999, Language::kEnglish);
    EXPECT_EQ(RecordsOf(lists), (Records{"Mar1#1 3 1960#", "Feb14#14 2 1960#", "Feb13#13 2 1960#",
                                         "Feb12#12 2 1960#"}));
    ExpectFreshLines(k13Feb1999, Language::kEnglish);

    std::vector<std::string> lines;
    for (std::size_t i = 0; i < lists.Count(); ++i) {
        lines.push_back(lists.Line(i));
    }
    // The observer's copy, built only from notifications, must match the lines read directly.
    EXPECT_EQ(mirror.lines, lines);
}

// A rebuild inserts the records again in stored order. Where the new record goes first among
// equals, each pair comes out swapped; where it goes after or last, the pair keeps its order.
TEST_F(RebuildTest, SwapsEqualsWhereTheNewOneGoesFirst) {
    struct Case {
        const char* what;
        int sortMode;
        int reverse;
        Records before, after;
    };
    const Case cases[] = {
        {"chronological",
         kSortChronological,
         0,
         {"B#14 2 1970#", "A#14 2 1960#"},
         {"A#14 2 1960#", "B#14 2 1970#"}},
        {"chronological reversed",
         kSortChronological,
         kReversed,
         {"B#14 2 1970#", "A#14 2 1960#"},
         {"A#14 2 1960#", "B#14 2 1970#"}},
        {"alphabetical",
         kSortAlphabetical,
         0,
         {"Anna#1 1 1960#", "anna#1 1 1960#"},
         {"anna#1 1 1960#", "Anna#1 1 1960#"}},
        {"alphabetical reversed keeps equals",
         kSortAlphabetical,
         kReversed,
         {"Anna#1 1 1960#", "anna#1 1 1960#"},
         {"Anna#1 1 1960#", "anna#1 1 1960#"}},
        {"date keeps equals",
         kSortDate,
         0,
         {"A#7 3 1962#", "B#7 3 1950#"},
         {"A#7 3 1962#", "B#7 3 1950#"}},
    };
    for (const Case& c : cases) {
        // The fixture's lists last across the cases, so each case starts from empty.
        lists.Clear();
        Store(c.before);
        RebuildLists(lists, c.sortMode, c.reverse, k13Feb1999, Language::kEnglish);
        EXPECT_EQ(RecordsOf(lists), c.after) << c.what;
        ExpectFreshLines(k13Feb1999, Language::kEnglish);
    }
}

// Date order puts Bob (1 January) before Anna (7 March). The second Anna, written 07 03, is the
// same person as the first, which is already placed among the equals before its position, so the
// rebuild drops it.
TEST_F(RebuildTest, DropsARepeatedPersonKeepingTheFirst) {
    Store({"Anna#7 3 1962#first", "Bob#1 1 1970#", "Anna#07 03 1962#second"});
    RebuildLists(lists, kSortDate, 0, k13Feb1999, Language::kEnglish);
    EXPECT_EQ(RecordsOf(lists), (Records{"Bob#1 1 1970#", "Anna#7 3 1962#first"}));
    ExpectFreshLines(k13Feb1999, Language::kEnglish);
}

} // namespace
} // namespace jubelio
