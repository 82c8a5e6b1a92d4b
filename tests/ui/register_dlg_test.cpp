// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on the offscreen platform: start-up with and without a register and setting,
// the sort controls, the day change, the language command, help, About and the hidden import.
#include "main_window_fixture.h"

#include "core/cp1252.h"
#include "platform/application.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <QtTest/QTest>

#include <set>

namespace jubelio::test {

using platform::IDCANCEL;
using platform::IDOK;

// The date the expected lines are formed against when a test sets no clock. The chronological
// order below is only right for this day.
constexpr Date k13Feb1999 = {1999, 2, 13};

// On 13 February 1999: Bob's birthday is tomorrow, Anna's in March, Cecilie's was yesterday.
const std::vector<std::string> kChronological = {kBob, kAnna, kCecilie};

struct StartCase {
    const char* name;
    // std::nullopt leaves the setting out entirely. This is a different case from "empty", which
    // stores an empty string.
    std::optional<std::string> setting;
    bool norwegian;
};

// Each StartCase runs the same start-up test once, with its own stored setting.
class StartUp : public MainWindowTest, public ::testing::WithParamInterface<StartCase> {};

// The register file is read as found. Its records must come back in chronological order and
// untouched, and the window must open in the language the setting names.
TEST_P(StartUp, ShowsTheRegisterChronologicallyInTheStoredLanguage) {
    const StartCase& c = GetParam();
    if (c.setting) {
        SetLanguageSetting(*c.setting);
    }
    // A record far longer than any line buffer, bare LF and CR LF line ends, and lines that are
    // no records.
    const std::string longRecord = "Dag#1 4 1980#" + std::string(40000, 'x');
    // Only the four lines with the "1001:" prefix are expected back as records. The "junk line"
    // and the empty line are dropped, and the last record, which has no line end at all, is still
    // read.
    const std::string file = "1001:" + kAnna + "\r\n" + "junk line\r\n" + "1001:" + kCecilie +
                             "\n" + "\n" + "1001:" + longRecord + "\r\n" + "1001:" + kBob;
    WriteBytes("data.jub", file);
    // This is the language code LinesFor expects. From the cases, only an upper-case leading "N"
    // gives Norwegian, so "n" and an empty setting both give 'E'.
    const char language = c.norwegian ? 'N' : 'E';

    ScriptedRun run;
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [&](CRegisterDlg& w, DialogDriver& d) {
        // The long record sorts between Anna and Cecilie like any other record by its date, so it
        // was neither dropped nor cut short.
        const std::vector<std::string> expected = {kBob, kAnna, longRecord, kCecilie};
        EXPECT_EQ(StoredRecords(w), expected);
        EXPECT_EQ(ShownLines(w), LinesFor(expected, k13Feb1999, language));
        // Index 2 of the store list is the long record. Comparing its whole text checks that all
        // 40000 trailing characters reached the control.
        EXPECT_EQ(w.GetListBox(IDC_RECORD_STORE).GetText(2), longRecord);
        EXPECT_EQ(d.Text(IDC_NEW), c.norwegian ? "&Ny" : "&New");
        EXPECT_EQ(d.Text(IDC_SORT_CHRONOLOGICAL), c.norwegian ? "&Kronologisk" : "&Chronological");
        EXPECT_EQ(w.GetMenuDropDownText(1), c.norwegian ? "&Hjelp" : "Hel&p");
        EXPECT_EQ(w.GetMenuItemText(ID_FILE_LANGUAGE), c.norwegian ? "S&pråk" : "L&anguage");
        EXPECT_EQ(d.Caption(), "Jubelio");
        // At start only the chronological radio button is checked, and reverse is off.
        EXPECT_TRUE(w.GetDlgItem(IDC_SORT_CHRONOLOGICAL).GetCheck());
        for (int id : {IDC_SORT_ALPHABETICAL, IDC_SORT_DATE, IDC_SORT_AGE, IDC_REVERSE}) {
            EXPECT_FALSE(w.GetDlgItem(id).GetCheck()) << id;
        }
        EXPECT_FALSE(w.Dirty());
        // Nothing is selected at start, and the keyboard focus is on the display list.
        EXPECT_EQ(w.GetListBox(IDC_DISPLAY_LIST).GetCurSel(), -1);
        EXPECT_EQ(d.FocusId(), IDC_DISPLAY_LIST);
        // The import button and the clock fields are hidden at start. ShowClockFields in a later
        // test is what reveals the clock fields.
        EXPECT_FALSE(d.IsVisible(IDC_IMPORT));
        EXPECT_FALSE(d.IsVisible(IDC_CLOCK_YEAR));
        const std::vector<std::string> systemMenu = d.SystemMenuTexts();
        // The guard makes the size() - 2 index below valid. The system menu must end with a
        // separator, read as empty text, followed by the About item.
        ASSERT_GE(systemMenu.size(), 2u);
        EXPECT_EQ(systemMenu[systemMenu.size() - 2], "");
        EXPECT_EQ(systemMenu.back(), "&About Jubelio...");
        // Escape ends the window, so RunMainWindow returns after this lambda.
        d.Escape();
    });
    // A normal start asks nothing and reports nothing.
    EXPECT_TRUE(run.MessageBoxes().empty());
    // A clean register is not written on the way out, and the setting stays as it was.
    EXPECT_EQ(ReadBytes("data.jub"), file);
    // An absent setting must stay absent rather than becoming an empty string.
    EXPECT_EQ(LanguageSetting(), c.setting);
}

// "No" counts as Norwegian by its first letter, while lower-case "n" and the empty string give
// English.
INSTANTIATE_TEST_SUITE_P(Settings, StartUp,
                         ::testing::Values(StartCase{"none", std::nullopt, false},
                                           StartCase{"N", "N", true}, StartCase{"No", "No", true},
                                           StartCase{"n", "n", false}, StartCase{"E", "E", false},
                                           StartCase{"empty", "", false}),
                         CaseName);

// With neither data.jub nor a setting, the list is empty and the window is English and
// chronological. Nothing is created on the way out, neither data.jub nor the data folder under
// m_root.
TEST_F(MainWindowTest, StartsEmptyAndEnglishWithoutRegisterOrSetting) {
    ScriptedRun run;
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [](CRegisterDlg& w, DialogDriver& d) {
        EXPECT_EQ(w.GetListBox(IDC_DISPLAY_LIST).GetCount(), 0);
        EXPECT_EQ(d.Text(IDC_SORT_CHRONOLOGICAL), "&Chronological");
        EXPECT_TRUE(w.GetDlgItem(IDC_SORT_CHRONOLOGICAL).GetCheck());
        EXPECT_FALSE(w.GetDlgItem(IDC_REVERSE).GetCheck());
        d.Escape();
    });
    EXPECT_TRUE(run.MessageBoxes().empty());
    EXPECT_FALSE(fs::exists("data.jub"));
    EXPECT_FALSE(fs::exists(m_root / "data"));
}

// button is the sort radio button to click, and reverse says whether IDC_REVERSE is clicked after
// it. order is the expected stored order on 13 February 1999.
struct SortCase {
    const char* name;
    int button;
    bool reverse;
    std::vector<std::string> order;
};

class SortControls : public MainWindowTest, public ::testing::WithParamInterface<SortCase> {};

// The sort button is clicked before reverse. Both the store list and the display lines must follow
// the order, and the reorder must not count as a change.
TEST_P(SortControls, RebuildInTheChosenOrderWithoutMarkingChanges) {
    const SortCase& c = GetParam();
    WriteBytes("data.jub", RegisterText({kAnna, kBob, kCecilie}));
    ScriptedRun run;
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [&](CRegisterDlg& w, DialogDriver& d) {
        d.Click(c.button);
        if (c.reverse) {
            d.Click(IDC_REVERSE);
        }
        EXPECT_EQ(StoredRecords(w), c.order);
        EXPECT_EQ(ShownLines(w), LinesFor(c.order, k13Feb1999, 'E'));
        EXPECT_TRUE(w.GetDlgItem(c.button).GetCheck());
        EXPECT_EQ(w.GetDlgItem(IDC_REVERSE).GetCheck(), c.reverse);
        // The model's own reverse flag must agree with the check box.
        EXPECT_EQ(w.Model().Reversed(), c.reverse);
        EXPECT_FALSE(w.Dirty());
        if (c.reverse) {
            // A second click brings the forward order back.
            d.Click(IDC_REVERSE);
            // The case order read backwards is the forward order. For "alphabetical_reversed",
            // {Cecilie, Bob, Anna} gives {Anna, Bob, Cecilie}, the same as the "alphabetical"
            // case.
            std::vector<std::string> forwards(c.order.rbegin(), c.order.rend());
            EXPECT_EQ(StoredRecords(w), forwards);
            EXPECT_FALSE(w.GetDlgItem(IDC_REVERSE).GetCheck());
        }
        d.Escape();
    });
}

// chronological_reversed is exactly chronological backwards, which shows that reverse flips
// whatever order is selected.
INSTANTIATE_TEST_SUITE_P(
    Orders, SortControls,
    ::testing::Values(
        SortCase{"alphabetical", IDC_SORT_ALPHABETICAL, false, {kAnna, kBob, kCecilie}},
        SortCase{"date", IDC_SORT_DATE, false, {kCecilie, kBob, kAnna}},
        SortCase{"age", IDC_SORT_AGE, false, {kCecilie, kAnna, kBob}},
        SortCase{"chronological", IDC_SORT_CHRONOLOGICAL, false, {kBob, kAnna, kCecilie}},
        SortCase{"alphabetical_reversed", IDC_SORT_ALPHABETICAL, true, {kCecilie, kBob, kAnna}},
        SortCase{"chronological_reversed", IDC_SORT_CHRONOLOGICAL, true, {kCecilie, kAnna, kBob}}),
    CaseName);

// Late on 14 February Bob is congratulated first; from 15 February on his birthday is a year
// away and Anna's comes first.
const std::vector<std::string> kOn14Feb = {kBob, kAnna, kCecilie};
// On 15 February Bob drops from first to last, while Anna and Cecilie keep their relative order.
const std::vector<std::string> kOn15Feb = {kAnna, kCecilie, kBob};
constexpr Date k14Feb1999 = {1999, 2, 14};
constexpr Date k15Feb1999 = {1999, 2, 15};

// At 23:59:58 a tick still sees 14 February and changes nothing. Once the clock reads 00:00:03 on
// the 15th, one tick rebuilds both lists, and the rebuild does not mark the register dirty.
TEST_F(MainWindowTest, DayChangeRebuildsAtTheFirstTickOfTheNewDay) {
    WriteBytes("data.jub", RegisterText({kAnna, kBob, kCecilie}));
    SetClock(1999, 2, 14, 23, 59, 58);
    ScriptedRun run;
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [](CRegisterDlg& w, DialogDriver& d) {
        EXPECT_EQ(ShownLines(w), LinesFor(kOn14Feb, k14Feb1999, 'E'));
        platform::testing::FireTimers();
        EXPECT_EQ(ShownLines(w), LinesFor(kOn14Feb, k14Feb1999, 'E'));
        SetClock(1999, 2, 15, 0, 0, 3);
        platform::testing::FireTimers();
        EXPECT_EQ(StoredRecords(w), kOn15Feb);
        EXPECT_EQ(ShownLines(w), LinesFor(kOn15Feb, k15Feb1999, 'E'));
        EXPECT_FALSE(w.Dirty());
        d.Escape();
    });
}

// The date changes while About is open. Two ticks inside the dialog leave both lists as they were,
// and the rebuild must have happened by the time ChooseMenuItem returns after the dialog closes.
TEST_F(MainWindowTest, DayChangeWaitsForTheDialogOnTopAndRunsWhenItCloses) {
    WriteBytes("data.jub", RegisterText({kAnna, kBob, kCecilie}));
    SetClock(1999, 2, 14, 23, 59, 58);
    ScriptedRun run;
    CRegisterDlg dlg;
    // The handler runs when the About dialog opens. It captures dlg by reference because the
    // window argument of the main lambda is not in scope here.
    run.OnDialog(IDD_ABOUTBOX, [&dlg](DialogDriver& d) {
        SetClock(1999, 2, 15, 0, 0, 2);
        platform::testing::FireTimers();
        platform::testing::FireTimers();
        // A command may hold a position in these lists across its dialog.
        EXPECT_EQ(StoredRecords(dlg), kOn14Feb);
        EXPECT_EQ(ShownLines(dlg), LinesFor(kOn14Feb, k14Feb1999, 'E'));
        d.Click(IDOK);
    });
    RunMainWindow(run, dlg, [](CRegisterDlg& w, DialogDriver& d) {
        d.ChooseMenuItem(ID_HELP_ABOUT);
        EXPECT_EQ(StoredRecords(w), kOn15Feb);
        EXPECT_EQ(ShownLines(w), LinesFor(kOn15Feb, k15Feb1999, 'E'));
        d.Escape();
    });
}

// The six clock fields show "0" until the first tick after they are revealed. That tick fills them
// from the clock.
TEST_F(MainWindowTest, ShownClockFieldsFollowTheClockAtEachTick) {
    SetClock(1999, 2, 14, 23, 59, 58);
    ScriptedRun run;
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [&run](CRegisterDlg&, DialogDriver& d) {
        const std::vector<int> fields = {IDC_CLOCK_YEAR, IDC_CLOCK_MONTH,  IDC_CLOCK_DAY,
                                         IDC_CLOCK_HOUR, IDC_CLOCK_MINUTE, IDC_CLOCK_SECOND};
        ShowClockFields(run, d);
        for (int id : fields) {
            EXPECT_TRUE(d.IsVisible(id)) << id;
            EXPECT_EQ(d.Text(id), "0") << id;
        }
        platform::testing::FireTimers();
        // These are the parts of SetClock(1999, 2, 14, 23, 59, 58), with month and day not
        // zero-padded.
        const std::vector<std::string> expected = {"1999", "2", "14", "23", "59", "58"};
        for (std::size_t i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(d.Text(fields[i]), expected[i]) << fields[i];
        }
        d.Escape();
    });
}

// The colours in a rectangle of the client area as drawn.
std::set<QRgb> ColoursIn(const QImage& image, int left, int top, int width, int height) {
    // The set removes duplicates, so its size is the number of distinct colours in the rectangle.
    // Callers keep every rectangle inside the grabbed image.
    std::set<QRgb> colours;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours;
}

// The 90 by 90 block starting at (10, 10) must hold more than 20 colours, which means a picture is
// drawn there. The strips along the top, at y 102 to 109, and down the left edge must each hold a
// single colour.
TEST_F(MainWindowTest, PaintsThePictureScaledIntoItsSquareAboveTheButtons) {
    ScriptedRun run;
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [](CRegisterDlg& w, DialogDriver& d) {
        // The client area is the parent widget of the display list. grab() renders it on the
        // offscreen platform without showing a real screen.
        QWidget* client = w.GetDlgItem(IDC_DISPLAY_LIST).Widget()->parentWidget();
        const QImage image = client->grab().toImage();
        EXPECT_GT(ColoursIn(image, 10, 10, 90, 90).size(), 20u);
        // Around the square the window's own background shows.
        EXPECT_EQ(ColoursIn(image, 0, 0, 110, 8).size(), 1u);
        EXPECT_EQ(ColoursIn(image, 0, 102, 110, 8).size(), 1u);
        EXPECT_EQ(ColoursIn(image, 0, 0, 8, 110).size(), 1u);
        d.Escape();
    });
}

struct LanguageCase {
    const char* name;
    std::optional<std::string> setting;
    // The buttons are clicked in this order, so the last one is what counts.
    std::vector<int> clicks; // radio buttons clicked in the dialog
    int button;              // how the dialog ends
    // result is the language code expected after the command, and dirty is the dirty flag expected
    // after it.
    char result;
    bool dirty;
};

class LanguageCommand : public MainWindowTest,
                        public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageCommand, TheLastClickDecidesOnOkAndCancelChangesNothing) {
    const LanguageCase& c = GetParam();
    if (c.setting) {
        SetLanguageSetting(*c.setting);
    }
    // start is the first character of the setting, or '\0' when the setting is absent or empty.
    // Only 'N' counts as Norwegian, so "n" opens the dialog in English with English checked.
    const char start = c.setting && !c.setting->empty() ? (*c.setting)[0] : '\0';
    const bool startsNorwegian = start == 'N';
    WriteBytes("data.jub", RegisterText({kAnna, kBob, kCecilie}));
    ScriptedRun run;
    CRegisterDlg dlg;
    run.OnDialog(IDD_LANGUAGE, [&](DialogDriver& d) {
        // The dialog speaks the language it opened in, with the current one selected.
        EXPECT_EQ(d.Caption(), "Jubelio");
        EXPECT_EQ(d.Text(IDOK), "&OK");
        EXPECT_EQ(d.Text(IDCANCEL), "&Cancel");
        EXPECT_EQ(d.Text(IDC_LANGUAGE_PROMPT), startsNorwegian ? "Velg språk" : "Choose Language");
        EXPECT_EQ(d.Text(IDC_NORWEGIAN), startsNorwegian ? "&Norsk" : "&Norwegian");
        EXPECT_EQ(d.Text(IDC_ENGLISH_LABEL), startsNorwegian ? "Engelsk" : "&English");
        // The radio button has no text of its own: the label beside it names it.
        EXPECT_EQ(d.Text(IDC_ENGLISH), "");
        // Exactly one of the two radio buttons starts checked, and it matches the starting
        // language.
        EXPECT_EQ(d.Dialog().GetDlgItem(IDC_NORWEGIAN).GetCheck(), startsNorwegian);
        EXPECT_EQ(d.Dialog().GetDlgItem(IDC_ENGLISH).GetCheck(), !startsNorwegian);
        for (int id : c.clicks) {
            d.Click(id);
        }
        d.Click(c.button);
    });
    RunMainWindow(run, dlg, [&](CRegisterDlg& w, DialogDriver& d) {
        // The alphabetical sort is chosen first, so the test can show that a language change keeps
        // both the order and the checked sort control.
        d.Click(IDC_SORT_ALPHABETICAL);
        d.ChooseMenuItem(ID_FILE_LANGUAGE);
        // On OK the code becomes the last radio button clicked, or stays as stored when nothing
        // was clicked. Cancel always keeps the starting code.
        EXPECT_EQ(w.LanguageCode(), c.result);
        EXPECT_EQ(w.Dirty(), c.dirty);
        const bool norwegian = c.result == 'N';
        // Every line re-formed in the language, the order and the sort controls kept.
        const std::vector<std::string> alphabetical = {kAnna, kBob, kCecilie};
        EXPECT_EQ(StoredRecords(w), alphabetical);
        EXPECT_EQ(ShownLines(w), LinesFor(alphabetical, k13Feb1999, c.result));
        EXPECT_TRUE(w.GetDlgItem(IDC_SORT_ALPHABETICAL).GetCheck());
        EXPECT_EQ(d.Text(IDC_UNDO_ALL), norwegian ? "An&gre alt" : "&Undo all");
        EXPECT_EQ(d.Text(IDC_SORT_GROUP), norwegian ? "Sortering" : "Sort by");
        EXPECT_EQ(w.GetMenuDropDownText(0), norwegian ? "&Fil" : "&File");
        EXPECT_EQ(w.GetMenuItemText(ID_HELP_ABOUT), norwegian ? "&Om Jubelio" : "&About");
        d.Escape();
    });
}

// OK always marks the register dirty, even when it keeps the odd code 'n'. Both Cancel cases leave
// it clean, whichever button was clicked before.
INSTANTIATE_TEST_SUITE_P(
    Choices, LanguageCommand,
    ::testing::Values(
        LanguageCase{"english_to_norwegian", std::nullopt, {IDC_NORWEGIAN}, IDOK, 'N', true},
        LanguageCase{"norwegian_to_english", "N", {IDC_ENGLISH}, IDOK, 'E', true},
        LanguageCase{"last_click_decides", "E", {IDC_ENGLISH, IDC_NORWEGIAN}, IDOK, 'N', true},
        LanguageCase{"ok_without_click_keeps_odd_code", "n", {}, IDOK, 'n', true},
        LanguageCase{"cancel_after_click", "E", {IDC_NORWEGIAN}, IDCANCEL, 'E', false},
        LanguageCase{"cancel_in_norwegian", "N", {IDC_ENGLISH}, IDCANCEL, 'N', false}),
    CaseName);

// withPeople decides whether data.jub holds one record.
struct HelpCase {
    const char* name;
    std::optional<std::string> setting;
    bool withPeople;
};

class HelpTexts : public MainWindowTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpTexts, ComeInTheCurrentLanguageWithCaptionJubelio) {
    const HelpCase& c = GetParam();
    if (c.setting) {
        SetLanguageSetting(*c.setting);
    }
    if (c.withPeople) {
        WriteBytes("data.jub", RegisterText({kAnna}));
    }
    // The same rule as start-up: a setting starting with upper-case 'N', such as "No", means
    // Norwegian.
    const bool norwegian = c.setting && c.setting->starts_with('N');
    ScriptedRun run;
    // Three message boxes are expected: from the Help button, the Help menu item and F1. Two About
    // dialogs are expected: from the Help menu and the system menu.
    for (int i = 0; i < 3; ++i) {
        run.AnswerMessageBox(IDOK);
    }
    std::vector<std::string> aboutTexts;
    for (int i = 0; i < 2; ++i) {
        run.OnDialog(IDD_ABOUTBOX, [&aboutTexts](DialogDriver& d) {
            // The About dialog has the caption "Om Jubelio" and a plain "OK" in both languages.
            EXPECT_EQ(d.Caption(), "Om Jubelio");
            EXPECT_EQ(d.Text(IDOK), "OK");
            aboutTexts.push_back(d.Text(IDC_ABOUT_TEXT));
            d.Enter();
        });
    }
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [](CRegisterDlg&, DialogDriver& d) {
        // The order of these actions fixes the indexes below. boxes[0] is the button, boxes[1] the
        // menu and boxes[2] F1.
        d.Click(IDC_HELP);
        d.ChooseMenuItem(ID_HELP_HELP);
        d.Key(Qt::Key_F1);
        d.ChooseMenuItem(ID_HELP_ABOUT);
        d.ChooseSystemMenuItem(IDM_ABOUTBOX);
        d.Escape();
    });

    const auto& boxes = run.MessageBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    for (const auto& box : boxes) {
        EXPECT_EQ(box.caption, "Jubelio");
        // Every help box names its caption itself, unlike the import and write-error boxes.
        EXPECT_TRUE(box.captionGiven);
        EXPECT_FALSE(box.warningIcon);
        EXPECT_FALSE(box.yesNo);
    }
    const std::string_view doubleClick =
        norwegian ? "Endre dataene til en person ved å dobbeltklikke navnet."
                  : "Change data for a person in the list by double-clicking the name.";
    // Only the button's help mentions double-clicking, and only when the list has people in it.
    EXPECT_EQ(boxes[0].text.find(doubleClick) != std::string::npos, c.withPeople);
    EXPECT_TRUE(boxes[1].text.starts_with(norwegian ? "Jubelio hjelp\n\n" : "Jubelio help\n\n"));
    for (std::string_view heading :
         norwegian ? std::vector<std::string_view>{"\nBruk:\n", "\nHistorie:\n"}
                   : std::vector<std::string_view>{"\nUsage:\n", "\nHistory:\n"}) {
        EXPECT_NE(boxes[1].text.find(heading), std::string::npos) << heading;
    }
    // F1 is the program help.
    EXPECT_EQ(boxes[2].text, boxes[1].text);

    ASSERT_EQ(aboutTexts.size(), 2u);
    EXPECT_EQ(aboutTexts[0], aboutTexts[1]);
    const std::string& about = aboutTexts[0];
    // The About text opens with the program name, the version from JUBELIO_TEST_VERSION and a line
    // end.
    EXPECT_TRUE(about.starts_with("Jubelio " + std::string(JUBELIO_TEST_VERSION) + "\n"));
    if (norwegian) {
        EXPECT_NE(about.find("\nFødselsdagsregister og minnebok\n\n"), std::string::npos);
    } else {
        EXPECT_NE(about.find("\nDatabase for birthdays and memorable events\n"), std::string::npos);
        // The English About text ends with a space.
        EXPECT_TRUE(about.ends_with(" "));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpTexts,
                         ::testing::Values(HelpCase{"english_empty", std::nullopt, false},
                                           HelpCase{"english_with_people", "E", true},
                                           HelpCase{"norwegian_empty", "N", false},
                                           HelpCase{"norwegian_with_people", "No", true}),
                         CaseName);

// The import file holds bare record lines without the "1001:" prefix, with mixed line ends and no
// final line end. They join the register in chronological order although the alphabetical sort is
// checked, and the register stays clean.
TEST_F(MainWindowTest, HiddenImportAddsChronologicallyWithoutMarkingChanges) {
    WriteBytes("data.jub", RegisterText({kAnna}));
    WriteBytes("jubelio.txt", kCecilie + "\n" + kBob + "\r\n" + "Erik#20 2 1990#");
    ScriptedRun run;
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [](CRegisterDlg& w, DialogDriver& d) {
        d.Click(IDC_SORT_ALPHABETICAL);
        // The import button is hidden, so its command is sent directly instead of clicked.
        w.SendCommand(IDC_IMPORT);
        const std::vector<std::string> expected = {kBob, "Erik#20 2 1990#", kAnna, kCecilie};
        EXPECT_EQ(StoredRecords(w), expected);
        EXPECT_EQ(ShownLines(w), LinesFor(expected, k13Feb1999, 'E'));
        EXPECT_FALSE(w.Dirty());
        d.Escape();
    });
    EXPECT_TRUE(run.MessageBoxes().empty());
}

// Without jubelio.txt there is one box whose text is in Norwegian even in an English window. No
// caption is given, so the box shows the application name.
TEST_F(MainWindowTest, HiddenImportWithoutItsFileSaysSoAndGoesOn) {
    ScriptedRun run;
    run.AnswerMessageBox(IDOK);
    CRegisterDlg dlg;
    RunMainWindow(run, dlg, [&](CRegisterDlg& w, DialogDriver& d) {
        // Adding Anna first makes the register dirty, so the test can show that the failed import
        // loses nothing.
        AddPeople(run, d, {kAnna});
        w.SendCommand(IDC_IMPORT);
        // The window must still exist after the failed import.
        ASSERT_TRUE(w.HasWindow());
        EXPECT_EQ(StoredRecords(w), std::vector<std::string>{kAnna});
        EXPECT_TRUE(w.Dirty());
        d.Escape();
    });
    ASSERT_EQ(run.MessageBoxes().size(), 1u);
    const auto& box = run.MessageBoxes()[0];
    EXPECT_EQ(box.text, "kunne ikke åpne jubelio.txt");
    EXPECT_FALSE(box.captionGiven);
    EXPECT_EQ(box.caption, platform::ApplicationName());
    // The program went on, so the unsaved person reached the register on the way out.
    EXPECT_EQ(ReadBytes("data.jub"), RegisterText({kAnna}));
}

} // namespace jubelio::test
