// Why each shortcut gives what the insertion rules give, for lists that start empty and so stay
// in the mode's order while they grow:
// - Chronological: a new record goes before the first record whose key is not below its own
//   (not above, reversed), so each key's group stands together and a new member goes to its
//   front. The one record tested for the same person is the group's front, the member kept last;
//   when the group is empty it is a record of another key, never the same person, since the key
//   follows from the day and month numbers alone.
// - Date and age: a new record passes every record of its group, testing each, and goes after
//   them: it is dropped when its person is anywhere in the group (the same person always has the
//   same numbers), and the group keeps the order of arrival.
// - Alphabetical forwards: a new record goes before its equals, and the one record tested is the
//   one at that position or the last; a search tree finds both in logarithmic time.
// - Alphabetical reversed: a new record passes, testing each, every record not below it, and
//   goes after its equals: it is dropped when its person is kept with a text not below its own.
#include "core/fast_order.h"

#include "core/display_order.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace jubelio {

namespace {

using Index = std::size_t;

struct Keyed {
    std::int64_t key;
    Index index;
};

bool KeyThenIndex(const Keyed& a, const Keyed& b) {
    return a.key != b.key ? a.key < b.key : a.index < b.index;
}

// Reversed orders descend by key; the sort key is turned round so that one ascending sort with
// the index second serves both directions.
std::int64_t Directed(std::int64_t key, int reverse) {
    return reverse != 0 ? -key : key;
}

std::vector<Index> Chronological(const std::vector<std::string>& records,
                                 const std::vector<RecordKeys>& keys, int reverse, Date today) {
    std::vector<Keyed> sorted(records.size());
    for (Index i = 0; i < records.size(); ++i) {
        sorted[i] = {Directed(ChronologicalKey(keys[i], today), reverse), i};
    }
    std::sort(sorted.begin(), sorted.end(), KeyThenIndex);

    std::vector<Index> order;
    order.reserve(records.size());
    for (std::size_t start = 0; start < sorted.size();) {
        std::size_t end = start;
        const std::size_t groupStart = order.size();
        Index front = sorted[start].index;
        while (end < sorted.size() && sorted[end].key == sorted[start].key) {
            const Index i = sorted[end].index;
            if (end == start || !IsSamePerson(records[i], keys[i], records[front], keys[front])) {
                order.push_back(i);
                front = i;
            }
            ++end;
        }
        // Each member kept went to the group's front.
        std::reverse(order.begin() + static_cast<std::ptrdiff_t>(groupStart), order.end());
        start = end;
    }
    return order;
}

// The records whose person has come before, in order of arrival, are marked dropped when
// `dropped(kept, candidate)` says so of any earlier kept record of the same person; for the
// person's earlier records, `keep` may update which kept record stands for the person.
struct PersonRun {
    std::uint64_t hash;
    Index index;
};

std::vector<PersonRun> ByPerson(const std::vector<std::string>& records,
                                const std::vector<RecordKeys>& keys) {
    std::vector<PersonRun> runs(records.size());
    for (Index i = 0; i < records.size(); ++i) {
        runs[i] = {PersonHash(records[i], keys[i]), i};
    }
    std::sort(runs.begin(), runs.end(), [](const PersonRun& a, const PersonRun& b) {
        return a.hash != b.hash ? a.hash < b.hash : a.index < b.index;
    });
    return runs;
}

// Walks the records person by person, each person's records in order of arrival. For every
// record, `decide(representative)` gets the record that stands for its person so far (nullptr
// for the person's first record) and returns whether to keep it and whether it now stands for
// the person. Records of different persons that share a hash are told apart here.
template <typename Decide>
std::vector<bool> KeptByPerson(const std::vector<std::string>& records,
                               const std::vector<RecordKeys>& keys, Decide decide) {
    std::vector<bool> kept(records.size(), false);
    const std::vector<PersonRun> runs = ByPerson(records, keys);
    std::vector<Index> representatives; // one per person within a run of equal hashes
    for (std::size_t start = 0; start < runs.size();) {
        representatives.clear();
        std::size_t end = start;
        for (; end < runs.size() && runs[end].hash == runs[start].hash; ++end) {
            const Index i = runs[end].index;
            auto found = std::find_if(representatives.begin(), representatives.end(), [&](Index r) {
                return IsSamePerson(records[i], keys[i], records[r], keys[r]);
            });
            if (found == representatives.end()) {
                kept[i] = true;
                representatives.push_back(i);
            } else if (decide(*found, i)) {
                kept[i] = true;
                *found = i;
            }
        }
        start = end;
    }
    return kept;
}

std::vector<Index> ByDate(const std::vector<std::string>& records,
                          const std::vector<RecordKeys>& keys, bool yearsCount, int reverse) {
    // A person's second record is always dropped.
    const std::vector<bool> kept = KeptByPerson(records, keys, [](Index, Index) { return false; });

    // Month and day fit in 32 bits each; the year is compared first in the age order.
    struct Dated {
        std::int64_t year;
        std::int64_t monthDay;
        Index index;
    };
    std::vector<Dated> sorted;
    sorted.reserve(records.size());
    for (Index i = 0; i < records.size(); ++i) {
        if (kept[i]) {
            const std::int64_t monthDay =
                std::int64_t{keys[i].month} * (std::int64_t{1} << 32) + keys[i].day;
            sorted.push_back(
                {Directed(yearsCount ? keys[i].year : 0, reverse), Directed(monthDay, reverse), i});
        }
    }
    std::sort(sorted.begin(), sorted.end(), [](const Dated& a, const Dated& b) {
        if (a.year != b.year) {
            return a.year < b.year;
        }
        if (a.monthDay != b.monthDay) {
            return a.monthDay < b.monthDay;
        }
        return a.index < b.index;
    });
    std::vector<Index> order;
    order.reserve(sorted.size());
    for (const Dated& d : sorted) {
        order.push_back(d.index);
    }
    return order;
}

std::vector<Index> AlphabeticalForwards(const std::vector<std::string>& records,
                                        const std::vector<RecordKeys>& keys) {
    const auto less = [&records](Index a, Index b) {
        return CompareFolded(records[a], records[b]) < 0;
    };
    std::multiset<Index, decltype(less)> tree(less);
    for (Index i = 0; i < records.size(); ++i) {
        const auto at = tree.lower_bound(i);
        if (!tree.empty()) {
            const Index tested = at != tree.end() ? *at : *tree.rbegin();
            if (IsSamePerson(records[i], keys[i], records[tested], keys[tested])) {
                continue;
            }
        }
        // Just before the first record not below it: before all its equals.
        tree.emplace_hint(at, i);
    }
    return {tree.begin(), tree.end()};
}

std::vector<Index> AlphabeticalReversed(const std::vector<std::string>& records,
                                        const std::vector<RecordKeys>& keys) {
    // The record standing for a person is the kept one with the greatest text: a later record
    // is dropped unless its text is above it.
    const std::vector<bool> kept = KeptByPerson(records, keys, [&records](Index greatest, Index i) {
        return CompareFolded(records[i], records[greatest]) > 0;
    });
    std::vector<Index> order;
    for (Index i = 0; i < records.size(); ++i) {
        if (kept[i]) {
            order.push_back(i);
        }
    }
    // Descending, and among equals in order of arrival.
    std::stable_sort(order.begin(), order.end(), [&records](Index a, Index b) {
        return CompareFolded(records[a], records[b]) > 0;
    });
    return order;
}

} // namespace

std::vector<std::size_t> OrderFromEmpty(const std::vector<std::string>& records,
                                        const std::vector<RecordKeys>& keys, int sortMode,
                                        int reverse, Date today) {
    switch (sortMode) {
    case kSortAlphabetical:
        return reverse == 0 ? AlphabeticalForwards(records, keys)
                            : AlphabeticalReversed(records, keys);
    case kSortDate:
    case kSortAge:
        return ByDate(records, keys, sortMode == kSortAge, reverse);
    default:
        return Chronological(records, keys, reverse, today);
    }
}

} // namespace jubelio
