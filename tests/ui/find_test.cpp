// SPDX-License-Identifier: GPL-3.0-or-later
// Find through the real main window: Ctrl+F, the File menu's items and F3, in both languages;
// the person found is selected and shown, the search goes on from the top after the last person
// and says so once, and a text no name holds is said to be nowhere. The list's type-ahead stays.
#include "main_window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QListView>
#include <QRect>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace jubelio::test {
namespace {

using platform::IDCANCEL;
using platform::IDOK;

// More people than the list shows, so that most of them stand out of view, in alphabetical
// order from "Person 1000" on; the names looked for come after them.
std::vector<std::string> Register(const std::vector<std::string>& names) {
    std::vector<std::string> records;
    for (int i = 0; i < 200; ++i) {
        records.push_back("Person " + std::to_string(1000 + i) + "#1 1 1950#");
    }
    for (const std::string& name : names) {
        records.push_back(name + "#7 3 1962#");
    }
    return records;
}

const std::vector<std::string> kNames = {
    "Zacharias Needle", "Bjørn Ødegård", "Łukasz Nowak", "Zoë Brown", "Иван Петров",
};

// The texts each language shows.
struct Texts {
    const char* setting;
    const char* caption;
    const char* label;
    const char* cancel;
    const char* nothing;
    const char* wrapped;
    std::vector<std::string> fileMenu;
};

const Texts kEnglish = {
    "E",
    "Find",
    "&Name contains:",
    "&Cancel",
    "No name in the list contains: ",
    "The search passed the end of the list and went on from the top.",
    {"&Find…", "Find &next", "&Save to backup", "&Load Backup", "&Import contacts (vCard)…",
     "&Export calendar (iCalendar)…", "L&anguage", "E&xit"},
};
const Texts kNorwegian = {
    "N",
    "Søk",
    "&Navnet inneholder:",
    "&Avbryt",
    "Ingen navn i listen inneholder: ",
    "Søket nådde slutten av listen og fortsatte fra toppen.",
    {"Sø&k…", "Søk &videre", "&Ta sikkerhetskopi", "&Last sikkerhetskopi",
     "&Importer kontakter (vCard)…", "&Eksporter kalender (iCalendar)…", "S&pråk", "&Slutt"},
};

class Find : public MainWindowTest, public ::testing::WithParamInterface<const Texts*> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        SetLanguageSetting(GetParam()->setting);
    }

    void WriteRegister(const std::vector<std::string>& names) {
        WriteBytes("data.jub", "\xEF\xBB\xBF" + RegisterText(Register(names)));
    }

    // Runs the window sorted alphabetically; the script ends it.
    void Run(ScriptedRun& run, std::function<void(CRegisterDlg&, DialogDriver&)> script) {
        CRegisterDlg dlg;
        RunMainWindow(run, dlg, [&](CRegisterDlg& w, DialogDriver& d) {
            d.Click(IDC_SORT_ALPHABETICAL);
            script(w, d);
            d.Close();
        });
    }

    // The Find dialog, checked for its language, with `text` typed and OK pressed by Enter.
    void Answer(ScriptedRun& run, const std::string& text) {
        run.OnDialog(IDD_FIND, [this, text](DialogDriver& f) {
            const Texts& l = *GetParam();
            EXPECT_EQ(f.Caption(), l.caption);
            EXPECT_EQ(f.Text(IDC_FIND_LABEL), l.label);
            EXPECT_EQ(f.Text(IDCANCEL), l.cancel);
            EXPECT_EQ(f.Text(IDOK), "OK");
            EXPECT_EQ(f.FocusId(), IDC_FIND_TEXT);
            f.Type(IDC_FIND_TEXT, text);
            f.Enter();
        });
    }
};

// The position of the person with this name in the window's lists; -1 when none.
int PositionOf(const CRegisterDlg& w, const std::string& name) {
    for (std::size_t i = 0; i < w.Model().Count(); ++i) {
        if (w.Model().Record(i).starts_with(name + "#")) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int Selected(DialogDriver& d) {
    return d.Dialog().GetListBox(IDC_DISPLAY_LIST).GetCurSel();
}

// Whether the row stands wholly inside the list's visible height.
bool RowInView(DialogDriver& d, int row) {
    auto* view = qobject_cast<QListView*>(d.Widget(IDC_DISPLAY_LIST));
    const QRect at = view->visualRect(view->model()->index(row, 0));
    return at.isValid() && at.top() >= 0 && at.bottom() < view->viewport()->height();
}

void Unselect(DialogDriver& d) {
    d.Dialog().GetListBox(IDC_DISPLAY_LIST).SetCurSel(-1);
}

// Ctrl+F and the menu item ask for the text in the window's language; the person found is
// selected, scrolled into view and has the focus, so that Space edits them. The dialog opens
// with the text searched for last.
TEST_P(Find, CtrlFAndTheMenuItemSelectAndShowThePersonFound) {
    WriteRegister(kNames);
    ScriptedRun run;
    Answer(run, "needle");
    run.OnDialog(IDD_FIND, [](DialogDriver& f) {
        EXPECT_EQ(f.Text(IDC_FIND_TEXT), "needle");
        f.Type(IDC_FIND_TEXT, "ØDEGÅRD");
        f.Click(IDOK);
    });
    run.OnDialog(IDD_PERSON, [](DialogDriver& p) {
        EXPECT_EQ(p.Text(IDC_NAME), "Bjørn Ødegård");
        p.Escape();
    });
    Run(run, [&](CRegisterDlg& w, DialogDriver& d) {
        EXPECT_EQ(d.DropDownTexts(0), GetParam()->fileMenu);
        const int needle = PositionOf(w, "Zacharias Needle");
        ASSERT_FALSE(RowInView(d, needle));
        d.Key(Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(Selected(d), needle);
        EXPECT_TRUE(RowInView(d, needle));
        EXPECT_EQ(d.FocusId(), IDC_DISPLAY_LIST);

        Unselect(d);
        d.ChooseMenuItem(ID_FILE_FIND);
        EXPECT_EQ(Selected(d), PositionOf(w, "Bjørn Ødegård"));
        d.Key(Qt::Key_Space);
    });
    EXPECT_TRUE(run.MessageBoxes().empty());
    EXPECT_EQ(run.OpenedDialogs(),
              (std::vector<int>{IDD_REGISTER, IDD_FIND, IDD_FIND, IDD_PERSON}));
}

// Letters match whatever their case and accents; another script is never its Latin spelling,
// and a text no name holds is said to be nowhere, leaving the selection as it was.
TEST_P(Find, IgnoresCaseAndAccentsAndSaysWhenNoNameHoldsTheText) {
    struct Case {
        std::string text;
        std::string found; // empty: none
    };
    const std::vector<Case> cases = {
        {"ode", "Bjørn Ødegård"},
        {"lukasz", "Łukasz Nowak"},
        {"zoe", "Zoë Brown"},
        {"ZOË", "Zoë Brown"},
        {"иван", "Иван Петров"},
        {"ИВАН", "Иван Петров"},
        {"ivan", ""},
        {"Needles", ""},
    };
    WriteRegister(kNames);
    ScriptedRun run;
    for (const Case& c : cases) {
        Answer(run, c.text);
    }
    Run(run, [&](CRegisterDlg& w, DialogDriver& d) {
        const int anyone = PositionOf(w, "Person 1007");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            const std::size_t shown = run.MessageBoxes().size();
            if (c.found.empty()) {
                d.ClickItem(IDC_DISPLAY_LIST, anyone);
                run.AnswerMessageBox(IDOK);
                d.Key(Qt::Key_F, Qt::ControlModifier);
                EXPECT_EQ(Selected(d), anyone);
                ASSERT_EQ(run.MessageBoxes().size(), shown + 1);
                const auto& box = run.MessageBoxes().back();
                EXPECT_EQ(box.text, GetParam()->nothing + c.text);
                EXPECT_EQ(box.caption, "Jubelio");
                EXPECT_FALSE(box.warningIcon);
            } else {
                Unselect(d);
                d.Key(Qt::Key_F, Qt::ControlModifier);
                EXPECT_EQ(Selected(d), PositionOf(w, c.found));
                EXPECT_EQ(run.MessageBoxes().size(), shown);
            }
        }
    });
}

// F3 and its menu item find the next person after the selection; past the last one the search
// goes on from the top and says so, once for the search: a new search from the dialog says it
// again. F3 before any search asks for the text.
TEST_P(Find, F3FindsTheNextOneAndGoesOnFromTheTopSayingSoOnce) {
    WriteRegister({"Anna Berg", "Cecilie Berg", "Eva Berg"});
    ScriptedRun run;
    Answer(run, "berg");
    Answer(run, "BERG");
    Run(run, [&](CRegisterDlg& w, DialogDriver& d) {
        const int anna = PositionOf(w, "Anna Berg");
        const int cecilie = PositionOf(w, "Cecilie Berg");
        const int eva = PositionOf(w, "Eva Berg");
        d.Key(Qt::Key_F3);
        EXPECT_EQ(Selected(d), anna);
        d.Key(Qt::Key_F3);
        EXPECT_EQ(Selected(d), cecilie);
        d.ChooseMenuItem(ID_FILE_FIND_NEXT);
        EXPECT_EQ(Selected(d), eva);
        EXPECT_TRUE(run.MessageBoxes().empty());

        run.AnswerMessageBox(IDOK);
        d.Key(Qt::Key_F3);
        EXPECT_EQ(Selected(d), anna);
        EXPECT_TRUE(RowInView(d, anna));
        ASSERT_EQ(run.MessageBoxes().size(), 1u);
        EXPECT_EQ(run.MessageBoxes()[0].text, GetParam()->wrapped);
        EXPECT_EQ(run.MessageBoxes()[0].caption, "Jubelio");

        // Round again: no second word about it.
        for (int expected : {cecilie, eva, anna, cecilie}) {
            d.Key(Qt::Key_F3);
            EXPECT_EQ(Selected(d), expected);
        }
        EXPECT_EQ(run.MessageBoxes().size(), 1u);

        // A new search from the dialog, from Cecilie on.
        d.Key(Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(Selected(d), eva);
        run.AnswerMessageBox(IDOK);
        d.Key(Qt::Key_F3);
        EXPECT_EQ(Selected(d), anna);
        EXPECT_EQ(run.MessageBoxes().size(), 2u);
    });
}

// Cancel, or OK with nothing typed, leaves the window as it was; so does F3 after them.
TEST_P(Find, CancelAndAnEmptyTextChangeNothing) {
    WriteRegister(kNames);
    ScriptedRun run;
    run.OnDialog(IDD_FIND, [](DialogDriver& f) {
        f.Type(IDC_FIND_TEXT, "needle");
        f.Escape();
    });
    run.OnDialog(IDD_FIND, [](DialogDriver& f) {
        EXPECT_EQ(f.Text(IDC_FIND_TEXT), "");
        f.Click(IDOK);
    });
    run.OnDialog(IDD_FIND, [](DialogDriver& f) { f.Click(IDCANCEL); });
    Run(run, [](CRegisterDlg& w, DialogDriver& d) {
        d.ClickItem(IDC_DISPLAY_LIST, 3);
        d.Key(Qt::Key_F, Qt::ControlModifier);
        d.Key(Qt::Key_F3);
        d.ChooseMenuItem(ID_FILE_FIND_NEXT);
        EXPECT_EQ(Selected(d), 3);
        EXPECT_FALSE(w.Dirty());
    });
    EXPECT_TRUE(run.MessageBoxes().empty());
}

// A paste with a tab into the text to find is refused with the reason, as in every other field.
TEST_P(Find, APasteWithATabIsRefusedWithTheReason) {
    WriteRegister(kNames);
    ScriptedRun run;
    run.AnswerMessageBox(IDOK);
    run.OnDialog(IDD_FIND, [](DialogDriver& f) {
        QApplication::clipboard()->setText(QStringLiteral("Zo\tBrown"));
        QTest::keyClick(f.Widget(IDC_FIND_TEXT), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(f.Text(IDC_FIND_TEXT), "");
        f.Click(IDCANCEL);
    });
    Run(run, [](CRegisterDlg&, DialogDriver& d) { d.Key(Qt::Key_F, Qt::ControlModifier); });
    ASSERT_EQ(run.MessageBoxes().size(), 1u);
    const platform::testing::ShownMessageBox& box = run.MessageBoxes()[0];
    EXPECT_EQ(box.text, Text(TextId::kInputRefused, LanguageOfCode(GetParam()->setting[0])));
    EXPECT_EQ(box.caption, "");
    EXPECT_TRUE(box.warningIcon);
}

// Typing on the list still goes to the first line that begins with what was typed.
TEST_P(Find, TheListsTypeAheadStays) {
    WriteRegister(kNames);
    ScriptedRun run;
    Run(run, [](CRegisterDlg& w, DialogDriver& d) {
        d.ClickItem(IDC_DISPLAY_LIST, 0);
        for (Qt::Key key : {Qt::Key_Z, Qt::Key_A, Qt::Key_C}) {
            d.Key(key);
        }
        EXPECT_EQ(Selected(d), PositionOf(w, "Zacharias Needle"));
    });
    EXPECT_TRUE(run.MessageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, Find, ::testing::Values(&kEnglish, &kNorwegian),
                         [](const auto& param) { return std::string(param.param->setting); });

} // namespace
} // namespace jubelio::test
