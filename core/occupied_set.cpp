// SPDX-License-Identifier: GPL-3.0-or-later
// The two levels of bits behind OccupiedSet.
#include "core/occupied_set.h"

#include <bit>

namespace jubelio {

namespace {

constexpr std::size_t kBits = 64;

std::uint64_t Bit(std::size_t n) {
    return std::uint64_t{1} << n;
}

// The bits of a word from position n on.
std::uint64_t From(std::size_t n) {
    return ~std::uint64_t{0} << n;
}

std::size_t Lowest(std::uint64_t bits) {
    return static_cast<std::size_t>(std::countr_zero(bits));
}

} // namespace

OccupiedSet::OccupiedSet(std::size_t size)
    : m_words((size + kBits - 1) / kBits), m_summary((m_words.size() + kBits - 1) / kBits) {}

void OccupiedSet::Insert(std::size_t number) {
    m_words[number / kBits] |= Bit(number % kBits);
    m_summary[number / kBits / kBits] |= Bit(number / kBits % kBits);
}

std::size_t OccupiedSet::NextFrom(std::size_t from) const {
    const std::size_t word = from / kBits;
    if (word >= m_words.size()) {
        return kNone;
    }
    const std::uint64_t here = m_words[word] & From(from % kBits);
    if (here != 0) {
        return word * kBits + Lowest(here);
    }
    // The next word that holds a member, found through the summary.
    const std::size_t next = word + 1;
    for (std::size_t s = next / kBits; s < m_summary.size(); ++s) {
        const std::uint64_t words = m_summary[s] & (s == next / kBits ? From(next % kBits) : ~0ULL);
        if (words != 0) {
            const std::size_t w = s * kBits + Lowest(words);
            return w * kBits + Lowest(m_words[w]);
        }
    }
    return kNone;
}

} // namespace jubelio
