// SPDX-License-Identifier: GPL-3.0-or-later
// Names in Polish, Cyrillic, Vietnamese (typed precomposed and with combining marks), Chinese and
// Greek, and "Zoë", through the real main window: typed and pasted into the person dialog, shown
// in columns, saved (the question before a Windows-1252 register turns to UTF-8), loaded again,
// backed up and restored with and without memo lists, replacing and adding.
#include "main_window_fixture.h"

#include "core/unicode_text.h"
#include "res/texts.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <sstream>

namespace jubelio::test {
namespace {

using platform::IDNO;
using platform::IDOK;
using platform::IDYES;

struct Person {
    const char* typed;  // as the keyboard or input method sends it
    const char* stored; // in normalization form C
    const char* date;   // day, month, year
};

// On 13 February 1999, in the order of their next birthdays.
const Person kPeople[] = {
    {"Łukasz Żółć", "Łukasz Żółć", "14 2 1970"},
    {"Олена Коваленко", "Олена Коваленко", "15 2 1971"},
    {"Nguye\xCC\x82\xCC\x83n Thi\xCC\xA3 A\xCC\x81nh", "Nguyễn Thị Ánh", "16 2 1972"},
    {"Trần Văn Đức", "Trần Văn Đức", "17 2 1973"},
    {"王小明", "王小明", "18 2 1974"},
    {"Ζωή Παπαδοπούλου", "Ζωή Παπαδοπούλου", "19 2 1975"},
    {"Zoe\xCC\x88", "Zoë", "20 2 1976"},
};

std::string Record(const Person& p, const std::string& memo = "") {
    return std::string(p.stored) + "#" + p.date + "#" + memo;
}

// Types every person into New, the odd ones' names pasted rather than typed.
void AddEveryone(DialogDriver& main, ScriptedRun& run) {
    for (std::size_t i = 0; i < std::size(kPeople); ++i) {
        const Person& p = kPeople[i];
        run.OnDialog(IDD_PERSON, [&p, i](DialogDriver& d) {
            if (i % 2 == 1) {
                d.Focus(IDC_NAME);
                QApplication::clipboard()->setText(QString::fromUtf8(p.typed));
                QTest::keyClick(d.Widget(IDC_NAME), Qt::Key_V, Qt::ControlModifier);
            } else {
                d.Type(IDC_NAME, p.typed);
            }
            std::string day, month, year;
            std::istringstream(p.date) >> day >> month >> year;
            d.Type(IDC_DAY, day);
            d.Type(IDC_MONTH, month);
            d.Type(IDC_YEAR, year);
            d.Click(IDOK);
        });
        main.Click(IDC_NEW);
    }
}

class NamesInAnyScript : public MainWindowTest {
protected:
    std::vector<std::string> Everyone(const std::string& memo = "") const {
        std::vector<std::string> records;
        for (const Person& p : kPeople) {
            records.push_back(Record(p, memo));
        }
        return records;
    }
};

TEST_F(NamesInAnyScript, AreTypedShownInColumnsSavedAndLoadedAgain) {
    // An older register: Windows-1252, with a Norwegian name.
    const std::string bjorn = "Bj\xF8rn#1 7 1990#";
    WriteBytes("data.jub", "1001:" + bjorn + "\r\n");
    std::vector<std::string> saved = Everyone();
    saved.push_back("Bjørn#1 7 1990#");
    {
        ScriptedRun run;
        run.AnswerMessageBox(IDNO);  // not in UTF-8: nothing is saved
        run.AnswerMessageBox(IDYES); // in UTF-8 from now on
        CRegisterDlg dlg;
        RunMainWindow(run, dlg, [&](CRegisterDlg& w, DialogDriver& d) {
            AddEveryone(d, run);
            std::vector<std::string> expected = Everyone();
            expected.push_back("Bjørn#1 7 1990#");
            EXPECT_EQ(StoredRecords(w), expected);
            // The ages stand in one column whatever the script.
            for (const std::string& line : ShownLines(w)) {
                const std::string name = line.substr(0, line.find(" reach "));
                EXPECT_EQ(TextColumns(name), 24u) << line;
            }
            d.Click(IDC_SAVE);
            EXPECT_TRUE(w.Dirty());
            EXPECT_EQ(ReadBytes("data.jub"), "1001:" + bjorn + "\r\n");
            d.Click(IDC_SAVE);
            EXPECT_FALSE(w.Dirty());
            d.Escape();
        });
        ASSERT_EQ(run.MessageBoxes().size(), 2u);
        for (const auto& box : run.MessageBoxes()) {
            EXPECT_EQ(box.text, Text(TextId::kSaveAsUtf8Question, Language::kEnglish));
            EXPECT_TRUE(box.yesNo);
            EXPECT_FALSE(box.defaultNo);
        }
        EXPECT_EQ(ReadBytes("data.jub"), "\xEF\xBB\xBF" + RegisterText(saved));
    }

    // The next start reads it as UTF-8 and asks nothing more.
    ScriptedRun again;
    CRegisterDlg second;
    RunMainWindow(again, second, [&](CRegisterDlg& w, DialogDriver& d) {
        EXPECT_EQ(StoredRecords(w), saved);
        EXPECT_EQ(ShownLines(w), LinesFor(saved, {1999, 2, 13}, 'E'));
        AddPeople(again, d, {"Ola#2 7 1990#"});
        d.Click(IDC_SAVE);
        d.Escape();
    });
    EXPECT_TRUE(again.MessageBoxes().empty());
    EXPECT_TRUE(ReadBytes("data.jub").starts_with("\xEF\xBB\xBF"));
}

TEST_F(NamesInAnyScript, AreBackedUpAndRestoredWithAndWithoutMemoLists) {
    std::vector<std::string> everyone = Everyone(" #2001 Ключ 钥匙");
    for (const bool memo : {true, false}) {
        for (const bool add : {false, true}) {
            SCOPED_TRACE(std::string(memo ? "with" : "without") + " memo lists, " +
                         (add ? "added" : "replacing"));
            // Each round starts from the same register: the one before saved its own on closing.
            WriteBytes("data.jub", "\xEF\xBB\xBF" + RegisterText(everyone));
            ScriptedRun run;
            run.OnDialog(IDD_SAVE_BACKUP, [memo](DialogDriver& d) {
                d.Dialog().GetDlgItem(IDC_BACKUP_PATH).SetWindowText("kopi.jub");
                if (!memo) {
                    d.Click(IDC_INCLUDE_MEMO);
                }
                d.Click(IDOK);
            });
            run.OnDialog(IDD_LOAD_BACKUP, [add](DialogDriver& d) {
                d.Dialog().GetDlgItem(IDC_BACKUP_PATH).SetWindowText("kopi.jub");
                if (add) {
                    d.Click(IDC_ADD_TO_EXISTING);
                }
                d.Click(IDOK);
            });
            CRegisterDlg dlg;
            RunMainWindow(run, dlg, [&](CRegisterDlg& w, DialogDriver& d) {
                d.Dialog().SendCommand(ID_FILE_SAVE_BACKUP);
                // A backup is written in the register's encoding.
                EXPECT_TRUE(ReadBytes("kopi.jub").starts_with("\xEF\xBB\xBF"));
                d.Dialog().SendCommand(ID_FILE_LOAD_BACKUP);
                // Added, the same people are not added twice.
                EXPECT_EQ(StoredRecords(w), memo || add ? everyone : Everyone());
                d.Escape();
            });
            EXPECT_TRUE(run.MessageBoxes().empty());
        }
    }
}

} // namespace
} // namespace jubelio::test
