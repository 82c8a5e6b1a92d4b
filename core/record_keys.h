// SPDX-License-Identifier: GPL-3.0-or-later
// What the display orders read of a record, parsed once: the name's length and the numbers of
// the date. Kept beside every record of the register so that no order parses a record twice.
#pragma once

#include "core/calendar.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace jubelio {

struct RecordKeys {
    int day = 0;
    int month = 0;
    // The number of the year text; 0 when it is empty, as for '0', '00' and '-'. hasYear alone
    // tells an empty year text (the year of birth not known, core/record.h HasYear) from those,
    // so every test of the year reads both: the same person has the same number and an empty
    // year text or none, and the age order places people by hasYear first.
    int year = 0;
    bool hasYear = false;
    // The name is the record's first nameLength characters; nameHash is a hash of it, so that
    // most names that differ are told apart without reading the record again.
    std::size_t nameLength = 0;
    std::uint64_t nameHash = 0;
};

RecordKeys KeysOf(std::string_view record);

// Counts towards the next birthday: 100 x months + the unborrowed day difference, with the months
// taken round the year when the birthday has passed. Wide enough for every number a record holds.
std::int64_t ChronologicalKey(const RecordKeys& keys, Date today);

// Byte by byte with only 'A' to 'Z' folded to 'a' to 'z'; a text that ends first is smaller.
// Negative, zero or positive as a comes before, together with or after b.
int CompareFolded(std::string_view a, std::string_view b);

// Equal names byte for byte, equal day, month and year numbers, and either both year texts empty
// or neither.
bool IsSamePerson(std::string_view a, const RecordKeys& aKeys, std::string_view b,
                  const RecordKeys& bKeys);

// A hash of what IsSamePerson compares: the same person always hashes alike.
std::uint64_t PersonHash(const RecordKeys& keys);

} // namespace jubelio
