// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs of the program worked with the keyboard alone: the memo list of the person dialog and
// the English radio button of the language dialog, which has no text of its own.
#include "platform/testing/scripted_run.h"
#include "res/resource_ids.h"
#include "ui/language_dlg.h"
#include "ui/person_dlg.h"

#include <QtCore/qnamespace.h>
#include <gtest/gtest.h>

#include <optional>

namespace jubelio {
namespace {

using platform::testing::DialogDriver;
using platform::testing::ScriptedRun;

TEST(KeyboardOnly, TheMemoListIsReachedByTabAndSpaceOpensItsCurrentEntry) {
    ScriptedRun run;
    CPersonDlg dlg(nullptr, Language::kEnglish,
                   {"Anna Lind", "07", "03", "1962", "#2001 trip#1998 ring"});
    // Reaching the list makes its first entry, '1998 ring', the current one.
    run.OnDialog(IDD_MEMO_ENTRY, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_MEMO_KEY), "1998");
        EXPECT_EQ(d.Text(IDC_MEMO_COMMENT), "ring");
        d.Type(IDC_MEMO_COMMENT, "watch");
        d.Enter();
    });
    run.OnDialog(IDD_PERSON, [](DialogDriver& d) {
        EXPECT_EQ(d.FocusId(), IDC_NAME);
        // Backwards from the first tab stop: the memo list is the last one.
        d.Key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(d.FocusId(), IDC_MEMO_LIST);
        d.Key(Qt::Key_Space);
        EXPECT_EQ(d.FocusId(), IDC_MEMO_LIST);
        d.Enter();
    });
    const std::optional<PersonRecord> person = dlg.Run();
    ASSERT_TRUE(person);
    EXPECT_EQ(person->memo, " #2001 trip#1998 watch");
}

// The label "&English" stands for the radio button beside it, as "&Norwegian" does for its own.
TEST(KeyboardOnly, TheEnglishLabelsAccessKeySelectsTheRadioButtonItNames) {
    ScriptedRun run;
    CLanguageDlg dlg(nullptr, Language::kEnglish);
    run.OnDialog(IDD_LANGUAGE, [](DialogDriver& d) {
        d.Click(IDC_NORWEGIAN);
        ASSERT_FALSE(d.Dialog().GetDlgItem(IDC_ENGLISH).GetCheck());
        d.AccessKey('e');
        EXPECT_EQ(d.FocusId(), IDC_ENGLISH);
        EXPECT_TRUE(d.Dialog().GetDlgItem(IDC_ENGLISH).GetCheck());
        EXPECT_FALSE(d.Dialog().GetDlgItem(IDC_NORWEGIAN).GetCheck());
        // The last choice decides, so the label's key must click the button, not only focus it.
        d.AccessKey('n');
        EXPECT_TRUE(d.Dialog().GetDlgItem(IDC_NORWEGIAN).GetCheck());
        d.AccessKey('e');
        EXPECT_TRUE(d.Dialog().GetDlgItem(IDC_ENGLISH).GetCheck());
        d.Enter();
    });
    const std::optional<LanguageChoice> choice = dlg.Run();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->chosen, Language::kEnglish);
}

} // namespace
} // namespace jubelio
