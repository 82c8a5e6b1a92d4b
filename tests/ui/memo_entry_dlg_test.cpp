// SPDX-License-Identifier: GPL-3.0-or-later
// The memo entry dialog through real keys and clicks on the offscreen platform: its texts, the
// remove button, the three ways out, the '#' check, line breaks in a comment and the help text.
#include "core/cp1252.h"
#include "platform/testing/scripted_run.h"
#include "res/resource_ids.h"
#include "ui/memo_entry_dlg.h"
#include "ui/memo_text.h"

#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace jubelio {
namespace {

using platform::IDCANCEL;
using platform::IDOK;
using platform::testing::DialogDriver;
using platform::testing::ScriptedRun;

// Opens the dialog as the person dialog would and runs script inside it.
MemoEntryResult RunMemoEntry(CMemoEntryDlg& dlg, ScriptedRun& run,
                             std::function<void(DialogDriver&)> script) {
    // The script is registered before Run because Run only returns once the dialog has ended, and
    // each script here ends it. A second call on the same run queues a second script for the next
    // opening.
    run.OnDialog(IDD_MEMO_ENTRY, std::move(script));
    // The result carries the answer (OK, remove or cancel) and the entry as it stood when the
    // dialog ended.
    return dlg.Run();
}

// One row of expected texts per language code given to LanguageOfCode.
struct LanguageTexts {
    char language;
    std::string caption, cancel, help, remove, keyLabel, commentLabel;
};

// The '\0' row expects the same texts as 'E', so a code that is neither 'N' nor 'E' gives the
// English dialog.
TEST(MemoEntryDlg, ShowsEveryTextInItsLanguageAndStartsOnOk) {
    const std::vector<LanguageTexts> cases = {
        {'N', "Legg inn data i minnebok", "&Avbryt", "&Hjelp", "&Fjern", std::string("År:"),
         "Kommentar:"},
        {'E', "Insert data in memo list", "&Cancel", "&Help", "&Delete", "Year:", "Comment:"},
        {'\0', "Insert data in memo list", "&Cancel", "&Help", "&Delete", "Year:", "Comment:"},
    };
    for (const LanguageTexts& c : cases) {
        // std::to_string takes the char as a number, so the trace reads for example "for code 78"
        // for 'N' and "for code 0" for '\0'.
        SCOPED_TRACE(c.caption + " for code " + std::to_string(c.language));
        ScriptedRun run;
        // The dialog opens with an existing entry, so both fields start filled and the remove
        // button is shown.
        CMemoEntryDlg dlg(nullptr, LanguageOfCode(c.language), "Anna Lind", {"1998", "ring"});
        RunMemoEntry(dlg, run, [&](DialogDriver& d) {
            EXPECT_EQ(d.Caption(), c.caption);
            EXPECT_EQ(d.Text(IDOK), "OK");
            EXPECT_EQ(d.Text(IDCANCEL), c.cancel);
            EXPECT_EQ(d.Text(IDC_HELP), c.help);
            EXPECT_EQ(d.Text(IDC_MEMO_DELETE), c.remove);
            EXPECT_EQ(d.Text(IDC_MEMO_KEY_LABEL), c.keyLabel);
            EXPECT_EQ(d.Text(IDC_MEMO_COMMENT_LABEL), c.commentLabel);
            EXPECT_EQ(d.Text(IDC_MEMO_NAME), "Anna Lind");
            EXPECT_EQ(d.Text(IDC_MEMO_KEY), "1998");
            EXPECT_EQ(d.Text(IDC_MEMO_COMMENT), "ring");
            // Focus starts on OK, so Enter right away would keep the entry unchanged.
            EXPECT_EQ(d.FocusId(), IDOK);
            // Escape only ends the dialog so Run returns; the answer is not checked here.
            d.Escape();
        });
    }
}

// The key plays no part: key "trip" with an empty comment gets no remove button, while an empty
// key with comment "ring" gets one.
TEST(MemoEntryDlg, OffersRemoveOnlyForAnEntryWithAComment) {
    struct Case {
        std::string key, comment;
        bool removable;
    };
    const std::vector<Case> cases = {
        {"", "", false}, {"trip", "", false}, {"", "ring", true}, {"1998", "ring", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("key '" + c.key + "', comment '" + c.comment + "'");
        ScriptedRun run;
        CMemoEntryDlg dlg(nullptr, Language::kEnglish, "", {c.key, c.comment});
        RunMemoEntry(dlg, run, [&](DialogDriver& d) {
            // The button is hidden, not just disabled, when there is nothing to remove.
            EXPECT_EQ(d.IsVisible(IDC_MEMO_DELETE), c.removable);
            d.Escape();
        });
    }
}

// Two ways remove and three cancel; each case runs the same dialog object twice so state left from
// the first run would show in the second.
TEST(MemoEntryDlg, RemoveAndCancelAreTwoWaysOut) {
    struct Case {
        std::string how;
        std::function<void(DialogDriver&)> act;
        bool remove;
    };
    const std::vector<Case> cases = {
        {"remove button", [](DialogDriver& d) { d.Click(IDC_MEMO_DELETE); }, true},
        {"remove access key", [](DialogDriver& d) { d.AccessKey('d'); }, true},
        {"Cancel button", [](DialogDriver& d) { d.Click(IDCANCEL); }, false},
        {"Escape", [](DialogDriver& d) { d.Escape(); }, false},
        {"close box", [](DialogDriver& d) { d.Close(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ScriptedRun run;
        CMemoEntryDlg dlg(nullptr, Language::kEnglish, "", {"1998", "ring"});
        // An earlier run that ended the other way must leave nothing behind.
        RunMemoEntry(dlg, run,
                     [&](DialogDriver& d) { d.Click(c.remove ? IDCANCEL : IDC_MEMO_DELETE); });
        // For remove cases the first run cancelled, for cancel cases it removed; the second run
        // must still give its own answer.
        const MemoEntryResult result = RunMemoEntry(dlg, run, [&](DialogDriver& d) {
            // The typed text is appended to "ring", but a removal returns the entry as it was
            // given, so the check at the end still expects "ring".
            d.Type(IDC_MEMO_COMMENT, " and watch");
            c.act(d);
        });
        EXPECT_EQ(result.answer, c.remove ? MemoEntryAnswer::kRemove : MemoEntryAnswer::kCancel);
        if (c.remove) {
            EXPECT_EQ(result.entry.comment, "ring");
        }
    }
}

// A '#' in either field is refused with one warning, and the fields keep what was typed until the
// user takes it out.
TEST(MemoEntryDlg, RefusesAHashInEitherFieldUntilItIsGone) {
    struct Case {
        char language;
        int field;
        std::string message;
    };
    const std::vector<Case> cases = {
        {'E', IDC_MEMO_KEY, "The Memo list cannot contain any hash ('#') characters"},
        {'E', IDC_MEMO_COMMENT, "The Memo list cannot contain any hash ('#') characters"},
        {'N', IDC_MEMO_COMMENT, "Minneboken kan ikke inneholde skigard ('#')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message + " from field " + std::to_string(c.field));
        ScriptedRun run;
        // One queued answer for the single warning box; a second refusal would find no answer
        // waiting.
        run.AnswerMessageBox(IDOK);
        // No entry is given, so both fields start empty and Type fills them from nothing.
        CMemoEntryDlg dlg(nullptr, LanguageOfCode(c.language), "");
        const MemoEntryResult result = RunMemoEntry(dlg, run, [&](DialogDriver& d) {
            const bool inKey = c.field == IDC_MEMO_KEY;
            d.Type(IDC_MEMO_KEY, inKey ? "2005#1" : "2005");
            d.Type(IDC_MEMO_COMMENT, inKey ? "party" : "party#1");
            // OK is refused here: the warning shows and the dialog stays open, so the script goes
            // on inside it.
            d.Click(IDOK);
            ASSERT_EQ(run.MessageBoxes().size(), 1u);
            const std::string typed = inKey ? "2005" : "party";
            // The refused field still holds the '#', for example "2005#1" when the key was the bad
            // field.
            EXPECT_EQ(d.Text(c.field), typed + "#1");
            d.Clear(c.field);
            d.Type(c.field, typed);
            // With the '#' gone the same confirm goes through and no second warning is shown.
            d.Enter();
        });
        ASSERT_EQ(run.MessageBoxes().size(), 1u);
        const auto& box = run.MessageBoxes()[0];
        EXPECT_EQ(box.text, c.message);
        // A caption was passed but it is empty, which is not the same as passing none.
        EXPECT_TRUE(box.captionGiven);
        EXPECT_EQ(box.caption, "");
        EXPECT_TRUE(box.warningIcon);
        EXPECT_EQ(result.answer, MemoEntryAnswer::kOk);
        EXPECT_EQ(result.entry.key, "2005");
        EXPECT_EQ(result.entry.comment, "party");
    }
}

// Reading a memo text skips segments of two characters or fewer; such an entry would be shown
// and saved, then lost at the next start. It is refused with the fields as typed.
TEST(MemoEntryDlg, RefusesAnEntryTooShortToBeReadBack) {
    struct Case {
        char language;
        std::string key, comment;
        bool refused;
    };
    const std::string english = "The memo list does not keep so short an element.\n"
                                "The Year and Comment fields must together hold at least two "
                                "characters.";
    const std::string norwegian{"Minneboken tar ikke vare på et så kort element.\n"
                                "Feltene År og Kommentar må til sammen ha minst to tegn."};
    // The cases sit on the boundary: no characters or one character in all is refused, two are
    // accepted whether in one field or split as "7" and "x".
    const std::vector<Case> cases = {
        {'E', "7", "", true},   {'N', "", "x", true},   {'E', "", "", true},
        {'E', "12", "", false}, {'E', "", "ab", false}, {'N', "7", "x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("key '" + c.key + "', comment '" + c.comment + "'");
        ScriptedRun run;
        // An answer is queued only where a warning is expected; for accepted entries the check
        // below requires that no box was shown.
        if (c.refused) {
            run.AnswerMessageBox(IDOK);
        }
        CMemoEntryDlg dlg(nullptr, LanguageOfCode(c.language), "");
        const MemoEntryResult result = RunMemoEntry(dlg, run, [&](DialogDriver& d) {
            d.Type(IDC_MEMO_KEY, c.key);
            d.Type(IDC_MEMO_COMMENT, c.comment);
            d.Click(IDOK);
            if (c.refused) {
                ASSERT_EQ(run.MessageBoxes().size(), 1u);
                EXPECT_EQ(d.Text(IDC_MEMO_KEY), c.key);
                EXPECT_EQ(d.Text(IDC_MEMO_COMMENT), c.comment);
                // Only the comment is replaced; the key stays as typed and reaches the result
                // unchanged.
                d.Clear(IDC_MEMO_COMMENT);
                d.Type(IDC_MEMO_COMMENT, "ring");
                d.Enter();
            }
        });
        EXPECT_EQ(result.answer, MemoEntryAnswer::kOk);
        EXPECT_EQ(result.entry.key, c.key);
        EXPECT_EQ(result.entry.comment, c.refused ? "ring" : c.comment);
        ASSERT_EQ(run.MessageBoxes().size(), c.refused ? 1u : 0u);
        if (c.refused) {
            const auto& box = run.MessageBoxes()[0];
            EXPECT_EQ(box.text, c.language == 'N' ? norwegian : english);
            EXPECT_EQ(box.caption, "");
            EXPECT_TRUE(box.warningIcon);
        }
    }
}

// Enter in the comment field ends the dialog with OK rather than adding a line, and the key may
// hold a blank, as in "1998 summer".
TEST(MemoEntryDlg, EnterInTheCommentFieldConfirms) {
    ScriptedRun run;
    CMemoEntryDlg dlg(nullptr, Language::kEnglish, "");
    const MemoEntryResult result = RunMemoEntry(dlg, run, [](DialogDriver& d) {
        d.Type(IDC_MEMO_KEY, "1998 summer");
        d.Type(IDC_MEMO_COMMENT, "a ring");
        d.Enter();
    });
    EXPECT_EQ(result.answer, MemoEntryAnswer::kOk);
    EXPECT_EQ(result.entry.key, "1998 summer");
    EXPECT_EQ(result.entry.comment, "a ring");
}

// A line break in a comment would split the record when the register file is read again. The
// comment field keeps pasted line breaks until OK; the single-line key field blanks them at once.
TEST(MemoEntryDlg, APastedLineBreakBecomesABlank) {
    // Both fields get the same clipboard text, which mixes a lone "\n" with a "\r\n" pair.
    for (int field : {IDC_MEMO_COMMENT, IDC_MEMO_KEY}) {
        SCOPED_TRACE(field);
        ScriptedRun run;
        CMemoEntryDlg dlg(nullptr, Language::kEnglish, "");
        QApplication::clipboard()->setText(QStringLiteral("ring\nand\r\nwatch"));
        const MemoEntryResult result = RunMemoEntry(dlg, run, [field](DialogDriver& d) {
            d.Focus(field);
            d.Key(Qt::Key_V, Qt::ControlModifier);
            // The comment field still holds a line break after the paste; it is only turned into a
            // blank when OK is pressed.
            if (field == IDC_MEMO_COMMENT) {
                ASSERT_NE(d.Text(field).find('\n'), std::string::npos);
            }
            d.Click(IDOK);
        });
        EXPECT_EQ(result.answer, MemoEntryAnswer::kOk);
        // Each break, single or paired, became one blank: "ring\nand\r\nwatch" gives "ring and
        // watch".
        EXPECT_EQ(field == IDC_MEMO_COMMENT ? result.entry.comment : result.entry.key,
                  "ring and watch");
    }
}

TEST(LineBreaksToBlanks, EachLineBreakIsOneBlank) {
    struct Case {
        std::string in, out;
    };
    // "\r\n" is one break and gives one blank, but "\n\r" is two breaks and gives two, as does
    // "\n\n".
    const std::vector<Case> cases = {
        {"a\r\nb", "a b"},  {"a\nb", "a b"}, {"a\rb", "a b"},          {"a\n\nb", "a  b"},
        {"\r\n\r\n", "  "}, {"\n\r", "  "},  {"no break", "no break"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LineBreaksToBlanks(c.in), c.out);
    }
}

// A name of one character or none is replaced by the example name "Kari", two characters are
// enough to be cited, and a 250-character name is cited cut to its first 199.
TEST(MemoEntryDlg, HelpCitesTheNameOrAnExampleName) {
    const std::string longName(250, 'n');
    struct Case {
        char language;
        std::string name, cited, yearSentence;
    };
    const std::string english = " in 1998, you write 1998 in the upper field\n";
    const std::string norwegian(" i 1998, skriver du 1998 i øverste felt\n");
    const std::vector<Case> cases = {
        {'E', "", "Kari", english},
        {'E', "A", "Kari", english},
        {'E', "Al", "Al", english},
        {'N', "Anna Lind", "Anna Lind", norwegian},
        {'E', longName, longName.substr(0, 199), english},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.substr(0, 20));
        ScriptedRun run;
        // Help shows one information box, answered here before the dialog is closed with Escape.
        run.AnswerMessageBox(IDOK);
        CMemoEntryDlg dlg(nullptr, LanguageOfCode(c.language), c.name);
        RunMemoEntry(dlg, run, [](DialogDriver& d) {
            d.Click(IDC_HELP);
            d.Escape();
        });
        ASSERT_EQ(run.MessageBoxes().size(), 1u);
        const auto& box = run.MessageBoxes()[0];
        // Unlike the '#' warning, the help box has the program caption and no warning icon.
        EXPECT_EQ(box.caption, "Jubelio");
        EXPECT_FALSE(box.warningIcon);
        // The cited name starts a line, so the search includes the line break in front of it.
        EXPECT_NE(box.text.find("\n" + c.cited + c.yearSentence), std::string::npos) << box.text;
    }
}

// MemoEntryHelpText is called directly, without opening the dialog.
TEST(MemoEntryDlg, HelpTextsCarryTheirFixedSentences) {
    const std::string english = MemoEntryHelpText("Anna", Language::kEnglish);
    for (const std::string part :
         {"Insert date of the year and a short sentence for what you want to remember.\n",
          "If you for example want to remember that you gave a vase in birthday present to\n"
          "Anna in 1998, you write 1998 in the upper field\n"
          "and Vase in the lower field, and then press the OK button\n\n",
          "You may use any single word or number as input in the upper field"}) {
        EXPECT_NE(english.find(part), std::string::npos) << part;
    }
    const std::string norwegian = MemoEntryHelpText("Anna", Language::kNorwegian);
    EXPECT_NE(norwegian.find("\nAnna i 1998, skriver du 1998 i øverste felt\n"
                             "og Vase i nederste felt og trykker på OK\n\n"),
              std::string::npos);
}

} // namespace
} // namespace jubelio
