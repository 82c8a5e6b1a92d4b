// SPDX-License-Identifier: GPL-3.0-or-later
// The rule for texts from outside: line breaks become a blank, other control characters and
// bytes that are not UTF-8 refuse the text; on the way out they become U+FFFD instead.
#include "core/outside_text.h"
#include "core/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace jubelio {
namespace {

using namespace std::string_literals;
using Verdict = OutsideText::Verdict;

TEST(OutsideTextTest, LineBreaksBecomeABlankAndControlsAreRefused) {
    struct Case {
        std::string_view name;
        std::string input;
        Verdict verdict;
        std::string text;       // when taken
        char32_t character = 0; // when refused for a control character
        std::size_t offset = 0; // when refused
    };
    // Offsets count bytes of the input, not of the cleaned text: in the "BEL after a break" case
    // the BEL sits at byte 4, though the cleaned text would put it at 3. For bytes that are not
    // UTF-8, the offset is where the bad sequence starts, as 2 for the cut-off sequence after
    // "ab". CR LF counts as one break but LF CR as two. NEL, U+2028 and U+2029 break lines too. C1
    // characters such as U+009B are refused as decoded code points, and a refused text comes back
    // empty.
    const Case cases[] = {
        {"plain", "Ann Berg", Verdict::kTaken, "Ann Berg"},
        {"empty", "", Verdict::kTaken, ""},
        {"non-ASCII letters", "Bj\xC3\xB8rn \xE5\xBC\xA0 \xF0\x9F\x8E\x82", Verdict::kTaken,
         "Bj\xC3\xB8rn \xE5\xBC\xA0 \xF0\x9F\x8E\x82"},
        {"CR LF is one break", "Ann\r\n1001:Eve", Verdict::kTaken, "Ann 1001:Eve"},
        {"lone CR and LF", "a\rb\nc", Verdict::kTaken, "a b c"},
        {"LF CR is two breaks", "a\n\rb", Verdict::kTaken, "a  b"},
        {"NEL", "a\xC2\x85z", Verdict::kTaken, "a z"},
        {"line and paragraph separators", "a\xE2\x80\xA8z\xE2\x80\xA9", Verdict::kTaken, "a z "},
        {"NUL", "Ann\0Eve"s, Verdict::kControlCharacter, "", U'\0', 3},
        {"ESC", "a\x1B[31m", Verdict::kControlCharacter, "", U'\x1B', 1},
        {"BEL after a break", "a\r\nb\x07", Verdict::kControlCharacter, "", U'\x07', 4},
        {"tab", "a\tb", Verdict::kControlCharacter, "", U'\t', 1},
        {"DEL", "\x7F", Verdict::kControlCharacter, "", U'\x7F', 0},
        {"C1 CSI", "a\xC2\x9B", Verdict::kControlCharacter, "", U'\x9B', 1},
        {"first C1", "\xC2\x80", Verdict::kControlCharacter, "", U'\x80', 0},
        {"NBSP is a letter", "a\xC2\xA0z", Verdict::kTaken, "a\xC2\xA0z"},
        {"Latin-1 byte", "S\xF8rensen", Verdict::kNotUtf8, "", 0, 1},
        {"overlong slash", "\xC0\xAF", Verdict::kNotUtf8, "", 0, 0},
        {"overlong NUL in three bytes", "a\xE0\x80\x80", Verdict::kNotUtf8, "", 0, 1},
        {"surrogate", "\xED\xA0\x80", Verdict::kNotUtf8, "", 0, 0},
        {"past U+10FFFF", "\xF4\x90\x80\x80", Verdict::kNotUtf8, "", 0, 0},
        {"cut off", "ab\xE2\x80", Verdict::kNotUtf8, "", 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OutsideText result = CleanOutsideText(c.input);
        EXPECT_EQ(result.verdict, c.verdict);
        EXPECT_EQ(result.Taken(), c.verdict == Verdict::kTaken);
        // A control character is still valid UTF-8, so IsUtf8 fails exactly for the kNotUtf8
        // cases.
        EXPECT_EQ(IsUtf8(c.input), c.verdict != Verdict::kNotUtf8);
        EXPECT_EQ(result.text, c.text);
        // Offset and character are checked only where the verdict gives them a meaning.
        if (c.verdict != Verdict::kTaken) {
            EXPECT_EQ(result.offset, c.offset);
        }
        if (c.verdict == Verdict::kControlCharacter) {
            EXPECT_EQ(result.character, c.character);
        }
    }
}

// Four upper-case hex digits at least after "U+", and more when the value needs them, as five for
// 1F382.
TEST(OutsideTextTest, CodePointNames) {
    EXPECT_EQ(CodePointName(0), "U+0000");
    EXPECT_EQ(CodePointName(0x1B), "U+001B");
    EXPECT_EQ(CodePointName(0x9B), "U+009B");
    EXPECT_EQ(CodePointName(0x1F382), "U+1F382");
}

// ShowableText never refuses: each control character and each bad byte sequence becomes U+FFFD, as
// "S", U+FFFD, "r", U+FFFD for "S\xF8r\xC3". By default every break becomes a blank. With
// LineFeeds::kKeep, CR LF and LF become a line feed, while a lone CR and U+2028 still become a
// blank.
TEST(OutsideTextTest, ShownTextsHoldNoControlCharacter) {
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        std::string_view name;
        std::string input;
        std::string oneLine;
        std::string lines;
    };
    const Case cases[] = {
        {"plain", "Ann \xC3\xB8", "Ann \xC3\xB8", "Ann \xC3\xB8"},
        {"escape sequence", "\x1B]0;title\x07x", fffd + "]0;title" + fffd + "x",
         fffd + "]0;title" + fffd + "x"},
        {"NUL in the middle", "Ann\0Eve"s, "Ann" + fffd + "Eve", "Ann" + fffd + "Eve"},
        {"line breaks",
         "a\r\nb\nc\rd\xE2\x80\xA8"
         "e",
         "a b c d e", "a\nb\nc d e"},
        {"C1 and DEL", "\xC2\x9B\x7F", fffd + fffd, fffd + fffd},
        {"bytes that are not UTF-8", "S\xF8r\xC3", "S" + fffd + "r" + fffd,
         "S" + fffd + "r" + fffd},
        {"tab", "a\tb", "a" + fffd + "b", "a" + fffd + "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShowableText(c.input), c.oneLine);
        EXPECT_EQ(ShowableText(c.input, LineFeeds::kKeep), c.lines);
        // What is shown comes in again unchanged, but for the kept line feeds.
        EXPECT_EQ(CleanOutsideText(ShowableText(c.input)).text, c.oneLine);
    }
}

} // namespace
} // namespace jubelio
