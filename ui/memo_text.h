// SPDX-License-Identifier: GPL-3.0-or-later
// The two ways the person dialog changes a memo text (append an entry, rebuild from the list),
// the room a memo text has inside a person record, and the cleaning of typed memo texts.
#pragma once

#include "core/record.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace jubelio {

// The most characters the person dialog lets through in each date field.
inline constexpr int kMaxDayChars = 2;
inline constexpr int kMaxMonthChars = 2;
inline constexpr int kMaxYearChars = 5;

// Room left for the memo text when the head of the record takes as much as it can: a name cut
// to its longest, the three date fields full, the two '#' and the two blanks. A memo text of
// this length or shorter keeps the record within its limit whatever name and date the person
// gets before the dialog closes.
inline constexpr std::size_t kMaxMemoTextLength =
    kMaxRecordLength - (kMaxNameLength + std::size_t{kMaxDayChars} + std::size_t{kMaxMonthChars} +
                        std::size_t{kMaxYearChars} + 4);

// memo + "#" + entry.
std::string AppendMemoEntry(std::string_view memo, std::string_view entry);

// " " followed by "#" + entry for each entry, in the given order; no entries give " ".
std::string RebuildMemoText(const std::vector<std::string>& entries);

// Whether the entry comes back from a stored memo text as it is: reading skips segments of two
// characters or fewer, so such an entry would be lost at the next load.
bool MemoEntryReadsBack(std::string_view entry);

// Every line break (CR LF, a lone CR or a lone LF) becomes one blank: a record is one line of
// the register file, so a comment must not carry a line break into it.
std::string LineBreaksToBlanks(std::string_view text);

} // namespace jubelio
