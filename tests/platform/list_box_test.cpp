// SPDX-License-Identifier: GPL-3.0-or-later
// List boxes: the operations the program uses, what the user's clicks report, and a long list
// kept by the program.
#include "platform/qt_text.h"
#include "platform/testing/scripted_run.h"
#include "test_form.h"

#include <QAbstractItemModel>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>

namespace jubelio::platform::test {
namespace {

using testing::DialogDriver;
using testing::ScriptedRun;

// Reads each entry by index through GetCount and GetText, giving the list's texts in display order
// for comparison.
std::vector<std::string> Items(ListBox& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.GetCount(); ++i) {
        items.push_back(list.GetText(i));
    }
    return items;
}

// Runs body on the open list dialog, then closes it.
void WithLists(RecordingForm& lists, const std::function<void(DialogDriver&)>& body) {
    // The Escape after body ends the modal run, so DoModal returns even when body leaves the
    // dialog open.
    ScriptedRun run;
    run.OnDialog(kListTemplate.id, [&](DialogDriver& d) {
        body(d);
        d.Escape();
    });
    lists.DoModal();
}

TEST(ListBox, InsertDeleteAndBadIndexes) {
    RecordingForm lists(kListTemplate);
    WithLists(lists, [](DialogDriver& d) {
        ListBox& list = d.Dialog().GetListBox(IDC_LIST);
        EXPECT_EQ(list.AddString("b"), 0); // not sorted: appended
        EXPECT_EQ(list.AddString("a"), 1);
        EXPECT_EQ(list.InsertString(0, "first"), 0);
        // An index of -1 appends, here at 3 after three items; index 5 lies past the end of the
        // four items and is refused with -1.
        EXPECT_EQ(list.InsertString(-1, "last"), 3);
        EXPECT_EQ(list.InsertString(5, "beyond"), -1);
        EXPECT_EQ(Items(list), (std::vector<std::string>{"first", "b", "a", "last"}));
        // DeleteString returns the count left, 4 - 1 = 3; index 3 then lies past the end, and -1
        // names no item.
        EXPECT_EQ(list.DeleteString(1), 3);
        EXPECT_EQ(list.DeleteString(3), -1);
        EXPECT_EQ(list.DeleteString(-1), -1);
        // An index past the end reads as an empty string.
        EXPECT_EQ(list.GetText(3), "");
        EXPECT_EQ(Items(list), (std::vector<std::string>{"first", "a", "last"}));
        list.ResetContent();
        EXPECT_EQ(list.GetCount(), 0);
    });
}

TEST(ListBox, SortedListAddsAtItsSortedPosition) {
    RecordingForm lists(kListTemplate);
    WithLists(lists, [](DialogDriver& d) {
        ListBox& list = d.Dialog().GetListBox(IDC_SORTED_LIST);
        for (const char* text : {"2001 trip", "1998 ring", "b", "A", "a", "C"}) {
            list.AddString(text);
        }
        // Digits come before letters and case is ignored, so C follows b.
        EXPECT_EQ(Items(list),
                  (std::vector<std::string>{"1998 ring", "2001 trip", "A", "a", "b", "C"}));
        // Inserting at a position never sorts.
        EXPECT_EQ(list.InsertString(0, "z"), 0);
        EXPECT_EQ(list.GetText(0), "z");
    });
}

TEST(ListBox, SelectionFollowsItsItem) {
    RecordingForm lists(kListTemplate);
    WithLists(lists, [](DialogDriver& d) {
        ListBox& list = d.Dialog().GetListBox(IDC_LIST);
        for (const char* text : {"a", "b", "c"}) {
            list.AddString(text);
        }
        EXPECT_EQ(list.GetCurSel(), -1);
        // SetCurSel returns the index it selected.
        EXPECT_EQ(list.SetCurSel(1), 1);
        list.InsertString(0, "new");
        // The selected "b" was at 1; inserting at 0 moves it, and the selection with it, to 2.
        EXPECT_EQ(list.GetCurSel(), 2);
        EXPECT_EQ(list.GetText(list.GetCurSel()), "b");
        list.DeleteString(2);
        // Deleting the selected item leaves nothing selected.
        EXPECT_EQ(list.GetCurSel(), -1);
        list.SetCurSel(0);
        // An index out of range returns -1 and also drops the selection made at 0.
        EXPECT_EQ(list.SetCurSel(7), -1);
        EXPECT_EQ(list.GetCurSel(), -1);
    });
}

TEST(ListBox, OnlyTheUsersChangesAreReported) {
    RecordingForm lists(kListTemplate);
    std::vector<std::string> reported;
    lists.OnNotify(IDC_LIST, Notification::SelectionChange, [&] {
        reported.push_back("sel " + std::to_string(lists.GetListBox(IDC_LIST).GetCurSel()));
    });
    lists.OnNotify(IDC_LIST, Notification::DoubleClick, [&] {
        reported.push_back("dbl " + std::to_string(lists.GetListBox(IDC_LIST).GetCurSel()));
    });
    WithLists(lists, [&](DialogDriver& d) {
        ListBox& list = d.Dialog().GetListBox(IDC_LIST);
        for (const char* text : {"a", "b", "c"}) {
            list.AddString(text);
        }
        // SetCurSel and DeleteString from the program report nothing, leaving "b", "c"; the click
        // on item 1 gives "sel 1", and the double-click on item 0 first changes the selection
        // ("sel 0") and then reports "dbl 0".
        list.SetCurSel(0);
        list.DeleteString(0);
        d.ClickItem(IDC_LIST, 1);
        d.DoubleClickItem(IDC_LIST, 0);
        // A double-click below the last item leaves the selection and is reported too.
        auto* view = qobject_cast<QListView*>(d.Widget(IDC_LIST));
        // Three pixels above the viewport's bottom lies below both items, so the selection stays 0
        // and only "dbl 0" is added.
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                           QPoint(5, view->viewport()->height() - 3));
    });
    EXPECT_EQ(reported, (std::vector<std::string>{"sel 1", "sel 0", "dbl 0", "dbl 0"}));
}

// The keyboard reaches what a double-click does: Space on a list that reports double-clicks
// acts on the current item, selecting it first as the mouse would. Enter stays with the dialog.
TEST(ListBox, SpaceWorksAsADoubleClickOnTheCurrentItem) {
    RecordingForm lists(kListTemplate);
    for (int id : {IDC_LIST, IDC_SORTED_LIST}) {
        const std::string name = id == IDC_LIST ? "list" : "sorted";
        lists.OnNotify(id, Notification::SelectionChange, [&lists, id, name] {
            lists.log.push_back(name + " sel " + std::to_string(lists.GetListBox(id).GetCurSel()));
        });
        lists.OnNotify(id, Notification::DoubleClick, [&lists, id, name] {
            lists.log.push_back(name + " dbl " + std::to_string(lists.GetListBox(id).GetCurSel()));
        });
    }
    ScriptedRun run;
    run.OnDialog(kListTemplate.id, [](DialogDriver& d) {
        for (int id : {IDC_LIST, IDC_SORTED_LIST}) {
            for (const char* text : {"a", "b", "c"}) {
                d.Dialog().GetListBox(id).AddString(text);
            }
        }
        // Arriving by Tab makes the first item current without selecting it.
        d.Focus(IDC_APPLY);
        d.Focus(IDC_LIST);
        // The first Space selects item 0 and then reports its double-click; Down and Space give
        // "sel 1" and "dbl 1" the same way.
        d.Key(Qt::Key_Space);
        d.Key(Qt::Key_Down);
        d.Key(Qt::Key_Space);
        d.Focus(IDC_SORTED_LIST);
        // The log expects no entry for the sorted list, so neither its selection change nor its
        // double-click is reported here.
        d.Key(Qt::Key_Down);
        d.Key(Qt::Key_Space);
        d.Focus(IDC_LIST);
        // Enter on the list closes the dialog through OnOK and is not taken as a double-click.
        d.Enter();
    });
    EXPECT_EQ(lists.DoModal(), IDOK);
    EXPECT_EQ(lists.log, (std::vector<std::string>{"list sel 0", "list dbl 0", "list sel 1",
                                                   "list dbl 1", "OnOK"}));
}

TEST(ListBox, TextsKeepEveryByte) {
    RecordingForm lists(kListTemplate);
    WithLists(lists, [](DialogDriver& d) {
        std::string all;
        // Bytes 1 to 255 only; the text holds no NUL.
        for (int byte = 1; byte < 256; ++byte) {
            all.push_back(static_cast<char>(byte));
        }
        ListBox& list = d.Dialog().GetListBox(IDC_LIST);
        list.AddString(all);
        EXPECT_EQ(list.GetText(0), all);
        auto* view = qobject_cast<QListView*>(d.Widget(IDC_LIST));
        // The view shows the text as ToQString converts it, while GetText hands back the original
        // bytes.
        EXPECT_EQ(view->model()->index(0, 0).data().toString(), ToQString(all));
    });
}

// Answers Count and Text straight from its vector; the program edits the vector itself and then
// tells the list what changed.
class Lines : public ListSource {
public:
    std::size_t Count() const override { return lines.size(); }
    const std::string& Text(std::size_t index) const override { return lines[index]; }
    std::vector<std::string> lines;
};

TEST(ListBox, ShowsAListOfAHundredThousandLinesKeptByTheProgram) {
    Lines source;
    for (int i = 0; i < 100000; ++i) {
        source.lines.push_back("Person " + std::to_string(i));
    }
    RecordingForm lists(kListTemplate);
    WithLists(lists, [&](DialogDriver& d) {
        ListBox& list = d.Dialog().GetListBox(IDC_LIST);
        // With a source attached the list's rows come from it, and AddString is refused below with
        // -1.
        list.AttachSource(&source);
        auto* view = qobject_cast<QListView*>(d.Widget(IDC_LIST));
        EXPECT_EQ(view->model()->rowCount(), 100000);
        EXPECT_EQ(list.GetText(99999), "Person 99999");
        EXPECT_EQ(list.SetCurSel(99999), 99999);
        // Selecting the last of 100000 rows scrolls it into the viewport.
        EXPECT_TRUE(
            view->viewport()->rect().intersects(view->visualRect(view->model()->index(99999, 0))));
        EXPECT_EQ(list.AddString("refused"), -1);

        // The vector changes before SourceInserted, so the list reads the new count of 100001 and
        // the selection at 99999 moves to 100000.
        source.lines.insert(source.lines.begin(), "New");
        list.SourceInserted(0);
        EXPECT_EQ(list.GetCount(), 100001);
        EXPECT_EQ(view->model()->index(0, 0).data().toString(), QStringLiteral("New"));
        EXPECT_EQ(list.GetCurSel(), 100000);

        // Removing "Person 0" at index 1 moves row 1 to "Person 1" and the selection back to
        // 99999.
        source.lines.erase(source.lines.begin() + 1);
        list.SourceDeleted(1);
        EXPECT_EQ(list.GetText(1), "Person 1");
        EXPECT_EQ(list.GetCurSel(), 99999);

        source.lines.clear();
        // After a reset the view has no rows and nothing stays selected.
        list.SourceReset();
        EXPECT_EQ(view->model()->rowCount(), 0);
        EXPECT_EQ(list.GetCurSel(), -1);
    });
}

} // namespace
} // namespace jubelio::platform::test
