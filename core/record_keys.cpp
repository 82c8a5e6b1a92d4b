// The parsed keys of a record and the comparisons the display orders make with them.
#include "core/record_keys.h"

#include "core/record.h"

#include <algorithm>
#include <array>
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
    return {NumberOf(parts.day), NumberOf(parts.month), NumberOf(parts.year), parts.name.size()};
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
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned x = kFold[static_cast<unsigned char>(a[i])];
        const unsigned y = kFold[static_cast<unsigned char>(b[i])];
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    if (a.size() == b.size()) {
        return 0;
    }
    return a.size() < b.size() ? -1 : 1;
}

bool IsSamePerson(std::string_view a, const RecordKeys& aKeys, std::string_view b,
                  const RecordKeys& bKeys) {
    return aKeys.day == bKeys.day && aKeys.month == bKeys.month && aKeys.year == bKeys.year &&
           a.substr(0, aKeys.nameLength) == b.substr(0, bKeys.nameLength);
}

std::uint64_t PersonHash(std::string_view record, const RecordKeys& keys) {
    std::uint64_t h = std::hash<std::string_view>{}(record.substr(0, keys.nameLength));
    h = Mix(h, Unsigned(keys.day));
    h = Mix(h, Unsigned(keys.month));
    return Mix(h, Unsigned(keys.year));
}

} // namespace jubelio
