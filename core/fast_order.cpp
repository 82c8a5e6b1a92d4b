// SPDX-License-Identifier: GPL-3.0-or-later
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
//
// Inserting into lists that hold records in any order (an appending load), by the chronological
// rule: a record goes before the first record whose key is not below its own, that is before the
// first record whose running maximum of keys (from the top) is not below its key. That running
// maximum never falls, so it names a gap before one of the records shown (or the end) for each
// key, and the records inserted into one gap stand there by key, of equal keys the latest first;
// the maximum of the lists as they grow stays the same there and after. The record tested for the
// same person is the first in its gap with a key not below its own, else the shown record that
// ends the gap, else (at the end) the last record of the lists, whose key is below its own.
#include "core/fast_order.h"

#include "core/occupied_set.h"
#include "core/radix_sort.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <numeric>
#include <string_view>
#include <utility>

namespace jubelio {

namespace {

using Index = std::size_t;
constexpr Index kNone = static_cast<Index>(-1);

// The records by slot and the order they arrive in: the a-th record to arrive (its place) is in
// slot arrival[a].
struct Arrivals {
    const std::vector<std::string>& records;
    const std::vector<RecordKeys>& keys;
    const std::vector<Index>& arrival;

    std::size_t Size() const { return arrival.size(); }
    bool SamePerson(Index slotA, Index slotB) const {
        // The keys tell most persons apart without reaching for the records' texts.
        const RecordKeys& a = keys[slotA];
        const RecordKeys& b = keys[slotB];
        if (a.nameHash != b.nameHash || a.day != b.day || a.month != b.month || a.year != b.year ||
            a.nameLength != b.nameLength) {
            return false;
        }
        return IsSamePerson(records[slotA], a, records[slotB], b);
    }
    // The text of the record that arrived at `place`.
    const std::string& TextOf(Index place) const { return records[arrival[place]]; }
};

// Reversed orders descend by key; the sort key is turned round so that one ascending sort serves
// both directions. Keys stay far enough from the ends of the range to be turned.
std::int64_t Directed(std::int64_t key, bool reversed) {
    return reversed ? -key : key;
}

std::vector<Index> Chronological(const Arrivals& in, bool reversed, Date today) {
    struct Keyed {
        std::int64_t key;
        Index slot;
    };
    // Made in order of arrival and sorted stably, so that equal keys stay in that order.
    std::vector<Keyed> sorted;
    sorted.reserve(in.Size());
    for (const Index slot : in.arrival) {
        sorted.push_back({Directed(ChronologicalKey(in.keys[slot], today), reversed), slot});
    }
    StableSortByKey(sorted, [](const Keyed& entry) { return entry.key; });

    std::vector<Index> order;
    order.reserve(sorted.size());
    for (std::size_t start = 0; start < sorted.size();) {
        std::size_t end = start;
        const std::size_t groupStart = order.size();
        Index front = sorted[start].slot;
        while (end < sorted.size() && sorted[end].key == sorted[start].key) {
            const Index slot = sorted[end].slot;
            if (end == start || !in.SamePerson(slot, front)) {
                order.push_back(slot);
                front = slot;
            }
            ++end;
        }
        // Each member kept went to the group's front.
        std::reverse(order.begin() + static_cast<std::ptrdiff_t>(groupStart), order.end());
        start = end;
    }
    return order;
}

// Walks the records in order of arrival, person by person with one open-addressed table of slots
// by person hash over the whole register. A person's first record is kept; for each later one,
// `keep(standing, slot)` gets the slot of the record that stands for the person so far and says
// whether the record in `slot` is kept, and then stands for the person. `kept(place, slot)` is
// called for every record kept, in order of arrival.
template <typename Keep, typename Kept> void WalkPersons(const Arrivals& in, Keep keep, Kept kept) {
    std::vector<std::uint64_t> hashes(in.keys.size());
    for (Index slot = 0; slot < hashes.size(); ++slot) {
        hashes[slot] = PersonHash(in.keys[slot]);
    }
    std::size_t size = 16;
    while (size < 2 * in.Size()) {
        size *= 2;
    }
    const std::size_t mask = size - 1;
    std::vector<Index> table(size, kNone);
    for (Index place = 0; place < in.Size(); ++place) {
        const Index slot = in.arrival[place];
        const std::uint64_t hash = hashes[slot];
        for (std::size_t at = static_cast<std::size_t>(hash) & mask;; at = (at + 1) & mask) {
            const Index standing = table[at];
            if (standing == kNone) {
                table[at] = slot;
                kept(place, slot);
                break;
            }
            if (hashes[standing] == hash && in.SamePerson(slot, standing)) {
                if (keep(standing, slot)) {
                    table[at] = slot;
                    kept(place, slot);
                }
                break;
            }
        }
    }
}

// Above every year key, turned or not: the age order puts people without a year after everyone
// with one, in both directions.
constexpr std::int64_t kNoYearKey = std::int64_t{1} << 40;

std::vector<Index> ByDate(const Arrivals& in, bool yearsCount, bool reversed) {
    // Month and day numbers are never negative and fit in 32 bits each; the year is compared
    // first in the age order and not at all in the date order.
    struct Dated {
        std::int64_t year;
        std::int64_t monthDay;
        Index slot;
    };
    // Made in order of arrival and sorted stably, so that within a group of equal dates the kept
    // records keep that order.
    std::vector<Dated> sorted;
    sorted.reserve(in.Size());
    // Every later record of a person is dropped. Looking over the whole register is the same as
    // looking within each group of equal dates, since a person's records all have the same day,
    // month and year and so share a group.
    WalkPersons(
        in, [](Index, Index) { return false; },
        [&](Index, Index slot) {
            const RecordKeys& keys = in.keys[slot];
            const std::int64_t monthDay =
                std::int64_t{keys.month} * (std::int64_t{1} << 32) + keys.day;
            const std::int64_t year = !yearsCount    ? 0
                                      : keys.hasYear ? Directed(keys.year, reversed)
                                                     : kNoYearKey;
            sorted.push_back({year, Directed(monthDay, reversed), slot});
        });
    StableSortByKey(sorted, [](const Dated& entry) { return entry.monthDay; });
    if (yearsCount) {
        StableSortByKey(sorted, [](const Dated& entry) { return entry.year; });
    }

    std::vector<Index> order;
    order.reserve(sorted.size());
    for (const Dated& entry : sorted) {
        order.push_back(entry.slot);
    }
    return order;
}

// A record's text beside its place in arrival, so that sorting by text reads the texts only.
struct Texted {
    std::string_view text;
    Index place;
};

std::vector<Texted> TextsInArrival(const Arrivals& in) {
    std::vector<Texted> texts;
    texts.reserve(in.Size());
    for (Index place = 0; place < in.Size(); ++place) {
        texts.push_back({in.TextOf(place), place});
    }
    return texts;
}

std::vector<Index> AlphabeticalForwards(const Arrivals& in) {
    // Records are named by their place in arrival here.
    const std::size_t n = in.Size();
    std::vector<Texted> sorted = TextsInArrival(in);
    std::sort(sorted.begin(), sorted.end(), [](const Texted& a, const Texted& b) {
        const int c = CompareFolded(a.text, b.text);
        return c != 0 ? c < 0 : a.place < b.place;
    });
    // Groups of equal texts, numbered in ascending order; groupStart[g] is where group g begins
    // in `sorted`.
    std::vector<std::size_t> groupOf(n);
    std::vector<std::size_t> groupStart;
    for (std::size_t t = 0; t < n; ++t) {
        if (t == 0 || CompareFolded(sorted[t - 1].text, sorted[t].text) != 0) {
            groupStart.push_back(t);
        }
        groupOf[sorted[t].place] = groupStart.size() - 1;
    }
    const std::size_t groups = groupStart.size();
    groupStart.push_back(n);

    // A group's newest kept record stands at its front, its oldest at its back.
    std::vector<Index> newest(groups, kNone);
    std::vector<Index> oldest(groups, kNone);
    OccupiedSet occupied(groups);
    std::size_t highest = kNone;
    std::vector<char> kept(n, 0);
    for (Index place = 0; place < n; ++place) {
        const std::size_t g = groupOf[place];
        // The record at the insertion position: the front of this group, else of the next group
        // that holds records; at the end of the lists, the last record.
        Index tested = newest[g];
        if (tested == kNone && highest != kNone) {
            const std::size_t next = occupied.NextFrom(g + 1);
            tested = next != OccupiedSet::kNone ? newest[next] : oldest[highest];
        }
        if (tested != kNone && in.SamePerson(in.arrival[place], in.arrival[tested])) {
            continue;
        }
        kept[place] = 1;
        newest[g] = place;
        if (oldest[g] == kNone) {
            oldest[g] = place;
            occupied.Insert(g);
            highest = highest == kNone ? g : std::max(highest, g);
        }
    }

    std::vector<Index> order;
    order.reserve(n);
    for (std::size_t g = 0; g < groups; ++g) {
        for (std::size_t t = groupStart[g + 1]; t-- > groupStart[g];) {
            if (kept[sorted[t].place] != 0) {
                order.push_back(in.arrival[sorted[t].place]);
            }
        }
    }
    return order;
}

std::vector<Index> AlphabeticalReversed(const Arrivals& in) {
    // The record standing for a person is the kept one with the greatest text: a later record
    // is dropped unless its text is above it. Records are named by their place in arrival.
    std::vector<char> kept(in.Size(), 0);
    WalkPersons(
        in,
        [&in](Index greatest, Index slot) {
            return CompareFolded(in.records[slot], in.records[greatest]) > 0;
        },
        [&kept](Index place, Index) { kept[place] = 1; });
    std::vector<Texted> order = TextsInArrival(in);
    std::erase_if(order, [&kept](const Texted& entry) { return kept[entry.place] == 0; });
    // Descending, and among equals in order of arrival.
    std::sort(order.begin(), order.end(), [](const Texted& a, const Texted& b) {
        const int c = CompareFolded(a.text, b.text);
        return c != 0 ? c > 0 : a.place < b.place;
    });
    std::vector<Index> slots;
    slots.reserve(order.size());
    for (const Texted& entry : order) {
        slots.push_back(in.arrival[entry.place]);
    }
    return slots;
}

} // namespace

std::vector<std::size_t> OrderFromEmpty(const std::vector<std::string>& records,
                                        const std::vector<RecordKeys>& keys,
                                        const std::vector<std::size_t>& arrival, SortOrder order,
                                        bool reversed, Date today) {
    const Arrivals in{records, keys, arrival};
    switch (order) {
    case SortOrder::kAlphabetical:
        return reversed ? AlphabeticalReversed(in) : AlphabeticalForwards(in);
    case SortOrder::kDate:
    case SortOrder::kAge:
        return ByDate(in, order == SortOrder::kAge, reversed);
    case SortOrder::kChronological:
        break;
    }
    return Chronological(in, reversed, today);
}

std::vector<std::size_t> OrderFromEmpty(const std::vector<std::string>& records,
                                        const std::vector<RecordKeys>& keys, SortOrder order,
                                        bool reversed, Date today) {
    std::vector<std::size_t> arrival(records.size());
    std::iota(arrival.begin(), arrival.end(), std::size_t{0});
    return OrderFromEmpty(records, keys, arrival, order, reversed, today);
}

std::vector<std::size_t> OrderAfterInserting(const std::vector<std::string>& records,
                                             const std::vector<RecordKeys>& keys,
                                             const std::vector<std::size_t>& shown,
                                             const std::vector<std::size_t>& arrival, bool reversed,
                                             Date today) {
    const Arrivals in{records, keys, arrival};
    const auto keyOf = [&](Index slot) {
        return Directed(ChronologicalKey(keys[slot], today), reversed);
    };
    const std::size_t n = shown.size();
    std::vector<std::int64_t> reached(n);
    std::int64_t most = std::numeric_limits<std::int64_t>::min();
    for (std::size_t i = 0; i < n; ++i) {
        most = std::max(most, keyOf(shown[i]));
        reached[i] = most;
    }
    // The records kept so far by gap (n: after the last record shown) and key, each group in
    // order of arrival: the latest stands at the group's front.
    std::map<std::pair<std::size_t, std::int64_t>, std::vector<Index>> groups;
    for (const Index slot : arrival) {
        const std::int64_t key = keyOf(slot);
        const auto gap = static_cast<std::size_t>(
            std::lower_bound(reached.begin(), reached.end(), key) - reached.begin());
        // At the end of the lists the rule tests the last record, whose key is below this one's:
        // never the same person, who has the same day and month numbers and so the same key.
        Index tested = kNone;
        if (const auto at = groups.lower_bound({gap, key});
            at != groups.end() && at->first.first == gap) {
            tested = at->second.back();
        } else if (gap < n) {
            tested = shown[gap];
        }
        if (tested == kNone || !in.SamePerson(slot, tested)) {
            groups[{gap, key}].push_back(slot);
        }
    }

    std::vector<Index> order;
    order.reserve(n + arrival.size());
    auto group = groups.begin();
    for (std::size_t gap = 0; gap <= n; ++gap) {
        for (; group != groups.end() && group->first.first == gap; ++group) {
            order.insert(order.end(), group->second.rbegin(), group->second.rend());
        }
        if (gap < n) {
            order.push_back(shown[gap]);
        }
    }
    return order;
}

} // namespace jubelio
