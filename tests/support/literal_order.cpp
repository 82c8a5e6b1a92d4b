// SPDX-License-Identifier: GPL-3.0-or-later
// The insertion rules of the four display orders and the rebuild that runs every record through
// them again. Each rule walks the store and parses every record it passes; nothing is cached.
#include "tests/support/literal_order.h"

#include "core/display_line.h"
#include "core/record.h"
#include "core/unicode_text.h"
#include "core/utf8.h"

#include <cstdint>
#include <vector>

namespace jubelio {

namespace {

struct DateNumbers {
    int day;
    int month;
    int year;
    bool hasYear;
};

DateNumbers NumbersOf(std::string_view record) {
    const PersonRecord person = ParseRecord(record);
    return {NumberOf(person.day), NumberOf(person.month), NumberOf(person.year),
            HasYear(person.year)};
}

// Character by character by their alphabetical weights; a text that ends first is smaller.
int CompareAlphabetically(std::string_view a, std::string_view b) {
    std::size_t ia = 0;
    std::size_t ib = 0;
    while (ia < a.size() && ib < b.size()) {
        const std::uint64_t x = AlphabeticWeight(NextCharacter(a, ia));
        const std::uint64_t y = AlphabeticWeight(NextCharacter(b, ib));
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    if (ia == a.size() && ib == b.size()) {
        return 0;
    }
    return ia == a.size() ? -1 : 1;
}

int CompareNumbers(int a, int b) {
    if (a == b) {
        return 0;
    }
    return a < b ? -1 : 1;
}

// Counts towards the next birthday: months first, then the unborrowed day difference. Wide
// enough that no day or month number a record can hold overflows it.
std::int64_t ChronologicalKey(std::string_view record, Date today) {
    const DateNumbers born = NumbersOf(record);
    const std::int64_t days = std::int64_t{born.day} - today.day;
    std::int64_t months = std::int64_t{born.month} - today.month;
    if (months < 0 || (months == 0 && days < 0)) {
        months += 12;
    }
    return 100 * months + days;
}

// The record at i, or the last one when i is the end: the one a rule tests for the same person.
const std::string& RecordAtOrLast(const RegisterLists& lists, std::size_t i) {
    return lists.Record(i < lists.Count() ? i : lists.Count() - 1);
}

} // namespace

SortOrder OrderOfSortMode(int sortMode) {
    switch (sortMode) {
    case kSortAlphabetical:
        return SortOrder::kAlphabetical;
    case kSortDate:
        return SortOrder::kDate;
    case kSortAge:
        return SortOrder::kAge;
    default:
        return SortOrder::kChronological;
    }
}

bool IsSamePerson(std::string_view a, std::string_view b) {
    const PersonRecord first = ParseRecord(a);
    const PersonRecord second = ParseRecord(b);
    return first.name == second.name && NumberOf(first.day) == NumberOf(second.day) &&
           NumberOf(first.month) == NumberOf(second.month) &&
           NumberOf(first.year) == NumberOf(second.year) &&
           HasYear(first.year) == HasYear(second.year);
}

void InsertRecord(RegisterLists& lists, std::string record, std::string line, int sortMode,
                  int reverse, Date today) {
    switch (sortMode) {
    case kSortAlphabetical:
        InsertAlphabetical(lists, std::move(record), std::move(line), reverse);
        break;
    case kSortDate:
    case kSortAge:
        InsertByDate(lists, std::move(record), std::move(line), sortMode, reverse);
        break;
    default:
        InsertChronological(lists, std::move(record), std::move(line), reverse, today);
        break;
    }
}

void InsertAlphabetical(RegisterLists& lists, std::string record, std::string line, int reverse) {
    const std::size_t count = lists.Count();
    std::size_t i = 0;
    if (reverse == 0) {
        while (i < count && CompareAlphabetically(lists.Record(i), record) < 0) {
            ++i;
        }
        if (count > 0 && IsSamePerson(record, RecordAtOrLast(lists, i))) {
            return;
        }
    } else {
        for (; i < count; ++i) {
            if (CompareAlphabetically(record, lists.Record(i)) > 0) {
                break;
            }
            if (IsSamePerson(record, lists.Record(i))) {
                return;
            }
        }
    }
    lists.Insert(i, std::move(record), std::move(line));
}

void InsertByDate(RegisterLists& lists, std::string record, std::string line, int sortMode,
                  int reverse) {
    const bool yearsCount = sortMode == kSortAge;
    const DateNumbers born = NumbersOf(record);
    const std::size_t count = lists.Count();
    std::size_t i = 0;
    for (; i < count; ++i) {
        const DateNumbers other = NumbersOf(lists.Record(i));
        // Positive when the existing record belongs after the new one. Of two people of whom one
        // has no year, the one with the year comes first in both directions.
        int order = 0;
        if (yearsCount && other.hasYear != born.hasYear) {
            order = other.hasYear ? -1 : 1;
        } else {
            order = yearsCount ? CompareNumbers(other.year, born.year) : 0;
            if (order == 0) {
                order = CompareNumbers(other.month, born.month);
            }
            if (order == 0) {
                order = CompareNumbers(other.day, born.day);
            }
            if (reverse != 0) {
                order = -order;
            }
        }
        if (order > 0) {
            break;
        }
        if (order == 0 && IsSamePerson(record, lists.Record(i))) {
            return;
        }
    }
    lists.Insert(i, std::move(record), std::move(line));
}

void InsertChronological(RegisterLists& lists, std::string record, std::string line, int reverse,
                         Date today) {
    const std::int64_t key = ChronologicalKey(record, today);
    const std::size_t count = lists.Count();
    std::size_t i = 0;
    for (; i < count; ++i) {
        const std::int64_t other = ChronologicalKey(lists.Record(i), today);
        if (reverse == 0 ? other >= key : other <= key) {
            break;
        }
    }
    if (count > 0 && IsSamePerson(record, RecordAtOrLast(lists, i))) {
        return;
    }
    lists.Insert(i, std::move(record), std::move(line));
}

void RebuildLists(RegisterLists& lists, int sortMode, int reverse, Date today, Language language) {
    std::vector<std::string> scratch;
    scratch.reserve(lists.Count());
    for (std::size_t i = 0; i < lists.Count(); ++i) {
        scratch.push_back(lists.Record(i));
    }
    lists.Clear();
    for (std::string& record : scratch) {
        std::string line = MakeDisplayLine(record, today, language);
        InsertRecord(lists, std::move(record), std::move(line), sortMode, reverse, today);
    }
}

} // namespace jubelio
