// SPDX-License-Identifier: GPL-3.0-or-later
// The register model against the literal insertion rules: the computed order of a rebuild or a
// load must leave exactly the lists that inserting the records one by one leaves, and the keyed
// walk of single insertions exactly what InsertRecord does. Random registers full of equal keys,
// repeated persons and odd records, from fixed seeds; JUBELIO_ORDER_ITERATIONS asks for more.
#include "core/register_model.h"

#include "core/cp1252.h"
#include "core/display_line.h"
#include "core/fast_order.h"
#include "core/record.h"
#include "tests/support/literal_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace jubelio {
namespace {

using Records = std::vector<std::string>;

int Iterations(int fallback) {
    const char* asked = std::getenv("JUBELIO_ORDER_ITERATIONS");
    return asked != nullptr && std::atoi(asked) > 0 ? std::atoi(asked) : fallback;
}

// Few names, dates and memo texts, so that equal keys and repeated persons are common: the same
// person with other memo texts, "07" beside "7", names differing in case only, years before 1583
// and before the year 1, numbers at and beyond the limits of int, and records that parse oddly.
class RecordMaker {
public:
    explicit RecordMaker(unsigned seed, bool everyScript = false)
        : m_random(seed), m_everyScript(everyScript) {}

    std::string Record() {
        if (Chance(12)) {
            return Pick(kOdd);
        }
        std::string record = m_everyScript && Chance(2) ? Pick(kScriptNames) : Pick(kNames);
        record += '#';
        record += Pick(kDays);
        record += Chance(10) ? Pick(kSeparators) : " ";
        record += Pick(kMonths);
        record += Chance(10) ? Pick(kSeparators) : " ";
        record += Pick(kYears);
        record += '#';
        record += Pick(kMemos);
        return record;
    }

    Records Sequence(std::size_t longest) {
        Records records(std::uniform_int_distribution<std::size_t>(0, longest)(m_random));
        for (std::size_t i = 0; i < records.size(); ++i) {
            records[i] = i > 0 && Chance(3) ? Variant(records[Below(i)]) : Record();
        }
        return records;
    }

    // The same person written another way: leading zeros, another memo text.
    std::string Variant(const std::string& record) {
        PersonRecord parts = ParseRecord(record);
        const auto padded = [this](const std::string& text) {
            return !text.empty() && text[0] != '-' && Chance(2) ? "0" + text : text;
        };
        return ComposeRecord(parts.name, padded(parts.day), padded(parts.month), padded(parts.year),
                             Pick(kMemos));
    }

    Date Today() {
        static const Date kTodays[] = {{2000, 2, 28}, {2000, 2, 29}, {2000, 3, 1},   {1999, 2, 28},
                                       {1999, 3, 1},  {1999, 2, 13}, {1999, 12, 31}, {1500, 1, 1}};
        return kTodays[Below(std::size(kTodays))];
    }

    int SortMode() { return static_cast<int>(Below(5)) == 4 ? 9 : static_cast<int>(Below(4)); }
    int Reverse() { return Chance(2) ? 0 : static_cast<int>(Below(2)) + 1; }
    jubelio::Language Language() { return Chance(2) ? Language::kNorwegian : Language::kEnglish; }
    std::size_t Below(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_random);
    }
    bool Chance(std::size_t oneIn) { return Below(oneIn) == 0; }

private:
    template <std::size_t N> std::string Pick(const char* const (&texts)[N]) {
        return texts[Below(N)];
    }

    static constexpr const char* kNames[] = {"Anna", "anna", "ANNA", "Anna Lind", "Bo",
                                             "bo",   "Åse",  "åse",  "",          "Zoe"};
    // Letters beside their base letters and beyond Latin, a name cut inside a character, and
    // bytes that are no UTF-8 at all: the orders must agree on every text.
    static constexpr const char* kScriptNames[] = {
        "Łukasz", "łukasz", "Lukasz",  "Lz",  "Ś",   "Sz",     "Олена",      "Иван",
        "王",     "王小明", "Ζωή",     "Zoë", "Zoe", "Nguyễn", "Nguyen",     "€uro",
        "Œuvre",  "Ÿves",   "ZoeÌ", "AnÃ", "Anø", "â",   "Åse ç"};
    static constexpr const char* kDays[] = {"7",  "07", "007", "1",          "29",
                                            "31", "0",  "",    "2147483647", "99999999999"};
    static constexpr const char* kMonths[] = {"2", "02", "3", "3",  "12",
                                              "1", "0",  "",  "13", "2147483648"};
    static constexpr const char* kYears[] = {
        "1960", "01960", "-44",         "-",           "",           "1500",
        "1582", "1583",  "-2147483648", "-2147483649", "99999999999"};
    static constexpr const char* kSeparators[] = {"/", "-", "x", "  ", ""};
    static constexpr const char* kMemos[] = {"", " ", "#1998 ring", " #a#bc#def", "#2001 trip"};
    static constexpr const char* kOdd[] = {"Anna",
                                           "",
                                           "#",
                                           "Anna#7 3",
                                           "Anna#-7 3 1962#",
                                           "Anna#7  3 1962#",
                                           "anna#7 3 19-4#x",
                                           "Bo#29 2 19x5#1998 ring"};

    std::mt19937 m_random;
    bool m_everyScript;
};

Records RecordsOf(const RegisterLists& lists) {
    Records records;
    for (std::size_t i = 0; i < lists.Count(); ++i) {
        records.push_back(lists.Record(i));
    }
    return records;
}

Records LinesOf(const RegisterLists& lists) {
    Records lines;
    for (std::size_t i = 0; i < lists.Count(); ++i) {
        lines.push_back(lists.Line(i));
    }
    return lines;
}

// Remembers where the last insertion went.
class LastInsertion : public RegisterListsObserver {
public:
    void Inserted(std::size_t i) override { position = i; }
    void Deleted(std::size_t) override {}
    void Cleared() override {}
    std::size_t position = 0;
};

std::string Describe(const Records& records, int sortMode, int reverse, Date today) {
    std::string text = "mode " + std::to_string(sortMode) + " reverse " + std::to_string(reverse) +
                       " today " + std::to_string(today.year) + "-" + std::to_string(today.month) +
                       "-" + std::to_string(today.day) + ":";
    for (const std::string& record : records) {
        text += " [" + record + "]";
    }
    return text;
}

// Names in Windows-1252, then names in every script: the computed order, the model's keyed walk
// and the literal insertion rules compare texts by the same rule.
TEST(RegisterModelTest, ComputedOrderEqualsInsertingOneByOne) {
    for (const bool everyScript : {false, true}) {
        SCOPED_TRACE(everyScript ? "every script" : "Windows-1252");
        RecordMaker maker(everyScript ? 20261215u : 20261214u, everyScript);
        const int iterations = Iterations(2000);
        for (int n = 0; n < iterations; ++n) {
            const Records records = maker.Sequence(n % 10 == 0 ? 60 : 16);
            const int sortMode = maker.SortMode();
            const int reverse = maker.Reverse();
            const Date today = maker.Today();

            RegisterLists lists;
            RegisterModel model(today, Language::kEnglish);
            model.SetOrder(OrderOfSortMode(sortMode));
            model.SetReversed(reverse != 0);
            for (const std::string& record : records) {
                InsertRecord(lists, record, "", sortMode, reverse, today);
                model.Insert(record);
            }
            std::vector<RecordKeys> keys;
            for (const std::string& record : records) {
                keys.push_back(KeysOf(record));
            }
            Records computed;
            for (const std::size_t i :
                 OrderFromEmpty(records, keys, OrderOfSortMode(sortMode), reverse != 0, today)) {
                computed.push_back(records[i]);
            }
            ASSERT_EQ(computed, RecordsOf(lists)) << Describe(records, sortMode, reverse, today);
            ASSERT_EQ(RecordsOf(model.Lists()), RecordsOf(lists))
                << Describe(records, sortMode, reverse, today);
        }
    }
}

// Loads, rebuilds after every kind of change, insertions, edits and deletions, one after another
// on the same model and, by the literal rules, on a copy of its lists.
TEST(RegisterModelTest, EveryOperationLeavesWhatTheRulesLeave) {
    RecordMaker maker(7u);
    const int iterations = Iterations(2000) / 10;
    for (int n = 0; n < iterations; ++n) {
        Date today = maker.Today();
        Language language = maker.Language();
        RegisterModel model(today, language);
        RegisterLists expected;
        LastInsertion last;
        expected.SetObserver(&last);
        std::string trace;
        // The order as the literal rules take it; the model gets it as its own order.
        int sortMode = kSortChronological;
        int reverse = 0;

        for (int step = 0; step < 12; ++step) {
            const std::size_t what = maker.Below(7);
            trace += " " + std::to_string(what);
            const auto line = [&](const std::string& record) {
                return MakeDisplayLine(record, today, language);
            };
            const auto insertExpected = [&](const std::string& record, int mode) {
                const std::size_t before = expected.Count();
                InsertRecord(expected, record, line(record), mode, reverse, today);
                return expected.Count() > before;
            };

            if (what == 0 || what == 1) {
                const Records records = maker.Sequence(30);
                const bool replace = what == 0;
                if (replace) {
                    expected.Clear();
                }
                std::size_t placed = 0;
                for (const std::string& record : records) {
                    if (insertExpected(record, kSortChronological)) {
                        ++placed;
                    }
                }
                const RegisterModel::LoadOutcome outcome =
                    model.Load(records, replace ? RegisterModel::LoadMode::kReplace
                                                : RegisterModel::LoadMode::kAppend);
                EXPECT_EQ(outcome.placed, placed) << trace;
                EXPECT_EQ(outcome.placed + outcome.refused, records.size()) << trace;
            } else if (what == 2) {
                const int change = static_cast<int>(maker.Below(4));
                if (change == 0) {
                    sortMode = maker.SortMode();
                    model.SetOrder(OrderOfSortMode(sortMode));
                } else if (change == 1) {
                    reverse = maker.Reverse();
                    model.SetReversed(reverse != 0);
                } else if (change == 2) {
                    today = maker.Today();
                    model.SetToday(today);
                } else {
                    language = maker.Language();
                    model.SetLanguage(language);
                }
                RebuildLists(expected, sortMode, reverse, today, language);
                model.Rebuild();
            } else if (what == 3 || what == 4) {
                const std::string record = maker.Record();
                const bool placed = insertExpected(record, sortMode);
                const RegisterModel::Placement placement = model.Insert(record);
                ASSERT_EQ(placement.placed, placed) << trace;
                if (placed) {
                    EXPECT_EQ(placement.position, last.position) << trace;
                }
            } else if (what == 5) {
                // An edit: the original goes, the changed record comes by the rule, and when
                // the rule refuses it the original is put back where it stood.
                const std::size_t at = maker.Below(expected.Count() + 1);
                const std::string original = expected.Record(at);
                const std::string originalLine = expected.Line(at);
                const std::string record = maker.Record();
                expected.Delete(at);
                const bool placed = insertExpected(record, sortMode);
                if (!placed && at < model.Count()) {
                    expected.Insert(at, original, originalLine);
                }
                const RegisterModel::Placement placement = model.Replace(at, record);
                ASSERT_EQ(placement.placed, placed) << trace;
                if (placed) {
                    EXPECT_EQ(placement.position, last.position) << trace;
                }
            } else {
                const std::size_t at = maker.Below(expected.Count() + 1);
                const bool inside = at < expected.Count();
                expected.Delete(at);
                EXPECT_EQ(model.Remove(at), inside) << trace;
            }
            ASSERT_EQ(RecordsOf(model.Lists()), RecordsOf(expected)) << trace;
            ASSERT_EQ(LinesOf(model.Lists()), LinesOf(expected)) << trace;
        }
    }
}

// People without a year (an empty year text) in every order, both ways: by the same rules as
// anyone with the year left out, except that the age order puts them after everyone with a year
// in both directions, by date among themselves. The same order from a rebuild and from one
// insertion after another.
TEST(RegisterModelTest, PeopleWithoutAYearInEveryOrderBothWays) {
    constexpr Date k13Feb1999{1999, 2, 13};
    const std::string ny = "Ny#20 4 #", old = "Old#7 3 1950#", mid = "Mid#1 2 ###1998 ring",
                      young = "Young#1 1 2000#", feb = "Feb#13 2 #", zero = "Zero#8 3 0#";
    const Records records = {ny, old, mid, young, feb, zero};
    struct Case {
        SortOrder order;
        bool reversed;
        Records expected;
    };
    const Case cases[] = {
        {SortOrder::kAge, false, {zero, old, young, mid, feb, ny}},
        {SortOrder::kAge, true, {young, old, zero, ny, feb, mid}},
        {SortOrder::kDate, false, {young, mid, feb, old, zero, ny}},
        {SortOrder::kDate, true, {ny, zero, old, feb, mid, young}},
        {SortOrder::kChronological, false, {feb, old, zero, ny, young, mid}},
        {SortOrder::kChronological, true, {mid, young, ny, zero, old, feb}},
        {SortOrder::kAlphabetical, false, {feb, mid, ny, old, young, zero}},
        {SortOrder::kAlphabetical, true, {zero, young, old, ny, mid, feb}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe({}, static_cast<int>(c.order), c.reversed ? 1 : 0, k13Feb1999));
        RegisterModel rebuilt(k13Feb1999, Language::kEnglish);
        rebuilt.Load(records, RegisterModel::LoadMode::kReplace);
        rebuilt.SetOrder(c.order);
        rebuilt.SetReversed(c.reversed);
        rebuilt.Rebuild();
        EXPECT_EQ(RecordsOf(rebuilt.Lists()), c.expected);

        RegisterModel inserted(k13Feb1999, Language::kEnglish);
        inserted.SetOrder(c.order);
        inserted.SetReversed(c.reversed);
        for (const std::string& record : records) {
            EXPECT_TRUE(inserted.Insert(record).placed) << record;
        }
        EXPECT_EQ(RecordsOf(inserted.Lists()), c.expected);
        // The same person again, her date written otherwise: refused in every order.
        EXPECT_FALSE(inserted.Insert("Mid#01 02 #").placed);
        // The same name and date in the year 0 is someone else.
        EXPECT_TRUE(inserted.Insert("Mid#1 2 0#").placed);
    }
}

class CountingObserver : public RegisterListsObserver {
public:
    void Inserted(std::size_t) override { ++inserted; }
    void Deleted(std::size_t) override { ++deleted; }
    void Cleared() override { ++cleared; }
    void Reset(std::size_t count) override {
        ++resets;
        lastCount = count;
    }
    int inserted = 0, deleted = 0, cleared = 0, resets = 0;
    std::size_t lastCount = 0;
};

TEST(RegisterModelTest, LoadsAndRebuildsReachTheObserverAsOneResetEach) {
    constexpr Date k13Feb1999{1999, 2, 13};
    RegisterModel model(k13Feb1999, Language::kEnglish);
    CountingObserver observer;
    model.SetObserver(&observer);

    model.Load({"Bo#1 3 1960#", "Anna#14 2 1970#", "Anna#14 2 1970##1998 ring"},
               RegisterModel::LoadMode::kReplace);
    EXPECT_EQ(observer.resets, 1);
    EXPECT_EQ(observer.lastCount, 2u);
    model.Load({"Cy#2 2 1990#", "Di#5 5 1950#"}, RegisterModel::LoadMode::kAppend);
    model.SetOrder(SortOrder::kAlphabetical);
    model.Rebuild();
    EXPECT_EQ(observer.resets, 3);
    EXPECT_EQ(observer.lastCount, 4u);
    EXPECT_EQ(observer.inserted + observer.deleted + observer.cleared, 0);

    const RegisterModel::Placement edited = model.Replace(0, "Anna#14 2 1971#");
    EXPECT_TRUE(edited.placed);
    EXPECT_EQ(observer.deleted, 1);
    EXPECT_EQ(observer.inserted, 1);
    // The edit would make Bo the same person as the other Bo: refused, and nothing moves.
    model.Insert("Bo#1 3 1961#");
    const Records before = RecordsOf(model.Lists());
    const std::size_t bo = static_cast<std::size_t>(
        std::find(before.begin(), before.end(), "Bo#1 3 1960#") - before.begin());
    EXPECT_FALSE(model.Replace(bo, "Bo#01 03 1961##x y").placed);
    EXPECT_EQ(RecordsOf(model.Lists()), before);
    EXPECT_EQ(observer.deleted, 1);
    EXPECT_EQ(observer.inserted, 2);
}

// Lines of a load are formed only when asked for, yet for the day and language the load had:
// changing either leaves the lines as they were until the rebuild, which forms them anew.
TEST(RegisterModelTest, LinesFormedLateBelongToTheDayAndLanguageOfTheirLoad) {
    constexpr Date k13Feb1999{1999, 2, 13};
    constexpr Date k1Mar2000{2000, 3, 1};
    const Records loaded = {"Bo#1 3 1960#", "Anna#14 2 1970##1998 ring"};
    for (const bool changeDay : {true, false}) {
        SCOPED_TRACE(changeDay ? "day" : "language");
        RegisterModel model(k13Feb1999, Language::kEnglish);
        model.Load(loaded, RegisterModel::LoadMode::kReplace);
        const Date today = changeDay ? k1Mar2000 : k13Feb1999;
        const Language language = changeDay ? Language::kEnglish : Language::kNorwegian;
        if (changeDay) {
            model.SetToday(today);
        } else {
            model.SetLanguage(language);
        }
        ASSERT_TRUE(model.Insert("Cy#2 2 1990#").placed);
        for (std::size_t i = 0; i < model.Count(); ++i) {
            const bool fromLoad = model.Record(i) != "Cy#2 2 1990#";
            EXPECT_EQ(model.Line(i),
                      fromLoad ? MakeDisplayLine(model.Record(i), k13Feb1999, Language::kEnglish)
                               : MakeDisplayLine(model.Record(i), today, language))
                << i;
        }
        model.Rebuild();
        for (std::size_t i = 0; i < model.Count(); ++i) {
            EXPECT_EQ(model.Line(i), MakeDisplayLine(model.Record(i), today, language)) << i;
        }
    }
}

} // namespace
} // namespace jubelio
