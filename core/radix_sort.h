// SPDX-License-Identifier: GPL-3.0-or-later
// A stable sort of many items by an integer key in linear time: least significant byte first,
// skipping the bytes that every key has alike (a register's dates differ in two or three bytes).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace jubelio {

// Sorts `items` ascending by keyOf(item), a std::int64_t; items with equal keys keep their order.
// T must be trivially default-constructible and copyable.
template <typename T, typename KeyOf> void StableSortByKey(std::vector<T>& items, KeyOf keyOf) {
    static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_copyable_v<T>);
    const std::size_t n = items.size();
    if (n < 2) {
        return;
    }
    // Counted from the smallest key, so that keys of both signs share their high bytes.
    std::int64_t lowest = keyOf(items[0]);
    for (const T& item : items) {
        const std::int64_t key = keyOf(item);
        lowest = key < lowest ? key : lowest;
    }
    const auto offset = [&](const T& item) {
        return static_cast<std::uint64_t>(keyOf(item)) - static_cast<std::uint64_t>(lowest);
    };
    constexpr std::size_t kBytes = 8;
    std::array<std::array<std::size_t, 256>, kBytes> counts{};
    for (const T& item : items) {
        const std::uint64_t key = offset(item);
        for (std::size_t b = 0; b < kBytes; ++b) {
            ++counts[b][(key >> (8 * b)) & 0xFF];
        }
    }
    // Left uninitialised: every pass writes each entry before it is read.
    const std::unique_ptr<T[]> buffer(new T[n]);
    T* from = items.data();
    T* to = buffer.get();
    for (std::size_t b = 0; b < kBytes; ++b) {
        std::array<std::size_t, 256>& count = counts[b];
        if (count[(offset(from[0]) >> (8 * b)) & 0xFF] == n) {
            continue; // every key has this byte alike
        }
        std::size_t start = 0;
        for (std::size_t& c : count) {
            const std::size_t here = c;
            c = start;
            start += here;
        }
        for (std::size_t i = 0; i < n; ++i) {
            to[count[(offset(from[i]) >> (8 * b)) & 0xFF]++] = from[i];
        }
        std::swap(from, to);
    }
    if (from != items.data()) {
        std::copy(from, from + n, items.data());
    }
}

} // namespace jubelio
