// SPDX-License-Identifier: GPL-3.0-or-later
// The file error texts: prefix, path, an empty line and the system's text, in both languages.
#include "ui/file_messages.h"

#include <gtest/gtest.h>

#include <string>

namespace jubelio {
namespace {

// Each row pairs a language code and a direction with the whole expected text; the '\0' and
// lowercase 'n' rows expect English, so only an uppercase 'N' gives Norwegian.
TEST(FileMessages, PrefixPathEmptyLineSystemText) {
    struct Case {
        char code;
        bool write;
        std::string text;
    };
    const Case cases[] = {
        {'N', true, "Feil: kunne ikke skrive til A:\\data.jub\n\nNo such file or directory"},
        {'E', true, "Error: Cannot write to A:\\data.jub\n\nNo such file or directory"},
        {'N', false, "Feil: kunne ikke lese fra A:\\data.jub\n\nNo such file or directory"},
        {'\0', false, "Error: Cannot read A:\\data.jub\n\nNo such file or directory"},
        {'n', false, "Error: Cannot read A:\\data.jub\n\nNo such file or directory"},
    };
    for (const Case& c : cases) {
        // Both makers take the same arguments, so one pointer to either serves every row.
        auto make = c.write ? WriteErrorMessage : ReadErrorMessage;
        EXPECT_EQ(make(LanguageOfCode(c.code), "A:\\data.jub", "No such file or directory"),
                  c.text);
    }
}

TEST(FileMessages, RescueNoticeNamesTheFileInBothLanguages) {
    for (Language language : {Language::kNorwegian, Language::kEnglish}) {
        std::string notice = RescueNotice(language, "/home/kari/.local/share/jubelio/data-1.jub");
        // The path must stand on a line of its own, with an empty line before and after it.
        EXPECT_NE(notice.find("\n\n/home/kari/.local/share/jubelio/data-1.jub\n\n"),
                  std::string::npos)
            << notice;
    }
    // The same path must give a different notice in each language, so neither language falls back
    // to the other.
    EXPECT_NE(RescueNotice(Language::kNorwegian, "x"), RescueNotice(Language::kEnglish, "x"));
}

} // namespace
} // namespace jubelio
