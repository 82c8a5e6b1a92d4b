// SPDX-License-Identifier: GPL-3.0-or-later
// Every birthday recurs with FREQ=YEARLY; one on 29 February uses BYYEARDAY=60, which is
// 29 February in leap years and 1 March in others, the days the reminders name. Such an event
// starts on 1 March of a year without 29 February: a calendar that reads no BYYEARDAY (calcurse)
// repeats the first day every year, and so shows the person a day late in leap years rather than
// never in the others. Calendars run on the Gregorian calendar, so an event cannot start before
// 1583: earlier birth years start in 1583 instead, which gives the same occurrences from then on.
// A person whose year of birth is not known starts in 1604, the placeholder year Apple's address
// books write for a birthday without a year (1605 for 29 February, by the rule above), named by an
// X-APPLE-OMIT-YEAR parameter on DTSTART as they name it on BDAY: a calendar that knows the
// parameter can leave the age out, and any other repeats the event from then on all the same.
#include "storage/ics_export.h"

#include "core/birthdays_ahead.h"
#include "core/calendar.h"
#include "core/outside_text.h"
#include "core/record.h"
#include "core/utf8.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>

namespace jubelio {

namespace {

constexpr int kFirstGregorianYear = 1583;
constexpr int kPlaceholderYear = 1604;
constexpr int kLastFourDigitYear = 9999;
constexpr std::string_view kAppId = JUBELIO_APP_ID;
constexpr std::string_view kProductId = "-//Jubelio//" JUBELIO_APP_ID "//EN";

std::string DateValue(Date date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    return text;
}

// The same person (the same name and date numbers, or no year) gets the same UID in every export;
// without a year the year is left empty, so that it is no one born in the year 0.
std::string UidOf(std::string_view name, int day, int month, std::optional<int> year) {
    const std::string key = std::string(name) + "#" + std::to_string(day) + " " +
                            std::to_string(month) + " " +
                            (year ? std::to_string(*year) : std::string());
    const QByteArray hash = QCryptographicHash::hash(
        QByteArray(key.data(), static_cast<qsizetype>(key.size())), QCryptographicHash::Sha256);
    return hash.toHex().left(32).toStdString() + "@" + std::string(kAppId);
}

void AddLine(std::string& out, std::string_view line) {
    out += FoldLine(line);
    out += "\r\n";
}

} // namespace

std::string EscapeText(std::string_view raw) {
    // A control character would stop a calendar reader: it is shown as U+FFFD instead.
    const std::string shown = ShowableText(raw, LineFeeds::kKeep);
    std::string out;
    for (const char c : shown) {
        if (c == '\\' || c == ';' || c == ',') {
            out.push_back('\\');
            out.push_back(c);
        } else if (c == '\n') {
            // ShowableText has made every line break one LF.
            out += "\\n";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string FoldLine(std::string_view line) {
    std::string out;
    std::size_t lineOctets = 0;
    std::size_t i = 0;
    while (i < line.size()) {
        std::size_t next = i;
        NextCharacter(line, next);
        const std::size_t length = next - i;
        if (lineOctets + length > 75) {
            out += "\r\n ";
            lineOctets = 1;
        }
        out.append(line.substr(i, length));
        lineOctets += length;
        i += length;
    }
    return out;
}

std::string UtcStampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

std::string AlarmTrigger(int days) {
    // An all-day event starts at midnight local time; 09:00 is 9 hours after a start, or 15
    // hours before the start of the next day.
    if (days == 0) {
        return "PT9H";
    }
    const std::string wholeDays = days > 1 ? std::to_string(days - 1) + "D" : "";
    return "-P" + wholeDays + "T15H";
}

std::string PersonEvent::Text(std::string_view stamp) const {
    std::string text = beforeStamp;
    AddLine(text, "DTSTAMP:" + std::string(stamp));
    return text + afterStamp;
}

std::string_view CalendarProductId() {
    return kProductId;
}

bool IsEventUid(std::string_view uid) {
    constexpr std::size_t kHashDigits = 32;
    if (uid.size() != kHashDigits + 1 + kAppId.size() || uid[kHashDigits] != '@' ||
        !uid.ends_with(kAppId)) {
        return false;
    }
    return std::all_of(uid.begin(), uid.begin() + kHashDigits,
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::optional<PersonEvent> ComposeEvent(std::string_view record, const EventOptions& options) {
    const auto birthday = BirthdayOf(record);
    if (!birthday) {
        return std::nullopt;
    }
    const PersonRecord person = ParseRecord(record);
    const std::optional<int> year =
        HasYear(person.year) ? std::optional<int>(NumberOf(person.year)) : std::nullopt;
    const int startYear = !year ? kPlaceholderYear
                          : *year >= kFirstGregorianYear && *year <= kLastFourDigitYear
                              ? *year
                              : kFirstGregorianYear;
    const bool leapDay = birthday->month == 2 && birthday->day == 29;
    // A leap-day start outside a leap year is its day 60, 1 March; leap years never follow
    // each other.
    const Date start =
        BirthdayIn(*birthday, leapDay && IsLeapYear(startYear) ? startYear + 1 : startYear);

    PersonEvent event;
    event.uid = UidOf(person.name, birthday->day, birthday->month, year);
    AddLine(event.beforeStamp, "BEGIN:VEVENT");
    AddLine(event.beforeStamp, "UID:" + event.uid);
    std::string& out = event.afterStamp;
    AddLine(out, year ? "DTSTART;VALUE=DATE:" + DateValue(start)
                      : "DTSTART;VALUE=DATE;X-APPLE-OMIT-YEAR=" + std::to_string(start.year) + ":" +
                            DateValue(start));
    AddLine(out, "DURATION:P1D");
    AddLine(out, leapDay ? "RRULE:FREQ=YEARLY;BYYEARDAY=60"
                         : "RRULE:FREQ=YEARLY;BYMONTH=" + std::to_string(birthday->month) +
                               ";BYMONTHDAY=" + std::to_string(birthday->day));
    AddLine(out, "SUMMARY:" + EscapeText(person.name));
    if (options.withMemo) {
        std::string memo;
        for (const std::string& entry : SplitMemoText(person.memo)) {
            memo += (memo.empty() ? "" : "\n") + entry;
        }
        if (!memo.empty()) {
            AddLine(out, "DESCRIPTION:" + EscapeText(memo));
        }
    }
    AddLine(out, "TRANSP:TRANSPARENT");
    if (options.alarmDays) {
        AddLine(out, "BEGIN:VALARM");
        AddLine(out, "ACTION:DISPLAY");
        AddLine(out, "DESCRIPTION:" + EscapeText(person.name));
        AddLine(out, "TRIGGER:" + AlarmTrigger(*options.alarmDays));
        AddLine(out, "END:VALARM");
    }
    AddLine(out, "END:VEVENT");
    return event;
}

std::string CalendarText(std::string_view events) {
    std::string out;
    AddLine(out, "BEGIN:VCALENDAR");
    AddLine(out, "VERSION:2.0");
    AddLine(out, "PRODID:" + std::string(kProductId));
    AddLine(out, "CALSCALE:GREGORIAN");
    out += events;
    AddLine(out, "END:VCALENDAR");
    return out;
}

CalendarExport ComposeCalendar(const RegisterLists& lists, const EventOptions& options,
                               std::string_view stamp) {
    CalendarExport result;
    std::string events;
    for (std::size_t i = 0; i < lists.Count(); ++i) {
        const std::string& record = lists.Record(i);
        if (const auto event = ComposeEvent(record, options)) {
            events += event->Text(stamp);
        } else {
            result.skipped.push_back(ParseRecord(record).name);
        }
    }
    result.text = CalendarText(events);
    return result;
}

} // namespace jubelio
