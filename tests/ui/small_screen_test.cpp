// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a small screen with a large scale factor: a 1280 x 800 screen at scale
// factor 2, set up by this test's registration (the offscreen platform's screen and
// QT_SCALE_FACTOR). The window fits the screen; the list shrinks, and the controls that still do
// not fit are reached by scrolling the client area.
#include "platform/dialog_units.h"
#include "tests/ui/main_window_fixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QListView>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>

namespace jubelio::test {
namespace {

class SmallScreen : public MainWindowTest {};

TEST_F(SmallScreen, TheMainWindowFitsA1280By800ScreenAtScaleFactorTwo) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_EQ(screen->devicePixelRatio(), 2.0);
    ASSERT_EQ(screen->geometry().size() * 2, QSize(1280, 800));
    WriteBytes("data.jub", RegisterText({kAnna, kBob, kCecilie}));
    ScriptedRun run;
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [&](CRegisterDlg& w, DialogDriver& d) {
        QWidget* window = w.Window();
        const QSize screenSize = screen->availableGeometry().size();
        const platform::DialogBaseUnits units = platform::BaseUnitsOf(window->font());
        const QRect listAtTemplate = platform::DialogUnitsToPixels(units, 59, 2, 261, 180);
        QApplication::processEvents();
        // Frame included, at the start and at its smallest.
        EXPECT_TRUE(
            QRect(QPoint(), screenSize).contains(QRect(QPoint(), window->frameGeometry().size())));
        window->resize(1, 1);
        QApplication::processEvents();
        EXPECT_EQ(window->size(), window->minimumSize());
        EXPECT_LE(window->frameGeometry().width() * 2, 1280);
        EXPECT_LE(window->frameGeometry().height() * 2, 800);

        QListView* list = qobject_cast<QListView*>(d.Widget(IDC_DISPLAY_LIST));
        EXPECT_LT(list->height(), listAtTemplate.height());
        // The Help button, at the bottom of the column, comes into view when it takes the focus.
        auto* scroller = window->findChild<QScrollArea*>();
        ASSERT_NE(scroller, nullptr);
        const auto inView = [&](int id) {
            QWidget* control = d.Widget(id);
            const QRect at(control->mapTo(scroller->viewport(), QPoint()), control->size());
            return scroller->viewport()->rect().contains(at);
        };
        ASSERT_FALSE(inView(IDC_HELP));
        d.Focus(IDC_HELP);
        EXPECT_TRUE(inView(IDC_HELP));
        d.Escape();
    });
}

} // namespace
} // namespace jubelio::test
