// SPDX-License-Identifier: GPL-3.0-or-later
// New, Edit and Delete through the real main window on the offscreen platform: both lists change
// at the same index, the dirty flag, the name cut, the clock trigger, the confirmation dialog,
// and the person an Edit or Delete acts on.
#include "core/cp1252.h"
#include "core/display_line.h"
#include "platform/clock.h"
#include "platform/qt_text.h"
#include "platform/testing/scripted_run.h"
#include "res/resource_ids.h"
#include "storage/settings_profile.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/register_dlg.h"

#include <QAccessible>
#include <QListView>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace jubelio {
namespace {

using platform::IDCANCEL;
using platform::IDOK;
using platform::testing::DialogDriver;
using platform::testing::ScriptedRun;
using platform::testing::ShownMessageBox;

namespace fs = std::filesystem;

// The fixed day every test runs on; ExpectLists builds the expected display lines for this same
// day.
constexpr Date kToday{2024, 6, 15};

// Each test in a fresh folder holding data.jub and the settings profile, on a fixed day.
class PersonCommands : public ::testing::Test {
protected:
    // Each test gets its own temporary folder as working directory, so the relative data.jub lands
    // there, and XDG_CONFIG_HOME points the settings profile there too.
    void SetUp() override {
        m_previous = fs::current_path();
        // mkdtemp replaces the six X characters in place, so it needs the writable buffer of
        // pattern.
        std::string pattern = (fs::temp_directory_path() / "jubelio-person-XXXXXX").string();
        // If the folder cannot be made the test stops before changing the working directory.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        fs::current_path(m_folder);
        setenv("XDG_CONFIG_HOME", m_folder.c_str(), 1);
        SetDay(kToday);
    }
    void TearDown() override {
        // Undoes SetUp: the real clock comes back and the previous working directory is restored
        // before the folder and everything in it is removed.
        platform::SetClockForTesting(std::nullopt);
        fs::current_path(m_previous);
        fs::remove_all(m_folder);
    }

    // Sets the clock the program reads to noon of the given day; tests also call it during a run
    // to make the day change.
    static void SetDay(Date day) {
        platform::SystemTime time;
        time.year = day.year;
        time.month = day.month;
        time.day = day.day;
        time.hour = 12;
        platform::SetClockForTesting(time);
    }

    // Each record is written with the "1001:" prefix and a CR LF ending, in binary so no line
    // ending is translated, and the language code goes into the profile under MJUB/LANG.
    void WriteRegister(const std::vector<std::string>& records, char language = 'E') {
        std::ofstream file(m_folder / "data.jub", std::ios::binary);
        for (const std::string& record : records) {
            file << "1001:" << record << "\r\n";
        }
        // StoreProfileValue gives 0 on success; any other value stops the test.
        ASSERT_EQ(
            StoreProfileValue(SettingsProfilePath(), "MJUB", "LANG", std::string(1, language)), 0);
    }

    // Runs the main window with script inside it; the window ends when the script is done.
    void RunMain(ScriptedRun& run, std::function<void(CRegisterDlg&, DialogDriver&)> script) {
        // The script runs inside the main window and Escape then closes it, so DoModal returns
        // once the script is done.
        run.OnDialog(IDD_REGISTER, [this, script](DialogDriver& d) {
            script(*m_main, d);
            d.Escape();
        });
        // DoModal blocks until the Escape above; dialogs opened meanwhile are handled by the
        // scripts queued on the same run.
        m_main->DoModal();
    }

    fs::path m_folder;
    fs::path m_previous;
    // Held by pointer so tests looping over cases can start each case with a fresh window.
    std::unique_ptr<CRegisterDlg> m_main = std::make_unique<CRegisterDlg>();
};

// Checks both lists against the same records, the display list as lines for kToday in the given
// language.
void ExpectLists(DialogDriver& d, const std::vector<std::string>& records, char language = 'E') {
    test::ExpectListsOf(d, records, kToday, language);
}

// The display list's selection, -1 when nothing is selected.
int Selected(DialogDriver& d) {
    return d.Dialog().GetListBox(IDC_DISPLAY_LIST).GetCurSel();
}

// Fills the person dialog's fields with real keys.
void TypePerson(DialogDriver& d, const std::string& name, const std::string& day,
                const std::string& month, const std::string& year) {
    // Cleared first because Edit opens the dialog with the name already filled in.
    d.Clear(IDC_NAME);
    d.Type(IDC_NAME, name);
    test::TypeDate(d, day, month, year);
}

// After the alphabetical sort, Berit goes between Anna and Carl in both lists, and the memo typed
// in the second dialog is stored after the date as "#2005 party".
TEST_F(PersonCommands, NewPutsThePersonWhereTheOrderDemandsInBothLists) {
    WriteRegister({"Anna Lind#7 3 1962#", "Carl Berg#1 1 1950#"});
    ScriptedRun run;
    run.OnDialog(IDD_PERSON, [](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Insert person");
        TypePerson(d, "Berit Dahl", "7", "3", "1962");
        d.Click(IDC_WRITE_MEMO);
        d.Click(IDOK);
    });
    // Queued second: the memo dialog opened from the person dialog takes this script.
    run.OnDialog(IDD_MEMO_ENTRY, [](DialogDriver& d) {
        d.Type(IDC_MEMO_KEY, "2005");
        d.Type(IDC_MEMO_COMMENT, "party");
        d.Click(IDOK);
    });
    RunMain(run, [](CRegisterDlg& main, DialogDriver& d) {
        d.Click(IDC_SORT_ALPHABETICAL);
        // Sorting alone does not mark the register as changed.
        EXPECT_FALSE(main.Dirty());
        d.Click(IDC_NEW);
        ExpectLists(
            d, {"Anna Lind#7 3 1962#", "Berit Dahl#7 3 1962##2005 party", "Carl Berg#1 1 1950#"});
        EXPECT_TRUE(main.Dirty());
        EXPECT_FALSE(d.IsVisible(IDC_CLOCK_YEAR));
    });
}

// The register takes no second entry for the same person: New says so, as Edit does, and the
// register stays as it was, dirty flag included.
TEST_F(PersonCommands, NewWithAPersonAlreadyThereSaysSoAndChangesNothing) {
    struct Case {
        char language;
        bool dirty;
        std::string begins;
    };
    // The English case starts clean; the Norwegian case is first made dirty through the language
    // dialog, to show a refusal keeps the flag either way.
    const std::vector<Case> cases = {{'E', false,
                                      "The change was not made: a person with the same "
                                      "name and date of birth is already in the list."},
                                     {'N', true, "Endringen ble ikke gjort"}};
    const std::vector<std::string> records = {"Anna Lind#7 3 1962#", "Carl Berg#1 1 1950#"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.begins);
        m_main = std::make_unique<CRegisterDlg>();
        WriteRegister(records, c.language);
        ScriptedRun run;
        run.AnswerMessageBox(IDOK);
        run.OnDialog(IDD_PERSON, [](DialogDriver& d) {
            // "01 01 1950" counts as the stored "1 1 1950": the leading zeros do not make a
            // different person.
            TypePerson(d, "Carl Berg", "01", "01", "1950");
            d.Click(IDC_WRITE_MEMO);
            d.Click(IDOK);
        });
        run.OnDialog(IDD_MEMO_ENTRY, [](DialogDriver& d) {
            d.Type(IDC_MEMO_KEY, "2005");
            d.Type(IDC_MEMO_COMMENT, "party");
            d.Click(IDOK);
        });
        if (c.dirty) {
            // OK without a choice: the register is unsaved, the language as it was.
            run.OnDialog(IDD_LANGUAGE, [](DialogDriver& d) { d.Click(IDOK); });
        }
        RunMain(run, [&](CRegisterDlg& main, DialogDriver& d) {
            d.Click(IDC_SORT_ALPHABETICAL);
            if (c.dirty) {
                // Opens the language dialog whose script was queued above, which leaves the
                // register unsaved.
                d.ChooseMenuItem(ID_FILE_LANGUAGE);
            }
            // A precondition: the flag must already be as the case wants before New.
            ASSERT_EQ(main.Dirty(), c.dirty);
            d.Click(IDC_NEW);
            ExpectLists(d, records, c.language);
            EXPECT_EQ(main.Dirty(), c.dirty);
        });
        ASSERT_EQ(run.MessageBoxes().size(), 1u);
        const ShownMessageBox& box = run.MessageBoxes()[0];
        // Position 0 means the message begins with the expected text; the rest may differ.
        EXPECT_EQ(box.text.find(c.begins), 0u) << box.text;
        EXPECT_EQ(box.caption, "Jubelio");
        EXPECT_TRUE(box.warningIcon);
    }
}

TEST_F(PersonCommands, CancelInThePersonDialogChangesNothing) {
    const std::vector<std::string> records = {"Anna Lind#7 3 1962#", "Carl Berg#1 1 1950#"};
    WriteRegister(records);
    ScriptedRun run;
    // Two scripts, one for the dialog New opens and one for the one Edit opens; both end with
    // Escape.
    for (int i = 0; i < 2; ++i) {
        run.OnDialog(IDD_PERSON, [](DialogDriver& d) {
            TypePerson(d, "Berit Dahl", "7", "3", "1962");
            d.Escape();
        });
    }
    RunMain(run, [&](CRegisterDlg& main, DialogDriver& d) {
        d.ClickItem(IDC_DISPLAY_LIST, 1);
        d.Click(IDC_NEW);
        d.Click(IDC_EDIT);
        // Date order from 15 June: Carl (1 January) comes before Anna (7 March).
        ExpectLists(d, {"Carl Berg#1 1 1950#", "Anna Lind#7 3 1962#"});
        // The row selected before New and Edit is still selected after both were cancelled.
        EXPECT_EQ(Selected(d), 1);
        EXPECT_FALSE(main.Dirty());
    });
}

TEST_F(PersonCommands, NewCutsTheNameAndShowsTheClockFieldsForVisDato) {
    struct Case {
        std::string typed, stored;
        bool clock;
    };
    // Only "Vis Dato" and "Vis Datoer" show the clock fields; the lowercase and the shorter form
    // do not, and a 250-character name is stored cut to 199.
    const std::vector<Case> cases = {
        {"Vis Dato", "Vis Dato", true},
        {"Vis Datoer", "Vis Datoer", true},
        {"vis dato", "vis dato", false},
        {"Vis Dat", "Vis Dat", false},
        {std::string(250, 'n'), std::string(199, 'n'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.substr(0, 20));
        m_main = std::make_unique<CRegisterDlg>();
        // Each case starts without a register file; removing a file that is not there is not an
        // error.
        fs::remove(m_folder / "data.jub");
        ScriptedRun run;
        run.OnDialog(IDD_PERSON, [&](DialogDriver& d) {
            TypePerson(d, c.typed, "7", "3", "1962");
            d.Click(IDOK);
        });
        RunMain(run, [&](CRegisterDlg& main, DialogDriver& d) {
            d.Click(IDC_NEW);
            ExpectLists(d, {c.stored + "#7 3 1962#"});
            EXPECT_TRUE(main.Dirty());
            // Each of the six clock fields must follow the same rule.
            for (int id : {IDC_CLOCK_YEAR, IDC_CLOCK_MONTH, IDC_CLOCK_DAY, IDC_CLOCK_HOUR,
                           IDC_CLOCK_MINUTE, IDC_CLOCK_SECOND}) {
                EXPECT_EQ(d.IsVisible(id), c.clock) << id;
            }
        });
    }
}

TEST_F(PersonCommands, EditReplacesTheSelectedPersonWhereTheOrderPutsThem) {
    struct Case {
        std::string how;
        std::function<void(DialogDriver&)> start;
    };
    const std::vector<Case> cases = {
        {"button",
         [](DialogDriver& d) {
             d.ClickItem(IDC_DISPLAY_LIST, 0);
             d.Click(IDC_EDIT);
         }},
        {"access key",
         [](DialogDriver& d) {
             d.ClickItem(IDC_DISPLAY_LIST, 0);
             d.AccessKey('e');
         }},
        {"double-click", [](DialogDriver& d) { d.DoubleClickItem(IDC_DISPLAY_LIST, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        m_main = std::make_unique<CRegisterDlg>();
        // Anna's day is stored as "07" and she has a memo list, so the check after Edit shows both
        // are kept unchanged.
        WriteRegister({"Anna Lind#07 3 1962##1998 ring", "Carl Berg#1 1 1950#"});
        ScriptedRun run;
        run.OnDialog(IDD_PERSON, [](DialogDriver& d) {
            EXPECT_EQ(d.Caption(), "Edit person");
            EXPECT_EQ(d.Text(IDC_NAME), "Anna Lind");
            EXPECT_EQ(d.Text(IDC_DAY), "07");
            EXPECT_EQ(d.Text(IDC_MONTH), "3");
            EXPECT_EQ(d.Text(IDC_YEAR), "1962");
            d.Clear(IDC_NAME);
            d.Type(IDC_NAME, "Dora Lind");
            d.Click(IDOK);
        });
        RunMain(run, [&](CRegisterDlg& main, DialogDriver& d) {
            d.Click(IDC_SORT_ALPHABETICAL);
            c.start(d);
            // Renamed to Dora, she now sorts after Carl and moves from row 0 to row 1.
            ExpectLists(d, {"Carl Berg#1 1 1950#", "Dora Lind#07 3 1962##1998 ring"});
            // The person edited stays selected where the order put them.
            EXPECT_EQ(Selected(d), 1);
            EXPECT_TRUE(main.Dirty());
        });
    }
}

// Whether the row stands wholly inside the list's visible height.
bool RowInView(DialogDriver& d, int row) {
    // The list widget is taken as a QListView to ask where a row is drawn.
    auto* view = qobject_cast<QListView*>(d.Widget(IDC_DISPLAY_LIST));
    const QRect at = view->visualRect(view->model()->index(row, 0));
    // The row counts as shown only when its rectangle is valid and lies from the top of the
    // viewport down to above its bottom edge.
    return at.isValid() && at.top() >= 0 && at.bottom() < view->viewport()->height();
}

// After New and Edit the person is selected and scrolled into view, however far from the top
// the order puts them.
TEST_F(PersonCommands, NewAndEditSelectThePersonAndShowIt) {
    struct Case {
        std::string how;
        std::function<void(DialogDriver&)> command;
        std::string record;
        int position;
    };
    // In alphabetical order "Zora Berg" comes last: New makes 301 rows with her at 300, while Edit
    // replaces row 0 and leaves 300 rows with her at 299.
    const std::vector<Case> cases = {
        {"new", [](DialogDriver& d) { d.Click(IDC_NEW); }, "Zora Berg#1 1 1950#", 300},
        {"edit",
         [](DialogDriver& d) {
             d.ClickItem(IDC_DISPLAY_LIST, 0);
             d.Click(IDC_EDIT);
         },
         "Zora Berg#1 1 1950#", 299},
    };
    std::vector<std::string> records;
    // "Person 1000" to "Person 1299", enough rows that the last is below the visible part of the
    // list.
    for (int i = 0; i < 300; ++i) {
        records.push_back("Person " + std::to_string(1000 + i) + "#1 1 1950#");
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        m_main = std::make_unique<CRegisterDlg>();
        WriteRegister(records);
        ScriptedRun run;
        run.OnDialog(IDD_PERSON, [](DialogDriver& d) {
            TypePerson(d, "Zora Berg", "1", "1", "1950");
            d.Click(IDOK);
        });
        RunMain(run, [&](CRegisterDlg& main, DialogDriver& d) {
            d.Click(IDC_SORT_ALPHABETICAL);
            // A precondition: the last row is out of view before the command, so the check after
            // it means the list was scrolled.
            ASSERT_FALSE(RowInView(d, 299));
            c.command(d);
            // The stored list holds Zora at the same index the display list selects.
            EXPECT_EQ(main.Model().Record(static_cast<std::size_t>(c.position)), c.record);
            EXPECT_EQ(Selected(d), c.position);
            EXPECT_TRUE(RowInView(d, c.position));
        });
    }
}

TEST_F(PersonCommands, EditWithoutSelectionOpensTheFirstAndCancelLeavesItSelected) {
    WriteRegister({"Anna Lind#7 3 1962#", "Carl Berg#1 1 1950#"});
    ScriptedRun run;
    run.OnDialog(IDD_PERSON, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_NAME), "Carl Berg");
        d.Escape();
    });
    RunMain(run, [](CRegisterDlg& main, DialogDriver& d) {
        // A freshly loaded register starts with no selection.
        ASSERT_EQ(Selected(d), -1);
        d.Click(IDC_EDIT);
        // Edit without a selection takes row 0, Carl in date order, and it stays selected though
        // the dialog was cancelled.
        EXPECT_EQ(Selected(d), 0);
        ExpectLists(d, {"Carl Berg#1 1 1950#", "Anna Lind#7 3 1962#"});
        EXPECT_FALSE(main.Dirty());
    });
}

TEST_F(PersonCommands, EditOnAnEmptyRegisterAddsAPersonWithoutTheClockTrigger) {
    ScriptedRun run;
    run.OnDialog(IDD_PERSON, [](DialogDriver& d) {
        // With no one to edit, Edit opens the dialog for a new person, the date fields starting at
        // their defaults.
        EXPECT_EQ(d.Caption(), "Insert person");
        EXPECT_EQ(d.Text(IDC_DAY), "01");
        d.Type(IDC_NAME, "Vis Dato");
        d.Click(IDOK);
    });
    RunMain(run, [](CRegisterDlg& main, DialogDriver& d) {
        d.Click(IDC_EDIT);
        // Only the name was typed, so the stored date is the default "01 01 1970".
        ExpectLists(d, {"Vis Dato#01 01 1970#"});
        EXPECT_TRUE(main.Dirty());
        // The name is "Vis Dato", yet the clock fields stay hidden, unlike after New.
        EXPECT_FALSE(d.IsVisible(IDC_CLOCK_YEAR));
    });
}

// The register takes no second entry for the same person; the person edited must stay, with
// their memo list, where they were.
TEST_F(PersonCommands, EditThatWouldMergeTwoPersonsKeepsTheOriginalAndSaysWhy) {
    struct Case {
        char language;
        std::string begins;
    };
    const std::vector<Case> cases = {{'E', "The change was not made"},
                                     {'N', "Endringen ble ikke gjort"}};
    const std::vector<std::string> records = {
        "Anna Lind#7 3 1962#", "Berit Dahl#2 2 1972##1998 ring", "Carl Berg#1 1 1950#"};
    // Berit, at row 1 after the alphabetical sort, is edited into Carl's name and date; the change
    // is refused and she keeps her place and her memo list.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.begins);
        m_main = std::make_unique<CRegisterDlg>();
        WriteRegister(records, c.language);
        ScriptedRun run;
        run.AnswerMessageBox(IDOK);
        run.OnDialog(IDD_PERSON, [](DialogDriver& d) {
            TypePerson(d, "Carl Berg", "01", "01", "1950");
            d.Click(IDOK);
        });
        RunMain(run, [&](CRegisterDlg& main, DialogDriver& d) {
            d.Click(IDC_SORT_ALPHABETICAL);
            d.ClickItem(IDC_DISPLAY_LIST, 1);
            d.Click(IDC_EDIT);
            ExpectLists(d, records, c.language);
            EXPECT_FALSE(main.Dirty());
        });
        ASSERT_EQ(run.MessageBoxes().size(), 1u);
        const ShownMessageBox& box = run.MessageBoxes()[0];
        EXPECT_EQ(box.text.find(c.begins), 0u) << box.text;
        EXPECT_EQ(box.caption, "Jubelio");
        EXPECT_TRUE(box.warningIcon);
    }
}

// Edit must replace the person it opened, Anna, even though she is no longer first once the day
// changes to 16 June.
TEST_F(PersonCommands, EditActsOnThePersonSelectedThoughTheDayChangesMeanwhile) {
    // On 15 June Anna's birthday is today and Berit's tomorrow; from 16 June Berit comes first.
    WriteRegister({"Anna Lind#15 6 1962#", "Berit Dahl#16 6 1972#"});
    ScriptedRun run;
    run.OnDialog(IDD_PERSON, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_NAME), "Anna Lind");
        SetDay({2024, 6, 16});
        // Firing the timers lets the window notice the new day and reorder its lists while the
        // person dialog is open.
        platform::testing::FireTimers();
        d.Clear(IDC_NAME);
        d.Type(IDC_NAME, "Anne Lind");
        d.Click(IDOK);
    });
    RunMain(run, [](CRegisterDlg& main, DialogDriver& d) {
        d.ClickItem(IDC_DISPLAY_LIST, 0);
        d.Click(IDC_EDIT);
        // The stored list shows Anna renamed and placed after Berit by the new day's order.
        EXPECT_EQ(test::ListItems(d.Dialog(), IDC_RECORD_STORE),
                  (std::vector<std::string>{"Berit Dahl#16 6 1972#", "Anne Lind#15 6 1962#"}));
        EXPECT_EQ(test::ListItems(d.Dialog(), IDC_DISPLAY_LIST)[0],
                  MakeDisplayLine("Berit Dahl#16 6 1972#", {2024, 6, 16}, Language::kEnglish));
        EXPECT_TRUE(main.Dirty());
    });
}

TEST_F(PersonCommands, DeleteOnAnEmptyRegisterSaysSoAndChangesNothing) {
    struct Case {
        char language;
        std::string message;
    };
    // Both language cases run on an empty register written with the profile language.
    for (const Case& c :
         {Case{'E', "No more items in list"}, Case{'N', "Det er ingen flere elementer i listen"}}) {
        SCOPED_TRACE(c.message);
        m_main = std::make_unique<CRegisterDlg>();
        WriteRegister({}, c.language);
        ScriptedRun run;
        run.AnswerMessageBox(IDOK);
        RunMain(run, [](CRegisterDlg& main, DialogDriver& d) {
            d.Click(IDC_DELETE);
            ExpectLists(d, {});
            EXPECT_FALSE(main.Dirty());
        });
        ASSERT_EQ(run.MessageBoxes().size(), 1u);
        const ShownMessageBox& box = run.MessageBoxes()[0];
        EXPECT_EQ(box.text, c.message);
        EXPECT_EQ(box.caption, "Jubelio");
        EXPECT_TRUE(box.warningIcon);
    }
}

// Without a selection, Delete asks about the first person after the alphabetical sort, Anna, and
// shows her day, month and year as stored, "-44" included.
TEST_F(PersonCommands, DeleteShowsTheFirstPersonAndNoKeepsThemSelected) {
    struct Case {
        char language;
        std::string question, nameLabel, dateLabel, yes, no, month, year;
    };
    const std::vector<Case> cases = {
        {'E', "Do you want to delete this record?", "Name:", "Date of birth:", "&Yes", "&No",
         "Month", "Year"},
        {'N', "Vil du fjerne denne posten?", "Navn:", std::string("Fødselsdato:"), "&Ja", "&Nei",
         std::string("Måned"), std::string("År")},
    };
    const std::vector<std::string> records = {"Anna Lind#07 03 -44##1998 ring",
                                              "Carl Berg#1 1 1950#"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        m_main = std::make_unique<CRegisterDlg>();
        WriteRegister(records, c.language);
        ScriptedRun run;
        run.OnDialog(IDD_DELETE_CONFIRM, [&](DialogDriver& d) {
            EXPECT_EQ(d.Caption(), "Dialog");
            EXPECT_EQ(d.Text(IDC_DELETE_QUESTION), c.question);
            EXPECT_EQ(d.Text(IDC_DELETE_NAME), "Anna Lind");
            EXPECT_EQ(d.Text(IDC_DELETE_DAY), "07");
            EXPECT_EQ(d.Text(IDC_DELETE_MONTH), "03");
            EXPECT_EQ(d.Text(IDC_DELETE_YEAR), "-44");
            EXPECT_EQ(d.Text(IDC_NAME_LABEL), c.nameLabel);
            EXPECT_EQ(d.Text(IDC_BIRTH_DATE_LABEL), c.dateLabel);
            EXPECT_EQ(d.Text(IDOK), c.yes);
            EXPECT_EQ(d.Text(IDCANCEL), c.no);
            // Focus on Yes means Enter deletes, as the next test uses.
            EXPECT_EQ(d.FocusId(), IDOK);
            // What a screen reader says for the fields (UTF-8 there, Windows-1252 here).
            const auto spoken = [&d](int id) {
                QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(d.Widget(id));
                return iface ? iface->text(QAccessible::Name) : QString("<none>");
            };
            EXPECT_EQ(spoken(IDC_DELETE_NAME), platform::ToQString(c.nameLabel));
            EXPECT_EQ(spoken(IDC_DELETE_DAY), platform::ToQString(c.dateLabel));
            EXPECT_EQ(spoken(IDC_DELETE_MONTH), platform::ToQString(c.month));
            EXPECT_EQ(spoken(IDC_DELETE_YEAR), platform::ToQString(c.year));
            // Escape answers No: nothing is removed and the register stays clean.
            d.Escape();
        });
        RunMain(run, [&](CRegisterDlg& main, DialogDriver& d) {
            d.Click(IDC_SORT_ALPHABETICAL);
            d.Click(IDC_DELETE);
            EXPECT_EQ(Selected(d), 0);
            ExpectLists(d, records, c.language);
            EXPECT_FALSE(main.Dirty());
        });
    }
}

TEST_F(PersonCommands, DeleteYesRemovesTheSelectedPersonFromBothLists) {
    WriteRegister({"Anna Lind#7 3 1962#", "Berit Dahl#2 2 1972#", "Carl Berg#1 1 1950#"});
    ScriptedRun run;
    run.OnDialog(IDD_DELETE_CONFIRM, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_DELETE_NAME), "Berit Dahl");
        // Enter answers Yes, since focus starts on that button.
        d.Enter();
    });
    RunMain(run, [](CRegisterDlg& main, DialogDriver& d) {
        d.Click(IDC_SORT_ALPHABETICAL);
        d.ClickItem(IDC_DISPLAY_LIST, 1);
        d.Click(IDC_DELETE);
        ExpectLists(d, {"Anna Lind#7 3 1962#", "Carl Berg#1 1 1950#"});
        // After a delete no row stays selected.
        EXPECT_EQ(Selected(d), -1);
        EXPECT_TRUE(main.Dirty());
    });
}

// Carl is selected at row 1 after the alphabetical sort; Berit is added while the confirmation is
// open, and Yes must still delete Carl, not whoever is at row 1 by then.
TEST_F(PersonCommands, DeleteActsOnThePersonSelectedThoughTheListsChangeMeanwhile) {
    WriteRegister({"Anna Lind#7 3 1962#", "Carl Berg#1 1 1950#"});
    ScriptedRun run;
    run.OnDialog(IDD_DELETE_CONFIRM, [this](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_DELETE_NAME), "Carl Berg");
        const std::string berit = "Berit Dahl#2 2 1972#";
        {
            // The inner scope closes the file so its record is written before the load reads it.
            std::ofstream file(m_folder / "berit.jub", std::ios::binary);
            file << "1001:" << berit << "\r\n";
        }
        // Loaded into the lists as they stand (by the window's own command, which a dialog in
        // front keeps from the user), Berit goes ahead of Anna by the date rule.
        m_main->SendCommand(ID_FILE_LOAD_BACKUP);
        // Yes, given after the lists changed underneath the confirmation.
        d.Click(IDOK);
    });
    // Adding to the existing register rather than replacing it keeps Carl there to be deleted.
    run.OnDialog(IDD_LOAD_BACKUP, [this](DialogDriver& d) {
        d.Type(IDC_BACKUP_PATH, (m_folder / "berit.jub").string());
        d.Click(IDC_ADD_TO_EXISTING);
        d.Click(IDOK);
    });
    RunMain(run, [](CRegisterDlg&, DialogDriver& d) {
        d.Click(IDC_SORT_ALPHABETICAL);
        d.ClickItem(IDC_DISPLAY_LIST, 1);
        d.Click(IDC_DELETE);
        // Carl is gone; of the rest, Berit (2 February) comes before Anna (7 March) counted from
        // 15 June.
        ExpectLists(d, {"Berit Dahl#2 2 1972#", "Anna Lind#7 3 1962#"});
    });
}

} // namespace
} // namespace jubelio
