// The Qt side of a running dialog: the window built from its template, the control widgets, and
// the keyboard rules of dialogs (Enter, Escape, access keys, focus loss, refused characters).
// Only platform/ code and the test harness include this header.
#pragma once

#include "platform/dialog.h"
#include "platform/dialog_units.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QValidator>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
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

// Refuses every text that holds a character Windows-1252 cannot hold (typed or pasted).
class Cp1252Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// A static text: left-aligned, word-wrapped, '&' marks the access key ("&&" shows one '&')
// unless the template gives kNoPrefix.
class StaticText : public QWidget {
public:
    StaticText(QWidget* parent, bool accessKeys) : QWidget(parent), m_accessKeys(accessKeys) {}
    void SetText(const QString& text);
    const QString& Text() const { return m_text; }
    bool HasAccessKeys() const { return m_accessKeys; }
    // The control this label names for screen readers (the template's labelFor), or nullptr.
    QWidget* names = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    bool m_accessKeys;
};

// A multi-line edit that refuses pasted or dropped text the code page cannot hold, and cuts
// pasted text to the field's limit.
class MultiLineEdit : public QPlainTextEdit {
public:
    explicit MultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {}
    std::function<int()> limit; // characters, line breaks counting two

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

// A single-line edit. What a paste or a drop brings in has one blank for each line break (CR LF,
// LF or CR): the field would hide the break, and a record that took it in would split in two
// when the register file is read again.
class SingleLineEdit : public QLineEdit {
public:
    explicit SingleLineEdit(QWidget* parent) : QLineEdit(parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Replaces the selection by text, its line breaks made blanks.
    void InsertBlanked(const QString& text);
};

// An automatic radio button: a click checks it (never unchecks it) and unchecks the others of
// its group; setting its state touches no other button. Tab reaches every radio button that is
// a tab stop, in template order, which Qt's own button groups would not allow.
class RadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override { setChecked(true); }
    // The whole control answers a click, not only its mark and text.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class CheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A list box view: reports double-clicks anywhere inside it, also below the last item, and
// Space as a double-click on the current item, so that the keyboard reaches what a double-click
// does. A click on the empty space below the last item leaves the selection as it is.
class ListView : public QListView {
public:
    explicit ListView(QWidget* parent) : QListView(parent) {}
    // Set for a list box that reports double-clicks.
    std::function<void()> doubleClicked;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class DialogWindow;

// The area below the menu bar: holds the controls and is where OnPaint draws.
class ClientArea : public QWidget {
public:
    ClientArea(DialogWindow& window, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    DialogWindow& m_window;
};

class DialogWindow : public QDialog {
public:
    struct Entry {
        const ControlTemplate* tmpl;
        QWidget* widget;
    };

    DialogWindow(CDialog& dialog, const DialogTemplate& tmpl, QWidget* parent);
    ~DialogWindow() override;

    CDialog& Dialog() const { return m_dialog; }
    void BuildControls();
    void FocusFirstTabStop();

    const std::vector<Entry>& Entries() const { return m_entries; }
    QWidget* WidgetOf(int id) const;
    // The entry whose widget is w or holds it (a list view's viewport); nullptr for none.
    const Entry* EntryOf(const QWidget* w) const;
    ClientArea* Client() const { return m_client; }
    DialogBaseUnits Units() const { return m_units; }

    QMenuBar* MenuBar() const { return m_menuBar; }
    QAction* MenuAction(int command) const;
    QAction* DropDownAction(int position) const;
    // The system-menu stand-in as it stands now (rebuilt on every call).
    QMenu* SystemMenu();
    void ShowSystemMenu(const QPoint& globalPos);

    void StartTimer(int id, int milliseconds);
    void StopTimer(int id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool HandleKey(QWidget* target, QKeyEvent* event);
    bool HandleEditKey(const Entry& entry, QKeyEvent* event);
    // The control whose access key the letter is, searching after the focus; nullptr for none.
    const Entry* FindAccessKey(QChar letter) const;
    bool HandleAccessKey(QChar letter);
    void BuildMenu(int menuId);
    QWidget* MakeWidget(const ControlTemplate& control, std::size_t radioGroup);
    // The radio buttons of the same group as this one, in template order.
    std::vector<RadioButton*> GroupOf(const QWidget* radio) const;
    bool HandleArrowKey(QWidget* target, int key);

    CDialog& m_dialog;
    const DialogTemplate& m_template;
    QFont m_font;
    DialogBaseUnits m_units;
    ClientArea* m_client;
    QMenuBar* m_menuBar = nullptr;
    std::map<int, QAction*> m_menuActions;
    std::vector<QAction*> m_dropDowns;
    QMenu* m_systemMenu = nullptr;
    std::vector<Entry> m_entries;
    std::map<const QWidget*, std::size_t> m_radioGroup;
    std::map<int, QTimer*> m_timers;
};

// The dialog in front: the innermost one running, or nullptr.
CDialog* FrontDialog();

} // namespace jubelio::platform::detail
