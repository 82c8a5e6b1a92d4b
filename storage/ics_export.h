// SPDX-License-Identifier: GPL-3.0-or-later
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
    // Names (UTF-8) of records without a real birthday, which get no event.
    std::vector<std::string> skipped;
};

// What goes into every event besides the person.
struct EventOptions {
    // The memo list as the event's description.
    bool withMemo = false;
    // An alarm that many days before the birthday, at 09:00 local time.
    std::optional<int> alarmDays;
};

// One person's event, its lines folded and each ending in CR LF. The DTSTAMP line is left out,
// so that whoever writes the event chooses the stamp (see Text).
struct PersonEvent {
    std::string uid;
    std::string beforeStamp; // BEGIN:VEVENT and the UID line
    std::string afterStamp;  // every line after DTSTAMP, END:VEVENT included

    // The event with DTSTAMP `stamp`, a UTC date-time such as 20261214T102000Z.
    std::string Text(std::string_view stamp) const;
};

// The event of one record; nullopt when the record has no real birthday.
std::optional<PersonEvent> ComposeEvent(std::string_view record, const EventOptions& options);

// The PRODID of every calendar this program writes.
std::string_view CalendarProductId();

// Whether `uid` has the form of the UIDs ComposeEvent makes.
bool IsEventUid(std::string_view uid);

// A whole calendar around events composed by PersonEvent::Text.
std::string CalendarText(std::string_view events);

// The register as one calendar, every event stamped `stamp`.
CalendarExport ComposeCalendar(const RegisterLists& lists, const EventOptions& options,
                               std::string_view stamp);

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
