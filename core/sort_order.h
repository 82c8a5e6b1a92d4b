// SPDX-License-Identifier: GPL-3.0-or-later
// The four orders the register can be shown in; each is shown forwards or reversed.
#pragma once

namespace jubelio {

enum class SortOrder {
    kAlphabetical,  // by the whole record's text, letter by letter
    kDate,          // by month and day, the calendar order of the year
    kAge,           // by year, month and day: the oldest first
    kChronological, // by the next birthday: the soonest first
};

} // namespace jubelio
