// SPDX-License-Identifier: GPL-3.0-or-later
// One pass over the text: each character is read whole (overlong forms and surrogates are no
// UTF-8) and sorted into a line break, another control character or an ordinary character.
#include "core/outside_text.h"

#include "core/unicode_text.h"
#include "core/utf8.h"

#include <cstdio>

namespace jubelio {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

struct Decoded {
    char32_t character = 0;
    std::size_t length = 0; // 0: the bytes at this place are no UTF-8 character
};

Decoded DecodeAt(std::string_view text, std::size_t i) {
    std::size_t next = i;
    const char32_t character = NextCharacter(text, next);
    // A byte from 0x80 up that makes a character of one byte on its own starts no UTF-8 one.
    if (next == i + 1 && static_cast<unsigned char>(text[i]) >= 0x80) {
        return {};
    }
    return {character, next - i};
}

bool IsControl(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F);
}

// CR, LF, NEL and the two separators; CR LF is taken as one break by the callers.
bool IsLineBreak(char32_t c) {
    return c == '\r' || c == '\n' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// Calls take(character, bytes) for every character, with a CR LF pair handed as one LF of two
// bytes; stops and returns the offset of the first sequence that is not UTF-8, or the size.
template <typename Take> std::size_t ForEachCharacter(std::string_view text, Take take) {
    std::size_t i = 0;
    while (i < text.size()) {
        const Decoded d = DecodeAt(text, i);
        if (d.length == 0) {
            return i;
        }
        if (d.character == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            take(U'\n', text.substr(i, 2));
            i += 2;
            continue;
        }
        take(d.character, text.substr(i, d.length));
        i += d.length;
    }
    return i;
}

} // namespace

OutsideText CleanOutsideText(std::string_view utf8) {
    OutsideText result;
    result.text.reserve(utf8.size());
    std::size_t offset = 0;
    bool refused = false;
    const std::size_t end = ForEachCharacter(utf8, [&](char32_t c, std::string_view bytes) {
        if (refused) {
            return;
        }
        if (IsLineBreak(c)) {
            result.text.push_back(' ');
        } else if (IsControl(c)) {
            refused = true;
            result.verdict = OutsideText::Verdict::kControlCharacter;
            result.character = c;
            result.offset = offset;
        } else {
            result.text.append(bytes);
        }
        offset += bytes.size();
    });
    if (!refused && end < utf8.size()) {
        result.verdict = OutsideText::Verdict::kNotUtf8;
        result.offset = end;
    }
    if (!result.Taken()) {
        result.text.clear();
    } else {
        // One spelling for every name: combining marks typed apart are put together.
        result.text = ToNfc(result.text);
    }
    return result;
}

std::string CodePointName(char32_t character) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(character));
    return name;
}

std::string ShowableText(std::string_view utf8, LineFeeds lineFeeds) {
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::size_t end = ForEachCharacter(utf8, [&](char32_t c, std::string_view bytes) {
            if (c == '\n' && lineFeeds == LineFeeds::kKeep) {
                out.push_back('\n');
            } else if (IsLineBreak(c)) {
                out.push_back(' ');
            } else if (IsControl(c)) {
                out.append(kReplacement);
            } else {
                out.append(bytes);
            }
        });
        if (end < utf8.size()) {
            out.append(kReplacement); // one for each byte that starts no character
            utf8.remove_prefix(end + 1);
        } else {
            utf8 = {};
        }
    }
    return out;
}

} // namespace jubelio
