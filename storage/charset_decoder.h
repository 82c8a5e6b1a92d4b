// SPDX-License-Identifier: GPL-3.0-or-later
// Texts in a named character set (a vCard's CHARSET) to UTF-8, through glibc's iconv. Each
// character set is opened once and kept for the decoder's life, so that a file of many cards in
// one character set costs one opening.
#pragma once

#include <iconv.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace jubelio {

class CharsetDecoder {
public:
    CharsetDecoder() = default;
    CharsetDecoder(const CharsetDecoder&) = delete;
    CharsetDecoder& operator=(const CharsetDecoder&) = delete;
    ~CharsetDecoder();

    // The bytes in UTF-8; nullopt when the character set is unknown or the bytes are not text in
    // it. Names match without regard to case ("utf-8", "ISO-8859-15", "windows-1250", "Shift_JIS").
    std::optional<std::string> ToUtf8(std::string_view charset, std::string_view bytes);

private:
    std::map<std::string, iconv_t, std::less<>> m_open; // by upper-case name; failed ones too
};

} // namespace jubelio
