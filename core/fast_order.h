// The display order computed at once instead of by one insertion after another: for lists that
// start empty, the same records in the same places as the insertion rules of display_order.h
// would give, including which repeated persons they drop and how they order equal keys.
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

} // namespace jubelio
