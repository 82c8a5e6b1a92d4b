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

// NextCharacter reads a byte that starts no UTF-8 character as U+DC00 + the byte, a code that
// well-formed UTF-8 never gives (it holds no surrogates).
bool IsStrayByte(char32_t c) {
    return c >= 0xDC80 && c <= 0xDCFF;
}

bool IsControl(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F);
}

// CR, LF, NEL and the two separators; NextOutsideCharacter reads CR LF as one break.
bool IsLineBreak(char32_t c) {
    return c == '\r' || c == '\n' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// The character at `pos`, and `pos` moved past it; a CR LF pair is read as one LF.
char32_t NextOutsideCharacter(std::string_view text, std::size_t& pos) {
    const char32_t c = NextCharacter(text, pos);
    if (c == '\r' && pos < text.size() && text[pos] == '\n') {
        ++pos;
        return '\n';
    }
    return c;
}

} // namespace

OutsideText CleanOutsideText(std::string_view utf8) {
    OutsideText result;
    const auto refuse = [&result](OutsideText::Verdict verdict, char32_t c, std::size_t offset) {
        result.verdict = verdict;
        result.character = c;
        result.offset = offset;
        result.text.clear();
        return result;
    };
    result.text.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const char32_t c = NextOutsideCharacter(utf8, pos);
        if (IsStrayByte(c)) {
            return refuse(OutsideText::Verdict::kNotUtf8, 0, start);
        }
        if (IsLineBreak(c)) {
            result.text.push_back(' ');
        } else if (IsControl(c)) {
            return refuse(OutsideText::Verdict::kControlCharacter, c, start);
        } else {
            result.text.append(utf8.substr(start, pos - start));
        }
    }
    // One spelling for every name: combining marks typed apart are put together.
    result.text = ToNfcOfUtf8(result.text);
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
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const char32_t c = NextOutsideCharacter(utf8, pos);
        if (c == '\n' && lineFeeds == LineFeeds::kKeep) {
            out.push_back('\n');
        } else if (IsLineBreak(c)) {
            out.push_back(' ');
        } else if (IsControl(c) || IsStrayByte(c)) {
            // One for each byte that starts no character.
            out.append(kReplacement);
        } else {
            out.append(utf8.substr(start, pos - start));
        }
    }
    return out;
}

} // namespace jubelio
