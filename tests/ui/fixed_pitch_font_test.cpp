// SPDX-License-Identifier: GPL-3.0-or-later
// The list's font on a desktop whose fixed-pitch font is no such font: this test's registration
// points fontconfig at a configuration in which "monospace" is a proportional family, and the
// application font is set to a proportional one too. The list must still stand in columns.
#include "tests/ui/main_window_fixture.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QWidget>

#include <string>

namespace jubelio::test {
namespace {

class FixedPitchFont : public MainWindowTest {};

TEST_F(FixedPitchFont, TheListKeepsItsColumnsWhateverTheDesktopsFonts) {
    ASSERT_FALSE(QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).fixedPitch());
    const QFont previous = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));
    ASSERT_FALSE(QFontInfo(QApplication::font()).fixedPitch());

    const std::string wide = "Wim Mumm#14 2 1970#";
    const std::string narrow = "Ili Lilli#13 3 1980#";
    WriteBytes("data.jub", RegisterText({wide, narrow, kAnna}));
    ScriptedRun run;
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [&](CRegisterDlg& w, DialogDriver& d) {
        const QFont font = d.Widget(IDC_DISPLAY_LIST)->font();
        EXPECT_TRUE(QFontInfo(font).fixedPitch()) << QFontInfo(font).family().toStdString();
        // The ages of all lines start at the same pixel.
        const QFontMetrics metrics(font);
        int agesAt = -1;
        for (std::size_t i = 0; i < w.Model().Count(); ++i) {
            const QString line = QString::fromLatin1(w.Model().Line(i));
            const int at =
                metrics.horizontalAdvance(line.left(line.indexOf(QStringLiteral(" reach "))));
            if (agesAt < 0) {
                agesAt = at;
            }
            EXPECT_EQ(at, agesAt) << line.toStdString();
        }
        d.Escape();
    });
    QApplication::setFont(previous);
}

} // namespace
} // namespace jubelio::test
