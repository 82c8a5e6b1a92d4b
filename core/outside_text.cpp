// One pass over the text: each character is read whole (overlong forms and surrogates are no
// UTF-8) and sorted into a line break, another control character or an ordinary character.
#include "core/outside_text.h"

#include <cstdio>

namespace jubelio {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

struct Decoded {
    char32_t character = 0;
    std::size_t length = 0; // 0: the bytes at this place are no UTF-8 character
};

Decoded DecodeAt(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t character = 0;
    // The second byte's range excludes overlong forms, surrogates and code points past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        character = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        character = lead & 0x0Fu;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        character = lead & 0x07u;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {};
    }
    if (text.size() - i < length) {
        return {};
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) {
            return {};
        }
        character = (character << 6) | (next & 0x3Fu);
    }
    return {character, length};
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
    }
    return result;
}

bool IsUtf8(std::string_view text) {
    return ForEachCharacter(text, [](char32_t, std::string_view) {}) == text.size();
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
