// SPDX-License-Identifier: GPL-3.0-or-later
// The menus of a dialog window: the menu bar its template names and the popup that stands in
// for a system menu. Every item sends its command to the dialog.
#pragma once

#include "res/dialog_template.h"

#include <map>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QString;
class QWidget;

namespace jubelio::platform {
class CDialog;
} // namespace jubelio::platform

namespace jubelio::platform::detail {

class DialogMenus {
public:
    // Builds the menu bar of the template's menu, if it has one, as a child of window.
    DialogMenus(QWidget& window, CDialog& dialog, const res::DialogTemplate& tmpl);

    // nullptr when the template names no menu (or an unknown one).
    QMenuBar* MenuBar() const { return m_menuBar; }
    // The item that sends this command; nullptr for none.
    QAction* MenuAction(int command) const;
    // The menu bar's drop-down (or lone item) at this position, from 0; nullptr for none.
    QAction* DropDownAction(int position) const;
    // The system-menu stand-in as it stands now (rebuilt on every call).
    QMenu* SystemMenu();

private:
    using Send = void (*)(CDialog& dialog, int command);
    // Adds an item that sends command through send; the one place a menu item gets wired.
    QAction* AddItem(QWidget* into, const QString& text, int command, Send send);
    void AddItems(QMenu* into, const std::vector<res::MenuItemTemplate>& items);

    QWidget& m_window;
    CDialog& m_dialog;
    const res::DialogTemplate& m_template;
    QMenuBar* m_menuBar = nullptr;
    std::map<int, QAction*> m_menuActions;
    std::vector<QAction*> m_dropDowns;
    QMenu* m_systemMenu = nullptr;
};

} // namespace jubelio::platform::detail
