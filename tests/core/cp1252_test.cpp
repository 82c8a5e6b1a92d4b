// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 to Windows-1252, the conversion behind writing a register in the code page: every
// character the code page holds comes through, anything else stops the conversion. And back:
// reading a register in the code page, which works on eight bytes at a time, must give every
// byte's character wherever the byte stands.
#include "core/cp1252.h"
#include "core/utf8.h"

#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jubelio {
namespace {

TEST(Cp1252Test, UnicodeTextBecomesItsBytesOrIsRefused) {
    struct Case {
        std::string_view name;
        std::string_view utf8;
        std::optional<std::string> bytes;
    };
    const Case cases[] = {
        {"plain", "Anna 7", std::string("Anna 7")},
        {"two-byte letters",
         "F\xC3\xB8"
         "dsels\xC3\xA5r",
         std::string("F\xF8"
                     "dsels\xE5r")},
        {"three-byte euro and dash", "\xE2\x82\xAC\xE2\x80\x93", std::string("\x80\x96")},
        {"C1 control the code page leaves undefined", "\xC2\x81", std::string("\x81")},
        {"empty", "", std::string()},
        {"four-byte character", "a\xF0\x9F\x8E\x82", std::nullopt},
        {"character outside the code page", "\xCE\xB1", std::nullopt},
        {"cut off at the end", "ab\xC3", std::nullopt},
        {"cut off three-byte", "\xE2\x82", std::nullopt},
        {"bad continuation", "\xC3(", std::nullopt},
        {"lone continuation", "\x80", std::nullopt},
        {"invalid lead", "\xFF", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp1252FromUtf8(c.utf8), c.bytes) << c.name;
    }
}

// Every byte value at every place of short texts (across the eight-byte steps), and bytes of
// each kind (ASCII, two and three bytes in UTF-8, undefined) near both ends of longer ones (also
// across the length from which a text is no longer made on the stack), the rest plain letters or
// letters from 0xC0 up, against the characters one at a time.
TEST(Cp1252Test, BytesBecomeTheirCharactersWhereverTheyStand) {
    const auto oneAtATime = [](std::string_view bytes) {
        std::string text;
        for (const char byte : bytes) {
            AppendUtf8(text, Cp1252ToCodePoint(static_cast<unsigned char>(byte)));
        }
        return text;
    };
    std::vector<int> everyValue(256);
    std::iota(everyValue.begin(), everyValue.end(), 0);
    const std::vector<int> eachKind = {0x00, 0x41, 0x7F, 0x80, 0x81, 0x8A, 0x9F, 0xA0, 0xC5, 0xFF};
    constexpr std::size_t kNearEnd = 17;
    for (const std::size_t length : {1U, 2U, 7U, 8U, 9U, 15U, 16U, 17U, 40U, 256U, 257U, 300U}) {
        const std::vector<int>& values = length <= kNearEnd ? everyValue : eachKind;
        for (const char filler : {'a', '\xE6'}) {
            for (std::size_t at = 0; at < length; ++at) {
                if (at >= kNearEnd && at + kNearEnd < length) {
                    continue;
                }
                std::string bytes(length, filler);
                for (const int value : values) {
                    bytes[at] = static_cast<char>(value);
                    ASSERT_EQ(Utf8FromCp1252(bytes), oneAtATime(bytes))
                        << "length " << length << ", byte " << value << " at " << at;
                }
            }
        }
    }
    EXPECT_EQ(Utf8FromCp1252(""), "");
}

// A byte that starts no character is found after a run of plain ASCII of any length, which is
// passed over eight bytes at a time.
TEST(Cp1252Test, NotUtf8IsFoundAfterAnyRunOfAscii) {
    for (std::size_t run = 0; run < 20; ++run) {
        const std::string ascii(run, 'a');
        EXPECT_TRUE(IsUtf8(ascii + "\xC3\xA6" + ascii)) << run;
        EXPECT_FALSE(IsUtf8(ascii + "\xE6" + ascii)) << run;
        EXPECT_FALSE(IsUtf8(ascii + "\xC3")) << run;
        EXPECT_FALSE(IsUtf8(ascii + "\xC3\xA6\x80" + ascii)) << run;
    }
}

// The edges of the well-formed sequences, where overlong forms, surrogates and code points past
// U+10FFFF begin, each after a run of ASCII that is passed over at once.
TEST(Cp1252Test, WellFormedUtf8EndsExactlyAtItsEdges) {
    struct Case {
        std::string_view bytes;
        bool utf8;
    };
    const Case cases[] = {
        {"\xC2\x80", true},
        {"\xC1\xBF", false},
        {"\xDF\xBF", true},
        {"\xE0\xA0\x80", true},
        {"\xE0\x9F\xBF", false},
        {"\xED\x9F\xBF", true},
        {"\xED\xA0\x80", false},
        {"\xEF\xBF\xBF", true},
        {"\xF0\x90\x80\x80", true},
        {"\xF0\x8F\xBF\xBF", false},
        {"\xF4\x8F\xBF\xBF", true},
        {"\xF4\x90\x80\x80", false},
        {"\xF5\x80\x80\x80", false},
        {"\xE2\x82", false},
        {"\xF0\x9F\x8E", false},
        {"\xE2\x82\xAC"
         "a",
         true},
        {"\xE2(\xAC", false},
        {"\xC3\xA6\xA6", false},
    };
    // The same after a whole file's worth of ASCII, and with one after them, so that a long text
    // is judged by the same rule.
    const std::string longAscii(4096, 'a');
    for (const Case& c : cases) {
        const std::string text = "Anna Berg " + std::string(c.bytes);
        EXPECT_EQ(IsUtf8(text), c.utf8) << text;
        EXPECT_EQ(IsUtf8(longAscii + text), c.utf8) << text << " after 4096 bytes";
        EXPECT_EQ(IsUtf8(longAscii + text + longAscii), c.utf8) << text << " between 4096 bytes";
    }
}

} // namespace
} // namespace jubelio
