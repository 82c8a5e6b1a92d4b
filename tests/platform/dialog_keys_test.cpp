// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard and focus rules of dialogs, driven with real key presses and clicks.
#include "platform/testing/scripted_run.h"
#include "test_form.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace jubelio::platform::test {
namespace {

using testing::DialogDriver;
using testing::ScriptedRun;
using Log = std::vector<std::string>;

TEST(DialogKeys, EnterOnAPushButtonClicksThatButton) {
    ScriptedRun run;
    RecordingForm form;
    run.OnDialog(kFormTemplate.id, [](DialogDriver& d) {
        d.Focus(IDC_APPLY);
        d.Enter();
        d.Escape();
    });
    EXPECT_EQ(form.DoModal(), IDCANCEL);
    EXPECT_EQ(form.log, (Log{"kill field", "apply", "OnCancel"}));
}

// Enter away from a push button issues IDOK through OnOK; a multi-line field does not take it.
TEST(DialogKeys, EnterElsewhereIssuesOk) {
    for (int focus : {IDC_FIELD, IDC_NOTE, IDC_CHECK, IDC_SECOND_RADIO}) {
        SCOPED_TRACE(focus);
        ScriptedRun run;
        RecordingForm form;
        run.OnDialog(kFormTemplate.id, [focus](DialogDriver& d) {
            d.Type(IDC_NOTE, "memo");
            d.Focus(focus);
            d.Enter();
        });
        EXPECT_EQ(form.DoModal(), IDOK);
        EXPECT_EQ(form.log.back(), "OnOK");
        EXPECT_EQ(form.note, "memo");
    }
}

TEST(DialogKeys, EnterIssuesOkInAWindowWithoutOkButton) {
    ScriptedRun run;
    RecordingForm lists(kListTemplate);
    run.OnDialog(kListTemplate.id, [](DialogDriver& d) {
        d.Focus(IDC_LIST);
        d.Enter();
    });
    EXPECT_EQ(lists.DoModal(), IDOK);
    EXPECT_EQ(lists.log, (Log{"OnOK"}));
}

TEST(DialogKeys, EscapeAndCloseBoxIssueCancel) {
    for (bool closeBox : {false, true}) {
        ScriptedRun run;
        RecordingForm form;
        run.OnDialog(kFormTemplate.id, [closeBox](DialogDriver& d) {
            d.Focus(IDC_FIELD);
            closeBox ? d.Close() : d.Escape();
        });
        EXPECT_EQ(form.DoModal(), IDCANCEL);
        EXPECT_EQ(form.log.back(), "OnCancel");
    }
}

TEST(DialogKeys, AccessKeysWorkTheirControls) {
    ScriptedRun run;
    RecordingForm form;
    run.OnDialog(kFormTemplate.id, [](DialogDriver& d) {
        d.Focus(IDC_FIELD);
        d.AccessKey('k'); // the check box: ticks it
        EXPECT_TRUE(d.Dialog().GetDlgItem(IDC_CHECK).GetCheck());
        d.AccessKey('g'); // a radio button: selects it
        EXPECT_TRUE(d.Dialog().GetDlgItem(IDC_SECOND_RADIO).GetCheck());
        d.AccessKey('n'); // a label: the focus goes to the control after it
        EXPECT_EQ(d.FocusId(), IDC_FIELD);
        d.AccessKey('a'); // a push button: leaving the field first, then the click
        EXPECT_EQ(d.FocusId(), IDC_APPLY);
        d.AccessKey('c');
    });
    EXPECT_EQ(form.DoModal(), IDCANCEL);
    EXPECT_EQ(form.log, (Log{"kill field", "check", "green", "kill field", "apply", "OnCancel"}));
}

// Focus-out really fires, whatever takes the focus: the Tab key, or a button being clicked
// (before its click arrives).
TEST(DialogKeys, LeavingAFieldReportsKillFocusFirst) {
    ScriptedRun run;
    RecordingForm form;
    run.OnDialog(kFormTemplate.id, [](DialogDriver& d) {
        d.Type(IDC_FIELD, "x");
        d.Tab();
        EXPECT_EQ(d.FocusId(), IDC_NUMBER);
        d.Click(IDC_APPLY);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(form.DoModal(), IDCANCEL);
    EXPECT_EQ(form.log, (Log{"kill field", "kill number", "apply", "OnCancel"}));
}

TEST(DialogKeys, AFullFieldRefusesTheCharacterAndReportsIt) {
    ScriptedRun run;
    RecordingForm form;
    run.OnDialog(kFormTemplate.id, [](DialogDriver& d) {
        d.Dialog().GetDlgItem(IDC_FIELD).SetLimitText(2);
        d.Type(IDC_FIELD, "123");
        EXPECT_EQ(d.Text(IDC_FIELD), "12");
        // The handler moved the focus on; the refused character does not follow it.
        EXPECT_EQ(d.FocusId(), IDC_NUMBER);
        EXPECT_EQ(d.Text(IDC_NUMBER), "");
        d.Escape();
    });
    form.DoModal();
    EXPECT_EQ(form.log, (Log{"full field", "kill field", "OnCancel"}));
}

TEST(DialogKeys, ALimitKeepsALongerTextItWasGiven) {
    ScriptedRun run;
    RecordingForm form;
    run.OnDialog(kFormTemplate.id, [](DialogDriver& d) {
        Control& field = d.Dialog().GetDlgItem(IDC_FIELD);
        field.SetWindowText("123456");
        field.SetLimitText(5);
        EXPECT_EQ(d.Text(IDC_FIELD), "123456");
        d.Escape();
    });
    form.DoModal();
}

TEST(DialogKeys, NumberFieldRefusesTypedNonDigits) {
    ScriptedRun run;
    RecordingForm form;
    run.OnDialog(kFormTemplate.id, [](DialogDriver& d) {
        d.Type(IDC_NUMBER, "1a-2 ");
        EXPECT_EQ(d.Text(IDC_NUMBER), "12");
        d.Escape();
    });
    form.DoModal();
}

TEST(DialogKeys, FieldsTakeEveryWindows1252Character) {
    ScriptedRun run;
    RecordingForm form;
    const std::string typed(" Fødselsår € Œuvre ‰ ÿ");
    run.OnDialog(kFormTemplate.id, [&](DialogDriver& d) {
        d.Type(IDC_FIELD, typed);
        d.Type(IDC_NOTE, typed);
        d.Enter();
    });
    EXPECT_EQ(form.DoModal(), IDOK);
    EXPECT_EQ(form.field, typed);
    EXPECT_EQ(form.note, typed);
}

// Names in any script are typed and pasted as they are; the field's text comes back in UTF-8.
TEST(DialogKeys, FieldsTakeCharactersOfEveryScriptTypedOrPasted) {
    for (int id : {IDC_FIELD, IDC_NOTE}) {
        SCOPED_TRACE(id);
        ScriptedRun run;
        RecordingForm form;
        run.OnDialog(kFormTemplate.id, [id](DialogDriver& d) {
            d.Type(id, "Łukasz Żółć Иван 王 ");
            QApplication::clipboard()->setText(QStringLiteral("Nguy\u1EC5n \u0394"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(d.Text(id), "Łukasz Żółć Иван 王 Nguyễn Δ");
            d.Escape();
        });
        form.DoModal();
    }
}

// A paste that carries a control character (a tab, an escape, a NUL) is refused whole, and the
// field reports it so that its dialog can say why; a line break is no reason.
TEST(DialogKeys, APastedControlCharacterIsRefusedAndReported) {
    for (int id : {IDC_FIELD, IDC_NOTE}) {
        SCOPED_TRACE(id);
        for (const QString& pasted : {QStringLiteral("a\tb"), QStringLiteral("a\x1B[31mb"),
                                      QString(QChar(0)) + u'x', QStringLiteral("a\u0085b")}) {
            ScriptedRun run;
            RecordingForm form;
            run.OnDialog(kFormTemplate.id, [id, &pasted](DialogDriver& d) {
                d.Type(id, "ok");
                QApplication::clipboard()->setText(pasted);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
                EXPECT_EQ(d.Text(id), "ok");
                d.Escape();
            });
            form.DoModal();
            EXPECT_NE(std::find(form.log.begin(), form.log.end(),
                                id == IDC_FIELD ? "refused field" : "refused note"),
                      form.log.end());
        }
    }
}

// Limits count characters, whatever script and however many bytes: typing stops at the limit and
// a paste is cut there, never inside a character.
TEST(DialogKeys, LimitsCountCharacters) {
    ScriptedRun run;
    RecordingForm form;
    run.OnDialog(kFormTemplate.id, [](DialogDriver& d) {
        Control& field = d.Dialog().GetDlgItem(IDC_FIELD);
        field.SetLimitText(3);
        d.Type(IDC_FIELD, "Ł王\xF0\x9F\x8E\x82x");
        EXPECT_EQ(d.Text(IDC_FIELD), "Ł王\xF0\x9F\x8E\x82");
        field.SetWindowText("a");
        d.Focus(IDC_FIELD);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QApplication::clipboard()->setText(QStringLiteral("\u00D8\U0001F382\u00E5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(d.Text(IDC_FIELD), "aØ\xF0\x9F\x8E\x82");
        d.Escape();
    });
    form.DoModal();
}

// A single-line field shows no line break, and one in a name or year would split the record
// when the register file is read again.
TEST(DialogKeys, APastedLineBreakBecomesOneBlankInASingleLineField) {
    struct Case {
        QString pasted;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("Anna\r\nLind"), "xAnna Lindy"},
        {QStringLiteral("Anna\nLind\n"), "xAnna Lind y"},
        {QStringLiteral("Anna\rLind"), "xAnna Lindy"},
        {QStringLiteral("\n\r\r\n"), "x   y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        ScriptedRun run;
        RecordingForm form;
        run.OnDialog(kFormTemplate.id, [&](DialogDriver& d) {
            d.Type(IDC_FIELD, "xy");
            d.Key(Qt::Key_Left);
            QApplication::clipboard()->setText(c.pasted);
            d.Key(Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(d.Text(IDC_FIELD), c.shown);
            d.Escape();
        });
        form.DoModal();
    }
}

// Shift+Insert, the context menu and a drop paste as well as Ctrl+V does.
TEST(DialogKeys, EveryWayOfPastingMakesLineBreaksBlanks) {
    const std::vector<std::pair<std::string, std::function<void(DialogDriver&, QWidget*)>>> ways = {
        {"shift+insert",
         [](DialogDriver& d, QWidget*) { d.Key(Qt::Key_Insert, Qt::ShiftModifier); }},
        {"context menu",
         [](DialogDriver&, QWidget* field) {
             QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                     field->mapToGlobal(QPoint(2, 2)));
             QApplication::sendEvent(field, &event);
             auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
             ASSERT_NE(menu, nullptr);
             QAction* paste = nullptr;
             for (QAction* action : menu->actions()) {
                 if (action->text().startsWith(QStringLiteral("&Paste"))) {
                     paste = action;
                 }
             }
             ASSERT_NE(paste, nullptr);
             paste->trigger();
             menu->close();
         }},
        {"drop",
         [](DialogDriver&, QWidget* field) {
             QMimeData data;
             data.setText(QApplication::clipboard()->text());
             QDropEvent drop(QPointF(field->width() - 2, 2), Qt::CopyAction, &data, Qt::LeftButton,
                             Qt::NoModifier);
             // Without a drag under way the application routes no drop, so it goes to the
             // field directly.
             static_cast<QObject*>(field)->event(&drop);
             EXPECT_TRUE(drop.isAccepted());
         }},
    };
    for (const auto& [name, paste] : ways) {
        SCOPED_TRACE(name);
        ScriptedRun run;
        RecordingForm form;
        run.OnDialog(kFormTemplate.id, [&paste = paste](DialogDriver& d) {
            d.Type(IDC_FIELD, "x");
            d.Key(Qt::Key_End);
            QApplication::clipboard()->setText(QStringLiteral("Anna\r\nLind"));
            paste(d, d.Widget(IDC_FIELD));
            EXPECT_EQ(d.Text(IDC_FIELD), "xAnna Lind");
            d.Escape();
        });
        form.DoModal();
    }
}

TEST(DialogKeys, MultiLineFieldReadsLineBreaksAsCrLf) {
    ScriptedRun run;
    RecordingForm form;
    form.note = "first\r\nsecond";
    run.OnDialog(kFormTemplate.id, [](DialogDriver& d) {
        auto* edit = qobject_cast<QPlainTextEdit*>(d.Widget(IDC_NOTE));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->document()->blockCount(), 2);
        d.Click(IDOK);
    });
    EXPECT_EQ(form.DoModal(), IDOK);
    EXPECT_EQ(form.note, "first\r\nsecond");
}

TEST(DialogKeys, FocusStartsOnTheFirstTabStopAndTabFollowsTemplateOrder) {
    ScriptedRun run;
    RecordingForm form;
    run.OnDialog(kFormTemplate.id, [](DialogDriver& d) {
        std::vector<int> order{d.FocusId()};
        for (int i = 0; i < 8; ++i) {
            d.Tab();
            order.push_back(d.FocusId());
        }
        // The hidden field and the third radio button (no tab stop) are left out.
        EXPECT_EQ(order,
                  (std::vector<int>{IDC_FIELD, IDC_NUMBER, IDC_NOTE, IDC_CHECK, IDC_FIRST_RADIO,
                                    IDC_SECOND_RADIO, IDOK, IDCANCEL, IDC_APPLY}));
        d.Escape();
    });
    form.DoModal();
}

} // namespace
} // namespace jubelio::platform::test
