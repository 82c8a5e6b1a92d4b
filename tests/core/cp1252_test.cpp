// UTF-8 to Windows-1252, the conversion behind writing a register in the code page: every
// character the code page holds comes through, anything else stops the conversion.
#include "core/utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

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

} // namespace
} // namespace jubelio
