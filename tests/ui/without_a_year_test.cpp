// SPDX-License-Identifier: GPL-3.0-or-later
// People whose year of birth is not known, through the real main window on the offscreen
// platform: typed and edited in the person dialog, shown in both languages, sorted in every order
// both ways, saved and loaded again, backed up and restored with and without the memo lists.
#include "core/display_line.h"
#include "tests/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace jubelio {
namespace {

using platform::IDOK;
using test::DialogDriver;
using test::ScriptedRun;

using Records = std::vector<std::string>;

constexpr Date kToday{2024, 6, 15};

// Anna and Bo have a year; Per and Kari have none. From 15 June Kari's birthday comes first.
const std::string kAnna = "Anna Lind#7 3 1962#";
const std::string kBo = "Bo Berg#1 1 2000#";
const std::string kPer = "Per Dahl#16 5 ##2019 Sykkel";
const std::string kKari = "Kari Lie#20 6 #";

// The main window's fixture on 15 June 2024, with a register and a language to start with.
class WithoutAYear : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        SetClock(kToday.year, kToday.month, kToday.day);
    }

    static void StartWith(const Records& records, char language = 'E') {
        test::WriteBytes("data.jub", test::RegisterText(records));
        SetLanguageSetting(std::string(1, language));
    }

    // Runs a main window with the script inside it; Escape then ends it, saving when it is dirty.
    static void RunMain(ScriptedRun& run,
                        const std::function<void(CRegisterDlg&, DialogDriver&)>& script) {
        CRegisterDlg main;
        RunMainWindow(run, main, [&script](CRegisterDlg& w, DialogDriver& d) {
            script(w, d);
            d.Escape();
        });
    }
};

void ExpectLists(DialogDriver& d, const std::vector<std::string>& records, char language = 'E') {
    test::ExpectListsOf(d, records, kToday, language);
}

// New with the year field left empty, then Edit takes Anna's year away and gives Per one: the
// lines count down without an age in either language, and data.jub holds the empty year texts.
TEST_F(WithoutAYear, TypedEditedShownSavedAndLoadedInBothLanguages) {
    struct Case {
        char language;
        std::string perLine, annaLine;
    };
    const std::vector<Case> cases = {
        {'E', "Per Dahl                 birthday in 11 months and  1 day ",
         "Anna Lind                birthday in  8 months and 22 days"},
        {'N', "Per Dahl                    bursdag om 11 måneder og  1 dag  ",
         "Anna Lind                   bursdag om  8 måneder og 22 dager"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        StartWith({kAnna}, c.language);
        {
            ScriptedRun run;
            run.OnDialog(IDD_PERSON, [](DialogDriver& d) {
                d.Type(IDC_NAME, "Per Dahl");
                test::TypeDate(d, "16", "5", "");
                d.Click(IDOK);
            });
            run.OnDialog(IDD_PERSON, [](DialogDriver& d) {
                EXPECT_EQ(d.Text(IDC_NAME), "Anna Lind");
                EXPECT_EQ(d.Text(IDC_YEAR), "1962");
                d.Clear(IDC_YEAR);
                d.Click(IDOK);
            });
            RunMain(run, [&](CRegisterDlg&, DialogDriver& d) {
                d.Click(IDC_NEW);
                ExpectLists(d, {kAnna, "Per Dahl#16 5 #"}, c.language);
                EXPECT_EQ(test::ListItems(d.Dialog(), IDC_DISPLAY_LIST)[1], c.perLine);
                d.ClickItem(IDC_DISPLAY_LIST, 0);
                d.Click(IDC_EDIT);
                ExpectLists(d, {"Anna Lind#7 3 #", "Per Dahl#16 5 #"}, c.language);
                EXPECT_EQ(test::ListItems(d.Dialog(), IDC_DISPLAY_LIST)[0], c.annaLine);
                d.Click(IDC_SAVE);
            });
            EXPECT_TRUE(run.MessageBoxes().empty());
        }
        EXPECT_EQ(test::ReadBytes("data.jub"),
                  test::RegisterText({"Anna Lind#7 3 #", "Per Dahl#16 5 #"}));

        // Loaded again; an edit gives Per a year, and he is shown with his age.
        ScriptedRun again;
        again.OnDialog(IDD_PERSON, [](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_NAME), "Per Dahl");
            EXPECT_EQ(d.Text(IDC_DAY), "16");
            EXPECT_EQ(d.Text(IDC_YEAR), "");
            d.Type(IDC_YEAR, "1980");
            d.Click(IDOK);
        });
        RunMain(again, [&](CRegisterDlg& main, DialogDriver& d) {
            ExpectLists(d, {"Anna Lind#7 3 #", "Per Dahl#16 5 #"}, c.language);
            d.ClickItem(IDC_DISPLAY_LIST, 1);
            d.Click(IDC_EDIT);
            ExpectLists(d, {"Anna Lind#7 3 #", "Per Dahl#16 5 1980#"}, c.language);
            EXPECT_TRUE(main.Dirty());
        });
        EXPECT_EQ(test::ReadBytes("data.jub"),
                  test::RegisterText({"Anna Lind#7 3 #", "Per Dahl#16 5 1980#"}));
    }
}

// Every order both ways: by the same rules with the year left out, except that the age order puts
// the people without a year after everyone with one in both directions, by date among themselves.
TEST_F(WithoutAYear, SortedInEveryOrderBothWays) {
    struct Case {
        int button;
        bool reversed;
        Records order;
    };
    const std::vector<Case> cases = {
        {IDC_SORT_ALPHABETICAL, false, {kAnna, kBo, kKari, kPer}},
        {IDC_SORT_ALPHABETICAL, true, {kPer, kKari, kBo, kAnna}},
        {IDC_SORT_DATE, false, {kBo, kAnna, kPer, kKari}},
        {IDC_SORT_DATE, true, {kKari, kPer, kAnna, kBo}},
        {IDC_SORT_AGE, false, {kAnna, kBo, kPer, kKari}},
        {IDC_SORT_AGE, true, {kBo, kAnna, kKari, kPer}},
        {IDC_SORT_CHRONOLOGICAL, false, {kKari, kBo, kAnna, kPer}},
        {IDC_SORT_CHRONOLOGICAL, true, {kPer, kAnna, kBo, kKari}},
    };
    StartWith({kPer, kAnna, kKari, kBo});
    ScriptedRun run;
    RunMain(run, [&](CRegisterDlg& main, DialogDriver& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.button) + (c.reversed ? " reversed" : ""));
            d.Click(c.button);
            if (c.reversed != main.Model().Reversed()) {
                d.Click(IDC_REVERSE);
            }
            ExpectLists(d, c.order);
        }
        EXPECT_FALSE(main.Dirty());
    });
}

// A backup with the memo lists keeps Per's record whole; one without keeps name and date, the
// empty year text included. Restoring either brings the people back without a year.
TEST_F(WithoutAYear, BackedUpAndRestoredWithAndWithoutMemoLists) {
    for (const bool includeMemo : {true, false}) {
        SCOPED_TRACE(includeMemo);
        const Records written = {kKari, kAnna, includeMemo ? kPer : "Per Dahl#16 5 #"};
        StartWith({kAnna, kPer, kKari});
        ScriptedRun run;
        run.OnDialog(IDD_SAVE_BACKUP, [&](DialogDriver& d) {
            d.Clear(IDC_BACKUP_PATH);
            d.Type(IDC_BACKUP_PATH, "kopi.jub");
            if (!includeMemo) {
                d.Click(IDC_INCLUDE_MEMO);
            }
            d.Click(IDOK);
        });
        run.OnDialog(IDD_LOAD_BACKUP, [](DialogDriver& d) {
            d.Clear(IDC_BACKUP_PATH);
            d.Type(IDC_BACKUP_PATH, "kopi.jub");
            d.Click(IDOK);
        });
        RunMain(run, [&](CRegisterDlg&, DialogDriver& d) {
            ExpectLists(d, {kKari, kAnna, kPer});
            d.Dialog().SendCommand(ID_FILE_SAVE_BACKUP);
            EXPECT_EQ(test::ReadBytes("kopi.jub"), test::RegisterText(written));
            d.Dialog().SendCommand(ID_FILE_LOAD_BACKUP);
            ExpectLists(d, written);
        });
        EXPECT_TRUE(run.MessageBoxes().empty());
        EXPECT_EQ(test::ReadBytes("data.jub"), test::RegisterText(written));
    }
}

} // namespace
} // namespace jubelio
