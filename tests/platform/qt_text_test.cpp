// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 at the boundary to Qt: every script both ways, normalization form C on the way in, and
// characters counted as code points.
#include "platform/qt_text.h"

#include <gtest/gtest.h>

namespace jubelio::platform::test {
namespace {

TEST(QtText, EveryScriptRoundTrips) {
    for (const char* text :
         {"Anna Lind", "Bjørn Ødegård", "Łukasz Żółć", "Олена Коваленко", "Nguyễn Thị Ánh",
          "王小明", "Ζωή", "Zoë", "€ Œuvre ‰ ÿ", "Emoji \xF0\x9F\x8E\x82 cake"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(FromQString(ToQString(text)), text);
    }
}

TEST(QtText, TextsComeInNormalizationFormC) {
    // e with a combining circumflex and a combining dot below: one precomposed letter.
    const QString decomposed = QStringLiteral("Nguye\u0302\u0303n Zoe\u0308");
    EXPECT_EQ(FromQString(decomposed), "Nguyễn Zoë");
}

TEST(QtText, CharactersAreCodePoints) {
    EXPECT_EQ(CharacterCount(QStringLiteral("Łukasz")), 6);
    EXPECT_EQ(CharacterCount(ToQString("a\xF0\x9F\x8E\x82z")), 3);
    EXPECT_EQ(CharacterCount(QString()), 0);
}

TEST(QtText, ALoneSurrogateBecomesTheReplacementCharacter) {
    const QString broken = QStringLiteral("ok") + QChar(char16_t{0xD83D});
    EXPECT_EQ(FromQString(broken), "ok\xEF\xBF\xBD");
}

} // namespace
} // namespace jubelio::platform::test
