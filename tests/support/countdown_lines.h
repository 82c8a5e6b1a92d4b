// SPDX-License-Identifier: GPL-3.0-or-later
// The window's countdown walked day by day: what its line for a record says on each day, the
// reference the birthday arithmetic and the calendar export are tested against.
#pragma once

#include "core/calendar.h"

#include <string>
#include <vector>

namespace jubelio {

Date NextDay(Date d);

// What the English line says on one day.
struct CountdownLine {
    Date day;
    bool congratulates = false; // it ends in "CONGRATULATIONS!"
    bool oneDayLeft = false;    // it says "in 1 day"
};

// The line for the record on every day from `first` to `last`, both included.
std::vector<CountdownLine> CountdownLines(const std::string& record, Date first, Date last);

} // namespace jubelio
