// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about a dialog's controls: roles, spoken names from labels, names
// that follow a label's new text, hidden controls (not in the tree), a described picture, and
// the role of the window itself.
#include "platform/accessibility.h"
#include "platform/dialog.h"
#include "platform/testing/scripted_run.h"
#include "res/dialog_template.h"

#include <QAccessible>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace jubelio::platform {
namespace {

using testing::DialogDriver;
using testing::ScriptedRun;
using namespace jubelio::res;

// The ids only have to differ within kTemplate. A label is tied to its field by the id in its last
// template value: IDC_NAME_LABEL points at IDC_NAME and IDC_MARK_LABEL at IDC_SECOND. The tests
// expect each field to take its spoken name from that label.
constexpr int IDC_NAME_LABEL = 1200;
constexpr int IDC_NAME = 1201;
constexpr int IDC_NOTE = 1202;
constexpr int IDC_FIRST = 1203;
constexpr int IDC_SECOND = 1204;
constexpr int IDC_MARK_LABEL = 1205;
constexpr int IDC_HIDDEN = 1206;
constexpr int IDC_LIST = 1207;
constexpr int IDC_TEXT = 1208;

// Id 9100 is what run.OnDialog waits for. IDC_SECOND has no text of its own and must be named
// "Green" by IDC_MARK_LABEL. IDC_NOTE has no label at all. IDC_HIDDEN starts with kHidden.
// IDC_TEXT holds a doubled ampersand and a line break.
const DialogTemplate kTemplate{
    9100,
    200,
    120,
    kCaption | kSystemMenu | kModalFrame,
    "Speaking",
    "MS Sans Serif",
    8,
    0,
    {
        {IDC_NAME_LABEL, ControlKind::StaticText, 5, 5, 40, 8, 0, "Na&me", 0, IDC_NAME},
        {IDC_NAME, ControlKind::Edit, 50, 5, 80, 14, kBorder | kTabStop, ""},
        {IDC_NOTE, ControlKind::Edit, 50, 22, 80, 14, kBorder | kTabStop, ""},
        {IDC_FIRST, ControlKind::RadioButton, 5, 40, 40, 10, kGroup | kTabStop, "&Red"},
        {IDC_SECOND, ControlKind::RadioButton, 50, 40, 12, 10, 0, ""},
        {IDC_MARK_LABEL, ControlKind::StaticText, 64, 41, 40, 8, 0, "Gr&een", 0, IDC_SECOND},
        {IDC_HIDDEN, ControlKind::Edit, 5, 60, 30, 14, kHidden | kBorder, ""},
        {IDC_LIST, ControlKind::ListBox, 5, 75, 100, 30, kBorder | kTabStop, ""},
        {IDC_TEXT, ControlKind::StaticText, 110, 60, 80, 20, 0, "Salt && pepper\nto taste"},
        {IDOK, ControlKind::PushButton, 145, 5, 50, 14, kDefaultButton | kTabStop, "&OK"},
    },
};

// EXPECT_NE records a failure with the id but lets the test go on and returns null. That is why
// Name and Role check the pointer themselves.
QAccessibleInterface* Interface(DialogDriver& d, int id) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(d.Widget(id));
    EXPECT_NE(iface, nullptr) << id;
    return iface;
}

std::string Name(DialogDriver& d, int id) {
    QAccessibleInterface* iface = Interface(d, id);
    return iface ? iface->text(QAccessible::Name).toStdString() : std::string("<none>");
}

// NoRole matches none of the roles the cases expect, so a missing interface fails the role check
// as well.
QAccessible::Role Role(DialogDriver& d, int id) {
    QAccessibleInterface* iface = Interface(d, id);
    return iface ? iface->role() : QAccessible::NoRole;
}

// The mnemonic ampersand is dropped ("Na&me" is spoken "Name"), the edit takes its label's text,
// and "Salt && pepper\nto taste" is spoken with one ampersand and a space for the line break.
TEST(Accessibility, ControlsHaveTheirRolesAndSpokenNames) {
    ScriptedRun run;
    CDialog dialog(kTemplate);
    // The callback runs while DoModal shows the dialog. It has to end the dialog, here by clicking
    // OK, or DoModal would not return IDOK.
    run.OnDialog(kTemplate.id, [](DialogDriver& d) {
        struct Case {
            int id;
            QAccessible::Role role;
            std::string name;
        };
        const Case cases[] = {
            {IDC_NAME_LABEL, QAccessible::StaticText, "Name"},
            {IDC_NAME, QAccessible::EditableText, "Name"},
            {IDC_FIRST, QAccessible::RadioButton, "Red"},
            {IDC_SECOND, QAccessible::RadioButton, "Green"},
            {IDC_TEXT, QAccessible::StaticText, "Salt & pepper to taste"},
            {IDOK, QAccessible::Button, "OK"},
        };
        for (const Case& c : cases) {
            // SCOPED_TRACE adds the control id to any failure inside this iteration, so the
            // message shows which case broke.
            SCOPED_TRACE(c.id);
            EXPECT_EQ(Role(d, c.id), c.role);
            EXPECT_EQ(Name(d, c.id), c.name);
        }
        // A field no label names stays without a name of its own.
        EXPECT_EQ(Name(d, IDC_NOTE), "");
        // The hidden edit still has an interface and reports itself invisible, while a shown field
        // does not.
        EXPECT_TRUE(Interface(d, IDC_HIDDEN)->state().invisible);
        EXPECT_FALSE(Interface(d, IDC_NAME)->state().invisible);
        d.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST(Accessibility, RadioButtonsReportTheirStateAndPress) {
    ScriptedRun run;
    CDialog dialog(kTemplate);
    run.OnDialog(kTemplate.id, [](DialogDriver& d) {
        // IDC_FIRST carries kGroup and IDC_SECOND does not, so the two buttons form one group and
        // checking one unchecks the other.
        QAccessibleInterface* second = Interface(d, IDC_SECOND);
        ASSERT_NE(second, nullptr);
        EXPECT_TRUE(second->state().checkable);
        EXPECT_FALSE(second->state().checked);
        d.Click(IDC_FIRST);
        EXPECT_TRUE(Interface(d, IDC_FIRST)->state().checked);

        QAccessibleActionInterface* action = second->actionInterface();
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Pressing through the action interface, not with a mouse click, shows that a screen
        // reader alone can change the choice.
        action->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(second->state().checked);
        EXPECT_FALSE(Interface(d, IDC_FIRST)->state().checked);
        d.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST(Accessibility, NamesFollowTheirLabelsAndExplicitNames) {
    ScriptedRun run;
    CDialog dialog(kTemplate);
    run.OnDialog(kTemplate.id, [&dialog](DialogDriver& d) {
        // The label's text changes while the dialog is open. The edit's name follows at once, and
        // the label's mnemonic ampersand is stripped again.
        dialog.GetDlgItem(IDC_NAME_LABEL).SetWindowText("&Navn");
        EXPECT_EQ(Name(d, IDC_NAME), "Navn");
        EXPECT_EQ(Name(d, IDC_NAME_LABEL), "Navn");
        // An explicit name works on a control no label names, and the UTF-8 "ø" comes back byte
        // for byte.
        SetAccessibleName(dialog.GetDlgItem(IDC_LIST), "Fødselsdager");
        EXPECT_EQ(Name(d, IDC_LIST), "Fødselsdager");
        d.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST(Accessibility, APictureIsAnImageWithItsDescription) {
    ScriptedRun run;
    CDialog dialog(kTemplate);
    run.OnDialog(kTemplate.id, [&dialog](DialogDriver&) {
        // Two calls are made, yet the test expects one Graphic child carrying the second call's
        // text and rectangle. So a later description takes the place of the earlier one.
        DescribePicture(dialog, 10, 20, 30, 40, "A cake");
        DescribePicture(dialog, 11, 21, 31, 41, "En kake");
        QList<QWidget*> pictures;
        // Every descendant widget of the window is searched, because the picture has no template
        // id to look it up by.
        for (QWidget* w : dialog.Window()->findChildren<QWidget*>()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            if (iface && iface->role() == QAccessible::Graphic) {
                pictures.append(w);
            }
        }
        ASSERT_EQ(pictures.size(), 1);
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(pictures[0]);
        EXPECT_EQ(picture->text(QAccessible::Name).toStdString(), "En kake");
        EXPECT_EQ(pictures[0]->geometry(), QRect(11, 21, 31, 41));
        EXPECT_FALSE(picture->state().invisible);
        // With NoFocus the picture takes no keyboard focus, so tabbing skips it.
        EXPECT_EQ(pictures[0]->focusPolicy(), Qt::NoFocus);
        // The DialogDriver is not used here, so the dialog is ended directly with IDOK.
        dialog.EndDialog(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

// Every object a screen reader reaches from the window down, through the children each one
// lists.
std::vector<QObject*> Reachable(QWidget* window) {
    std::vector<QObject*> found;
    // This is a depth-first walk with an explicit stack. Children whose interface is null are
    // skipped at the check below. The order of found does not matter, because IsReachable only
    // searches it.
    std::vector<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(window)};
    while (!pending.empty()) {
        QAccessibleInterface* node = pending.back();
        pending.pop_back();
        if (!node) {
            continue;
        }
        found.push_back(node->object());
        for (int i = 0; i < node->childCount(); ++i) {
            pending.push_back(node->child(i));
        }
    }
    return found;
}

bool IsReachable(DialogDriver& d, int id) {
    // The tree is walked afresh on every call, so a style change made between two calls shows in
    // the next result.
    const std::vector<QObject*> found = Reachable(d.Dialog().Window());
    return std::find(found.begin(), found.end(), d.Widget(id)) != found.end();
}

TEST(Accessibility, HiddenControlsAreNotInTheTree) {
    ScriptedRun run;
    CDialog dialog(kTemplate);
    run.OnDialog(kTemplate.id, [&dialog](DialogDriver& d) {
        EXPECT_TRUE(IsReachable(d, IDC_NAME));
        EXPECT_TRUE(IsReachable(d, IDC_LIST));
        EXPECT_FALSE(IsReachable(d, IDC_HIDDEN));
        // Each child a container lists knows its place in it.
        QAccessibleInterface* name = Interface(d, IDC_NAME);
        ASSERT_NE(name->parent(), nullptr);
        // child and indexOfChild must be inverses, or a screen reader moving between siblings
        // would lose its place.
        EXPECT_EQ(name->parent()->child(name->parent()->indexOfChild(name)), name);
        // The first argument of ModifyStyle removes style bits and the second adds them. Here
        // kHidden is removed from IDC_HIDDEN, and below it is added to IDC_NAME.
        dialog.GetDlgItem(IDC_HIDDEN).ModifyStyle(kHidden, 0);
        EXPECT_TRUE(IsReachable(d, IDC_HIDDEN));
        dialog.GetDlgItem(IDC_NAME).ModifyStyle(0, kHidden);
        EXPECT_FALSE(IsReachable(d, IDC_NAME));
        d.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST(Accessibility, AnApplicationWindowIsAFrameNamedByItsTitleAndTheOthersAreDialogs) {
    // This is a copy with its own id, so OnDialog can tell it apart from kTemplate. kAppWindow and
    // kResizable replace kModalFrame.
    DialogTemplate application = kTemplate;
    application.id = 9101;
    application.caption = "Register";
    application.style = kCaption | kSystemMenu | kAppWindow | kResizable;
    const DialogTemplate* const templates[] = {&application, &kTemplate};
    for (const DialogTemplate* tmpl : templates) {
        SCOPED_TRACE(tmpl->caption.In(Language::kEnglish));
        // A fresh ScriptedRun and dialog are made in each pass, so the two windows' scripts cannot
        // mix.
        ScriptedRun run;
        CDialog dialog(*tmpl);
        run.OnDialog(tmpl->id, [&](DialogDriver& d) {
            QAccessibleInterface* window =
                QAccessible::queryAccessibleInterface(d.Dialog().Window());
            ASSERT_NE(window, nullptr);
            // Only the kAppWindow template is expected to be a Window. The plain modal template is
            // a Dialog, and both are named by their English caption.
            EXPECT_EQ(window->role(),
                      tmpl == &application ? QAccessible::Window : QAccessible::Dialog);
            EXPECT_EQ(window->text(QAccessible::Name).toStdString(),
                      tmpl->caption.In(Language::kEnglish));
            d.Click(IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
}

} // namespace
} // namespace jubelio::platform
