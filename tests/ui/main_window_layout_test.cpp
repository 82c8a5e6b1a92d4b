// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the user resizes it: it starts at its template's size, the list takes every
// pixel it grows or shrinks by, the column of buttons keeps its place and the sort controls move
// with the list's bottom edge; a line wider than the list scrolls sideways.
#include "platform/dialog_units.h"
#include "tests/ui/main_window_fixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace jubelio::test {
namespace {

// Stay where the template puts them, whatever the window's size.
constexpr int kKeepPlace[] = {IDC_NEW,  IDC_DELETE, IDC_EDIT, IDC_UNDO_ALL,
                              IDC_SAVE, IDC_EXIT,   IDC_HELP, IDC_IMPORT};
// Keep their distance to the list's bottom edge.
constexpr int kBelowList[] = {
    IDC_SORT_GROUP, IDC_SORT_ALPHABETICAL, IDC_SORT_DATE,    IDC_SORT_AGE,   IDC_SORT_CHRONOLOGICAL,
    IDC_REVERSE,    IDC_RECORD_STORE,      IDC_SCRATCH_LIST, IDC_CLOCK_YEAR, IDC_CLOCK_SECOND};

std::map<int, QRect> Places(DialogDriver& d) {
    std::map<int, QRect> places;
    places[IDC_DISPLAY_LIST] = d.Widget(IDC_DISPLAY_LIST)->geometry();
    for (int id : kKeepPlace) {
        places[id] = d.Widget(id)->geometry();
    }
    for (int id : kBelowList) {
        places[id] = d.Widget(id)->geometry();
    }
    return places;
}

QWidget* ClientArea(DialogDriver& d) {
    return d.Widget(IDC_DISPLAY_LIST)->parentWidget();
}

QScrollArea* Scroller(CRegisterDlg& w) {
    return w.Window()->findChild<QScrollArea*>();
}

void Resize(QWidget* window, QSize size) {
    window->resize(size);
    QApplication::processEvents();
}

class MainWindowLayout : public MainWindowTest {};

TEST_F(MainWindowLayout, TheListTakesWhatTheWindowGainsOrLosesAndTheRestKeepsItsPlace) {
    WriteBytes("data.jub", RegisterText({kAnna, kBob, kCecilie}));
    ScriptedRun run;
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [](CRegisterDlg& w, DialogDriver& d) {
        QWidget* window = w.Window();
        const platform::DialogBaseUnits units = platform::BaseUnitsOf(window->font());
        const QSize templateSize = platform::DialogUnitsToPixels(units, 0, 0, 327, 234).size();
        ASSERT_EQ(ClientArea(d)->size(), templateSize);
        const QSize start = window->size();
        const std::map<int, QRect> before = Places(d);

        struct Case {
            const char* what;
            QSize size;
        };
        const std::vector<Case> cases = {
            {"wider and taller", start + QSize(300, 200)},
            {"taller only", start + QSize(0, 450)},
            {"as small as it goes", QSize(1, 1)},
            {"back at the start", start},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            Resize(window, c.size);
            const QSize grown = ClientArea(d)->size() - templateSize;
            const std::map<int, QRect> after = Places(d);
            const QRect list = before.at(IDC_DISPLAY_LIST);
            EXPECT_EQ(after.at(IDC_DISPLAY_LIST), QRect(list.topLeft(), list.size() + grown));
            for (int id : kKeepPlace) {
                EXPECT_EQ(after.at(id), before.at(id)) << id;
            }
            for (int id : kBelowList) {
                EXPECT_EQ(after.at(id), before.at(id).translated(0, grown.height())) << id;
            }
            // The screen has room for the window in every case: the client area never scrolls.
            EXPECT_EQ(Scroller(w)->viewport()->size(), ClientArea(d)->size());
            EXPECT_FALSE(Scroller(w)->verticalScrollBar()->isVisible());
            EXPECT_FALSE(Scroller(w)->horizontalScrollBar()->isVisible());
        }

        // At its smallest, the list gave up pixels both ways, and nothing overlaps it or falls
        // off the client area.
        Resize(window, QSize(1, 1));
        const QSize smallest = ClientArea(d)->size();
        EXPECT_LT(smallest.width(), templateSize.width());
        EXPECT_LT(smallest.height(), templateSize.height());
        const std::map<int, QRect> least = Places(d);
        EXPECT_GE(least.at(IDC_SORT_GROUP).top(), least.at(IDC_DISPLAY_LIST).bottom());
        for (const auto& [id, rect] : least) {
            if (d.IsVisible(id)) {
                EXPECT_TRUE(QRect(QPoint(), smallest).contains(rect)) << id;
            }
        }
        Resize(window, start);
        d.Escape();
    });
}

TEST_F(MainWindowLayout, ALineWiderThanTheListScrollsSideways) {
    WriteBytes("data.jub", RegisterText({kAnna, kBob}));
    ScriptedRun run;
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [&run](CRegisterDlg& w, DialogDriver& d) {
        auto* list = qobject_cast<QListView*>(d.Widget(IDC_DISPLAY_LIST));
        ASSERT_NE(list, nullptr);
        // Drawing the rows is what measures them.
        const auto drawn = [list] {
            list->viewport()->grab();
            QApplication::processEvents();
        };
        drawn();
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);

        const std::string name = "Wilhelmina " + std::string(120, 'w') + " Long";
        run.OnDialog(IDD_PERSON, [&name](DialogDriver& p) {
            p.Type(IDC_NAME, name);
            p.Type(IDC_DAY, "14");
            p.Type(IDC_MONTH, "2");
            p.Type(IDC_YEAR, "1970");
            p.Click(IDOK);
        });
        d.Click(IDC_NEW);
        const std::vector<std::string> records = StoredRecords(w);
        const auto placed = std::find(records.begin(), records.end(), name + "#14 2 1970#");
        ASSERT_NE(placed, records.end());
        const int row = static_cast<int>(placed - records.begin());
        w.GetListBox(IDC_DISPLAY_LIST).SetCurSel(row);
        drawn();
        const QString line = QString::fromLatin1(w.Model().Line(static_cast<std::size_t>(row)));
        const int lineWidth = QFontMetrics(list->font()).horizontalAdvance(line);
        ASSERT_GT(lineWidth, list->viewport()->width());
        EXPECT_TRUE(list->horizontalScrollBar()->isVisible());
        EXPECT_GE(list->horizontalScrollBar()->maximum() + list->viewport()->width(), lineWidth);
        EXPECT_GE(list->visualRect(list->model()->index(row, 0)).width(), lineWidth);
        // The countdown at the end of the line comes into view.
        list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
        const QRect shown = list->visualRect(list->model()->index(row, 0));
        EXPECT_LE(shown.left() + lineWidth, list->viewport()->width());
        d.Escape();
    });
}

} // namespace
} // namespace jubelio::test
