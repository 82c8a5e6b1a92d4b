// SPDX-License-Identifier: GPL-3.0-or-later
// A set of the numbers 0 to size - 1 that only grows, and finds the next member from a given
// number on in a few word operations: a bit per number and a bit per word of bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace jubelio {

class OccupiedSet {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    explicit OccupiedSet(std::size_t size);

    void Insert(std::size_t number);
    // The smallest member not below `from`, or kNone.
    std::size_t NextFrom(std::size_t from) const;

private:
    std::vector<std::uint64_t> m_words;
    std::vector<std::uint64_t> m_summary; // bit w: m_words[w] is not 0
};

} // namespace jubelio
