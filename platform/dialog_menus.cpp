// SPDX-License-Identifier: GPL-3.0-or-later
// Menu bars built from menu templates, and the system-menu stand-in.
#include "platform/dialog_menus.h"

#include "platform/dialog_window.h"
#include "platform/qt_text.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace jubelio::platform::detail {

DialogMenus::DialogMenus(QWidget& window, CDialog& dialog, const res::DialogTemplate& tmpl)
    : m_window(window), m_dialog(dialog), m_template(tmpl) {
    // Without a menu id, or when no menu template is found, nothing is built.
    const res::MenuTemplate* menu = tmpl.menu != 0 ? res::FindMenuTemplate(tmpl.menu) : nullptr;
    if (!menu) {
        return;
    }
    m_menuBar = new QMenuBar(&window);
    // Keeps the bar inside the window instead of handing it to a platform-wide menu bar.
    m_menuBar->setNativeMenuBar(false);
    m_menuBar->setFont(QApplication::font());
    for (const res::MenuItemTemplate& top : menu->items) {
        const QString text = ToQString(top.text.In(dialog.TextLanguage()));
        // A top item without children becomes an action directly on the bar. It joins m_dropDowns
        // as well, so positions count both kinds of top item.
        if (top.items.empty()) {
            m_dropDowns.push_back(AddItem(m_menuBar, text, top.command, DialogAccess::Command));
            continue;
        }
        QMenu* dropDown = m_menuBar->addMenu(text);
        m_dropDowns.push_back(dropDown->menuAction());
        AddItems(dropDown, top.items);
    }
}

// The connection's context is the action, so it ends when the action is deleted. Only non-zero
// commands sent through Command are registered, so system-menu items are never found by
// MenuAction. A repeated command keeps the last action.
QAction* DialogMenus::AddItem(QWidget* into, const QString& text, int command, Send send) {
    auto* action = new QAction(text, into);
    action->setData(command);
    into->addAction(action);
    QObject::connect(action, &QAction::triggered, action,
                     [this, send, command] { send(m_dialog, command); });
    if (command != 0 && send == DialogAccess::Command) {
        m_menuActions[command] = action;
    }
    return action;
}

void DialogMenus::AddItems(QMenu* into, const std::vector<res::MenuItemTemplate>& items) {
    for (const res::MenuItemTemplate& item : items) {
        const std::string_view text = item.text.In(m_dialog.TextLanguage());
        if (!item.items.empty()) {
            AddItems(into->addMenu(ToQString(text)), item.items);
        } else if (item.command == 0 && text.empty()) {
            into->addSeparator();
        } else {
            QAction* action = AddItem(into, ToQString(text), item.command, DialogAccess::Command);
            if (!item.shortcut.empty()) {
                // Shown beside the item; it works while the window is the active one, so that a
                // dialog opened on top keeps the key to itself.
                action->setShortcut(
                    QKeySequence::fromString(ToQString(item.shortcut), QKeySequence::PortableText));
                action->setShortcutContext(Qt::WindowShortcut);
            }
        }
    }
}

QAction* DialogMenus::MenuAction(int command) const {
    auto it = m_menuActions.find(command);
    return it == m_menuActions.end() ? nullptr : it->second;
}

QAction* DialogMenus::DropDownAction(int position) const {
    // Positions outside 0..size−1 give nullptr rather than an out-of-range read.
    if (position < 0 || static_cast<std::size_t>(position) >= m_dropDowns.size()) {
        return nullptr;
    }
    return m_dropDowns[static_cast<std::size_t>(position)];
}

// The menu is made once and rebuilt on every call, so Restore or Maximize follows the window's
// current state and newly appended items appear. Its own texts are fixed and do not follow
// TextLanguage.
QMenu* DialogMenus::SystemMenu() {
    if (!m_systemMenu) {
        m_systemMenu = new QMenu(&m_window);
        m_systemMenu->setFont(QApplication::font());
    }
    m_systemMenu->clear();
    auto add = [this](const QString& text, int command) {
        AddItem(m_systemMenu, text, command, DialogAccess::SysCommand);
    };
    if (m_template.style & res::kMinimizeBox) {
        add(QStringLiteral("Mi&nimize"), kSysCommandMinimize);
    }
    if (m_template.style & res::kMaximizeBox) {
        if (m_window.isMaximized()) {
            add(QStringLiteral("&Restore"), kSysCommandRestore);
        } else {
            add(QStringLiteral("Ma&ximize"), kSysCommandMaximize);
        }
    }
    add(QStringLiteral("&Close"), kSysCommandClose);
    for (const auto& [command, text] : DialogAccess::SystemMenuItems(m_dialog)) {
        // Command 0 is the separator convention of the appended items.
        if (command == 0) {
            m_systemMenu->addSeparator();
        } else {
            add(ToQString(text), command);
        }
    }
    return m_systemMenu;
}

} // namespace jubelio::platform::detail
