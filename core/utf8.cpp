// UTF-8 walking, counting and cutting, and the Windows-1252 conversions.
#include "core/utf8.h"

#include "core/cp1252.h"

#include <cstring>

namespace jubelio {

namespace {

constexpr char32_t kStrayByteBase = 0xDC00;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0u) == 0x80u;
}

} // namespace

char32_t NextCharacter(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t extra = 0;
    char32_t character = 0;
    char32_t smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        character = lead & 0x1Fu;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        character = lead & 0x0Fu;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        character = lead & 0x07u;
        smallest = 0x10000;
    }
    // The whole sequence must lie inside the text.
    bool wellFormed = extra != 0 && pos + extra < text.size();
    for (std::size_t k = 1; wellFormed && k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[pos + k]);
        if (!IsContinuation(next)) {
            wellFormed = false;
        } else {
            character = (character << 6) | (next & 0x3Fu);
        }
    }
    if (wellFormed && (character < smallest || character > 0x10FFFF ||
                       (character >= 0xD800 && character <= 0xDFFF))) {
        wellFormed = false;
    }
    if (!wellFormed) {
        ++pos;
        return kStrayByteBase + lead;
    }
    pos += extra + 1;
    return character;
}

bool IsUtf8(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto lead = static_cast<unsigned char>(text[pos]);
        if (lead < 0x80) {
            ++pos;
            continue;
        }
        // A well-formed sequence of a character from U+0080 up takes two bytes or more.
        const std::size_t start = pos;
        NextCharacter(text, pos);
        if (pos == start + 1) {
            return false;
        }
    }
    return true;
}

bool IsAscii(std::string_view text) {
    std::size_t i = 0;
    // Eight bytes at a time: none of them has its high bit set.
    for (; i + 8 <= text.size(); i += 8) {
        unsigned long long word = 0;
        std::memcpy(&word, text.data() + i, 8);
        if ((word & 0x8080808080808080ULL) != 0) {
            return false;
        }
    }
    for (; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80) {
            return false;
        }
    }
    return true;
}

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        NextCharacter(text, pos);
        ++count;
    }
    return count;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    if (count >= text.size()) {
        return text;
    }
    std::size_t pos = 0;
    for (std::size_t n = 0; n < count && pos < text.size(); ++n) {
        NextCharacter(text, pos);
    }
    return text.substr(0, pos);
}

void AppendUtf8(std::string& out, char32_t character) {
    if (character < 0x80) {
        out.push_back(static_cast<char>(character));
    } else if (character < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (character >> 6)));
        out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    } else if (character < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (character >> 12)));
        out.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (character >> 18)));
        out.push_back(static_cast<char>(0x80 | ((character >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    }
}

std::string Utf8FromCp1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char c : bytes) {
        AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
    }
    return out;
}

std::optional<std::string> Cp1252FromUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t character = NextCharacter(text, pos);
        const int byte = CodePointToCp1252(character);
        if (byte < 0 || (character >= 0x80 && pos == start + 1)) {
            return std::nullopt;
        }
        out.push_back(static_cast<char>(static_cast<unsigned char>(byte)));
    }
    return out;
}

} // namespace jubelio
