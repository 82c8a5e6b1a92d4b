// SPDX-License-Identifier: GPL-3.0-or-later
// The checks a person's name and date of birth must pass before they become a person record:
// one rule per date field, run as the focus leaves it, and the check of the whole person on OK.
#pragma once

#include "core/language.h"
#include <optional>
#include <string>
#include <string_view>

namespace jubelio {

enum class DateField { Day, Month, Year };

struct CheckFailure {
    std::string message;   // in the language asked for
    std::string resetText; // what the field gets back; empty for the whole-person check
};

// The first character must be a digit (for the year also '-'), the second, when there is one, a
// digit; the day and month must then lie within 1..31 and 1..12. Past the second character the
// day and month are looked at only through the number of the whole text (their fields take
// digits only); the year must be digits to its end, as it is read back from a stored record. An
// empty year passes: the year of birth is not known.
std::optional<CheckFailure> CheckDateField(DateField field, std::string_view text,
                                           Language language);

// 29 February, the days of the month, the name, and '#' in the name and year, in this order; only
// the first failure is reported. The field rules are not repeated here. Without a year, 29
// February is a day like any other.
std::optional<std::string> CheckPerson(std::string_view name, std::string_view day,
                                       std::string_view month, std::string_view year,
                                       Language language);

} // namespace jubelio
