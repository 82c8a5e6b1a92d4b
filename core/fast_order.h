// The display order computed at once instead of by one insertion after another: for lists that
// start empty, the same records in the same places as the insertion rules of display_order.h
// would give, including which repeated persons they drop and how they order equal keys.
#pragma once

#include "core/calendar.h"
#include "core/record_keys.h"

#include <cstddef>
#include <string>
#include <vector>

namespace jubelio {

// The positions in `records` of the records that inserting records[0], records[1], ... in turn
// into empty lists by the rule of the sort mode and reverse flag would keep, in the order those
// lists would then hold them. keys[i] are the keys of records[i]. O(n log n).
std::vector<std::size_t> OrderFromEmpty(const std::vector<std::string>& records,
                                        const std::vector<RecordKeys>& keys, int sortMode,
                                        int reverse, Date today);

} // namespace jubelio
