// SPDX-License-Identifier: GPL-3.0-or-later
// The language setting as the settings profile stores it.
#include "storage/language_setting.h"

#include <gtest/gtest.h>

#include <string>

namespace jubelio {
namespace {

// Only the first byte of the stored value counts, with its case kept, so "No" and "Norsk" give 'N'
// like "N", "n" stays 'n', and an empty value gives '\0'.
TEST(LanguageSetting, FirstCharacterIsTheCode) {
    struct Case {
        const char* value;
        char code;
    };
    for (Case c : {Case{"N", 'N'}, Case{"No", 'N'}, Case{"Norsk", 'N'}, Case{"n", 'n'},
                   Case{"E", 'E'}, Case{"", '\0'}}) {
        EXPECT_EQ(LanguageFromSetting(c.value), c.code) << '"' << c.value << '"';
    }
}

// The reverse direction: a code becomes a one-character string, and '\0' becomes the empty string,
// which reads back as '\0' above.
TEST(LanguageSetting, StoredAsOneCharacterOrNothing) {
    EXPECT_EQ(SettingFromLanguage('N'), "N");
    EXPECT_EQ(SettingFromLanguage('E'), "E");
    EXPECT_EQ(SettingFromLanguage('\0'), "");
}

} // namespace
} // namespace jubelio
