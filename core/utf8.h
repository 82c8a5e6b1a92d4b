// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8, the encoding of every text inside the program: walking a text character by character,
// counting and cutting in characters, and the conversions to and from the Windows-1252 bytes of
// older register files. A character here is a Unicode code point.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace jubelio {

// The character that starts at `pos`, and `pos` moved past it. A byte that does not start a
// well-formed sequence (a stray continuation byte, an overlong form, a surrogate, a cut
// sequence) is a character of its own, U+DC00 + the byte: it never equals a real character, so
// that texts that are not UTF-8 still compare, count and cut the same way every time.
char32_t NextCharacter(std::string_view text, std::size_t& pos);

// Whether `text` is well-formed UTF-8 throughout.
bool IsUtf8(std::string_view text);

// Whether every byte is below 0x80: such a text is the same in UTF-8 and Windows-1252.
bool IsAscii(std::string_view text);

// The number of characters.
std::size_t CountCharacters(std::string_view text);

// Whether the text holds more than `count` characters; a character takes one to four bytes, so
// most texts are told by their size alone.
bool MoreCharactersThan(std::string_view text, std::size_t count);

// The first `count` characters of the text (all of it when it is shorter); never ends inside a
// character.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

void AppendUtf8(std::string& out, char32_t character);

// The UTF-8 text of Windows-1252 bytes: every byte is one character, the five bytes the code
// page leaves undefined the C1 controls of the same value, so that all 256 values round-trip.
std::string Utf8FromCp1252(std::string_view bytes);

// The Windows-1252 bytes of a UTF-8 text, or nullopt when it is not UTF-8 or holds a character
// the code page cannot hold.
std::optional<std::string> Cp1252FromUtf8(std::string_view text);

} // namespace jubelio
