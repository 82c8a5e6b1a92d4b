// SPDX-License-Identifier: GPL-3.0-or-later
// The person dialog through real keys, clicks and focus changes on the offscreen platform: the
// starting date and texts, the field rules as the focus leaves a field, moving on from a full
// field, the OK check, the memo list with its memo text, and the help texts.
#include "core/cp1252.h"
#include "platform/testing/scripted_run.h"
#include "res/resource_ids.h"
#include "res/texts.h"
#include "ui/memo_text.h"
#include "ui/person_dlg.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace jubelio {
namespace {

using platform::IDCANCEL;
using platform::IDOK;
using platform::testing::DialogDriver;
using platform::testing::ScriptedRun;
using platform::testing::ShownMessageBox;

// The person after OK, nullopt after Cancel.
std::optional<PersonRecord> RunPerson(CPersonDlg& dlg, ScriptedRun& run,
                                      std::function<void(DialogDriver&)> script) {
    // The script has to be registered before Run, because Run only returns once the dialog is
    // closed. Each script below therefore ends with OK, Escape or Cancel, and the caller's answer
    // depends on which one closed it.
    run.OnDialog(IDD_PERSON, std::move(script));
    return dlg.Run();
}

// A person that passes every check, so that OK closes the dialog.
PersonRecord Anna(std::string memo = "") {
    // The fields are, in order, name, day, month, year and memo, as the results below read them
    // back. 07.03.1962 passes every date rule, so a test only has to change the field it is about.
    return {"Anna Lind", "07", "03", "1962", std::move(memo)};
}

// Reads the list box item by item, so that a test can compare the whole list, in the order it is
// shown, with an expected vector.
std::vector<std::string> MemoList(DialogDriver& d) {
    platform::ListBox& list = d.Dialog().GetListBox(IDC_MEMO_LIST);
    std::vector<std::string> items;
    for (int i = 0; i < list.GetCount(); ++i) {
        items.push_back(list.GetText(i));
    }
    return items;
}

// Every warning in these tests has the same form: a caption that is given but empty, the warning
// icon, and no Yes/No buttons. Only the text differs from case to case.
void ExpectWarning(const ShownMessageBox& box, const std::string& text) {
    EXPECT_EQ(box.text, text);
    EXPECT_TRUE(box.captionGiven);
    EXPECT_EQ(box.caption, "");
    EXPECT_TRUE(box.warningIcon);
    EXPECT_FALSE(box.yesNo);
}

// Each case opens a fresh dialog with a fresh scripted run, so no message box answers or dialog
// scripts carry over from one language to the next.
TEST(PersonDlg, OpensWithTheStartingDateTheTextsOfItsLanguageAndTheCaptionByName) {
    struct Case {
        char language;
        std::string name, day, caption;
        std::vector<std::string> labels; // memo list, name, day, month, year, help, memo, cancel
    };
    const std::vector<std::string> norwegian = {
        "Minnebok",          "Navn",   "Dag", std::string("Måned"), std::string("År"), "&Hjelp",
        "&Skriv i Minnebok", "&Avbryt"};
    const std::vector<std::string> english = {
        "Memo List", "Name", "Day", "Month", "Year", "&Help", "&Write in Memo List", "&Cancel"};
    // An empty name gives the insert caption and a given name gives the edit caption. The code 'x'
    // is neither 'E' nor 'N', and it yields the English texts.
    const std::vector<Case> cases = {
        {'N', "", "", "Legg inn ny person", norwegian},
        {'N', "Anna", "", "Endre persondata", norwegian},
        {'E', "", "", "Insert person", english},
        {'x', "Anna", "", "Edit person", english},
    };
    // Kept in the same order as the labels in each Case, so that labelIds[i] is checked against
    // labels[i].
    const std::vector<int> labelIds = {IDC_MEMO_LIST_LABEL, IDC_NAME_LABEL, IDC_DAY_LABEL,
                                       IDC_MONTH_LABEL,     IDC_YEAR_LABEL, IDC_PERSON_HELP,
                                       IDC_WRITE_MEMO,      IDCANCEL};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        ScriptedRun run;
        // A record without a day opens with the starting date, whatever month and year it had.
        CPersonDlg dlg(nullptr, LanguageOfCode(c.language), {c.name, "", "5", "1933", ""});
        RunPerson(dlg, run, [&](DialogDriver& d) {
            EXPECT_EQ(d.Caption(), c.caption);
            for (std::size_t i = 0; i < labelIds.size(); ++i) {
                EXPECT_EQ(d.Text(labelIds[i]), c.labels[i]);
            }
            EXPECT_EQ(d.Text(IDOK), "&OK");
            // The starting date is 01.01.1970, with day and month shown as two digits. The month
            // "5" and year "1933" from the record are not used.
            EXPECT_EQ(d.Text(IDC_DAY), "01");
            EXPECT_EQ(d.Text(IDC_MONTH), "01");
            EXPECT_EQ(d.Text(IDC_YEAR), "1970");
            EXPECT_EQ(d.FocusId(), IDC_NAME);
            EXPECT_TRUE(MemoList(d).empty());
            // Escape cancels the dialog, so Run returns nullopt; this test only looks at what was
            // shown.
            d.Escape();
        });
    }
}

TEST(PersonDlg, ATypedCharacterBeyondAFullFieldMovesOnAndRunsTheRuleOfTheFieldLeft) {
    struct Case {
        int field;
        std::string typed;
        int next;
        std::string left;    // the field's text afterwards
        std::string message; // empty: the rule passes
    };
    // The day and month fields hold two characters and the year field holds five. Typing "123"
    // leaves "12", and the "3" moves the focus on. Typing "357" leaves "35", which fails the range
    // rule and is reset to "31". The year "-19623" keeps "-1962", and the next stop after the year
    // field is the OK button.
    const std::vector<Case> cases = {
        {IDC_DAY, "123", IDC_MONTH, "12", ""},
        {IDC_DAY, "357", IDC_MONTH, "31", "Day number must be between 1 and 31"},
        {IDC_MONTH, "115", IDC_YEAR, "11", ""},
        {IDC_MONTH, "000", IDC_YEAR, "12", "Month number must be between 1 and 12"},
        {IDC_YEAR, "-19623", IDOK, "-1962", ""},
        {IDC_YEAR, "x19623", IDOK, "1900", "Use only digits in the Date of Year field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedRun run;
        // A message box is answered only when the case expects one, so each box raised by the run
        // has exactly one scripted answer.
        if (!c.message.empty()) {
            run.AnswerMessageBox(IDOK);
        }
        CPersonDlg dlg(nullptr, Language::kEnglish, Anna());
        RunPerson(dlg, run, [&](DialogDriver& d) {
            d.Clear(c.field);
            d.Type(c.field, c.typed);
            EXPECT_EQ(d.FocusId(), c.next);
            EXPECT_EQ(d.Text(c.field), c.left);
            d.Escape();
        });
        // Zero boxes means the rule passed without a word; exactly one means it failed once and
        // did not fire again when the focus moved back.
        ASSERT_EQ(run.MessageBoxes().size(), c.message.empty() ? 0u : 1u);
        if (!c.message.empty()) {
            ExpectWarning(run.MessageBoxes()[0], c.message);
        }
    }
}

TEST(PersonDlg, LeavingABadDateFieldWarnsAndPutsItsResetTextBack) {
    struct Case {
        char language;
        int field;
        std::string typed, message, reset;
    };
    // Each failing field gets its own reset text: day "31", month "12", year "1900". The year
    // allows a leading minus only, so "-196-" fails the digits rule on its second minus.
    const std::vector<Case> cases = {
        {'E', IDC_DAY, "", "Use only digits in the Day field", "31"},
        {'N', IDC_DAY, "", "Kun tall er tillatt i dato feltet", "31"},
        {'E', IDC_DAY, "0", "Day number must be between 1 and 31", "31"},
        {'E', IDC_MONTH, "", "Use only digits in the Month field", "12"},
        {'N', IDC_MONTH, "13", std::string("Måned må være mellom 1 og 12"), "12"},
        {'E', IDC_YEAR, "x", "Use only digits in the Date of Year field", "1900"},
        {'N', IDC_YEAR, "a", std::string("Kun tall er tillatt i Fødselsår feltet"), "1900"},
        {'E', IDC_YEAR, "19x5", "Use only digits in the Date of Year field", "1900"},
        {'N', IDC_YEAR, "-196-", std::string("Kun tall er tillatt i Fødselsår feltet"), "1900"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ScriptedRun run;
        run.AnswerMessageBox(IDOK);
        CPersonDlg dlg(nullptr, LanguageOfCode(c.language), Anna());
        RunPerson(dlg, run, [&](DialogDriver& d) {
            d.Clear(c.field);
            if (!c.typed.empty()) {
                d.Type(c.field, c.typed);
            }
            // Clicking the name field takes the focus away from the date field, which is what runs
            // that field's rule.
            d.Click(IDC_NAME);
            EXPECT_EQ(d.Text(c.field), c.reset);
            // After the warning is answered, the focus stays where the click put it; it does not
            // go back to the failing field.
            EXPECT_EQ(d.FocusId(), IDC_NAME);
            d.Escape();
        });
        ASSERT_EQ(run.MessageBoxes().size(), 1u);
        ExpectWarning(run.MessageBoxes()[0], c.message);
    }
}

// An empty year field means that the year is not known: taken as it is, without a message and
// without a year put in its place, also for 29 February, typed or given by the opener.
TEST(PersonDlg, AnEmptyYearIsTakenWithoutAMessage) {
    for (const char language : {'E', 'N'}) {
        for (const bool typed : {true, false}) {
            SCOPED_TRACE(std::string(1, language) + (typed ? " typed" : " given"));
            ScriptedRun run;
            // The typed case starts from an empty record, which opens with the starting date, so
            // the script clears each date field before typing. The given case comes with a day, so
            // the opener's 29.2 stays.
            CPersonDlg dlg(nullptr, LanguageOfCode(language),
                           typed ? PersonRecord{}
                                 : PersonRecord{"Per", "29", "2", "", "#1998 ring"});
            const std::optional<PersonRecord> result = RunPerson(dlg, run, [&](DialogDriver& d) {
                if (typed) {
                    d.Type(IDC_NAME, "Per");
                    d.Clear(IDC_DAY);
                    d.Type(IDC_DAY, "29");
                    d.Clear(IDC_MONTH);
                    d.Type(IDC_MONTH, "2");
                    d.Clear(IDC_YEAR);
                    d.Click(IDC_NAME); // the year field's rule runs as the focus leaves it
                }
                // The year field's rule leaves an empty year empty; it does not reset it to "1900"
                // as it does for a year that is not digits.
                EXPECT_EQ(d.Text(IDC_YEAR), "");
                // With no year, 29 February passes the OK check, whereas 29.2.1999 is refused in
                // the OK test below.
                d.Click(IDOK);
            });
            ASSERT_TRUE(result);
            EXPECT_TRUE(run.MessageBoxes().empty());
            EXPECT_EQ(result->year, "");
            EXPECT_EQ(result->day, "29");
            // The month comes back as "2", just as typed or given, with no leading zero added.
            EXPECT_EQ(result->month, "2");
        }
    }
    // The help says so, in both languages.
    for (const bool nameEmpty : {true, false}) {
        for (const bool memo : {true, false}) {
            const std::string english = PersonHelpText(nameEmpty, memo, Language::kEnglish);
            EXPECT_NE(english.find("empty when the year is not known"), std::string::npos)
                << english;
            const std::string norwegian = PersonHelpText(nameEmpty, memo, Language::kNorwegian);
            EXPECT_NE(norwegian.find("året ikke er kjent"), std::string::npos) << norwegian;
        }
    }
}

TEST(PersonDlg, DatesThatPassTheFieldRulesStayAsTyped) {
    ScriptedRun run;
    CPersonDlg dlg(nullptr, Language::kEnglish, Anna());
    const std::optional<PersonRecord> result = RunPerson(dlg, run, [](DialogDriver& d) {
        d.Clear(IDC_DAY);
        d.Type(IDC_DAY, "7");
        d.Clear(IDC_MONTH);
        d.Type(IDC_MONTH, "3");
        d.Clear(IDC_YEAR);
        // "-44" passes because a minus is allowed in front of the year's digits.
        d.Type(IDC_YEAR, "-44");
        d.Click(IDOK);
    });
    ASSERT_TRUE(result);
    // Single-digit day and month are kept as typed and not padded to "07" and "03".
    EXPECT_EQ(result->day, "7");
    EXPECT_EQ(result->month, "3");
    EXPECT_EQ(result->year, "-44");
    EXPECT_EQ(result->name, "Anna Lind");
}

TEST(PersonDlg, OkWithABadDateOrNameWarnsAndStaysOpenWithTheFieldsAsTyped) {
    struct Case {
        char language;
        std::string name, day, month, year, message;
    };
    // 1900 can be divided by 100 but not by 400, so it gets the Gregorian message, while 1999 gets
    // the plain one. '#' is refused in name and year, and it is also the character that separates
    // entries in the memo text.
    const std::vector<Case> cases = {
        {'E', "Anna", "29", "2", "1999", "1999 is not leap year."},
        {'E', "Anna", "29", "02", "1900",
         "1900 is not leap year according to the Gregorian calendar,"},
        {'N', "Anna", "31", "4", "1962",
         std::string("Feil i dato,\ndet er ikke 31 dager i måned "
                     "nummer 4")},
        {'E', "", "7", "3", "1962", "The Name field must contain a string"},
        {'E', "An#na", "7", "3", "1962", "The Name field cannot contain any hash ('#') characters"},
        {'E', "Anna", "7", "3", "19#0", "The Year field cannot contain any hash ('#') characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ScriptedRun run;
        run.AnswerMessageBox(IDOK);
        // The year field's own rule refuses a '#' as the focus leaves it, so such a year can
        // only come from the opener.
        const bool yearGiven = c.year.find('#') != std::string::npos;
        CPersonDlg dlg(nullptr, LanguageOfCode(c.language),
                       yearGiven ? PersonRecord{"", c.day, c.month, c.year, ""} : PersonRecord{});
        const std::optional<PersonRecord> result = RunPerson(dlg, run, [&](DialogDriver& d) {
            if (!c.name.empty()) {
                d.Type(IDC_NAME, c.name);
            }
            // Each field is cleared before typing; otherwise the typed text would join the
            // starting date already in the field.
            for (auto [id, text] : {std::pair{IDC_DAY, c.day}, std::pair{IDC_MONTH, c.month},
                                    std::pair{IDC_YEAR, c.year}}) {
                // Skipping the year keeps the opener's '#' year untouched, so that only the OK
                // check sees it.
                if (id == IDC_YEAR && yearGiven) {
                    continue;
                }
                d.Clear(id);
                d.Type(id, text);
            }
            d.Click(IDOK);
            // A refused OK changes no field, so "02" stays "02" and the empty name stays empty.
            EXPECT_EQ(d.Text(IDC_NAME), c.name);
            EXPECT_EQ(d.Text(IDC_DAY), c.day);
            EXPECT_EQ(d.Text(IDC_MONTH), c.month);
            EXPECT_EQ(d.Text(IDC_YEAR), c.year);
            // OK did not close the dialog, so Escape does, and Run gives nullopt.
            d.Escape();
        });
        EXPECT_FALSE(result);
        ASSERT_EQ(run.MessageBoxes().size(), 1u);
        ExpectWarning(run.MessageBoxes()[0], c.message);
    }
}

// A year the opener gives is read back from a stored record by its digits alone; OK refuses one
// that is not digits with the year field's message and leaves the field as it is.
TEST(PersonDlg, OkRefusesAYearThatIsNotDigitsFromTheOpener) {
    struct Case {
        char language;
        std::string year, message;
    };
    const std::vector<Case> cases = {
        {'E', "19x5", "Use only digits in the Date of Year field"},
        {'N', "1-9", std::string("Kun tall er tillatt i Fødselsår feltet")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        ScriptedRun run;
        run.AnswerMessageBox(IDOK);
        PersonRecord anna = Anna();
        anna.year = c.year;
        // The year field never gets the focus, so its own rule never runs, and only the OK check
        // can see the bad year.
        CPersonDlg dlg(nullptr, LanguageOfCode(c.language), anna);
        const std::optional<PersonRecord> result = RunPerson(dlg, run, [&](DialogDriver& d) {
            d.Click(IDOK);
            // OK does not reset the field the way leaving the field does; the bad year stays for
            // the user to correct.
            EXPECT_EQ(d.Text(IDC_YEAR), c.year);
            d.Escape();
        });
        EXPECT_FALSE(result);
        ASSERT_EQ(run.MessageBoxes().size(), 1u);
        ExpectWarning(run.MessageBoxes()[0], c.message);
    }
}

// Enter reaches OK without moving the focus; the rule of the field being typed in still runs,
// so that a day or month out of range cannot slip through.
TEST(PersonDlg, EnterInADateFieldRunsItsRuleBeforeOk) {
    ScriptedRun run;
    run.AnswerMessageBox(IDOK);
    CPersonDlg dlg(nullptr, Language::kEnglish, Anna());
    // The first Enter runs the day rule, which warns and resets "0" to "31", and the dialog stays
    // open. The second Enter finds nothing wrong and closes it with OK.
    const std::optional<PersonRecord> result = RunPerson(dlg, run, [](DialogDriver& d) {
        d.Clear(IDC_DAY);
        d.Type(IDC_DAY, "0");
        d.Enter();
        EXPECT_EQ(d.Text(IDC_DAY), "31");
        d.Enter();
    });
    ASSERT_EQ(run.MessageBoxes().size(), 1u);
    ExpectWarning(run.MessageBoxes()[0], "Day number must be between 1 and 31");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->day, "31");
}

TEST(PersonDlg, FillsTheMemoListWithTheEntriesOfTheMemoTextInSortedOrder) {
    struct Case {
        std::string memo;
        std::vector<std::string> list;
    };
    // Entries are sorted by their text, so "1998 ring" comes before "2001 trip". Of "#a#bc#def"
    // only "def" is listed. A lone blank gives an empty list, just as an empty memo does.
    const std::vector<Case> cases = {
        {"#2001 trip#1998 ring", {"1998 ring", "2001 trip"}},
        {"#a#bc#def", {"def"}},
        {"", {}},
        {" ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memo);
        ScriptedRun run;
        CPersonDlg dlg(nullptr, Language::kEnglish, Anna(c.memo));
        const std::optional<PersonRecord> result = RunPerson(dlg, run, [&](DialogDriver& d) {
            EXPECT_EQ(MemoList(d), c.list);
            d.Click(IDOK);
        });
        ASSERT_TRUE(result);
        // Opening and closing with OK hands back the memo text exactly as given, the lone blank
        // included.
        EXPECT_EQ(result->memo, c.memo);
    }
}

TEST(PersonDlg, AddingAnEntryAppendsItToTheMemoText) {
    ScriptedRun run;
    CPersonDlg dlg(nullptr, Language::kEnglish, Anna("#2001 trip"));
    // The entry dialog's script is registered before Run, and it runs when the person dialog opens
    // that dialog. The name is shown there, and there is no delete button for a new entry.
    run.OnDialog(IDD_MEMO_ENTRY, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_MEMO_NAME), "Anna Lind");
        EXPECT_FALSE(d.IsVisible(IDC_MEMO_DELETE));
        d.Type(IDC_MEMO_KEY, "2005");
        d.Type(IDC_MEMO_COMMENT, "party");
        d.Click(IDOK);
    });
    const std::optional<PersonRecord> result = RunPerson(dlg, run, [](DialogDriver& d) {
        // 'w' is the access key of "&Write in Memo List", so this opens the entry dialog just as
        // clicking the button does.
        d.AccessKey('w');
        EXPECT_EQ(MemoList(d), (std::vector<std::string>{"2001 trip", "2005 party"}));
        d.Click(IDOK);
    });
    ASSERT_TRUE(result);
    // The new entry is appended to the end of the text as '#', key, blank, comment, after the
    // entries already there.
    EXPECT_EQ(result->memo, "#2001 trip#2005 party");
}

TEST(PersonDlg, ChangingAndRemovingEntriesRebuildTheMemoText) {
    ScriptedRun run;
    CPersonDlg dlg(nullptr, Language::kEnglish, Anna("#2001 trip#1998 ring"));
    // The list shows '1998 ring' first; it becomes '1998 watch'.
    run.OnDialog(IDD_MEMO_ENTRY, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_MEMO_KEY), "1998");
        EXPECT_EQ(d.Text(IDC_MEMO_COMMENT), "ring");
        EXPECT_TRUE(d.IsVisible(IDC_MEMO_DELETE));
        d.Clear(IDC_MEMO_COMMENT);
        d.Type(IDC_MEMO_COMMENT, "watch");
        d.Click(IDOK);
    });
    run.OnDialog(IDD_MEMO_ENTRY, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_MEMO_COMMENT), "trip");
        d.Click(IDC_MEMO_DELETE);
    });
    run.OnDialog(IDD_MEMO_ENTRY, [](DialogDriver& d) { d.Click(IDC_MEMO_DELETE); });
    const std::optional<PersonRecord> result = RunPerson(dlg, run, [](DialogDriver& d) {
        d.DoubleClickItem(IDC_MEMO_LIST, 0);
        // The rebuilt text starts with a blank and keeps the memo text's own order, "2001 trip"
        // before "1998", while the list below stays sorted.
        EXPECT_EQ(d.Text(IDC_MEMO_TEXT), " #2001 trip#1998 watch");
        EXPECT_EQ(MemoList(d), (std::vector<std::string>{"1998 watch", "2001 trip"}));
        // In the sorted list, index 1 is now "2001 trip", which the second entry script checks
        // before it deletes.
        d.DoubleClickItem(IDC_MEMO_LIST, 1);
        EXPECT_EQ(d.Text(IDC_MEMO_TEXT), " #1998 watch");
        d.DoubleClickItem(IDC_MEMO_LIST, 0);
        EXPECT_TRUE(MemoList(d).empty());
        d.Click(IDOK);
    });
    ASSERT_TRUE(result);
    // With every entry removed, the memo text is the lone leading blank, not an empty string.
    EXPECT_EQ(result->memo, " ");
}

TEST(PersonDlg, CancellingTheMemoEntryDialogChangesNothing) {
    ScriptedRun run;
    CPersonDlg dlg(nullptr, Language::kEnglish, Anna("#2001 trip#1998 ring"));
    run.OnDialog(IDD_MEMO_ENTRY, [](DialogDriver& d) {
        d.Clear(IDC_MEMO_COMMENT);
        d.Escape();
    });
    const std::optional<PersonRecord> result = RunPerson(dlg, run, [](DialogDriver& d) {
        d.DoubleClickItem(IDC_MEMO_LIST, 0);
        d.Click(IDOK);
    });
    ASSERT_TRUE(result);
    // A cancelled entry dialog does not rebuild the memo, so there is no leading blank and the
    // text is unchanged.
    EXPECT_EQ(result->memo, "#2001 trip#1998 ring");
}

// A memo text of exactly size characters: 150 entries that come back unchanged when split and
// composed again, then one filler entry.
std::string MemoOfSize(std::size_t size) {
    // Each entry is '#', a three-digit key, a blank and 190 characters, which makes 195. 150
    // entries make 29,250. Filler "#999 " adds 5 more, so the filler comment is size minus 29,255
    // long and the total is exactly size.
    std::string memo;
    for (int i = 100; i < 250; ++i) {
        memo = AppendMemoEntry(memo, std::to_string(i) + " " + std::string(190, 'c'));
    }
    // size has to be at least 29,255, or the unsigned subtraction wraps around.
    return AppendMemoEntry(memo, "999 " + std::string(size - memo.size() - 5, 'f'));
}

// An entry that would push the record past its 29,999 characters is refused whole; nothing is
// cut, and what is already there stays.
TEST(PersonDlg, RefusesAnEntryThatWouldMakeTheRecordTooLong) {
    // Room for exactly four more characters: '#', key "1", the blank and one of comment.
    const std::string full = MemoOfSize(kMaxMemoTextLength - 4);
    // fits says whether an entry with key "1" and this comment still fits in the four characters
    // that are left.
    struct Case {
        char language;
        std::string comment; // key "1"
        bool fits;
    };
    const std::vector<Case> cases = {
        {'E', "a", true},
        {'E', "ab", false},
        {'N', "ab", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comment);
        ScriptedRun run;
        if (!c.fits) {
            run.AnswerMessageBox(IDOK);
        }
        CPersonDlg dlg(nullptr, LanguageOfCode(c.language), Anna(full));
        run.OnDialog(IDD_MEMO_ENTRY, [&](DialogDriver& d) {
            d.Type(IDC_MEMO_KEY, "1");
            d.Type(IDC_MEMO_COMMENT, c.comment);
            d.Click(IDOK);
        });
        const std::optional<PersonRecord> result = RunPerson(dlg, run, [&](DialogDriver& d) {
            d.Click(IDC_WRITE_MEMO);
            // 150 entries plus the filler make 151, and 152 once the new entry fits.
            EXPECT_EQ(MemoList(d).size(), c.fits ? 152u : 151u);
            d.Click(IDOK);
        });
        ASSERT_TRUE(result);
        // A refused entry leaves the memo text exactly as full, with no part of the entry added.
        EXPECT_EQ(result->memo, c.fits ? full + "#1 " + c.comment : full);
        ASSERT_EQ(run.MessageBoxes().size(), c.fits ? 0u : 1u);
        if (!c.fits) {
            const ShownMessageBox& box = run.MessageBoxes()[0];
            EXPECT_TRUE(box.warningIcon);
            EXPECT_NE(box.text.find("29999"), std::string::npos);
            // What was checked: the memo text's room, and the length it would have had.
            EXPECT_NE(box.text.find(" " + std::to_string(kMaxMemoTextLength) + " "),
                      std::string::npos)
                << box.text;
            EXPECT_NE(box.text.find(" " + std::to_string(kMaxMemoTextLength + 1) + " "),
                      std::string::npos)
                << box.text;
            // The message has to start with the refusal sentence of its language; the numbers come
            // later in the text.
            EXPECT_EQ(box.text.find(c.language == 'N' ? "Det er ikke plass" : "There is no room"),
                      0u);
        }
    }
}

TEST(PersonDlg, RefusesAChangeThatWouldMakeTheRecordTooLongButAllowsRemoving) {
    // Exactly full: rebuilding adds the leading blank, one character too many.
    const std::string full = MemoOfSize(kMaxMemoTextLength);
    ScriptedRun run;
    run.AnswerMessageBox(IDOK);
    CPersonDlg dlg(nullptr, Language::kEnglish, Anna(full));
    // The first entry dialog answers OK without a change. The rebuild would still add the leading
    // blank, one character past the limit, so it is refused with the one message box.
    run.OnDialog(IDD_MEMO_ENTRY, [](DialogDriver& d) { d.Click(IDOK); });
    run.OnDialog(IDD_MEMO_ENTRY, [](DialogDriver& d) { d.Click(IDC_MEMO_DELETE); });
    const std::optional<PersonRecord> result = RunPerson(dlg, run, [&](DialogDriver& d) {
        // Keys sort as text, so entry "100" comes before the others and "999" comes last; index 0
        // is entry 100.
        d.DoubleClickItem(IDC_MEMO_LIST, 0);
        EXPECT_EQ(d.Text(IDC_MEMO_TEXT), full);
        EXPECT_EQ(MemoList(d).size(), 151u);
        // Removing is allowed even though the rebuild adds the leading blank: 195 characters go
        // and 1 comes in, so the text is full.size() minus 194.
        d.DoubleClickItem(IDC_MEMO_LIST, 0);
        EXPECT_EQ(MemoList(d).size(), 150u);
        d.Click(IDOK);
    });
    EXPECT_EQ(run.MessageBoxes().size(), 1u);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->memo.size(), full.size() - 194);
    // After the removal, the text starts with the blank and then the entry with key 101, the
    // lowest key left.
    EXPECT_EQ(result->memo.find(" #101 "), 0u);
}

TEST(PersonDlg, HelpFollowsTheNameAsLastReadAndTheMemoList) {
    struct Case {
        char language;
        std::string memo, typedName, begins, ends;
    };
    const std::vector<Case> cases = {
        {'E', "", "", "Insert name and date of birth. Use two digits for day of\n",
         "the 'Write in Memo List' button\n\n"},
        {'E', "", "Anna", "Click the field you want to edit and insert new data\n",
         "\nTo create a memo list for the person click the\n'Write in Memo List' button\n"},
        {'E', "#1998 ring", "Anna", "Click the field you want to edit and insert new data\n",
         "the element\n\nTo add new elements to the memo list click the\n"
         "'Write in Memo List' button\n"},
        {'N', "", "", std::string("Skriv navn og fødselsdato.\n"),
         std::string("ved å klikke på 'Skriv i minnebok' knappen\n")},
        {'N', "", "Anna", "Klikk i feltet du vil endre og skriv inn nye data.\n\n",
         "'Skriv i minnebok' knappen\n"},
        {'N', "#1998 ring", "Anna", "Klikk i feltet du vil endre og skriv inn nye data.\n\n",
         "'Skriv i minnebok' knappen\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.language) + " '" + c.typedName + "' " + c.memo);
        ScriptedRun run;
        run.AnswerMessageBox(IDOK);
        // The record has no name, so the help text depends only on what the name field held when
        // the focus last left it.
        CPersonDlg dlg(nullptr, LanguageOfCode(c.language), {"", "", "", "", c.memo});
        RunPerson(dlg, run, [&](DialogDriver& d) {
            // Read only when the focus leaves the name field.
            if (!c.typedName.empty()) {
                d.Type(IDC_NAME, c.typedName);
                // Tab takes the focus out of the name field, and only then is the typed name read.
                d.Tab();
            }
            d.Click(IDC_PERSON_HELP);
            d.Escape();
        });
        ASSERT_EQ(run.MessageBoxes().size(), 1u);
        const ShownMessageBox& box = run.MessageBoxes()[0];
        // Unlike the warnings, the help box has the program's caption and no warning icon.
        EXPECT_EQ(box.caption, "Jubelio");
        EXPECT_FALSE(box.warningIcon);
        // Only the beginning and the end of the help are checked, and they differ between a new
        // and a named person and with or without memo entries.
        EXPECT_EQ(box.text.find(c.begins), 0u) << box.text;
        ASSERT_GE(box.text.size(), c.ends.size());
        EXPECT_EQ(box.text.substr(box.text.size() - c.ends.size()), c.ends) << box.text;
    }
    // The two Norwegian variants for a named person differ in the middle.
    EXPECT_NE(PersonHelpText(false, true, Language::kNorwegian),
              PersonHelpText(false, false, Language::kNorwegian));
}

// Names in any script are typed as they are and come back in normalization form C, however they
// were typed; a paste with a control character is refused with the reason, in both languages.
TEST(PersonDlg, TakesNamesInAnyScriptAndSaysWhyAPasteIsRefused) {
    for (const char language : {'E', 'N'}) {
        SCOPED_TRACE(language);
        ScriptedRun run;
        run.AnswerMessageBox(IDOK);
        CPersonDlg dlg(nullptr, LanguageOfCode(language), Anna());
        const std::optional<PersonRecord> result = RunPerson(dlg, run, [](DialogDriver& d) {
            d.Clear(IDC_NAME);
            // Vietnamese typed with combining marks, as some input methods send it.
            d.Type(IDC_NAME, "Nguye\xCC\x82\xCC\x83n Łukasz Иван 王 Ζωή Zoë");
            // The clipboard text starts with a tab, a control character, so the paste into the
            // name field is refused.
            QApplication::clipboard()->setText(QStringLiteral("\tEve"));
            QTest::keyClick(d.Widget(IDC_NAME), Qt::Key_V, Qt::ControlModifier);
            d.Click(IDOK);
        });
        ASSERT_TRUE(result);
        // The refused paste leaves the typed name as it was, with "Eve" not added.
        EXPECT_EQ(result->name, "Nguyễn Łukasz Иван 王 Ζωή Zoë");
        ASSERT_EQ(run.MessageBoxes().size(), 1u);
        ExpectWarning(run.MessageBoxes()[0],
                      std::string(Text(TextId::kInputRefused, LanguageOfCode(language))));
    }
}

} // namespace
} // namespace jubelio
