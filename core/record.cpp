// SPDX-License-Identifier: GPL-3.0-or-later
// The person record's one parse and its composition, the numbers of date texts and the memo list.
#include "core/record.h"

#include "core/utf8.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace jubelio {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// White space as the C library's "C" locale knows it; bytes from 0x80 up are never white space.
bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A memo segment must hold more than this many characters to count as an entry.
constexpr std::size_t kShortestDroppedSegment = 2;

// A memo entry's comment is read no further than this position of the entry.
constexpr std::size_t kCommentEnd = 200;

// The part of text from pos on while keep(character, characters taken so far) holds; pos is
// left at the first character not taken. A pos at or beyond the end takes nothing.
template <typename Keep>
std::string_view TakeRun(std::string_view text, std::size_t& pos, Keep keep) {
    const std::size_t start = std::min(pos, text.size());
    pos = start;
    while (pos < text.size() && keep(text[pos], pos - start)) {
        ++pos;
    }
    return text.substr(start, pos - start);
}

} // namespace

std::string CutName(std::string_view name) {
    return std::string(FirstCharacters(name, kMaxNameLength));
}

PersonRecordView ParseRecordView(std::string_view record) {
    PersonRecordView parsed;
    const std::size_t hash = record.find('#');
    if (hash == std::string_view::npos) {
        parsed.name = record;
        return parsed;
    }
    parsed.name = record.substr(0, hash);

    const auto digit = [](char c, std::size_t) { return IsDigit(c); };
    const auto yearCharacter = [](char c, std::size_t taken) {
        return IsDigit(c) || (c == '-' && taken == 0);
    };

    // Each run ends at its first foreign character, and that character is skipped unlooked-at
    // as the separator before the next part.
    std::size_t pos = hash + 1;
    parsed.day = TakeRun(record, pos, digit);
    pos += 1;
    parsed.month = TakeRun(record, pos, digit);
    pos += 1;
    parsed.year = TakeRun(record, pos, yearCharacter);
    pos += 1;
    if (pos < record.size()) {
        parsed.memo = record.substr(pos);
    }
    return parsed;
}

PersonRecord ParseRecord(std::string_view record) {
    const PersonRecordView parts = ParseRecordView(record);
    return {std::string(parts.name), std::string(parts.day), std::string(parts.month),
            std::string(parts.year), std::string(parts.memo)};
}

std::string ComposeRecord(std::string_view name, std::string_view day, std::string_view month,
                          std::string_view year, std::string_view memo) {
    std::string record;
    record.reserve(name.size() + day.size() + month.size() + year.size() + memo.size() + 4);
    record.append(name).append(1, '#');
    record.append(day).append(1, ' ');
    record.append(month).append(1, ' ');
    record.append(year).append(1, '#');
    record.append(memo);
    return record;
}

int NumberOf(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The magnitude stops growing one past INT_MAX, which is exactly INT_MIN's magnitude, so
    // however long the digit run the result saturates instead of overflowing.
    constexpr std::int64_t kCap = std::int64_t{INT_MAX} + 1;
    std::int64_t magnitude = 0;
    while (i < text.size() && IsDigit(text[i])) {
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), kCap);
        ++i;
    }
    if (negative) {
        return static_cast<int>(-magnitude);
    }
    return static_cast<int>(std::min(magnitude, std::int64_t{INT_MAX}));
}

std::vector<std::string> SplitMemoText(std::string_view memo) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (start <= memo.size()) {
        std::size_t end = memo.find('#', start);
        if (end == std::string_view::npos) {
            end = memo.size();
        }
        if (MoreCharactersThan(memo.substr(start, end - start), kShortestDroppedSegment)) {
            entries.emplace_back(memo.substr(start, end - start));
        }
        start = end + 1;
    }
    return entries;
}

std::string ComposeMemoEntry(std::string_view key, std::string_view comment) {
    std::string entry(FirstCharacters(key, kMaxMemoKeyLength));
    entry.append(1, ' ');
    entry.append(FirstCharacters(comment, kMaxMemoCommentLength));
    return entry;
}

MemoEntry SplitMemoEntry(std::string_view entry) {
    MemoEntry split;
    std::size_t wordStart = 0;
    while (wordStart < entry.size() && IsWhiteSpace(entry[wordStart])) {
        ++wordStart;
    }
    std::size_t wordEnd = wordStart;
    while (wordEnd < entry.size() && !IsWhiteSpace(entry[wordEnd])) {
        ++wordEnd;
    }
    split.key = std::string(entry.substr(wordStart, wordEnd - wordStart));

    // The comment is found by the key's length, not by where the key stood: white space before
    // the key shifts the comment's start back into the key. Positions count characters.
    const std::size_t commentStart = FirstCharacters(entry, CountCharacters(split.key) + 1).size();
    const std::size_t commentLimit = FirstCharacters(entry, kCommentEnd).size();
    if (commentStart < commentLimit) {
        std::string_view comment = entry.substr(commentStart, commentLimit - commentStart);
        split.comment = std::string(comment.substr(0, comment.find('#')));
    }
    return split;
}

} // namespace jubelio
