// SPDX-License-Identifier: GPL-3.0-or-later
// Person records and display lines from arbitrary bytes: the parse takes the record apart
// without losing or inventing a character, its parts compose back to the same parse, the memo
// list and memo entries come back as composed, and the display line is a function of its
// inputs that congratulates exactly on the birthday, with an age or (an empty year text) without.
#include "core/calendar.h"
#include "core/display_line.h"
#include "core/record.h"
#include "core/unicode_text.h"
#include "core/utf8.h"
#include "fuzz_check.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

namespace jubelio::fuzz {
namespace {

bool AllOf(std::string_view text, bool (*keep)(char)) {
    return std::all_of(text.begin(), text.end(), keep);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The record is the name, '#', and the day, month and year runs each followed by one separator
// character of any kind, then the memo text; a record that ends early has empty parts after it.
void CheckParse(std::string_view record) {
    const PersonRecord parts = ParseRecord(record);
    Require(parts.name.find('#') == std::string::npos, "name holds no '#'");
    Require(record.starts_with(parts.name), "the name starts the record");
    if (parts.name.size() == record.size()) {
        Require(parts.day.empty() && parts.month.empty() && parts.year.empty() &&
                    parts.memo.empty(),
                "a record without '#' is all name");
    } else {
        std::size_t pos = parts.name.size() + 1;
        for (const std::string* run : {&parts.day, &parts.month, &parts.year}) {
            Require(record.substr(std::min(pos, record.size()), run->size()) == *run,
                    "date runs stand where they were taken");
            pos += run->size() + 1;
        }
        Require(parts.memo == record.substr(std::min(pos, record.size())),
                "the memo text is the whole rest of the record");
    }
    Require(AllOf(parts.day, IsDigit) && AllOf(parts.month, IsDigit), "day and month are digits");
    const std::string_view yearDigits =
        std::string_view(parts.year).substr(parts.year.starts_with('-') ? 1 : 0);
    Require(AllOf(yearDigits, IsDigit), "year is digits after an optional leading '-'");

    const PersonRecord again =
        ParseRecord(ComposeRecord(parts.name, parts.day, parts.month, parts.year, parts.memo));
    Require(again.name == parts.name && again.day == parts.day && again.month == parts.month &&
                again.year == parts.year && again.memo == parts.memo,
            "composed parts parse back to themselves");
}

// Blanks, a sign and digits read as a decimal number that saturates at the ends of int.
void CheckNumber(std::string_view text) {
    std::size_t i = text.find_first_not_of(' ');
    i = i == std::string_view::npos ? text.size() : i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    __int128 value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        value = std::min<__int128>(value * 10 + (text[i] - '0'), __int128{1} << 40);
    }
    value = negative ? -value : value;
    value = std::clamp<__int128>(value, INT_MIN, INT_MAX);
    Require(NumberOf(text) == static_cast<int>(value), "NumberOf reads the decimal value");
}

// Entries are the '#'-separated segments of more than two characters (code points), in order.
void CheckMemoText(std::string_view memo) {
    const auto entries = SplitMemoText(memo);
    std::size_t next = 0;
    std::size_t start = 0;
    while (start <= memo.size()) {
        const std::size_t end = std::min(memo.find('#', start), memo.size());
        if (CountCharacters(memo.substr(start, end - start)) > 2) {
            Require(next < entries.size() && entries[next] == memo.substr(start, end - start),
                    "every long segment is the next entry");
            ++next;
        }
        start = end + 1;
    }
    Require(next == entries.size(), "no entry besides the long segments");
}

// An entry composed from a key without white space or '#' and a comment without '#' splits
// back into both, the comment cut before the entry's character 200; lengths count characters.
void CheckMemoEntry(std::string_view key, std::string_view comment) {
    const std::string entry = ComposeMemoEntry(key, comment);
    const std::string_view keptKey = FirstCharacters(key, kMaxMemoKeyLength);
    const std::string_view keptComment = FirstCharacters(comment, kMaxMemoCommentLength);
    Require(entry.size() == keptKey.size() + 1 + keptComment.size(),
            "entry is key, blank, comment");
    const bool plainKey =
        !keptKey.empty() && std::none_of(keptKey.begin(), keptKey.end(),
                                         [](char c) { return IsWhiteSpace(c) || c == '#'; });
    if (!plainKey || keptComment.find('#') != std::string_view::npos) {
        return;
    }
    const MemoEntry split = SplitMemoEntry(entry);
    Require(split.key == keptKey, "the key comes back");
    Require(split.comment ==
                FirstCharacters(keptComment,
                                200 - std::min<std::size_t>(200, CountCharacters(keptKey) + 1)),
            "the comment comes back up to the entry's position 200");
}

void CheckDisplayLine(std::string_view record, Date today, char code) {
    const Language language = LanguageOfCode(code);
    const std::string line = MakeDisplayLine(record, today, language);
    Require(line == MakeDisplayLine(record, today, language), "the line is deterministic");
    const std::string name = ParseRecord(record).name;
    Require(line.starts_with(name), "the line starts with the whole name");
    // Padded by the columns the name takes in a fixed-pitch font.
    const std::size_t width = code == 'N' ? 22 : 24;
    const std::size_t columns = TextColumns(name);
    const std::size_t padded = name.size() + (columns < width ? width - columns : 0);
    // Without a year a word for the birthday stands in the age's columns, right-aligned in them.
    const bool hasYear = HasYear(ParseRecord(record).year);
    const std::string_view head = hasYear ? (code == 'N' ? " fyller " : " reach ")
                                          : (code == 'N' ? "      bursdag " : " birthday ");
    Require(line.find_first_not_of(' ', name.size()) == padded + head.find_first_not_of(' '),
            "the name is padded to its column and never cut");
    const std::string_view after = std::string_view(line).substr(padded);
    Require(after.starts_with(head), "the age or the birthday word follows");

    const bool congratulates =
        line.ends_with(code == 'N' ? " i dag, GRATULERER!" : " today, CONGRATULATIONS!");
    const PersonRecord parts = ParseRecord(record);
    const int day = NumberOf(parts.day);
    const int month = NumberOf(parts.month);
    const bool birthday = day == today.day && month == today.month;
    // A real birthday and a real today: neither the month's wrap nor the borrow can land
    // exactly on zero (month 0 would wrap onto December, day 0 borrow onto a 31st).
    if (day >= 1 && month >= 1 && month <= 12 && today.month >= 1 && today.month <= 12 &&
        today.day >= 1 && today.day <= MonthLength(today.year, today.month)) {
        Require(congratulates == birthday, "congratulates exactly on the birthday");
    }
}

Date TodayFrom(FuzzedDataProvider& data) {
    if (data.ConsumeBool()) {
        // Anything at all, to find overflows in the arithmetic.
        return {data.ConsumeIntegral<int>(), data.ConsumeIntegral<int>(),
                data.ConsumeIntegral<int>()};
    }
    const int year = data.ConsumeIntegralInRange(-3000, 3000);
    const int month = data.ConsumeIntegralInRange(1, 12);
    return {year, month, data.ConsumeIntegralInRange(1, MonthLength(year, month))};
}

} // namespace
} // namespace jubelio::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace jubelio;
    using namespace jubelio::fuzz;
    FuzzedDataProvider data(bytes, size);
    const Date today = TodayFrom(data);
    const char language = data.ConsumeBool() ? 'N' : data.ConsumeIntegral<char>();
    const std::string key = data.ConsumeRandomLengthString(40);
    const std::string comment = data.ConsumeRandomLengthString(400);
    const std::string record = data.ConsumeRemainingBytesAsString();

    CheckParse(record);
    const PersonRecord parts = ParseRecord(record);
    for (const std::string* text : {&parts.day, &parts.month, &parts.year, &record}) {
        CheckNumber(*text);
    }
    CheckMemoText(parts.memo);
    CheckMemoText(record);
    CheckMemoEntry(key, comment);
    CheckDisplayLine(record, today, language);
    return 0;
}
