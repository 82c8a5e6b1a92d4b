// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard and focus rules of a dialog window.
#include "platform/dialog_keys.h"

#include "platform/button_widgets.h"
#include "platform/control_factory.h"
#include "platform/dialog_window.h"
#include "platform/edit_widgets.h"
#include "platform/qt_text.h"
#include "platform/static_text.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

namespace jubelio::platform::detail {

using res::ControlKind;

// Scans for an '&' that has a character after it, so a trailing '&' gives no key. In "Save &&
// &Quit" the "&&" is stepped over and the key is 'Q'.
QChar AccessKeyOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text[i + 1] != u'&') {
                return text[i + 1].toUpper();
            }
            // Skips the second '&' of a pair, so in "&&x" the x is not taken as the key.
            ++i;
        }
    }
    return {};
}

// Buttons and group boxes carry their marked text directly. A static text gives its text only when
// it treats '&' as a marker.
QString AccessKeyLabelOf(const DialogEntry& entry) {
    if (auto* button = qobject_cast<QAbstractButton*>(entry.widget)) {
        return button->text();
    }
    if (auto* group = qobject_cast<QGroupBox*>(entry.widget)) {
        return group->title();
    }
    if (entry.tmpl->kind == ControlKind::StaticText) {
        // The template kind decides the cast: an entry of kind StaticText is taken to hold a
        // StaticText widget.
        auto* label = static_cast<StaticText*>(entry.widget);
        return label->HasAccessKeys() ? label->Text() : QString();
    }
    return {};
}

namespace {

// The letter of an Alt+key or Alt+Shift+key press, upper-cased; null for any other press.
QChar AltLetterOf(const QKeyEvent* event) {
    // The keypad bit is masked off, so Alt with a keypad digit still counts as an Alt press.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::AltModifier && modifiers != (Qt::AltModifier | Qt::ShiftModifier)) {
        return {};
    }
    const int key = event->key();
    // Qt's key codes for A–Z and 0–9 equal their ASCII characters, so the code is the letter
    // itself, already upper case.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return QChar(static_cast<char16_t>(key));
    }
    // Codes in this range match Latin-1 characters; upper-casing makes a lower-case one match the
    // key that AccessKeyOf reports.
    if (key >= 0xC0 && key <= 0xFF) {
        return QChar(static_cast<char16_t>(key)).toUpper();
    }
    // Any other key falls back to the text the press produced, and only when that is a single
    // character.
    const QString text = event->text();
    return text.size() == 1 ? text[0].toUpper() : QChar();
}

bool IsAltPress(const QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::AltModifier || modifiers == (Qt::AltModifier | Qt::ShiftModifier);
}

} // namespace

// Visibility is judged relative to the dialog window, so a control counts as shown while the
// window itself is still hidden.
bool DialogKeys::IsUsable(const QWidget* widget) const {
    return widget->isVisibleTo(&m_window) && widget->isEnabled();
}

bool DialogKeys::HasAccessKey(const DialogEntry& entry, QChar letter) const {
    const ControlKind kind = entry.tmpl->kind;
    // Edits, list boxes and icons never answer an access key, whatever their text holds.
    return kind != ControlKind::Edit && kind != ControlKind::ListBox && kind != ControlKind::Icon &&
           IsUsable(entry.widget) && AccessKeyOf(AccessKeyLabelOf(entry)) == letter;
}

// The search starts just after the focused entry and wraps around, so the focused one is tried
// last. With five entries and focus on entry 2, the order is 3, 4, 0, 1, 2. This makes repeated
// presses cycle through controls that share a key.
const DialogEntry* DialogKeys::FindAccessKey(QChar letter) const {
    const std::vector<DialogEntry>& entries = m_window.Entries();
    const std::size_t count = entries.size();
    if (count == 0 || letter.isNull()) {
        return nullptr;
    }
    std::size_t start = 0;
    if (const DialogEntry* focused = m_window.EntryOf(m_window.focusWidget())) {
        // The index comes from pointer arithmetic, so EntryOf must return an element of Entries().
        // When the focus is on no entry, the search starts at 0.
        start = static_cast<std::size_t>(focused - entries.data()) + 1;
    }
    for (std::size_t n = 0; n < count; ++n) {
        const DialogEntry& entry = entries[(start + n) % count];
        if (HasAccessKey(entry, letter)) {
            return &entry;
        }
    }
    return nullptr;
}

// Returns false only when no control has the key, so the press travels on. Once a control has the
// key, the press is taken even when nothing ends up focused.
bool DialogKeys::AccessKey(QChar letter) {
    const DialogEntry* entry = FindAccessKey(letter);
    if (!entry) {
        return false;
    }
    const std::vector<DialogEntry>& entries = m_window.Entries();
    const ControlKind kind = entry->tmpl->kind;
    // The entry is swapped for the named control, and the code below then focuses and possibly
    // clicks that control.
    if (kind == ControlKind::StaticText && entry->tmpl->labelFor != 0) {
        // The label stands in for the control it names: its key works that control.
        QWidget* named = m_window.WidgetOf(entry->tmpl->labelFor);
        entry = named ? m_window.EntryOf(named) : nullptr;
        // A missing or unusable named control still uses up the press.
        if (!entry || !IsUsable(named)) {
            return true;
        }
    } else if (kind == ControlKind::StaticText || kind == ControlKind::GroupBox) {
        // A label's access key leads to the next control that can take the focus.
        const std::size_t count = entries.size();
        const std::size_t at = static_cast<std::size_t>(entry - entries.data());
        // Starts at n = 1 so the label itself is skipped, and wraps around. When no usable
        // interactive control exists, the focus stays where it was.
        for (std::size_t n = 1; n < count; ++n) {
            const DialogEntry& next = entries[(at + n) % count];
            if (IsInteractive(next.tmpl->kind) && IsUsable(next.widget)) {
                next.widget->setFocus(Qt::ShortcutFocusReason);
                break;
            }
        }
        return true;
    }
    // Two controls with the same key: each press moves the focus on to the next of them.
    const auto matches = std::count_if(entries.begin(), entries.end(), [&](const DialogEntry& e) {
        return HasAccessKey(e, letter);
    });
    entry->widget->setFocus(Qt::ShortcutFocusReason);
    // No click is made once the dialog is ending, so a unique key cannot fire a button after
    // EndDialog.
    if (matches == 1 && !DialogAccess::IsEnding(m_window.Dialog())) {
        if (auto* button = qobject_cast<QAbstractButton*>(entry->widget)) {
            button->click();
        }
    }
    return true;
}

// Returning true swallows the key; false lets the edit widget handle it. Presses with Control, Alt
// or Meta, and any non-printable text, always reach the widget.
bool DialogKeys::EditKey(const DialogEntry& entry, QKeyEvent* event) {
    const QString text = event->text();
    if (text.isEmpty() ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        return false;
    }
    for (QChar c : text) {
        if (!c.isPrint()) {
            return false;
        }
    }
    if (IsReadOnlyEdit(entry.widget)) {
        return false;
    }
    // A number edit beeps at and swallows any text holding a character other than an ASCII digit.
    if (entry.tmpl->style & res::kNumber) {
        for (QChar c : text) {
            if (c < u'0' || c > u'9') {
                QApplication::beep();
                return true;
            }
        }
    }
    int selected = 0;
    // The selection is counted out because typing replaces it. With length 10, 3 selected, one
    // character typed and a limit of 8, the result is 10 − 3 + 1 = 8, which is accepted. With a
    // limit of 7 the key is swallowed and MaxText is sent instead.
    const int length = EditLength(entry.widget, &selected);
    if (length - selected + CharacterCount(text) > EditLimit(m_window.Dialog(), entry.tmpl->id)) {
        DialogAccess::Dispatch(m_window.Dialog(), entry.tmpl->id, Notification::MaxText);
        return true;
    }
    return false;
}

bool DialogKeys::ArrowKey(QWidget* target, int key) {
    // Arrows move through a radio group and check the button they reach.
    const std::vector<RadioButton*> group = RadioGroupOf(target);
    // A group of fewer than two buttons leaves the arrow to the widget. A larger group always
    // takes the arrow, even when no other button is usable.
    if (group.size() < 2) {
        return false;
    }
    const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
    const auto count = static_cast<std::ptrdiff_t>(group.size());
    const std::ptrdiff_t at = std::find(group.begin(), group.end(), target) - group.begin();
    for (std::ptrdiff_t step = 1; step < count; ++step) {
        // The double modulo keeps backward steps non-negative. With at = 0, step = 1 and count =
        // 3: −1 % 3 is −1, plus 3 gives 2, so the last button is reached.
        const std::ptrdiff_t next = ((forward ? at + step : at - step) % count + count) % count;
        RadioButton* radio = group[static_cast<std::size_t>(next)];
        if (IsUsable(radio)) {
            radio->setFocus(Qt::TabFocusReason);
            radio->click();
            return true;
        }
    }
    return true;
}

bool DialogKeys::KeyPress(QWidget* target, QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    // Alt+Space is tested first so it is never taken as an Alt access-key press. The popup opens
    // at the client area's top-left corner; without the system-menu style the press goes on.
    if (key == Qt::Key_Space && modifiers == Qt::AltModifier) {
        if (m_window.Dialog().Template()->style & res::kSystemMenu) {
            m_window.ShowSystemMenu(m_window.Client()->mapToGlobal(QPoint(0, 0)));
            return true;
        }
        return false;
    }
    if (IsAltPress(event)) {
        const QChar letter = AltLetterOf(event);
        // With no letter or no matching control, the press is not taken.
        return !letter.isNull() && AccessKey(letter);
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
        !(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        // Enter on a focused push button works only that button, and is taken even when the button
        // is disabled.
        if (auto* button = qobject_cast<QPushButton*>(target)) {
            if (button->isEnabled()) {
                button->click();
            }
            return true;
        }
        // Otherwise the first push button in entry order with the default style gets the command,
        // or IDOK when there is none. Without a handler, IDOK runs OnOK.
        int command = IDOK;
        for (const DialogEntry& entry : m_window.Entries()) {
            if (entry.tmpl->kind == ControlKind::PushButton &&
                (entry.tmpl->style & res::kDefaultButton)) {
                command = entry.tmpl->id;
                break;
            }
        }
        DialogAccess::Command(m_window.Dialog(), command);
        return true;
    }
    if (key == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        DialogAccess::Command(m_window.Dialog(), IDCANCEL);
        return true;
    }
    if ((key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right) &&
        modifiers == Qt::NoModifier && ArrowKey(target, key)) {
        return true;
    }
    const DialogEntry* entry = m_window.EntryOf(target);
    // EntryOf may answer for a widget inside a control; the edit rules apply only to the edit
    // widget itself.
    if (entry && entry->widget == target && entry->tmpl->kind == ControlKind::Edit) {
        return EditKey(*entry, event);
    }
    return false;
}

// Accepting a ShortcutOverride makes Qt deliver the press as a KeyPress instead of firing a
// shortcut, so KeyPress then handles the access key.
bool DialogKeys::ClaimShortcut(QKeyEvent* event) {
    if (IsAltPress(event) && FindAccessKey(AltLetterOf(event))) {
        event->accept();
        return true;
    }
    return false;
}

bool DialogKeys::Filter(QWidget* control, QEvent* event) {
    // Focus events are always passed on (false), so the widgets still get them.
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        return ClaimShortcut(static_cast<QKeyEvent*>(event));
    case QEvent::KeyPress:
        return KeyPress(control, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn: {
        // Arriving by Tab or access key selects an edit's whole text, so that typing replaces
        // it (a single-line edit does so by itself).
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (auto* multi = dynamic_cast<MultiLineEdit*>(control);
            multi && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                      reason == Qt::ShortcutFocusReason)) {
            multi->selectAll();
        }
        return false;
    }
    case QEvent::FocusOut: {
        // Focus that moves to another window (a message box, another program) or into a menu
        // comes back to the same field; only a move inside the dialog counts as leaving it.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const DialogEntry* entry = m_window.EntryOf(control);
        // Only the edit widget itself reports KillFocus, and not when the focus goes to another
        // window or a popup.
        if (entry && entry->widget == control && entry->tmpl->kind == ControlKind::Edit &&
            reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            DialogAccess::Dispatch(m_window.Dialog(), entry->tmpl->id, Notification::KillFocus);
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace jubelio::platform::detail
