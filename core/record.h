// SPDX-License-Identifier: GPL-3.0-or-later
// The person record: one register entry as one text, name '#' day ' ' month ' ' year '#' memo,
// and the memo list it carries. Texts are UTF-8; lengths and positions count characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jubelio {

// Limits of the data model, in characters (without any terminator).
inline constexpr std::size_t kMaxRecordLength = 29999;
inline constexpr std::size_t kMaxNameLength = 199;
inline constexpr std::size_t kMaxMemoKeyLength = 20;
inline constexpr std::size_t kMaxMemoCommentLength = 200;

// The name as the register holds it: its first kMaxNameLength characters, cut at a character's
// end whatever script the name is in.
std::string CutName(std::string_view name);

struct PersonRecord {
    std::string name, day, month, year, memo;
};

// Never fails: missing parts come back empty, and parts longer than the limits above come back
// whole.
PersonRecord ParseRecord(std::string_view record);

// The same parse without copies: the parts are views into the record, valid while it lives.
struct PersonRecordView {
    std::string_view name, day, month, year, memo;
};
PersonRecordView ParseRecordView(std::string_view record);

std::string ComposeRecord(std::string_view name, std::string_view day, std::string_view month,
                          std::string_view year, std::string_view memo);

// Whether a year text gives the year of birth: an empty one means that the year is not known
// ('name#day month #memo'). The number of an empty text is 0, so older copies of the program
// take such a person as born in the year 0; a year text '0' or '-' still means that year.
inline bool HasYear(std::string_view yearText) {
    return !yearText.empty();
}

// Leading blanks skipped, an optional sign, then the digits up to the first other character;
// 0 when there are none. Values beyond the range of int saturate.
int NumberOf(std::string_view text);

// The memo entries in the order in which they stand: every '#'-separated segment of more than
// two characters.
std::vector<std::string> SplitMemoText(std::string_view memo);

// The first 20 characters of the key, one blank, the first 200 characters of the comment.
std::string ComposeMemoEntry(std::string_view key, std::string_view comment);

struct MemoEntry {
    std::string key, comment;
};

MemoEntry SplitMemoEntry(std::string_view entry);

} // namespace jubelio
