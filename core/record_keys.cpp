// SPDX-License-Identifier: GPL-3.0-or-later
// The parsed keys of a record and the comparisons the display orders make with them.
#include "core/record_keys.h"

#include "core/record.h"
#include "core/unicode_text.h"
#include "core/utf8.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

namespace jubelio {

namespace {

constexpr std::array<unsigned char, 256> MakeFoldTable() {
    std::array<unsigned char, 256> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = static_cast<unsigned char>(i >= 'A' && i <= 'Z' ? i + ('a' - 'A') : i);
    }
    return table;
}

constexpr std::array<unsigned char, 256> kFold = MakeFoldTable();

bool IsContinuationAt(std::string_view text, std::size_t i) {
    return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0u) == 0x80u;
}

// Compares character by character by their alphabetical weights, from the character that holds
// byte `at` on; the texts are equal before `at`, byte for byte or as folded ASCII letters. A byte
// that is not a continuation byte always starts a character, so the walk goes back to the last
// such byte; from there both texts fall into the same characters as a walk from their start.
int CompareFromCharacter(std::string_view a, std::string_view b, std::size_t at) {
    std::size_t i = at;
    while (i > 0 && (IsContinuationAt(a, i) || (i == at && IsContinuationAt(b, i)))) {
        --i;
    }
    std::size_t ia = i;
    std::size_t ib = i;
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

std::uint64_t Mix(std::uint64_t h, std::uint64_t value) {
    // splitmix64's finaliser over the running value: cheap and spreads every input bit.
    h ^= value + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
    h ^= h >> 30;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBULL;
    h ^= h >> 31;
    return h;
}

std::uint64_t Unsigned(int number) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(number));
}

} // namespace

RecordKeys KeysOf(std::string_view record) {
    const PersonRecordView parts = ParseRecordView(record);
    return {
        .day = NumberOf(parts.day),
        .month = NumberOf(parts.month),
        .year = NumberOf(parts.year),
        .hasYear = HasYear(parts.year),
        .nameLength = parts.name.size(),
        .nameHash = std::hash<std::string_view>{}(parts.name),
    };
}

std::int64_t ChronologicalKey(const RecordKeys& keys, Date today) {
    const std::int64_t days = std::int64_t{keys.day} - today.day;
    std::int64_t months = std::int64_t{keys.month} - today.month;
    if (months < 0 || (months == 0 && days < 0)) {
        months += 12;
    }
    return 100 * months + days;
}

int CompareFolded(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    std::size_t i = 0;
    while (i < common) {
        // Bytes that are equal are equal folded too: skip them eight at a time.
        while (i + sizeof(std::uint64_t) <= common &&
               std::memcmp(a.data() + i, b.data() + i, sizeof(std::uint64_t)) == 0) {
            i += sizeof(std::uint64_t);
        }
        for (const std::size_t stop = std::min(common, i + sizeof(std::uint64_t)); i < stop; ++i) {
            const auto x = static_cast<unsigned char>(a[i]);
            const auto y = static_cast<unsigned char>(b[i]);
            if (x == y) {
                continue;
            }
            if (x < 0x80 && y < 0x80) {
                if (kFold[x] != kFold[y]) {
                    return kFold[x] < kFold[y] ? -1 : 1;
                }
                continue;
            }
            // The texts differ inside a character: everything before it was equal byte for byte
            // or folded ASCII, so both characters start at the same place.
            return CompareFromCharacter(a, b, i);
        }
    }
    if (a.size() == b.size()) {
        return 0;
    }
    // One text is the other's start, unless the shorter one ends inside a character the longer
    // one finishes.
    return CompareFromCharacter(a, b, common);
}

bool IsSamePerson(std::string_view a, const RecordKeys& aKeys, std::string_view b,
                  const RecordKeys& bKeys) {
    return aKeys.day == bKeys.day && aKeys.month == bKeys.month && aKeys.year == bKeys.year &&
           aKeys.hasYear == bKeys.hasYear && aKeys.nameHash == bKeys.nameHash &&
           a.substr(0, aKeys.nameLength) == b.substr(0, bKeys.nameLength);
}

std::uint64_t PersonHash(const RecordKeys& keys) {
    std::uint64_t h = Mix(keys.nameHash, Unsigned(keys.day));
    h = Mix(h, Unsigned(keys.month));
    // A year number fills 32 bits, sign-extended; bit 40 marks an empty year text apart from 0.
    constexpr std::uint64_t kNoYear = std::uint64_t{1} << 40;
    return Mix(h, Unsigned(keys.year) ^ (keys.hasYear ? 0 : kNoYear));
}

} // namespace jubelio
