// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt side of a running dialog: the window built from its template, which holds the controls
// (made by control_factory.h), the menus (dialog_menus.h) and the keyboard rules
// (dialog_keys.h). Only platform/ code and the test harness include this header.
#pragma once

#include "platform/dialog.h"
#include "platform/dialog_keys.h"
#include "platform/dialog_menus.h"
#include "platform/dialog_units.h"

#include <QDialog>
#include <QWidget>

#include <map>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QScrollArea;
class QTimer;

namespace jubelio::platform::detail {

// What the window and the harness may reach inside a CDialog.
struct DialogAccess {
    static void Dispatch(CDialog& dialog, int id, Notification code) { dialog.Dispatch(id, code); }
    static void Command(CDialog& dialog, int id) { dialog.DispatchCommand(id); }
    static void Timer(CDialog& dialog, int id);
    static void SysCommand(CDialog& dialog, int command);
    static void Paint(CDialog& dialog, Painter& painter) { dialog.OnPaint(painter); }
    static bool IsEnding(const CDialog& dialog) { return dialog.m_ending; }
    static DialogWindow* Window(const CDialog& dialog) { return dialog.m_window.get(); }
    static const std::vector<std::pair<int, std::string>>& SystemMenuItems(const CDialog& dialog) {
        return dialog.m_systemMenuItems;
    }
    static const std::map<int, int>& Timers(const CDialog& dialog) { return dialog.m_timers; }
};

class DialogWindow;

// A control of the window: its template row and the widget built from it.
struct DialogEntry {
    const res::ControlTemplate* tmpl;
    QWidget* widget;
};

// The area below the menu bar: holds the controls and is where OnPaint draws.
class ClientArea : public QWidget {
public:
    ClientArea(DialogWindow& window, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    DialogWindow& m_window;
};

class DialogWindow : public QDialog {
public:
    DialogWindow(CDialog& dialog, const res::DialogTemplate& tmpl, QWidget* parent);
    ~DialogWindow() override;

    CDialog& Dialog() const { return m_dialog; }
    void BuildControls();
    void FocusFirstTabStop();

    const std::vector<DialogEntry>& Entries() const { return m_entries; }
    QWidget* WidgetOf(int id) const;
    // The entry whose widget is w or holds it (a list view's viewport); nullptr for none.
    const DialogEntry* EntryOf(const QWidget* w) const;
    ClientArea* Client() const { return m_client; }
    DialogBaseUnits Units() const { return m_units; }
    // A resizable window: its client area scrolls when the screen leaves the window less room
    // than the controls need in their places. nullptr for a window of fixed size.
    QScrollArea* Scroller() const { return m_scroller; }
    // Places the controls of a resizable window by their anchors in the client area's size.
    void LayOutControls();

    QMenuBar* MenuBar() const { return m_menus->MenuBar(); }
    QAction* MenuAction(int command) const { return m_menus->MenuAction(command); }
    QAction* DropDownAction(int position) const { return m_menus->DropDownAction(position); }
    // The system-menu stand-in as it stands now (rebuilt on every call).
    QMenu* SystemMenu() { return m_menus->SystemMenu(); }
    void ShowSystemMenu(const QPoint& globalPos);

    void StartTimer(int id, int milliseconds);
    void StopTimer(int id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The menu bar's height at this window width; 0 without one.
    int MenuBarHeight(int width) const;
    // The screen's free area less the window's frame.
    QSize Room() const;
    // A resizable window shrinks no further than its controls need in their places, and is never
    // larger than the screen's free area: where the screen is smaller, the client area scrolls.
    void FitScreen();

    CDialog& m_dialog;
    const res::DialogTemplate& m_template;
    QFont m_font;
    DialogBaseUnits m_units;
    std::unique_ptr<DialogMenus> m_menus;
    DialogKeys m_keys{*this};
    ClientArea* m_client;
    QScrollArea* m_scroller = nullptr;
    // The client area at the template's size, and the smallest at which the controls keep
    // their places.
    QSize m_templateClient;
    QSize m_smallestClient;
    bool m_followsScreen = false;
    std::vector<DialogEntry> m_entries;
    std::map<int, QTimer*> m_timers;
};

// The dialog in front: the innermost one running, or nullptr.
CDialog* FrontDialog();

} // namespace jubelio::platform::detail
