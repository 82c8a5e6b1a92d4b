// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard and focus rules of a dialog window: Enter works the focused push button or the
// default one, Escape cancels, Alt+letter works the control whose access key it is, arrows move
// through a radio group, edits refuse characters they cannot take, and leaving an edit for
// another control reports the loss of focus.
#pragma once

#include <QChar>
#include <QString>

class QEvent;
class QKeyEvent;
class QWidget;

namespace jubelio::platform::detail {

class DialogWindow;
struct DialogEntry;

// The access key of a label or menu text: the character after a single '&', upper-cased; null
// for none ("&&" is a literal ampersand).
QChar AccessKeyOf(const QString& text);
// The text whose '&' marks the control's access key; empty for a control without one (an edit,
// a list box, a label that shows '&' as itself).
QString AccessKeyLabelOf(const DialogEntry& entry);

class DialogKeys {
public:
    explicit DialogKeys(DialogWindow& window) : m_window(window) {}

    // A key press aimed at target (a control or the window itself); true when a rule took it.
    bool KeyPress(QWidget* target, QKeyEvent* event);
    // A shortcut about to be looked up: an Alt+letter that is a control's access key is claimed
    // before the menu bar's shortcuts see it. True when claimed.
    bool ClaimShortcut(QKeyEvent* event);
    // The rules for an event reaching one of the dialog's controls; true when it is taken.
    bool Filter(QWidget* control, QEvent* event);

private:
    // The control whose access key the letter is, searching after the focus; nullptr for none.
    const DialogEntry* FindAccessKey(QChar letter) const;
    bool AccessKey(QChar letter);
    bool EditKey(const DialogEntry& entry, QKeyEvent* event);
    bool ArrowKey(QWidget* target, int key);
    // Whether a control is shown and enabled, so that a key may work it.
    bool IsUsable(const QWidget* widget) const;
    // Whether the entry's access key is this letter (and the entry can be worked by it).
    bool HasAccessKey(const DialogEntry& entry, QChar letter) const;

    DialogWindow& m_window;
};

} // namespace jubelio::platform::detail
