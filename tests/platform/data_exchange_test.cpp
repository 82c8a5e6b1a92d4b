// SPDX-License-Identifier: GPL-3.0-or-later
// Data exchange: all fields in one sweep, refusals with their message and the focus on the field.
#include "platform/application.h"
#include "platform/testing/scripted_run.h"
#include "test_form.h"

#include <Qt>
#include <gtest/gtest.h>

namespace jubelio::platform::test {
namespace {

using testing::DialogDriver;
using testing::ScriptedRun;

// number starts at 41, so a refused entry is seen to leave the member as it was. The form
// exchanges the integer first and then the note, which is limited to 5 characters.
class NumberForm : public CDialog {
public:
    NumberForm() : CDialog(kFormTemplate) {}
    int number = 41;
    std::string limited = "abc";

protected:
    void DoDataExchange(DataExchange& dx) override {
        dx.Integer(IDC_FIELD, number);
        dx.MaxChars(IDC_NOTE, limited, 5);
    }
};

// One case holds the text typed, whether OK accepts it, and the value number must hold after
// DoModal.
struct IntegerCase {
    const char* typed;
    bool accepted;
    int value;
};

TEST(DataExchange, IntegerFieldAcceptsOnlyAnInteger) {
    // Spaces around the number and a leading sign are accepted. An empty entry, trailing letters
    // or a lone sign are refused. 2147483647 is the largest int, so one more is refused as out of
    // range.
    const IntegerCase cases[] = {
        {"12", true, 12},
        {" -7 ", true, -7},
        {"+3", true, 3},
        {"0", true, 0},
        {"", false, 41},
        {"x", false, 41},
        {"1x", false, 41},
        {"-", false, 41},
        {"2147483647", true, 2147483647},
        {"2147483648", false, 41},
    };
    for (const IntegerCase& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedRun run;
        NumberForm form;
        // A refused entry raises exactly one message box. Its answer is queued before the dialog
        // opens, so the box closes with IDOK.
        if (!c.accepted) {
            run.AnswerMessageBox(IDOK);
        }
        run.OnDialog(kFormTemplate.id, [&](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_FIELD), "41");
            d.Clear(IDC_FIELD);
            d.Type(IDC_FIELD, c.typed);
            // Nothing is typed into the note, so its "abc" stays within the 5-character limit and
            // only the integer decides the outcome.
            d.Type(IDC_NOTE, "");
            d.Click(IDOK);
            if (!c.accepted) {
                // Refused: the dialog stays open with the focus on the field, as typed.
                EXPECT_TRUE(d.Dialog().HasWindow());
                EXPECT_EQ(d.FocusId(), IDC_FIELD);
                EXPECT_EQ(d.Text(IDC_FIELD), c.typed);
                // Escape cancels the dialog after the refusal, so DoModal returns IDCANCEL and
                // number keeps 41.
                d.Escape();
            }
        });
        EXPECT_EQ(form.DoModal(), c.accepted ? IDOK : IDCANCEL);
        EXPECT_EQ(form.number, c.value);
        if (!c.accepted) {
            ASSERT_EQ(run.MessageBoxes().size(), 1u);
            const testing::ShownMessageBox& box = run.MessageBoxes()[0];
            EXPECT_EQ(box.text, "Please enter an integer.");
            // No caption was given, so the box falls back to ApplicationName().
            EXPECT_FALSE(box.captionGiven);
            EXPECT_EQ(box.caption, ApplicationName());
            EXPECT_TRUE(box.warningIcon);
            EXPECT_FALSE(box.yesNo);
        }
    }
}

// The edit stops typing at 5 characters. A longer value set in code before the dialog opens is
// shown whole, and OK then refuses it with the focus on the note.
TEST(DataExchange, MaxCharsLimitsTypingAndRefusesALongerText) {
    ScriptedRun run;
    NumberForm form;
    run.OnDialog(kFormTemplate.id, [](DialogDriver& d) {
        d.Type(IDC_NOTE, "123456");
        EXPECT_EQ(d.Text(IDC_NOTE), "12345");
        d.Click(IDOK);
    });
    EXPECT_EQ(form.DoModal(), IDOK);
    EXPECT_EQ(form.limited, "12345");

    NumberForm longer;
    longer.limited = "abcdefg";
    // The same run is reused, so the queued answer serves the second dialog's box, and
    // MessageBoxes holds only that one.
    run.AnswerMessageBox(IDOK);
    run.OnDialog(kFormTemplate.id, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_NOTE), "abcdefg");
        d.Click(IDOK);
        EXPECT_EQ(d.FocusId(), IDC_NOTE);
        d.Escape();
    });
    EXPECT_EQ(longer.DoModal(), IDCANCEL);
    ASSERT_EQ(run.MessageBoxes().size(), 1u);
    EXPECT_EQ(run.MessageBoxes()[0].text, "Please enter no more than 5 characters.");
}

// The group box (kGroup) ends the first radio group, so the third button is a group of its own.
TEST(DataExchange, CheckAndRadioGroupFollowTheirMembers) {
    // A radio value of -1 leaves both tracked buttons unchecked, since the checks below compare
    // against 0 and 1.
    for (int radio : {-1, 0, 1}) {
        SCOPED_TRACE(radio);
        ScriptedRun run;
        RecordingForm form;
        form.check = true;
        form.radio = radio;
        run.OnDialog(kFormTemplate.id, [radio](DialogDriver& d) {
            CDialog& dialog = d.Dialog();
            EXPECT_TRUE(dialog.GetDlgItem(IDC_CHECK).GetCheck());
            EXPECT_EQ(dialog.GetDlgItem(IDC_FIRST_RADIO).GetCheck(), radio == 0);
            EXPECT_EQ(dialog.GetDlgItem(IDC_SECOND_RADIO).GetCheck(), radio == 1);
            d.Click(IDC_CHECK);
            d.Click(IDC_FIRST_RADIO);
            d.Click(IDC_FIRST_RADIO); // a second click keeps it checked
            d.Key(Qt::Key_Right);     // the arrow moves on within the group and checks
            // The third button is in its own group, so clicking it leaves the second button
            // checked.
            d.Click(IDC_THIRD_RADIO);
            EXPECT_FALSE(dialog.GetDlgItem(IDC_FIRST_RADIO).GetCheck());
            EXPECT_TRUE(dialog.GetDlgItem(IDC_SECOND_RADIO).GetCheck());
            d.Click(IDOK);
        });
        EXPECT_EQ(form.DoModal(), IDOK);
        EXPECT_FALSE(form.check);
        EXPECT_EQ(form.radio, 1);
        // The log records each handler in the order of the clicks above, with OnOK last once the
        // exchange has passed.
        EXPECT_EQ(form.log,
                  (std::vector<std::string>{"kill field", "check", "red", "red", "green", "OnOK"}));
    }
}

// Without its window a dialog exchanges nothing, so its members keep their values.
TEST(DataExchange, NoExchangeWithoutWindow) {
    NumberForm form;
    // UpdateData(true) reports false when the dialog has no window and copies nothing into the
    // members.
    EXPECT_FALSE(form.UpdateData(true));
    EXPECT_EQ(form.number, 41);
}

} // namespace
} // namespace jubelio::platform::test
