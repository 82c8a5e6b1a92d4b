// Windows-1252 at the boundary to Qt: exact both ways for every byte.
#include "platform/qt_text.h"

#include <gtest/gtest.h>

namespace jubelio::platform::test {
namespace {

TEST(QtText, EveryByteRoundTrips) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all.push_back(static_cast<char>(byte));
    }
    const QString text = ToQString(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_TRUE(IsCp1252Text(text));
    EXPECT_EQ(FromQString(text), all);
}

struct Letter {
    unsigned char byte;
    char16_t codePoint;
};

TEST(QtText, BytesMapToTheirLetters) {
    const Letter letters[] = {
        {0x41, u'A'},      {0x80, u'\u20AC'}, {0x81, u'\u0081'}, {0x8A, u'\u0160'},
        {0x9F, u'\u0178'}, {0xA0, u'\u00A0'}, {0xE6, u'\u00E6'}, {0xF8, u'\u00F8'},
        {0xE5, u'\u00E5'}, {0xFF, u'\u00FF'},
    };
    for (const Letter& l : letters) {
        SCOPED_TRACE(l.byte);
        const std::string byte(1, static_cast<char>(l.byte));
        EXPECT_EQ(ToQString(byte), QString(QChar(l.codePoint)));
        EXPECT_EQ(FromQString(QString(QChar(l.codePoint))), byte);
    }
}

TEST(QtText, CharactersOutsideTheCodePageAreNoted) {
    for (char16_t c : {u'\u0100', u'\u0394', u'\u2603', u'\u0080', char16_t{0xD83D}}) {
        SCOPED_TRACE(static_cast<int>(c));
        EXPECT_FALSE(IsCp1252Text(QStringLiteral("ok") + QChar(c)));
    }
}

} // namespace
} // namespace jubelio::platform::test
