// The display line of a person: name, the age reached at the next birthday and the months and
// days until it, or the congratulation on the day, in the language asked for.
#pragma once

#include "core/calendar.h"
#include "core/language.h"

#include <string>
#include <string_view>

namespace jubelio {

// The line is formed whole, however long the name.
std::string MakeDisplayLine(std::string_view record, Date today, Language language);
// The same line from a record parsed already: its name and the numbers of its date texts.
std::string MakeDisplayLine(std::string_view name, int day, int month, int year, Date today,
                            Language language);

} // namespace jubelio
