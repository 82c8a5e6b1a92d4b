// SPDX-License-Identifier: GPL-3.0-or-later
// The display orders under random sequences of what the program does to the register: New and
// Edit insertions in the current order, loads that insert chronologically whatever the order,
// deletions, and rebuilds on a change of order, reverse flag, language or day, with today near
// the end of February. After every step: both lists in step and each line the record's line for
// today, an observer's mirror equal to the lists, an insertion adds its record at one place or
// nothing for the same person, a rebuild keeps a record or one of the same person and invents
// none, and lists placed by the current rule are sorted by its keys (in the age order, people
// without a year after everyone with one, both ways).
#include "core/calendar.h"
#include "core/display_line.h"
#include "core/fast_order.h"
#include "core/record.h"
#include "core/record_keys.h"
#include "core/register_lists.h"
#include "core/unicode_text.h"
#include "core/utf8.h"
#include "fuzz_check.h"
#include "lists_compare.h"
#include "tests/support/literal_order.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace jubelio::fuzz {
namespace {

// A second implementation of the rebuild joins the comparison here: it must leave exactly the
// lists that RebuildLists leaves from the same lists, order, day and language.
using RebuildFunction = void (*)(RegisterLists& lists, int sortMode, int reverse, Date today,
                                 Language language);
// The computed order of the register model: every record's keys parsed once, the final order at
// once, then the lines for today.
void ComputedRebuild(RegisterLists& lists, int sortMode, int reverse, Date today,
                     Language language) {
    std::vector<std::string> records;
    std::vector<RecordKeys> keys;
    for (std::size_t i = 0; i < lists.Count(); ++i) {
        records.push_back(lists.Record(i));
        keys.push_back(KeysOf(records.back()));
    }
    const std::vector<std::size_t> order =
        OrderFromEmpty(records, keys, OrderOfSortMode(sortMode), reverse != 0, today);
    lists.Clear();
    for (const std::size_t i : order) {
        lists.Insert(lists.Count(), records[i], MakeDisplayLine(records[i], today, language));
    }
}

constexpr std::array<RebuildFunction, 1> kOtherRebuilds{ComputedRebuild};

using Entries = std::vector<std::pair<std::string, std::string>>;

Entries EntriesOf(const RegisterLists& lists) {
    Entries entries;
    for (std::size_t i = 0; i < lists.Count(); ++i) {
        entries.emplace_back(lists.Record(i), lists.Line(i));
    }
    return entries;
}

// Follows the lists through the observer calls alone.
class Mirror : public RegisterListsObserver {
public:
    explicit Mirror(const RegisterLists& source) : m_source(source) {}
    void Inserted(std::size_t i) override {
        m_copy.Insert(i, m_source.Record(i), m_source.Line(i));
    }
    void Deleted(std::size_t i) override { m_copy.Delete(i); }
    void Cleared() override { m_copy.Clear(); }
    const RegisterLists& Copy() const { return m_copy; }

private:
    const RegisterLists& m_source;
    RegisterLists m_copy;
};

bool IsChronological(int sortMode) {
    return sortMode != kSortAlphabetical && sortMode != kSortDate && sortMode != kSortAge;
}

// The record text with the ASCII capitals as small letters, as the alphabetical order sees it.
// The alphabetical weights of the record's characters, which compare as the texts do.
std::vector<std::uint64_t> Folded(const std::string& record) {
    std::vector<std::uint64_t> weights;
    for (std::size_t pos = 0; pos < record.size();) {
        weights.push_back(AlphabeticWeight(NextCharacter(record, pos)));
    }
    return weights;
}

// The key the current order sorts by, as one comparable value.
std::tuple<std::vector<std::uint64_t>, std::int64_t, std::int64_t, std::int64_t>
OrderKey(const std::string& record, int sortMode, Date today) {
    const PersonRecord parts = ParseRecord(record);
    const std::int64_t day = NumberOf(parts.day);
    const std::int64_t month = NumberOf(parts.month);
    const std::int64_t year = NumberOf(parts.year);
    switch (sortMode) {
    case kSortAlphabetical:
        return {Folded(record), 0, 0, 0};
    case kSortDate:
        return {{}, 0, month, day};
    case kSortAge:
        return {{}, year, month, day};
    default: {
        std::int64_t months = month - today.month;
        const std::int64_t days = day - today.day;
        if (months < 0 || (months == 0 && days < 0)) {
            months += 12;
        }
        return {{}, 0, 0, 100 * months + days};
    }
    }
}

struct Register {
    RegisterLists lists;
    Mirror mirror{lists};
    int sortMode = kSortChronological;
    int reverse = 0;
    Date today{};
    Language language = Language::kNorwegian;
    // False after a load in another order, until the next rebuild.
    bool placedByMode = true;

    Register() { lists.SetObserver(&mirror); }
    Register(const Register&) = delete;
    Register& operator=(const Register&) = delete;
};

void CheckState(const Register& reg) {
    Require(ListsDifference(reg.mirror.Copy(), reg.lists).empty(), "the observer saw every change");
    for (std::size_t i = 0; i < reg.lists.Count(); ++i) {
        Require(reg.lists.Line(i) == MakeDisplayLine(reg.lists.Record(i), reg.today, reg.language),
                "line i is the line of record i for today");
    }
    if (!reg.placedByMode) {
        return;
    }
    for (std::size_t i = 1; i < reg.lists.Count(); ++i) {
        if (reg.sortMode == kSortAge) {
            const bool aboveHasYear = HasYear(ParseRecordView(reg.lists.Record(i - 1)).year);
            if (aboveHasYear != HasYear(ParseRecordView(reg.lists.Record(i)).year)) {
                Require(aboveHasYear, "people without a year come after everyone with one in the "
                                      "age order, in both directions");
                continue;
            }
        }
        const auto above = OrderKey(reg.lists.Record(i - 1), reg.sortMode, reg.today);
        const auto below = OrderKey(reg.lists.Record(i), reg.sortMode, reg.today);
        Require(reg.reverse == 0 ? !(below < above) : !(above < below),
                "the lists are sorted by the order's keys");
    }
}

bool HoldsSamePerson(const Entries& entries, const std::string& record) {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const auto& entry) { return IsSamePerson(entry.first, record); });
}

void Insert(Register& reg, const std::string& record, bool asLoaded) {
    const Entries before = EntriesOf(reg.lists);
    const std::string line = MakeDisplayLine(record, reg.today, reg.language);
    if (asLoaded) {
        InsertChronological(reg.lists, record, line, reg.reverse, reg.today);
        reg.placedByMode = reg.placedByMode && IsChronological(reg.sortMode);
    } else {
        InsertRecord(reg.lists, record, line, reg.sortMode, reg.reverse, reg.today);
    }
    const Entries after = EntriesOf(reg.lists);
    if (after.size() == before.size()) {
        Require(after == before, "an insertion that adds nothing changes nothing");
        Require(HoldsSamePerson(before, record), "only the same person keeps a record out");
        return;
    }
    Require(after.size() == before.size() + 1, "an insertion adds one entry at most");
    const auto split = std::mismatch(before.begin(), before.end(), after.begin()).second;
    Require(split->first == record && split->second == line, "the new entry is the one inserted");
    Require(std::equal(std::next(split), after.end(), before.begin() + (split - after.begin())),
            "the entries below the new one moved down unchanged");
}

void Delete(Register& reg, std::size_t i) {
    Entries expected = EntriesOf(reg.lists);
    if (i < expected.size()) {
        expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(i));
    }
    reg.lists.Delete(i);
    Require(EntriesOf(reg.lists) == expected, "a deletion removes entry i of both lists");
}

void Rebuild(Register& reg) {
    RegisterLists beforeLists = reg.lists;
    beforeLists.SetObserver(nullptr);
    RebuildLists(reg.lists, reg.sortMode, reg.reverse, reg.today, reg.language);
    reg.placedByMode = true;

    std::vector<std::string> left;
    for (std::size_t i = 0; i < beforeLists.Count(); ++i) {
        left.push_back(beforeLists.Record(i));
    }
    const Entries after = EntriesOf(reg.lists);
    for (const auto& [record, line] : after) {
        const auto found = std::find(left.begin(), left.end(), record);
        Require(found != left.end(), "a rebuild invents no record");
        left.erase(found);
    }
    for (const std::string& dropped : left) {
        Require(HoldsSamePerson(after, dropped), "a rebuild drops only repeated persons");
    }
    for (const RebuildFunction other : kOtherRebuilds) {
        RegisterLists copy = beforeLists;
        other(copy, reg.sortMode, reg.reverse, reg.today, reg.language);
        Require(ListsDifference(copy, reg.lists).empty(), "a second rebuild agrees");
    }
}

Date NextDay(Date day) {
    if (++day.day > MonthLength(day.year, day.month)) {
        day.day = 1;
        if (++day.month > 12) {
            day.month = 1;
            ++day.year;
        }
    }
    return day;
}

// Mostly around the leap day, in leap years of both calendars and in years that are not.
Date StartDay(FuzzedDataProvider& data) {
    constexpr std::array<int, 8> kYears = {1999, 2000, 1900, 2024, 1500, 1582, -4, 2100};
    const int year = data.ConsumeBool() ? kYears[data.ConsumeIntegralInRange<std::size_t>(0, 7)]
                                        : data.ConsumeIntegralInRange(-9999, 9999);
    if (data.ConsumeBool()) {
        const int month = data.ConsumeIntegralInRange(1, 12);
        return {year, month, data.ConsumeIntegralInRange(1, MonthLength(year, month))};
    }
    return data.ConsumeBool() ? Date{year, 3, 1} : Date{year, 2, MonthLength(year, 2) - 1};
}

// Records from few names and dates, so that equal keys and the same person turn up often; now
// and then raw bytes.
std::string RecordFrom(FuzzedDataProvider& data) {
    if (data.ConsumeIntegralInRange(0, 7) == 0) {
        return data.ConsumeRandomLengthString(64);
    }
    constexpr std::array<const char*, 8> kNames = {"Anna", "anna", "Anna Lind", "Åse",
                                                   "Zoe",  "",     "Øyvind",    "Per"};
    constexpr std::array<const char*, 8> kYears = {"1962", "1950", "-44", "",
                                                   "2000", "1",    "-",   "0"};
    const std::string name = kNames[data.ConsumeIntegralInRange<std::size_t>(0, 7)];
    const int day = data.ConsumeIntegralInRange(0, 32);
    const int month = data.ConsumeIntegralInRange(0, 13);
    std::string dayText = std::to_string(day);
    if (day < 10 && data.ConsumeBool()) {
        dayText.insert(0, 1, '0');
    }
    const std::string year = kYears[data.ConsumeIntegralInRange<std::size_t>(0, 7)];
    const std::string memo = data.ConsumeBool() ? "" : "#" + data.ConsumeRandomLengthString(12);
    return ComposeRecord(name, dayText, std::to_string(month), year, memo);
}

int SortModeFrom(FuzzedDataProvider& data) {
    const int pick = data.ConsumeIntegralInRange(0, 4);
    return pick < 4 ? pick : data.ConsumeIntegral<int>();
}

} // namespace
} // namespace jubelio::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace jubelio;
    using namespace jubelio::fuzz;
    FuzzedDataProvider data(bytes, size);
    Register reg;
    reg.today = StartDay(data);
    reg.sortMode = SortModeFrom(data);
    reg.reverse = data.ConsumeBool() ? 0 : data.ConsumeIntegral<int>();
    reg.language = data.ConsumeBool() ? Language::kNorwegian : Language::kEnglish;

    constexpr int kMostSteps = 200;
    for (int step = 0; step < kMostSteps && data.remaining_bytes() > 0; ++step) {
        switch (data.ConsumeIntegralInRange(0, 7)) {
        case 0:
        case 1:
            Insert(reg, RecordFrom(data), false);
            break;
        case 2:
            Insert(reg, RecordFrom(data), true);
            break;
        case 3:
            Delete(reg, data.ConsumeIntegralInRange<std::size_t>(0, reg.lists.Count()));
            break;
        case 4:
            reg.sortMode = SortModeFrom(data);
            reg.reverse = data.ConsumeBool() ? 0 : data.ConsumeIntegral<int>();
            Rebuild(reg);
            break;
        case 5:
            reg.today = NextDay(reg.today);
            Rebuild(reg);
            break;
        case 6:
            reg.language =
                reg.language == Language::kNorwegian ? Language::kEnglish : Language::kNorwegian;
            Rebuild(reg);
            break;
        default:
            Rebuild(reg);
            break;
        }
        CheckState(reg);
    }
    return 0;
}
