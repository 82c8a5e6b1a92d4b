// SPDX-License-Identifier: GPL-3.0-or-later
// The linear sort against std::stable_sort: same order, equal keys in their first order, for keys
// of both signs, at the ends of the range and differing in only some bytes.
#include "core/radix_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace jubelio {
namespace {

struct Item {
    std::int64_t key;
    std::size_t arrival;
};

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

struct KeySet {
    std::string name;
    std::vector<std::int64_t> pool; // keys are drawn from these
};

TEST(StableSortByKeyTest, GivesTheOrderOfAStableSort) {
    const std::vector<KeySet> sets = {
        {"one key only", {7}},
        {"both signs near zero", {-3000, -1, 0, 1, 99, 1131}},
        {"the ends of the range", {kMin, kMin + 1, -1, 0, kMax - 1, kMax}},
        {"high bytes only", {std::int64_t{1} << 56, std::int64_t{3} << 56, std::int64_t{2} << 40}},
        {"month and day packed",
         {(std::int64_t{1} << 32) + 5, (std::int64_t{12} << 32) + 31, (std::int64_t{2} << 32) + 29,
          std::int64_t{0}}},
    };
    std::mt19937_64 random(5);
    for (const KeySet& set : sets) {
        for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{2},
                                        std::size_t{300}, std::size_t{5000}}) {
            std::vector<Item> items;
            for (std::size_t i = 0; i < count; ++i) {
                // Mostly the pool's keys, so that equal keys are common, and some at random.
                const std::int64_t key =
                    random() % 4 != 0 ? set.pool[random() % set.pool.size()]
                                      : static_cast<std::int64_t>(random()) >> (random() % 64);
                items.push_back({key, i});
            }
            std::vector<Item> expected = items;
            std::stable_sort(expected.begin(), expected.end(),
                             [](const Item& a, const Item& b) { return a.key < b.key; });
            StableSortByKey(items, [](const Item& item) { return item.key; });
            ASSERT_EQ(items.size(), expected.size()) << set.name;
            for (std::size_t i = 0; i < items.size(); ++i) {
                ASSERT_EQ(items[i].key, expected[i].key) << set.name << " at " << i;
                ASSERT_EQ(items[i].arrival, expected[i].arrival) << set.name << " at " << i;
            }
        }
    }
}

} // namespace
} // namespace jubelio
