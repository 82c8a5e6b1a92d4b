// The register as an iCalendar file: one yearly all-day event per person, on the days the
// reminders of the command line name, with a UID that stays the same across exports.
#pragma once

#include "core/register_lists.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jubelio {

struct CalendarExport {
    std::string text;
    // Names (Windows-1252) of records without a real birthday, which get no event.
    std::vector<std::string> skipped;
};

// `stamp` is the DTSTAMP value, a UTC date-time such as 20261214T102000Z. With `alarmDays` each
// event carries an alarm that many days before the birthday, at 09:00 local time.
CalendarExport ComposeCalendar(const RegisterLists& lists, bool withMemo, std::string_view stamp,
                               std::optional<int> alarmDays = std::nullopt);

// The TRIGGER of an alarm `days` days before an all-day event, at 09:00: "-P2DT15H" for 3 days.
std::string AlarmTrigger(int days);

// A TEXT value with backslash, semicolon, comma and line breaks escaped.
std::string EscapeText(std::string_view text);

// One content line cut into lines of at most 75 octets (CRLF, then a blank before each
// continuation), never inside a UTF-8 character.
std::string FoldLine(std::string_view line);

// DTSTAMP for now.
std::string UtcStampNow();

} // namespace jubelio
