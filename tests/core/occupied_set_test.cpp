// SPDX-License-Identifier: GPL-3.0-or-later
// The growing set that the computed alphabetical order asks for the next group holding records.
#include "core/occupied_set.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace jubelio {
namespace {

// Sizes at and around the edges of a word of bits and of a word of the summary, filled a few
// members at a time, each time asked from every number on against a std::set.
TEST(OccupiedSetTest, NextFromFindsWhatAnOrderedSetFinds) {
    std::mt19937 random(64u);
    for (const std::size_t size : {1u, 63u, 64u, 65u, 4095u, 4096u, 4097u, 9000u}) {
        OccupiedSet set(size);
        std::set<std::size_t> expected;
        std::uniform_int_distribution<std::size_t> number(0, size - 1);
        while (expected.size() < std::min<std::size_t>(size, 40)) {
            const std::size_t n = number(random);
            set.Insert(n);
            expected.insert(n);
            for (std::size_t from = 0; from <= size + 1; from += 1 + from / 64) {
                const auto found = expected.lower_bound(from);
                ASSERT_EQ(set.NextFrom(from), found == expected.end() ? OccupiedSet::kNone : *found)
                    << "size " << size << " from " << from;
            }
        }
    }
}

} // namespace
} // namespace jubelio
