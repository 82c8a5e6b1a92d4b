// SPDX-License-Identifier: GPL-3.0-or-later
// Normalization, column widths and alphabetical weights from ICU's character data. The
// characters of the Basic Multilingual Plane are looked up once, a block of 256 at a time, into
// tables, so that ordinary names do not reach ICU each time they are sorted or padded.
#include "core/unicode_text.h"

#include "core/cp1252.h"
#include "core/utf8.h"

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string_view>

namespace jubelio {

namespace {

// Characters below this, the Basic Multilingual Plane (the letters of every script names are
// written in, Chinese and Korean among them), are looked up in tables made once.
constexpr char32_t kTabled = 0x10000;

// Windows-1252 bytes fill the weights' high part from 0x00 to 0xFF; everything else from 0x100.
constexpr unsigned kWeightShift = 21;
constexpr std::uint64_t kAfterTheCodePage = std::uint64_t{0x100} << kWeightShift;

char FoldedAscii(char32_t c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
}

char LetterOfName(char32_t character) {
    char name[128];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = u_charName(static_cast<UChar32>(character), U_UNICODE_CHAR_NAME, name,
                                      sizeof name, &status);
    if (U_FAILURE(status) || length <= 0) {
        return 0;
    }
    // "LATIN SMALL LETTER L WITH STROKE", "LATIN SMALL LETTER DOTLESS I", "LATIN LETTER SMALL
    // CAPITAL R": the first word of one letter after LETTER, before any WITH.
    std::string_view text(name, static_cast<std::size_t>(length));
    constexpr std::string_view kLetter = " LETTER ";
    const std::size_t letter = text.find(kLetter);
    if (!text.starts_with("LATIN ") || letter == std::string_view::npos) {
        return 0;
    }
    text.remove_prefix(letter + kLetter.size());
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const std::string_view word = text.substr(0, blank);
        if (word == "WITH") {
            return 0;
        }
        if (word.size() == 1 && word[0] >= 'A' && word[0] <= 'Z') {
            return FoldedAscii(static_cast<char32_t>(word[0]));
        }
        if (blank == std::string_view::npos) {
            break;
        }
        text.remove_prefix(blank + 1);
    }
    return 0;
}

char LookUpBaseLatinLetter(char32_t character) {
    if (character < 0x80) {
        const char folded = FoldedAscii(character);
        return folded >= 'a' && folded <= 'z' ? folded : 0;
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkd = icu::Normalizer2::getNFKDInstance(status);
    icu::UnicodeString decomposition;
    if (U_SUCCESS(status) &&
        nfkd->getDecomposition(static_cast<UChar32>(character), decomposition) &&
        !decomposition.isEmpty()) {
        const UChar32 first = decomposition.char32At(0);
        if (first < 0x80) {
            const char folded = FoldedAscii(static_cast<char32_t>(first));
            return folded >= 'a' && folded <= 'z' ? folded : 0;
        }
    }
    UErrorCode scriptStatus = U_ZERO_ERROR;
    if (uscript_getScript(static_cast<UChar32>(character), &scriptStatus) != USCRIPT_LATIN) {
        return 0;
    }
    return LetterOfName(character);
}

// The weight of a character whose base Latin letter (or 0) is known.
std::uint64_t WeightWithBase(char32_t character, char base) {
    if (const int byte = CodePointToCp1252(character); byte >= 0) {
        return std::uint64_t{static_cast<unsigned char>(FoldedAscii(static_cast<char32_t>(byte)))}
               << kWeightShift;
    }
    if (base != 0) {
        return (std::uint64_t{static_cast<unsigned char>(base)} << kWeightShift) | character;
    }
    return kAfterTheCodePage | character;
}

std::uint64_t LookUpWeight(char32_t character) {
    return WeightWithBase(character, LookUpBaseLatinLetter(character));
}

int LookUpColumns(char32_t character) {
    if (CodePointToCp1252(character) >= 0) {
        return 1;
    }
    const auto c = static_cast<UChar32>(character);
    const auto category = static_cast<UCharCategory>(u_charType(c));
    if (category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK ||
        category == U_FORMAT_CHAR || (character >= 0x1160 && character <= 0x11FF)) {
        return 0;
    }
    const int width = u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

// The characters below kTabled in blocks of 256, each looked up the first time one of its
// characters is asked for, so that a register of Latin names never pays for the rest. Blocks
// never looked at take no memory (they are zero until filled).
constexpr std::size_t kBlockSize = 256;

struct Block {
    // Set once the block is filled: a look-up then costs one load, not a call of std::call_once.
    std::atomic<bool> ready{false};
    std::once_flag looked;
    std::array<std::uint64_t, kBlockSize> weight;
    std::array<signed char, kBlockSize> columns;
    std::array<char, kBlockSize> base;
};

const Block& BlockOf(char32_t character) {
    static std::array<Block, kTabled / kBlockSize> blocks;
    Block& block = blocks[character / kBlockSize];
    if (!block.ready.load(std::memory_order_acquire)) {
        std::call_once(block.looked, [&block, first = character - character % kBlockSize] {
            for (std::size_t i = 0; i < kBlockSize; ++i) {
                const auto c = static_cast<char32_t>(first + i);
                block.base[i] = LookUpBaseLatinLetter(c);
                block.weight[i] = WeightWithBase(c, block.base[i]);
                block.columns[i] = static_cast<signed char>(LookUpColumns(c));
            }
            block.ready.store(true, std::memory_order_release);
        });
    }
    return block;
}

// Whether every byte is below 0xCC, the lead byte of U+0300, the first character that
// normalization form C may change or combine with the one before it: such a text is in that form
// already, or is no UTF-8 at all. Every byte is looked at, so that the compiler can test many at
// once.
bool BelowCombiningMarks(std::string_view text) {
    unsigned char above = 0;
    for (const char c : text) {
        above |= static_cast<unsigned char>(static_cast<unsigned char>(c) >= 0xCC);
    }
    return above == 0;
}

// ICU's normalization form C of a UTF-8 text; the text itself when ICU fails.
std::string NfcByIcu(std::string_view utf8) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) {
        return std::string(utf8);
    }
    const icu::StringPiece piece(utf8.data(), static_cast<int32_t>(utf8.size()));
    if (nfc->isNormalizedUTF8(piece, status) && U_SUCCESS(status)) {
        return std::string(utf8);
    }
    std::string normalized;
    icu::StringByteSink<std::string> sink(&normalized, static_cast<int32_t>(utf8.size()));
    status = U_ZERO_ERROR;
    nfc->normalizeUTF8(0, piece, sink, nullptr, status);
    return U_SUCCESS(status) ? normalized : std::string(utf8);
}

} // namespace

std::string ToNfc(std::string_view text) {
    if (BelowCombiningMarks(text) || !IsUtf8(text)) {
        return std::string(text);
    }
    return NfcByIcu(text);
}

std::string ToNfcOfUtf8(std::string_view utf8) {
    if (BelowCombiningMarks(utf8)) {
        return std::string(utf8);
    }
    return NfcByIcu(utf8);
}

bool IsNfcOfUtf8(std::string_view utf8) {
    if (BelowCombiningMarks(utf8)) {
        return true;
    }
    if (utf8.size() > static_cast<std::size_t>(INT32_MAX)) {
        return false;
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) {
        return false;
    }
    const icu::StringPiece piece(utf8.data(), static_cast<int32_t>(utf8.size()));
    return nfc->isNormalizedUTF8(piece, status) && U_SUCCESS(status);
}

namespace {

// The columns a character takes in a fixed-pitch font: two for a wide or full-width East Asian
// character, none for a combining mark or an invisible format character, one for the rest
// (every character Windows-1252 holds among them).
int CharacterColumns(char32_t character) {
    // Below U+0300, where the combining marks begin, every character takes one column: those
    // Windows-1252 holds, and the Latin letters and spacing signs after them.
    if (character < 0x300) {
        return 1;
    }
    return character < kTabled ? BlockOf(character).columns[character % kBlockSize]
                               : LookUpColumns(character);
}

} // namespace

std::size_t TextColumns(std::string_view text) {
    std::size_t columns = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto lead = static_cast<unsigned char>(text[pos]);
        if (lead < 0x80) {
            ++pos;
            ++columns;
            continue;
        }
        // The two-byte characters below U+0300 (lead bytes 0xC2 to 0xCB) without a look-up:
        // the letters of Latin names.
        if (lead >= 0xC2 && lead <= 0xCB && pos + 1 < text.size() &&
            (static_cast<unsigned char>(text[pos + 1]) & 0xC0u) == 0x80u) {
            pos += 2;
            ++columns;
            continue;
        }
        columns += static_cast<std::size_t>(CharacterColumns(NextCharacter(text, pos)));
    }
    return columns;
}

std::uint64_t AlphabeticWeight(char32_t character) {
    if (character < 0x80) {
        return std::uint64_t{static_cast<unsigned char>(FoldedAscii(character))} << kWeightShift;
    }
    // From U+00A0 to U+00FF Windows-1252 holds every character as the byte of its value: æ, ø, å
    // and the other letters of Latin-1 weigh that byte.
    if (character >= 0xA0 && character <= 0xFF) {
        return std::uint64_t{character} << kWeightShift;
    }
    return character < kTabled ? BlockOf(character).weight[character % kBlockSize]
                               : LookUpWeight(character);
}

char BaseLatinLetter(char32_t character) {
    return character < kTabled ? BlockOf(character).base[character % kBlockSize]
                               : LookUpBaseLatinLetter(character);
}

} // namespace jubelio
