// The language setting and the file error texts.
#include "storage/file_messages.h"
#include "storage/language_setting.h"

#include <gtest/gtest.h>

#include <string>

namespace jubelio {
namespace {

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

TEST(LanguageSetting, StoredAsOneCharacterOrNothing) {
    EXPECT_EQ(SettingFromLanguage('N'), "N");
    EXPECT_EQ(SettingFromLanguage('E'), "E");
    EXPECT_EQ(SettingFromLanguage('\0'), "");
}

TEST(FileMessages, PrefixPathEmptyLineSystemText) {
    struct Case {
        char language;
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
        auto make = c.write ? WriteErrorMessage : ReadErrorMessage;
        EXPECT_EQ(make(c.language, "A:\\data.jub", "No such file or directory"), c.text);
    }
}

TEST(FileMessages, RescueNoticeNamesTheFileInBothLanguages) {
    for (char language : {'N', 'E'}) {
        std::string notice = RescueNotice(language, "/home/kari/.local/share/jubelio/data-1.jub");
        EXPECT_NE(notice.find("\n\n/home/kari/.local/share/jubelio/data-1.jub\n\n"),
                  std::string::npos)
            << notice;
    }
    EXPECT_NE(RescueNotice('N', "x"), RescueNotice('E', "x"));
}

} // namespace
} // namespace jubelio
