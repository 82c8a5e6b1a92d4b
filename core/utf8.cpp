// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 walking, counting and cutting, and the Windows-1252 conversions.
#include "core/utf8.h"

#include "core/cp1252.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace jubelio {

namespace {

constexpr char32_t kStrayByteBase = 0xDC00;

// Eight bytes of a text as one number, in memory order.
std::uint64_t Word(const char* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0u) == 0x80u;
}

// The UTF-8 bytes of one character, padded to four so that they can be stored whole.
struct Utf8Bytes {
    std::array<char, 4> bytes{};
    std::size_t size = 0;
};

constexpr Utf8Bytes EncodeUtf8(char32_t character) {
    const auto byte = [](char32_t value) { return static_cast<char>(value); };
    if (character < 0x80) {
        return {{byte(character), 0, 0, 0}, 1};
    }
    if (character < 0x800) {
        return {{byte(0xC0 | (character >> 6)), byte(0x80 | (character & 0x3F)), 0, 0}, 2};
    }
    if (character < 0x10000) {
        return {{byte(0xE0 | (character >> 12)), byte(0x80 | ((character >> 6) & 0x3F)),
                 byte(0x80 | (character & 0x3F)), 0},
                3};
    }
    return {{byte(0xF0 | (character >> 18)), byte(0x80 | ((character >> 12) & 0x3F)),
             byte(0x80 | ((character >> 6) & 0x3F)), byte(0x80 | (character & 0x3F))},
            4};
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

namespace {

// The same test as IsUtf8's for a long text, in one pass without a branch that depends on the
// bytes, so that the compiler can test many at once: every byte from 0x80 up is a lead byte
// (0xC2 to 0xF4) or a continuation byte (0x80 to 0xBF), and the continuation bytes stand exactly
// where the lead bytes before them call for them, with the second bytes that rule out overlong
// forms, surrogates and code points past U+10FFFF, and no sequence cut off at the end.
bool IsUtf8InOnePass(std::string_view text) {
    // Bytes throughout (no wider numbers), so that the compiler takes sixteen at once.
    const auto at = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const std::size_t size = text.size();
    const auto bad = [](unsigned char p3, unsigned char p2, unsigned char p1, unsigned char b) {
        const bool expected = (p1 >= 0xC0) | (p2 >= 0xE0) | (p3 >= 0xF0);
        const bool continuation = (b & 0xC0u) == 0x80u;
        return static_cast<unsigned char>(
            (expected != continuation) | (b == 0xC0) | (b == 0xC1) | (b >= 0xF5) |
            ((p1 == 0xE0) & (b < 0xA0)) | ((p1 == 0xED) & (b > 0x9F)) |
            ((p1 == 0xF0) & (b < 0x90)) | ((p1 == 0xF4) & (b > 0x8F)));
    };
    unsigned char found = 0;
    // The first three bytes have nothing before them.
    for (std::size_t i = 0; i < 3 && i < size; ++i) {
        found |= bad(i >= 3 ? at(i - 3) : 0, i >= 2 ? at(i - 2) : 0, i >= 1 ? at(i - 1) : 0, at(i));
    }
    // In pieces, so that a text that is not UTF-8 (a Windows-1252 file) is told early.
    constexpr std::size_t kPiece = 4096;
    for (std::size_t start = 3; start < size && found == 0; start += kPiece) {
        const std::size_t end = std::min(size, start + kPiece);
        for (std::size_t i = start; i < end; ++i) {
            found |= bad(at(i - 3), at(i - 2), at(i - 1), at(i));
        }
    }
    // Nothing after the last bytes continues a sequence they begin.
    found |= bad(size >= 3 ? at(size - 3) : 0, size >= 2 ? at(size - 2) : 0,
                 size >= 1 ? at(size - 1) : 0, 0);
    return found == 0;
}

} // namespace

bool IsUtf8(std::string_view text) {
    // A long text (a whole file) in one pass that takes many bytes at once.
    constexpr std::size_t kLong = 4096;
    if (text.size() >= kLong) {
        return IsUtf8InOnePass(text);
    }
    // The well-formed sequences of the Unicode standard (its table 3-7), the same that
    // NextCharacter reads as one character, checked here without decoding them.
    const auto at = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto continues = [&at](std::size_t i, unsigned low, unsigned high) {
        return at(i) >= low && at(i) <= high;
    };
    const std::size_t size = text.size();
    std::size_t pos = 0;
    while (pos < size) {
        // Plain ASCII eight bytes at a time.
        if (pos + 8 <= size && (Word(text.data() + pos) & 0x8080808080808080ULL) == 0) {
            pos += 8;
            continue;
        }
        const unsigned lead = at(pos);
        if (lead < 0x80) {
            ++pos;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            if (pos + 1 >= size || !continues(pos + 1, 0x80, 0xBF)) {
                return false;
            }
            pos += 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            // No overlong form (E0 A0 up) and no surrogate (ED up to 9F).
            const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
            const unsigned high = lead == 0xED ? 0x9F : 0xBF;
            if (pos + 2 >= size || !continues(pos + 1, low, high) ||
                !continues(pos + 2, 0x80, 0xBF)) {
                return false;
            }
            pos += 3;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            // No overlong form (F0 90 up) and nothing beyond U+10FFFF (F4 up to 8F).
            const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
            const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
            if (pos + 3 >= size || !continues(pos + 1, low, high) ||
                !continues(pos + 2, 0x80, 0xBF) || !continues(pos + 3, 0x80, 0xBF)) {
                return false;
            }
            pos += 4;
        } else {
            return false;
        }
    }
    return true;
}

bool IsAscii(std::string_view text) {
    std::size_t i = 0;
    // Eight bytes at a time: none of them has its high bit set.
    for (; i + 8 <= text.size(); i += 8) {
        if ((Word(text.data() + i) & 0x8080808080808080ULL) != 0) {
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

bool MoreCharactersThan(std::string_view text, std::size_t count) {
    if (text.size() <= count) {
        return false;
    }
    return text.size() > 4 * count || CountCharacters(text) > count;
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
    const Utf8Bytes encoded = EncodeUtf8(character);
    out.append(encoded.bytes.data(), encoded.size);
}

namespace {

// The UTF-8 bytes of every Windows-1252 byte.
constexpr std::array<Utf8Bytes, 256> kCp1252InUtf8 = [] {
    std::array<Utf8Bytes, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = EncodeUtf8(Cp1252ToCodePoint(static_cast<unsigned char>(byte)));
    }
    return table;
}();

// Writes the UTF-8 of Windows-1252 bytes at `to` and gives the end of what it wrote. It may write
// up to eight bytes beyond that end: the room after `to` must hold the result and eight more.
// Eight bytes at a time are copied whole, and `to` moves on past those before the first byte
// from 0x80 up (past all eight when there is none); the next byte goes through the table. So
// most names, plain ASCII with a letter from 0xC0 up here and there, take a few steps and no
// branch that depends on their letters.
char* PutUtf8FromCp1252(std::string_view bytes, char* to) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    const char* const in = bytes.data();
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    const auto putOne = [&to](char byte) {
        const Utf8Bytes& encoded = kCp1252InUtf8[static_cast<unsigned char>(byte)];
        std::memcpy(to, encoded.bytes.data(), encoded.bytes.size());
        to += encoded.size;
    };
    while (i + 8 < n) {
        const std::uint64_t word = Word(in + i);
        std::memcpy(to, &word, sizeof word);
        // Counted from the byte first in memory: countr_zero on a little-endian machine.
        const std::uint64_t high = word & kHighBits;
        const int before = std::endian::native == std::endian::little ? std::countr_zero(high)
                                                                      : std::countl_zero(high);
        const auto ascii = static_cast<std::size_t>(before / 8);
        to += ascii;
        i += ascii;
        putOne(in[i]);
        ++i;
    }
    // The last bytes, fewer than nine. When the last eight are plain ASCII (as the date and memo
    // at a record's end mostly are) they are copied as one word that ends where the text ends:
    // those of them already written are written again as they were.
    if (n >= 8 && (Word(in + n - 8) & kHighBits) == 0) {
        to += n - i;
        std::memcpy(to - 8, in + n - 8, 8);
        return to;
    }
    for (; i < n; ++i) {
        putOne(in[i]);
    }
    return to;
}

} // namespace

std::string Utf8FromCp1252(std::string_view bytes) {
    // A short text (a record, a name) is made on the stack and copied once, so that its size
    // need not be counted first; a longer one is counted and made in place.
    constexpr std::size_t kOnStack = 256;
    if (bytes.size() <= kOnStack) {
        char made[3 * kOnStack + 8];
        return std::string(made, PutUtf8FromCp1252(bytes, made));
    }
    std::size_t size = 0;
    for (const char byte : bytes) {
        size += kCp1252InUtf8[static_cast<unsigned char>(byte)].size;
    }
    std::string out(size + 8, '\0');
    PutUtf8FromCp1252(bytes, out.data());
    out.resize(size);
    return out;
}

std::optional<std::string> Cp1252FromUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        // A byte that starts no character reads as U+DC80 up, which the code page does not hold.
        const int byte = CodePointToCp1252(NextCharacter(text, pos));
        if (byte < 0) {
            return std::nullopt;
        }
        out.push_back(static_cast<char>(static_cast<unsigned char>(byte)));
    }
    return out;
}

} // namespace jubelio
