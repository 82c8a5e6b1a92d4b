// Windows-1252, the code page of every text inside the program. Sources are UTF-8; the literal
// suffix _cp turns a UTF-8 string literal into Windows-1252 bytes at compile time and refuses to
// compile a character that the code page cannot hold.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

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

// The Windows-1252 bytes of the UTF-8 `text`, handed one by one to put(char). False, after the
// bytes before the fault were handed, when the text is not UTF-8 or holds a character the code
// page cannot hold. Usable at compile time (the _cp literal) and at run time.
template <typename Put> constexpr bool ConvertUtf8ToCp1252(std::string_view text, Put put) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            cp = lead & 0x1Fu;
            extra = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            cp = lead & 0x0Fu;
            extra = 2;
        } else if ((lead & 0xF8) == 0xF0) {
            cp = lead & 0x07u;
            extra = 3;
        } else {
            return false;
        }
        if (i + extra >= text.size()) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (next & 0x3Fu);
        }
        i += extra + 1;
        const int byte = CodePointToCp1252(cp);
        if (byte < 0) {
            return false;
        }
        put(static_cast<char>(static_cast<unsigned char>(byte)));
    }
    return true;
}

namespace detail {

template <std::size_t N> struct Utf8Literal {
    char text[N]{};
    consteval Utf8Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) {
            text[i] = s[i];
        }
    }
};

struct Cp1252Buffer {
    std::array<char, 4096> bytes{};
    std::size_t size = 0;
};

template <std::size_t N> consteval Cp1252Buffer ConvertUtf8(const Utf8Literal<N>& in) {
    Cp1252Buffer out;
    const bool whole = ConvertUtf8ToCp1252(std::string_view(in.text, N - 1), [&out](char byte) {
        if (out.size >= out.bytes.size()) {
            throw "text too long for a literal";
        }
        out.bytes[out.size++] = byte;
    });
    if (!whole) {
        throw "text is not UTF-8 or holds a character that Windows-1252 cannot hold";
    }
    return out;
}

template <Utf8Literal S> struct Cp1252Literal {
    static constexpr std::size_t size = ConvertUtf8(S).size;
    static constexpr std::array<char, size + 1> bytes = [] {
        std::array<char, size + 1> exact{};
        Cp1252Buffer all = ConvertUtf8(S);
        for (std::size_t i = 0; i < size; ++i) {
            exact[i] = all.bytes[i];
        }
        return exact;
    }();
};

} // namespace detail

inline namespace literals {

// "Fødselsår"_cp is the Windows-1252 text F\xF8dsels\xE5r, as a view of static storage.
template <detail::Utf8Literal S> consteval std::string_view operator""_cp() {
    return {detail::Cp1252Literal<S>::bytes.data(), detail::Cp1252Literal<S>::size};
}

} // namespace literals

} // namespace jubelio
