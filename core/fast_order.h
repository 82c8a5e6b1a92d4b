// SPDX-License-Identifier: GPL-3.0-or-later
// The display order computed at once instead of by one insertion after another: for lists that
// start empty, the same records in the same places as inserting them one by one by the order's
// rule (RegisterModel::Insert) would give, including which repeated persons they drop and how
// they order equal keys.
#pragma once

#include "core/calendar.h"
#include "core/record_keys.h"
#include "core/sort_order.h"

#include <cstddef>
#include <string>
#include <vector>

namespace jubelio {

// The slots of the records that inserting records[arrival[0]], records[arrival[1]], ... in turn
// into empty lists by the rule of the order, forwards or reversed, would keep, in the order those
// lists would then hold them. keys[s] are the keys of records[s]; `arrival` names every slot of
// `records` once. O(n log n).
std::vector<std::size_t> OrderFromEmpty(const std::vector<std::string>& records,
                                        const std::vector<RecordKeys>& keys,
                                        const std::vector<std::size_t>& arrival, SortOrder order,
                                        bool reversed, Date today);

// The same with the records arriving in the order they stand in `records`.
std::vector<std::size_t> OrderFromEmpty(const std::vector<std::string>& records,
                                        const std::vector<RecordKeys>& keys, SortOrder order,
                                        bool reversed, Date today);

// The slots of lists that show the slots of `shown` in that order (any order) once the records
// of the slots in `arrival` are inserted into them one by one by the chronological rule, forwards
// or reversed: the same records in the same places as those insertions, the same ones refused as
// the same person. keys[s] are the keys of records[s]; no slot is in both. O((n + m) log m) for
// n shown and m arriving.
std::vector<std::size_t> OrderAfterInserting(const std::vector<std::string>& records,
                                             const std::vector<RecordKeys>& keys,
                                             const std::vector<std::size_t>& shown,
                                             const std::vector<std::size_t>& arrival, bool reversed,
                                             Date today);

} // namespace jubelio
