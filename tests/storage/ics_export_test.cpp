// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar file read back with libical: every event's expanded recurrence must give exactly
// the days the window's countdown reaches, over whole years, leap and not.
#include "storage/ics_export.h"

#include "core/cp1252.h"
#include "core/display_line.h"
#include "tests/support/countdown_lines.h"
#include "tests/support/literal_order.h"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <map>
#include <set>
#include <tuple>

namespace jubelio {
namespace {

using Day = std::tuple<int, int, int>;

// The days of [first year, last year] on which the line congratulates, and the days after a
// line that says "in 1 day".
std::set<Day> CountdownDays(const std::string& record, int firstYear, int lastYear) {
    // The countdown starts on 31 December of the year before first, so that an "in 1 day" line on
    // that day brings 1 January of first into the set. A day counts if its own line congratulates
    // or the line just before said "in 1 day"; days before first are dropped.
    std::set<Day> days;
    bool oneDayLeft = false;
    for (const CountdownLine& line :
         CountdownLines(record, {firstYear - 1, 12, 31}, {lastYear, 12, 31})) {
        const Date d = line.day;
        if (d.year >= firstYear && (line.congratulates || oneDayLeft)) {
            days.insert({d.year, d.month, d.day});
        }
        oneDayLeft = line.oneDayLeft;
    }
    return days;
}

// display is true only for ACTION:DISPLAY; trigger stays a zero duration when the alarm has no
// TRIGGER.
struct Alarm {
    bool display = false;
    std::string description;
    icaldurationtype trigger{};
};

struct Event {
    std::string uid;
    std::string description;
    std::set<Day> occurrences; // within the years asked for
    std::vector<Alarm> alarms;
};

// SUMMARY to event, with the recurrence of each expanded through libical.
std::map<std::string, Event> ParseCalendar(const std::string& text, int firstYear, int lastYear) {
    // A parse failure fails the test and returns an empty map. Events are keyed by SUMMARY, so a
    // later event with the same summary replaces an earlier one, and an event without an RRULE is
    // left out of the map.
    std::map<std::string, Event> events;
    icalcomponent* calendar = icalparser_parse_string(text.c_str());
    EXPECT_NE(calendar, nullptr);
    if (calendar == nullptr) {
        return events;
    }
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         event != nullptr;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        Event parsed;
        parsed.uid = icalcomponent_get_uid(event);
        if (const char* description = icalcomponent_get_description(event)) {
            parsed.description = description;
        }
        for (icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT);
             alarm != nullptr;
             alarm = icalcomponent_get_next_component(event, ICAL_VALARM_COMPONENT)) {
            Alarm alarmFound;
            icalproperty* action = icalcomponent_get_first_property(alarm, ICAL_ACTION_PROPERTY);
            alarmFound.display =
                action != nullptr && icalproperty_get_action(action) == ICAL_ACTION_DISPLAY;
            if (const char* description = icalcomponent_get_description(alarm)) {
                alarmFound.description = description;
            }
            if (icalproperty* trigger =
                    icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY)) {
                alarmFound.trigger = icalproperty_get_trigger(trigger).duration;
            }
            parsed.alarms.push_back(alarmFound);
        }
        const icaltimetype start = icalcomponent_get_dtstart(event);
        // A date-only DTSTART is what makes the event all-day.
        EXPECT_TRUE(start.is_date);
        icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
        EXPECT_NE(rule, nullptr);
        if (rule == nullptr) {
            continue;
        }
        // Occurrences arrive in rising order, so the loop stops at the first one past lastYear
        // rather than expanding an unbounded yearly rule.
        icalrecur_iterator* it = icalrecur_iterator_new(icalproperty_get_rrule(rule), start);
        for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t);
             t = icalrecur_iterator_next(it)) {
            if (t.year > lastYear) {
                break;
            }
            if (t.year >= firstYear) {
                parsed.occurrences.insert({t.year, t.month, t.day});
            }
        }
        icalrecur_iterator_free(it);
        events[icalcomponent_get_summary(event)] = parsed;
    }
    icalcomponent_free(calendar);
    return events;
}

RegisterLists ListsOf(const std::vector<std::string>& records) {
    // A fixed today keeps the display lines and their order independent of the clock.
    const Date today{2026, 12, 14};
    RegisterLists lists;
    for (const std::string& record : records) {
        InsertChronological(lists, record, MakeDisplayLine(record, today, Language::kEnglish), 0,
                            today);
    }
    return lists;
}

// A record is its name, then "day month year" after a '#', then further '#' parts. The cases cover
// leap days with and without a year, a birth before 1583, a negative year, a missing year, a
// five-digit year and the last and first days of months.
const std::vector<std::string> kRecords = {
    "Leap Day#29 2 1960#",        "Julian Leap Day#29 2 1500#",
    "Before Year One#1 1 -44#",   "No Year#7 3 #",
    "Last Day#31 12 1999#",       "First of March#1 3 1999#",
    "Feb Twentyeight#28 2 1900#", "Plain#07 03 1962##1998 ring",
    "Far Future#15 6 99999#",     "Leap No Year#29 2 ##2001 tur",
};

TEST(IcsExport, RecurrencesReachTheCountdownDays) {
    // An empty skipped list means every record produced an event.
    const CalendarExport exported = ComposeCalendar(ListsOf(kRecords), {}, "20261214T100000Z");
    EXPECT_TRUE(exported.skipped.empty());
    // The first window holds the leap years 2028 and 2032; the second crosses 2100, which is not a
    // leap year, so a 29 February rule must yield 1 March there as the countdown does.
    for (const auto& [first, last] : {std::pair{2026, 2033}, std::pair{2096, 2104}}) {
        const auto events = ParseCalendar(exported.text, first, last);
        ASSERT_EQ(events.size(), kRecords.size());
        for (const std::string& record : kRecords) {
            const std::string name = record.substr(0, record.find('#'));
            SCOPED_TRACE(name + " " + std::to_string(first));
            ASSERT_TRUE(events.contains(name));
            EXPECT_EQ(events.at(name).occurrences, CountdownDays(record, first, last));
        }
    }
}

// Asking from 1583 returns each event's first occurrence, which must be the birth itself or no
// earlier than 1583.
TEST(IcsExport, NoEventStartsBeforeTheBirthOrBefore1583) {
    const CalendarExport exported = ComposeCalendar(ListsOf(kRecords), {}, "20261214T100000Z");
    const auto events = ParseCalendar(exported.text, 1583, 1962);
    EXPECT_EQ(*events.at("Plain").occurrences.begin(), Day(1962, 3, 7));
    // A leap day starts on 1 March of the next year, so that a calendar that reads no
    // BYYEARDAY still shows it every year.
    EXPECT_EQ(*events.at("Leap Day").occurrences.begin(), Day(1961, 3, 1));
    EXPECT_EQ(*events.at("Julian Leap Day").occurrences.begin(), Day(1583, 3, 1));
    EXPECT_EQ(*events.at("Before Year One").occurrences.begin(), Day(1583, 1, 1));
    // Without a year: Apple's placeholder year 1604, by the same rule for a leap day.
    EXPECT_EQ(*events.at("No Year").occurrences.begin(), Day(1604, 3, 7));
    EXPECT_EQ(*events.at("Leap No Year").occurrences.begin(), Day(1605, 3, 1));
}

// A person without a year: a yearly all-day event whose DTSTART names its placeholder year in an
// X-APPLE-OMIT-YEAR parameter, as Apple's calendars write such birthdays; the summary is the name
// alone; the UID stays the same and is not that of someone of the same name born in the year 0.
TEST(IcsExport, WithoutAYearTheStartNamesItsPlaceholderYear) {
    const std::vector<std::string> records = {"No Year#7 3 #", "No Year#7 3 0#",
                                              "Leap No Year#29 2 #"};
    const std::string text = ComposeCalendar(ListsOf(records), {}, "20261214T100000Z").text;
    // The exact text with CR LF line ends, so the parameter's spelling and position are checked,
    // not just what libical keeps of it.
    EXPECT_NE(text.find("\r\nDTSTART;VALUE=DATE;X-APPLE-OMIT-YEAR=1604:16040307\r\nDURATION:P1D\r\n"
                        "RRULE:FREQ=YEARLY;BYMONTH=3;BYMONTHDAY=7\r\nSUMMARY:No Year\r\n"),
              std::string::npos)
        << text;
    // Day 60 of the year is 29 February in a leap year (31 + 29) and 1 March in a common year (31
    // + 28 + 1), which fits a leap-day birthday.
    EXPECT_NE(text.find("\r\nDTSTART;VALUE=DATE;X-APPLE-OMIT-YEAR=1605:16050301\r\nDURATION:P1D\r\n"
                        "RRULE:FREQ=YEARLY;BYYEARDAY=60\r\nSUMMARY:Leap No Year\r\n"),
              std::string::npos)
        << text;

    // libical reads the parameter, and each event has its own UID, the same in every export.
    icalcomponent* calendar = icalparser_parse_string(text.c_str());
    ASSERT_NE(calendar, nullptr);
    std::vector<std::pair<std::string, std::string>> found; // UID, X-APPLE-OMIT-YEAR
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         event != nullptr;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        icalproperty* start = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
        std::string omitted;
        for (icalparameter* p = icalproperty_get_first_parameter(start, ICAL_X_PARAMETER);
             p != nullptr; p = icalproperty_get_next_parameter(start, ICAL_X_PARAMETER)) {
            if (std::string(icalparameter_get_xname(p)) == "X-APPLE-OMIT-YEAR") {
                omitted = icalparameter_get_xvalue(p);
            }
        }
        found.emplace_back(icalcomponent_get_uid(event), omitted);
    }
    icalcomponent_free(calendar);
    ASSERT_EQ(found.size(), 3u);
    const std::vector<std::string> omittedYears = {found[0].second, found[1].second,
                                                   found[2].second};
    // The order of events is not asserted, hence a multiset: year 0 gets no parameter, and the two
    // yearless records get 1604 and 1605.
    EXPECT_EQ(std::multiset<std::string>(omittedYears.begin(), omittedYears.end()),
              (std::multiset<std::string>{"", "1604", "1605"}));
    // Three different UIDs, so the record with year 0 is not merged with the yearless one of the
    // same name.
    EXPECT_EQ(std::set<std::string>({found[0].first, found[1].first, found[2].first}).size(), 3u);
    // A second export with memos and another timestamp must repeat each UID, so a UID depends on
    // neither.
    const std::string again =
        ComposeCalendar(ListsOf(records), {.withMemo = true, .alarmDays = {}}, "20270101T000000Z")
            .text;
    for (const auto& [uid, omitted] : found) {
        EXPECT_NE(again.find("UID:" + uid + "\r\n"), std::string::npos) << uid;
    }
}

TEST(IcsExport, NamesMemosAndUids) {
    // Sixty x's on each side of æøå push the SUMMARY line past 75 octets, so folding happens, and
    // libical must reassemble the multi-byte letters.
    const std::string longName(60, 'x');
    const std::vector<std::string> records = {
        std::string("Ærlig, Øystein; Å\\ \"sjef\"") + "#1 5 1970# #2001 tur#2003 fest",
        longName + std::string("æøå") + longName + "#2 5 1970#",
        "Bad date#31 4 1970#",
    };
    const CalendarExport plain = ComposeCalendar(ListsOf(records), {}, "20261214T100000Z");
    const CalendarExport memo =
        ComposeCalendar(ListsOf(records), {.withMemo = true, .alarmDays = {}}, "20270101T000000Z");
    // 31 April is not a date; the record is reported by name instead of becoming an event.
    EXPECT_EQ(plain.skipped, std::vector<std::string>{"Bad date"});

    // A final line without CR LF makes find return npos and fails; each line's content, without
    // its CR LF, must be at most 75 octets.
    for (std::string_view rest = plain.text; !rest.empty();) {
        const auto end = rest.find("\r\n");
        ASSERT_NE(end, std::string_view::npos) << "every line ends in CR LF";
        EXPECT_LE(end, 75u) << rest.substr(0, end);
        rest.remove_prefix(end + 2);
    }

    const auto withoutMemo = ParseCalendar(plain.text, 2027, 2027);
    const auto withMemo = ParseCalendar(memo.text, 2027, 2027);
    // Comma, semicolon, backslash and quotes in the name must come back unchanged after escaping
    // and parsing.
    const std::string first = "Ærlig, Øystein; Å\\ \"sjef\"";
    const std::string second = std::string(60, 'x') + "æøå" + std::string(60, 'x');
    ASSERT_TRUE(withoutMemo.contains(first));
    ASSERT_TRUE(withoutMemo.contains(second));
    EXPECT_EQ(withoutMemo.at(first).description, "");
    // Without withMemo the description is empty; with it, the memo parts are joined by newlines.
    EXPECT_EQ(withMemo.at(first).description, "2001 tur\n2003 fest");

    EXPECT_EQ(withoutMemo.at(first).uid, withMemo.at(first).uid);
    EXPECT_NE(withoutMemo.at(first).uid, withoutMemo.at(second).uid);
    EXPECT_TRUE(withoutMemo.at(first).uid.ends_with("@no.jubelio.Jubelio"));
}

// A NUL once ended the calendar for libical and every event after it was lost.
TEST(IcsExport, ControlCharactersNeverReachTheCalendar) {
    using namespace std::string_literals;
    // The s suffix keeps the embedded NUL inside the string instead of ending it there.
    const std::vector<std::string> records = {
        "Ann\0Eve\x1B[1m#1 5 1970#"s,
        "Bo After#2 5 1970# #2001 tur\x07\x81"s,
    };
    const CalendarExport exported =
        ComposeCalendar(ListsOf(records), {.withMemo = true, .alarmDays = {}}, "20261214T100000Z");
    // The s suffix puts NUL itself into the set searched for.
    EXPECT_EQ(exported.text.find_first_of("\0\x07\x1B"s), std::string::npos);
    const auto events = ParseCalendar(exported.text, 2027, 2027);
    const std::string fffd = "\xEF\xBF\xBD";
    ASSERT_EQ(events.size(), 2u);
    ASSERT_TRUE(events.contains("Ann" + fffd + "Eve" + fffd + "[1m"));
    ASSERT_TRUE(events.contains("Bo After"));
    // The BEL and the lone 0x81 byte each became one U+FFFD, as ESC did in the name while "[1m"
    // stayed.
    EXPECT_EQ(events.at("Bo After").description, "2001 tur" + fffd + fffd);
}

// Each occurrence of every event rings DAYS days before, at 09:00 local time, over a common and
// a leap year, 29 February and 1 January included.
TEST(IcsExport, AlarmsRingDaysBeforeAtNine) {
    // With default options the export writes no alarms at all.
    const CalendarExport without = ComposeCalendar(ListsOf(kRecords), {}, "20261214T100000Z");
    EXPECT_TRUE(ParseCalendar(without.text, 2027, 2028).at("Leap Day").alarms.empty());
    // 366 reaches back over a whole year, from a 2028 occurrence into 2027.
    for (const int days : {0, 1, 3, 366}) {
        SCOPED_TRACE(days);
        const CalendarExport exported =
            ComposeCalendar(ListsOf(kRecords), {.alarmDays = days}, "20261214T100000Z");
        const auto events = ParseCalendar(exported.text, 2027, 2028);
        ASSERT_EQ(events.size(), kRecords.size());
        for (const auto& [name, event] : events) {
            SCOPED_TRACE(name);
            ASSERT_EQ(event.alarms.size(), 1u);
            const Alarm& alarm = event.alarms[0];
            EXPECT_TRUE(alarm.display);
            EXPECT_EQ(alarm.description, name);
            for (const auto& [year, month, day] : event.occurrences) {
                // The occurrence at midnight plus the trigger must equal the same day minus days
                // at 09:00: 1 January 2027 with 3 gives 29 December 2026 at 09:00.
                icaltimetype start = icaltime_null_time();
                start.year = year;
                start.month = month;
                start.day = day;
                const icaltimetype rings = icaltime_add(start, alarm.trigger);
                icaltimetype expected = start;
                expected.day -= days;
                expected.hour = 9;
                expected = icaltime_normalize(expected);
                EXPECT_EQ(icaltime_compare(rings, expected), 0)
                    << icaltime_as_ical_string(rings) << " for " << year << "-" << month << "-"
                    << day;
            }
        }
    }
    // Offsets count from midnight of the event's day: 0 is nine hours after it; 1 is 24 − 9 = 15
    // hours before; 3 is 72 − 9 = 63 hours, or two days and 15 hours before.
    EXPECT_EQ(AlarmTrigger(0), "PT9H");
    EXPECT_EQ(AlarmTrigger(1), "-PT15H");
    EXPECT_EQ(AlarmTrigger(3), "-P2DT15H");
}

TEST(IcsExport, FoldingNeverSplitsACharacter) {
    // "SUMMARY:" plus 66 letters is 74 octets; the two-byte ø would make 76, past 75, so the fold
    // comes before it and the continuation line starts with a space.
    const std::string line = "SUMMARY:" + std::string(66, 'a') + "ø€😀";
    const std::string folded = FoldLine(line);
    EXPECT_EQ(folded, "SUMMARY:" + std::string(66, 'a') + "\r\n ø€😀");
    // Commas, semicolons and backslashes gain a backslash, and both CR LF and a lone LF become the
    // two characters \n.
    EXPECT_EQ(EscapeText("a,b;c\\d\r\ne\nf"), "a\\,b\\;c\\\\d\\ne\\nf");
}

} // namespace
} // namespace jubelio
