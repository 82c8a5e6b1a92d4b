// SPDX-License-Identifier: GPL-3.0-or-later
// Memo text operations of the person dialog.
#include "ui/memo_text.h"

namespace jubelio {

// The memo is not changed in place; even an empty memo gets the '#', so appending "x" to "" gives
// "#x".
std::string AppendMemoEntry(std::string_view memo, std::string_view entry) {
    std::string appended(memo);
    appended.append(1, '#').append(entry);
    return appended;
}

// For example {"1990 a", "2000 b"} gives " #1990 a#2000 b".
std::string RebuildMemoText(const std::vector<std::string>& entries) {
    std::string memo(" ");
    for (const std::string& entry : entries) {
        memo.append(1, '#').append(entry);
    }
    return memo;
}

// Writes the entry alone and reads it back: "ab" yields no segment, and an entry holding '#'
// splits into two, so both fail.
bool MemoEntryReadsBack(std::string_view entry) {
    const std::vector<std::string> read = SplitMemoText(AppendMemoEntry("", entry));
    return read.size() == 1 && read.front() == entry;
}

std::string LineBreaksToBlanks(std::string_view text) {
    std::string cleaned;
    cleaned.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            cleaned.append(1, ' ');
            // A CR directly followed by LF counts as one break, so "a\r\nb" gives "a b", while
            // "a\n\rb" gives "a  b".
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            cleaned.append(1, c);
        }
    }
    return cleaned;
}

} // namespace jubelio
