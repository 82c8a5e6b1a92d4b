// The display order of records inserted one by one into empty lists, computed by sorting and
// grouping on parsed keys.
//
// Why each shortcut gives what the insertion rules give, for lists that start empty and so stay
// in the mode's order while they grow:
// - Chronological: a new record goes before the first record whose key is not below its own
//   (not above, reversed), so each key's group stands together and a new member goes to its
//   front. The one record tested for the same person is the group's front, the member kept last;
//   when the group is empty it is a record of another key, never the same person, since the key
//   follows from the day and month numbers alone.
// - Date and age: a new record passes every record of its group, testing each, and goes after
//   them: it is dropped when its person is anywhere in the group (the same person always has the
//   same numbers, so is always in the same group: the first record of each person in the whole
//   register is kept), and the group keeps the order of arrival.
// - Alphabetical forwards: a new record goes before its equals, and the one record tested is the
//   one at that position or the last: the newest record of its group of equal texts, else the
//   newest of the next group that holds records, else the oldest of the highest such group.
// - Alphabetical reversed: a new record passes, testing each, every record not below it, and
//   goes after its equals: it is dropped when its person is kept with a text not below its own.
#include "core/fast_order.h"

#include "core/display_order.h"
#include "core/occupied_set.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace jubelio {

namespace {

using Index = std::size_t;

struct Keyed {
    std::int64_t key;
    Index index;
};

// A function object rather than a function, so that the sort can inline the comparison.
struct KeyThenIndex {
    bool operator()(const Keyed& a, const Keyed& b) const {
        return a.key != b.key ? a.key < b.key : a.index < b.index;
    }
};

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
    std::sort(sorted.begin(), sorted.end(), KeyThenIndex{});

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

constexpr Index kNone = static_cast<Index>(-1);

bool SamePerson(const std::vector<std::string>& records, const std::vector<RecordKeys>& keys,
                Index a, Index b) {
    return IsSamePerson(records[a], keys[a], records[b], keys[b]);
}

struct PersonRun {
    std::uint64_t hash;
    Index index;
};

// Walks `members` person by person, each person's records in the order they came. For every
// record but a person's first, `keep(standing, i)` gets the record that stands for the person so
// far and says whether i is kept, and then stands for the person. A person's first record is
// always kept. Persons that share a hash are told apart here.
template <typename Keep>
void KeepByPerson(const std::vector<std::string>& records, const std::vector<RecordKeys>& keys,
                  const std::vector<Index>& members, std::vector<char>& kept, Keep keep) {
    std::vector<PersonRun> runs(members.size());
    for (std::size_t m = 0; m < members.size(); ++m) {
        runs[m] = {PersonHash(keys[members[m]]), members[m]};
    }
    std::sort(runs.begin(), runs.end(), [](const PersonRun& a, const PersonRun& b) {
        return a.hash != b.hash ? a.hash < b.hash : a.index < b.index;
    });
    std::vector<Index> standing; // one per person among records of equal hash
    for (std::size_t start = 0; start < runs.size();) {
        standing.clear();
        std::size_t end = start;
        for (; end < runs.size() && runs[end].hash == runs[start].hash; ++end) {
            const Index i = runs[end].index;
            auto found = std::find_if(standing.begin(), standing.end(),
                                      [&](Index r) { return SamePerson(records, keys, i, r); });
            if (found == standing.end()) {
                kept[i] = 1;
                standing.push_back(i);
            } else if (keep(*found, i)) {
                kept[i] = 1;
                *found = i;
            }
        }
        start = end;
    }
}

// Which records are a person's first, in order of arrival: every later record of a person is
// dropped. For the date and age orders this is the same as looking within each group of equal
// dates, since a person's records all have the same day, month and year and so share a group.
// One open-addressed table by person hash over the whole register, read in the records' own order.
std::vector<char> FirstOfEachPerson(const std::vector<std::string>& records,
                                    const std::vector<RecordKeys>& keys) {
    struct Slot {
        std::uint64_t hash;
        Index index; // kNone: free
    };
    std::size_t size = 16;
    while (size < 2 * records.size()) {
        size *= 2;
    }
    const std::size_t mask = size - 1;
    std::vector<Slot> table(size, Slot{0, kNone});
    std::vector<char> kept(records.size(), 0);
    for (Index i = 0; i < records.size(); ++i) {
        const std::uint64_t hash = PersonHash(keys[i]);
        std::size_t at = static_cast<std::size_t>(hash) & mask;
        for (;; at = (at + 1) & mask) {
            Slot& slot = table[at];
            if (slot.index == kNone) {
                slot = {hash, i};
                kept[i] = 1;
                break;
            }
            if (slot.hash == hash && SamePerson(records, keys, i, slot.index)) {
                break;
            }
        }
    }
    return kept;
}

std::vector<Index> ByDate(const std::vector<std::string>& records,
                          const std::vector<RecordKeys>& keys, bool yearsCount, int reverse) {
    // Month and day numbers are never negative and fit in 32 bits each; the year is compared
    // first in the age order and not at all in the date order.
    struct Dated {
        std::int64_t year;
        std::int64_t monthDay;
        Index index;
    };
    const std::vector<char> kept = FirstOfEachPerson(records, keys);
    std::vector<Dated> sorted;
    sorted.reserve(records.size());
    for (Index i = 0; i < records.size(); ++i) {
        if (kept[i] != 0) {
            const std::int64_t monthDay =
                std::int64_t{keys[i].month} * (std::int64_t{1} << 32) + keys[i].day;
            sorted.push_back(
                {Directed(yearsCount ? keys[i].year : 0, reverse), Directed(monthDay, reverse), i});
        }
    }
    // Within a group of equal dates the kept records keep their order of arrival.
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
    for (const Dated& entry : sorted) {
        order.push_back(entry.index);
    }
    return order;
}

std::vector<Index> AlphabeticalForwards(const std::vector<std::string>& records,
                                        const std::vector<RecordKeys>& keys) {
    const std::size_t n = records.size();
    std::vector<Index> sorted(n);
    for (Index i = 0; i < n; ++i) {
        sorted[i] = i;
    }
    std::sort(sorted.begin(), sorted.end(), [&records](Index a, Index b) {
        const int c = CompareFolded(records[a], records[b]);
        return c != 0 ? c < 0 : a < b;
    });
    // Groups of equal texts, numbered in ascending order; groupStart[g] is where group g begins
    // in `sorted`.
    std::vector<std::size_t> groupOf(n);
    std::vector<std::size_t> groupStart;
    for (std::size_t t = 0; t < n; ++t) {
        if (t == 0 || CompareFolded(records[sorted[t - 1]], records[sorted[t]]) != 0) {
            groupStart.push_back(t);
        }
        groupOf[sorted[t]] = groupStart.size() - 1;
    }
    const std::size_t groups = groupStart.size();
    groupStart.push_back(n);

    // A group's newest kept record stands at its front, its oldest at its back.
    std::vector<Index> newest(groups, kNone);
    std::vector<Index> oldest(groups, kNone);
    OccupiedSet occupied(groups);
    std::size_t highest = kNone;
    std::vector<char> kept(n, 0);
    for (Index i = 0; i < n; ++i) {
        const std::size_t g = groupOf[i];
        // The record at the insertion position: the front of this group, else of the next group
        // that holds records; at the end of the lists, the last record.
        Index tested = newest[g];
        if (tested == kNone && highest != kNone) {
            const std::size_t next = occupied.NextFrom(g + 1);
            tested = next != OccupiedSet::kNone ? newest[next] : oldest[highest];
        }
        if (tested != kNone && SamePerson(records, keys, i, tested)) {
            continue;
        }
        kept[i] = 1;
        newest[g] = i;
        if (oldest[g] == kNone) {
            oldest[g] = i;
            occupied.Insert(g);
            highest = highest == kNone ? g : std::max(highest, g);
        }
    }

    std::vector<Index> order;
    order.reserve(n);
    for (std::size_t g = 0; g < groups; ++g) {
        for (std::size_t t = groupStart[g + 1]; t-- > groupStart[g];) {
            if (kept[sorted[t]] != 0) {
                order.push_back(sorted[t]);
            }
        }
    }
    return order;
}

std::vector<Index> AlphabeticalReversed(const std::vector<std::string>& records,
                                        const std::vector<RecordKeys>& keys) {
    // The record standing for a person is the kept one with the greatest text: a later record
    // is dropped unless its text is above it.
    std::vector<Index> all(records.size());
    for (Index i = 0; i < records.size(); ++i) {
        all[i] = i;
    }
    std::vector<char> kept(records.size(), 0);
    KeepByPerson(records, keys, all, kept, [&records](Index greatest, Index i) {
        return CompareFolded(records[i], records[greatest]) > 0;
    });
    std::vector<Index> order;
    order.reserve(records.size());
    std::copy_if(all.begin(), all.end(), std::back_inserter(order),
                 [&kept](Index i) { return kept[i] != 0; });
    // Descending, and among equals in order of arrival.
    std::sort(order.begin(), order.end(), [&records](Index a, Index b) {
        const int c = CompareFolded(records[a], records[b]);
        return c != 0 ? c > 0 : a < b;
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
