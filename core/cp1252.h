// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252, the code page of older register files, backups and the settings file: which
// character each of its bytes stands for. The conversions of whole texts are in core/utf8.h.
#pragma once

#include <array>
#include <cstddef>

namespace jubelio {

// Unicode code points of the bytes 0x80 to 0x9F; 0 marks the five bytes the code page leaves
// undefined, which stand for the C1 control of the same value.
inline constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The code point a byte stands for.
constexpr char32_t Cp1252ToCodePoint(unsigned char byte) {
    if (byte < 0x80 || byte >= 0xA0) {
        return byte;
    }
    char32_t mapped = kCp1252High[byte - 0x80u];
    return mapped != 0 ? mapped : char32_t{byte};
}

// The byte for a code point, or -1 when the code page cannot hold it.
constexpr int CodePointToCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<int>(cp);
    }
    for (std::size_t i = 0; i < kCp1252High.size(); ++i) {
        if (kCp1252High[i] == cp || (kCp1252High[i] == 0 && cp == 0x80 + i)) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

} // namespace jubelio
