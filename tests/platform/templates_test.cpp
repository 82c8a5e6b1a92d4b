// SPDX-License-Identifier: GPL-3.0-or-later
// Every template of the program builds into a window with its controls: ids, kinds, places,
// texts, visibility, tab order; the main window with its menu bar, fixed-pitch font and icon.
#include "platform/dialog_units.h"
#include "platform/testing/scripted_run.h"
#include "res/resource_ids.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace jubelio::platform::test {
namespace {

using namespace jubelio::res;

using testing::DialogDriver;
using testing::ScriptedRun;

// Every dialog template the tests build; each one is built in both languages.
constexpr int kTemplateIds[] = {
    IDD_ABOUTBOX,    IDD_REGISTER,    IDD_DELETE_CONFIRM, IDD_PERSON,   IDD_MEMO_ENTRY, IDD_QUIT,
    IDD_SAVE_BACKUP, IDD_LOAD_BACKUP, IDD_LANGUAGE,       IDD_UNDO_ALL, IDD_FIND};

// Maps a template control kind to the Qt class built for it. An edit must be a QPlainTextEdit when
// kMultiLine is set and a QLineEdit otherwise. Static text and icons may be any widget, so only
// their presence is checked. A kind outside the switch gives false.
bool WidgetFitsKind(QWidget* widget, const ControlTemplate& control) {
    switch (control.kind) {
    case ControlKind::PushButton:
        return qobject_cast<QPushButton*>(widget) != nullptr;
    case ControlKind::CheckBox:
        return qobject_cast<QCheckBox*>(widget) != nullptr;
    case ControlKind::RadioButton:
        return qobject_cast<QRadioButton*>(widget) != nullptr;
    case ControlKind::GroupBox:
        return qobject_cast<QGroupBox*>(widget) != nullptr;
    case ControlKind::Edit:
        return (control.style & kMultiLine) ? qobject_cast<QPlainTextEdit*>(widget) != nullptr
                                            : qobject_cast<QLineEdit*>(widget) != nullptr;
    case ControlKind::ListBox:
        return qobject_cast<QListView*>(widget) != nullptr;
    case ControlKind::StaticText:
    case ControlKind::Icon:
        return widget != nullptr;
    }
    return false;
}

// Every template, once in each language.
std::vector<std::pair<int, Language>> AllTemplatesInBothLanguages() {
    // Yields two pairs for each id, English first, so 11 ids give 22 pairs.
    std::vector<std::pair<int, Language>> all;
    for (int templateId : kTemplateIds) {
        for (Language language : {Language::kEnglish, Language::kNorwegian}) {
            all.emplace_back(templateId, language);
        }
    }
    return all;
}

// The controls that Tab visits, in template order.
std::vector<int> TabStops(const DialogTemplate& tmpl) {
    // Static text, group boxes and icons are never focused. Any other control must have kTabStop
    // and be neither hidden nor disabled. A visible, enabled button with kTabStop is kept; the
    // same button with kHidden is not.
    std::vector<int> ids;
    for (const ControlTemplate& c : tmpl.controls) {
        const bool interactive = c.kind != ControlKind::StaticText &&
                                 c.kind != ControlKind::GroupBox && c.kind != ControlKind::Icon;
        if (interactive && (c.style & kTabStop) && !(c.style & (kHidden | kDisabled))) {
            ids.push_back(c.id);
        }
    }
    return ids;
}

// In either language: a text the template names by id is built in the dialog's language.
TEST(Templates, EveryTemplateBuildsItsControls) {
    for (const auto& [templateId, language] : AllTemplatesInBothLanguages()) {
        SCOPED_TRACE(templateId);
        SCOPED_TRACE(language == Language::kNorwegian ? "Norwegian" : "English");
        const DialogTemplate* tmpl = FindDialogTemplate(templateId);
        ASSERT_NE(tmpl, nullptr);
        ScriptedRun run;
        CDialog dialog(templateId);
        dialog.SetTextLanguage(language);
        // The handler runs inside DoModal's loop and ends with Escape, which is why DoModal must
        // return IDCANCEL.
        run.OnDialog(templateId, [&](DialogDriver& d) {
            // Expected geometry is worked out from the dialog's actual font, so the check does not
            // depend on the font size.
            const DialogBaseUnits units = BaseUnitsOf(d.Dialog().Window()->font());
            for (const ControlTemplate& c : tmpl->controls) {
                // Controls with id -1 cannot be looked up and are skipped.
                if (c.id == -1) {
                    continue;
                }
                SCOPED_TRACE(c.id);
                QWidget* widget = d.Widget(c.id);
                ASSERT_TRUE(WidgetFitsKind(widget, c));
                // An icon's geometry is not compared.
                if (c.kind != ControlKind::Icon) {
                    EXPECT_EQ(widget->geometry(), DialogUnitsToPixels(units, c.x, c.y, c.cx, c.cy));
                }
                // A list box shows no template text, so its text must be empty.
                EXPECT_EQ(d.Text(c.id), c.kind == ControlKind::ListBox ? "" : c.text.In(language));
                EXPECT_EQ(widget->isVisibleTo(d.Dialog().Window()), !(c.style & kHidden));
                EXPECT_EQ(widget->isEnabled(), !(c.style & kDisabled));
            }
            const std::vector<int> stops = TabStops(*tmpl);
            ASSERT_FALSE(stops.empty());
            // Tab is pressed once for each stop, starting from the initial focus, and the last
            // press must wrap round to the first stop. For stops {1,2,3}, visited must be
            // {1,2,3,1}, so the initial focus must be on the first stop.
            std::vector<int> visited{d.FocusId()};
            for (std::size_t i = 0; i < stops.size(); ++i) {
                d.Tab();
                visited.push_back(d.FocusId());
            }
            std::vector<int> expected = stops;
            expected.push_back(stops.front());
            EXPECT_EQ(visited, expected);
            EXPECT_EQ(d.Caption(), tmpl->caption.In(language));
            d.Escape();
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
}

TEST(Templates, MainWindowHasItsMenuFixedPitchFontAndSize) {
    // IDD_REGISTER is the main window, and its menu bar is checked against IDR_MAINMENU.
    const DialogTemplate* tmpl = FindDialogTemplate(IDD_REGISTER);
    const MenuTemplate* menu = FindMenuTemplate(IDR_MAINMENU);
    ASSERT_NE(tmpl, nullptr);
    ASSERT_NE(menu, nullptr);
    ScriptedRun run;
    CDialog dialog(IDD_REGISTER);
    std::vector<int> commands;
    // A handler is also set for ID_FILE_SAVE_BACKUP, which is never chosen; the final check makes
    // sure it does not fire.
    for (int command : {ID_FILE_SAVE_BACKUP, ID_FILE_EXIT, ID_HELP_ABOUT}) {
        dialog.OnCommand(command, [&commands, command] { commands.push_back(command); });
    }
    run.OnDialog(IDD_REGISTER, [&](DialogDriver& d) {
        CDialog& window = d.Dialog();
        ASSERT_TRUE(window.HasMenu());
        // Drop-downs are read by position in menu->items order. Items with command 0 cannot be
        // looked up by command and are skipped.
        for (std::size_t position = 0; position < menu->items.size(); ++position) {
            const MenuItemTemplate& dropDown = menu->items[position];
            EXPECT_EQ(window.GetMenuDropDownText(static_cast<int>(position)),
                      dropDown.text.In(Language::kEnglish));
            for (const MenuItemTemplate& item : dropDown.items) {
                if (item.command != 0) {
                    EXPECT_EQ(window.GetMenuItemText(item.command),
                              item.text.In(Language::kEnglish));
                }
            }
        }
        // Texts set while the window is open must read back exactly as set, '&' included.
        window.SetMenuDropDownText(1, "Hel&p");
        window.SetMenuItemText(ID_FILE_EXIT, "E&xit");
        window.DrawMenuBar();
        EXPECT_EQ(window.GetMenuDropDownText(1), "Hel&p");
        EXPECT_EQ(window.GetMenuItemText(ID_FILE_EXIT), "E&xit");
        // Choosing a menu item goes to its OnCommand handler; the commands vector checks both the
        // order and that no other handler ran.
        d.ChooseMenuItem(ID_HELP_ABOUT);
        d.ChooseMenuItem(ID_FILE_EXIT);

        // The font must be fixed pitch. The display list's parent must take the template's full
        // width and height in pixels, worked out from that same font.
        EXPECT_TRUE(QFontInfo(window.Window()->font()).fixedPitch());
        const DialogBaseUnits units = BaseUnitsOf(window.Window()->font());
        EXPECT_EQ(window.GetDlgItem(IDC_DISPLAY_LIST).Widget()->parentWidget()->size(),
                  DialogUnitsToPixels(units, 0, 0, tmpl->cx, tmpl->cy).size());
        d.Escape();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(commands, (std::vector<int>{ID_HELP_ABOUT, ID_FILE_EXIT}));
}

// An open window takes a new language at once: its caption and every text of its controls and
// menu bar that the template names by id; a text written out stays as it is.
TEST(Templates, AnOpenWindowTakesANewLanguage) {
    for (int templateId : {IDD_REGISTER, IDD_PERSON}) {
        SCOPED_TRACE(templateId);
        const DialogTemplate* tmpl = FindDialogTemplate(templateId);
        ASSERT_NE(tmpl, nullptr);
        ScriptedRun run;
        CDialog dialog(templateId);
        run.OnDialog(templateId, [tmpl](DialogDriver& d) {
            // The language is switched while the window is open, and the caption, control texts
            // and menu must change at once, without reopening.
            d.Dialog().SetTextLanguage(Language::kNorwegian);
            EXPECT_EQ(d.Caption(), tmpl->caption.In(Language::kNorwegian));
            for (const ControlTemplate& c : tmpl->controls) {
                if (c.id != -1 && c.kind != ControlKind::ListBox) {
                    EXPECT_EQ(d.Text(c.id), c.text.In(Language::kNorwegian)) << c.id;
                }
            }
            // A template whose menu is 0 gets no menu checks, because the loop condition stops at
            // once on a null menu.
            const MenuTemplate* menu = tmpl->menu != 0 ? FindMenuTemplate(tmpl->menu) : nullptr;
            for (std::size_t position = 0; menu && position < menu->items.size(); ++position) {
                const MenuItemTemplate& dropDown = menu->items[position];
                EXPECT_EQ(d.Dialog().GetMenuDropDownText(static_cast<int>(position)),
                          dropDown.text.In(Language::kNorwegian));
                for (const MenuItemTemplate& item : dropDown.items) {
                    // Unlike the main-window test, every item is looked up here, command 0
                    // included.
                    EXPECT_EQ(d.Dialog().GetMenuItemText(item.command),
                              item.text.In(Language::kNorwegian));
                }
            }
            d.Escape();
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
}

// A control's access key beats the menu bar's: a button "&Fjern" and the menu's "&File" share the
// letter (the program's own labels no longer do).
TEST(Templates, AccessKeysOfTheMainWindowReachItsButtons) {
    ScriptedRun run;
    CDialog dialog(IDD_REGISTER);
    std::vector<int> commands;
    for (int command : {IDC_NEW, IDC_DELETE, IDC_HELP}) {
        dialog.OnCommand(command, [&commands, command] { commands.push_back(command); });
    }
    run.OnDialog(IDD_REGISTER, [](DialogDriver& d) {
        // Relabelling Delete as &Fjern makes 'f' collide with the menu's &File, and the button
        // must win.
        d.Dialog().GetDlgItem(IDC_DELETE).SetWindowText("&Fjern");
        // Each access key must fire its button's command, as the commands vector checks
        // afterwards, and must move the focus, so Help ends up focused.
        d.AccessKey('n');
        d.AccessKey('f');
        d.AccessKey('h');
        EXPECT_EQ(d.FocusId(), IDC_HELP);
        // With no control claiming the letter, the menu bar opens its drop-down.
        d.Dialog().GetDlgItem(IDC_DELETE).SetWindowText("&Delete");
        // After &Delete is restored, no control claims 'f', so the key opens a drop-down as the
        // active popup. It is closed before the dialog is.
        d.AccessKey('f');
        auto* dropDown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(dropDown, nullptr);
        dropDown->close();
        d.Close();
    });
    // The result is not checked, since the dialog is ended by Close rather than by a button.
    dialog.DoModal();
    EXPECT_EQ(commands, (std::vector<int>{IDC_NEW, IDC_DELETE, IDC_HELP}));
}

TEST(Templates, AboutBoxShowsTheIcon) {
    ScriptedRun run;
    CDialog about(IDD_ABOUTBOX);
    run.OnDialog(IDD_ABOUTBOX, [](DialogDriver& d) {
        const QList<QLabel*> labels = d.Dialog().Window()->findChildren<QLabel*>();
        // The icon is found by looking for any label with a non-null pixmap.
        const bool shown = std::any_of(labels.begin(), labels.end(), [](const QLabel* label) {
            return !label->pixmap().isNull();
        });
        EXPECT_TRUE(shown);
        // Enter activates the default button, so DoModal must return IDOK.
        d.Enter();
    });
    EXPECT_EQ(about.DoModal(), IDOK);
}

} // namespace
} // namespace jubelio::platform::test
