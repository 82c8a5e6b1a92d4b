// Dialogs of the program worked with the keyboard alone: the memo list of the person dialog and
// the English radio button of the language dialog, which has no text of its own.
#include "platform/testing/scripted_run.h"
#include "res/resource_ids.h"
#include "ui/language_dlg.h"
#include "ui/person_dlg.h"

#include <QtCore/qnamespace.h>
#include <gtest/gtest.h>

namespace jubelio {
namespace {

using platform::IDOK;
using platform::testing::DialogDriver;
using platform::testing::ScriptedRun;

TEST(KeyboardOnly, TheMemoListIsReachedByTabAndSpaceOpensItsCurrentEntry) {
    ScriptedRun run;
    CPersonDlg dlg;
    dlg.m_language = Language::kEnglish;
    dlg.m_name = "Anna Lind";
    dlg.m_day = "07";
    dlg.m_month = "03";
    dlg.m_year = "1962";
    dlg.m_memo = "#2001 trip#1998 ring";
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
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_memo, " #2001 trip#1998 watch");
}

// The label "&English" stands for the radio button beside it, as "&Norwegian" does for its own.
TEST(KeyboardOnly, TheEnglishLabelsAccessKeySelectsTheRadioButtonItNames) {
    ScriptedRun run;
    CLanguageDlg dlg;
    dlg.m_language = Language::kEnglish;
    dlg.m_choice = 0;
    run.OnDialog(IDD_LANGUAGE, [](DialogDriver& d) {
        d.AccessKey('e');
        EXPECT_EQ(d.FocusId(), IDC_ENGLISH);
        EXPECT_EQ(d.Dialog().GetDlgItem(IDC_ENGLISH).GetCheck(), 1);
        EXPECT_EQ(d.Dialog().GetDlgItem(IDC_NORWEGIAN).GetCheck(), 0);
        // The last choice decides, so the label's key must click the button, not only focus it.
        d.AccessKey('n');
        EXPECT_EQ(d.Dialog().GetDlgItem(IDC_NORWEGIAN).GetCheck(), 1);
        d.AccessKey('e');
        d.Enter();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_chosen, Language::kEnglish);
    EXPECT_EQ(dlg.m_choice, 1);
}

} // namespace
} // namespace jubelio
