// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog units from the template font, and the fonts the templates name.
#include "platform/dialog_units.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace jubelio::platform::test {
namespace {

// Four horizontal and eight vertical dialog units make exactly one base unit, so the 6 by 13 base
// units come back unchanged.
TEST(DialogUnits, QuarterCharacterWidthAndEighthCharacterHeight) {
    const DialogBaseUnits units{6, 13};
    EXPECT_EQ(DialogUnitsToPixels(units, 0, 0, 4, 8), QRect(0, 0, 6, 13));
    // Each value is converted on its own and rounded to the nearest pixel: 129*6/4 = 193.5 gives
    // 194, 7*13/8 = 11.375 gives 11, 50*6/4 = 75 and 14*13/8 = 22.75 gives 23.
    EXPECT_EQ(DialogUnitsToPixels(units, 129, 7, 50, 14), QRect(194, 11, 75, 23));
    // 327*8/4 = 654, and 234*15/8 = 438.75 rounds to 439.
    EXPECT_EQ(DialogUnitsToPixels({8, 15}, 327, 234, 327, 234).size(), QSize(654, 439));
}

TEST(DialogUnits, BaseUnitsComeFromTheFontsLetters) {
    const QFont font = TemplateFont("MS Sans Serif", 8);
    const QFontMetrics metrics(font);
    const DialogBaseUnits units = BaseUnitsOf(font);
    EXPECT_EQ(units.y, metrics.height());
    // The horizontal unit is checked against the mean advance over the 52 upper- and lowercase
    // letters, with half a pixel allowed for rounding.
    const double average = metrics.horizontalAdvance(QStringLiteral(
                               "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                           52.0;
    EXPECT_NEAR(units.x, average, 0.5);
}

TEST(DialogUnits, TemplateFontsMapToSystemFonts) {
    const QFont dialog = TemplateFont("MS Sans Serif", 8);
    EXPECT_EQ(dialog.pointSize(), 8);
    const QFont fixed = TemplateFont("Fixedsys", 8);
    EXPECT_TRUE(QFontInfo(fixed).fixedPitch());
    EXPECT_NEAR(BaseUnitsOf(fixed).x, 8, 1);
}

} // namespace
} // namespace jubelio::platform::test
