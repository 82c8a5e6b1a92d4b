// SPDX-License-Identifier: GPL-3.0-or-later
// The Unicode rules the register applies to its texts, over ICU: normalization form C, the
// columns a text takes in a fixed-pitch font, and the alphabetical weight of a character. Every
// rule leaves a text that Windows-1252 can hold exactly as the register has always treated it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace jubelio {

// The text in Unicode normalization form C, so that a name typed with combining marks and the
// same name typed precomposed are one name. A text that is not UTF-8 comes back unchanged.
std::string ToNfc(std::string_view text);

// The same for a text already found to be UTF-8 (a line of a file found UTF-8 throughout), which
// is not checked again.
std::string ToNfcOfUtf8(std::string_view utf8);

// Whether a text already found to be UTF-8 is in normalization form C: asked once of a whole file,
// so that its lines need not be asked one by one.
bool IsNfcOfUtf8(std::string_view utf8);

// The columns a text takes in a fixed-pitch font: two for a wide or full-width East Asian
// character, none for a combining mark or an invisible format character, one for each other
// (every character Windows-1252 holds among them).
std::size_t TextColumns(std::string_view text);

// The place of a character in the alphabetical order; texts compare by the weights of their
// characters in turn, a text that ends first being smaller.
// - A character Windows-1252 holds weighs its byte in that code page, 'A' to 'Z' folded to 'a'
//   to 'z', so that every text of such characters keeps the order it has always had.
// - A Latin letter the code page does not hold comes right after its base letter (folded) and
//   before the next one, among such letters by code point: 'L', then 'Ł', then 'M'.
// - Every other character comes after all of these, by code point.
std::uint64_t AlphabeticWeight(char32_t character);

// The base Latin letter of a character, lower case ('a' to 'z'), or 0 when it has none: the
// letter its compatibility decomposition starts with ('é', 'Ś', 'ǅ'), else the letter its Unicode
// name is built on ("LATIN SMALL LETTER L WITH STROKE").
char BaseLatinLetter(char32_t character);

} // namespace jubelio
