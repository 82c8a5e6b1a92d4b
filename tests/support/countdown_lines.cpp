// SPDX-License-Identifier: GPL-3.0-or-later
// The window's line for a record formed for one day after another.
#include "tests/support/countdown_lines.h"

#include "core/display_line.h"

namespace jubelio {

// Steps one day: past the month's last day (MonthLength of that year and month) to the 1st of the
// next month, and after December 31 to January 1 of the next year.
Date NextDay(Date d) {
    if (d.day < MonthLength(d.year, d.month)) {
        return {d.year, d.month, d.day + 1};
    }
    return d.month < 12 ? Date{d.year, d.month + 1, 1} : Date{d.year + 1, 1, 1};
}

std::vector<CountdownLine> CountdownLines(const std::string& record, Date first, Date last) {
    std::vector<CountdownLine> lines;
    // `last` must be on or after `first`, since the only way out of this loop is reaching it
    // exactly.
    for (Date d = first;; d = NextDay(d)) {
        const std::string line = MakeDisplayLine(record, d, Language::kEnglish);
        lines.push_back({d, line.ends_with("CONGRATULATIONS!"), line.ends_with(" in  1 day ")});
        if (d.year == last.year && d.month == last.month && d.day == last.day) {
            return lines;
        }
    }
}

} // namespace jubelio
