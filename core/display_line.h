// SPDX-License-Identifier: GPL-3.0-or-later
// The display line of a person: name, the age reached at the next birthday and the months and
// days until it, or the congratulation on the day, in the language asked for. A person whose
// year of birth is not known gets the same line without the age, its words in the same columns.
#pragma once

#include "core/calendar.h"
#include "core/language.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace jubelio {

// The line is formed whole, however long the name.
std::string MakeDisplayLine(std::string_view record, Date today, Language language);
// The same line from a record parsed already: its name and the numbers of its date texts; no
// year when the year text is empty (HasYear).
std::string MakeDisplayLine(std::string_view name, int day, int month, std::optional<int> year,
                            Date today, Language language);

// The age reached on the birthday in `year` by someone born in `birthYear`. There is no year 0:
// from the year -1 to the year 1 is one year.
std::int64_t AgeReachedIn(int year, int birthYear);

// The line of the birthday itself, the name with the age reached (none when the year of birth is
// not known) and the congratulation, as MakeDisplayLine gives it on the day. The reminders of the
// command line also give it on a day the window's countdown passes by, 1 March for someone born
// on 29 February.
std::string MakeCongratulationLine(std::string_view name, std::optional<std::int64_t> age,
                                   Language language);

} // namespace jubelio
