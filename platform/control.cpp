// SPDX-License-Identifier: GPL-3.0-or-later
// One control of a dialog, reached through its widget.
#include "platform/control.h"

#include "platform/edit_widgets.h"

#include "platform/dialog_window.h"
#include "platform/qt_text.h"
#include "platform/static_text.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace jubelio::platform {

namespace {

// The line edit's maximum length while no limit is set (m_limit 0), so that value never cuts
// typing shorter than this.
constexpr int kDefaultEditLimit = 32767;

// Qt cuts a line edit's text to its maximum length; the program's limit only stops typing and
// pasting (counted in characters by the edit itself), so the widget's maximum never falls below
// the text it holds.
void ApplyLineLimit(QLineEdit* edit, int limit, qsizetype textLength) {
    // Example: with no limit and a 50000-unit text, max(32767, 50000) gives 50000, so the setText
    // that follows keeps the whole text. With a limit, whatever LineEditUnits makes of it is
    // raised to the text's length if the text is longer.
    edit->setMaxLength(std::max(limit > 0 ? detail::LineEditUnits(limit) : kDefaultEditLimit,
                                static_cast<int>(textLength)));
}

} // namespace

// A null template row makes the inert control: no existence, id 0, static-text kind, style 0.
// m_style can copy m_templateStyle here because the header declares m_templateStyle first.
Control::Control(CDialog* dialog, const res::ControlTemplate* tmpl)
    : m_dialog(dialog), m_exists(tmpl != nullptr), m_id(tmpl ? tmpl->id : 0),
      m_kind(tmpl ? tmpl->kind : res::ControlKind::StaticText),
      m_templateStyle(tmpl ? tmpl->style : 0), m_style(m_templateStyle) {}

Control::~Control() = default;

// Each new window starts from the template's style and no limit, so a ModifyStyle or SetLimitText
// from an earlier run does not carry over. A limit set while no window exists is therefore dropped
// here too.
void Control::Attach(QWidget* widget) {
    m_widget = widget;
    m_style = m_templateStyle;
    m_limit = 0;
}

// Only the widget goes; m_style keeps its last value, so GetStyle, IsVisible and IsEnabled still
// answer after the window is gone.
void Control::Detach() {
    m_widget = nullptr;
}

void Control::SetWindowText(std::string_view text) {
    if (!m_widget) {
        return;
    }
    const QString value = ToQString(text);
    // The static_casts rely on each kind's maker having built that widget class; an edit is told
    // apart as single-line or multiline by qobject_cast.
    switch (m_kind) {
    case res::ControlKind::PushButton:
    case res::ControlKind::CheckBox:
    case res::ControlKind::RadioButton: {
        auto* button = static_cast<QAbstractButton*>(m_widget);
        button->setText(value);
        // Access keys are the dialog's business, not Qt's shortcuts.
        button->setShortcut(QKeySequence());
        break;
    }
    case res::ControlKind::GroupBox:
        static_cast<QGroupBox*>(m_widget)->setTitle(value);
        break;
    case res::ControlKind::StaticText:
        static_cast<detail::StaticText*>(m_widget)->SetText(value);
        break;
    case res::ControlKind::Edit:
        if (auto* line = qobject_cast<QLineEdit*>(m_widget)) {
            // The maximum is raised before setText, so a text longer than the limit is stored
            // whole and not cut by Qt.
            ApplyLineLimit(line, m_limit, value.size());
            line->setText(value);
        } else {
            QString plain = value;
            // Example: "a\r\nb" is shown as the two lines "a" and "b", and GetWindowText turns
            // them back into "a\r\nb". A lone "\n" passed in also reads back as "\r\n".
            plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            static_cast<QPlainTextEdit*>(m_widget)->setPlainText(plain);
        }
        break;
    case res::ControlKind::ListBox:
    case res::ControlKind::Icon:
        break;
    }
}

std::string Control::GetWindowText() const {
    if (!m_widget) {
        return {};
    }
    switch (m_kind) {
    case res::ControlKind::PushButton:
    case res::ControlKind::CheckBox:
    case res::ControlKind::RadioButton:
        return FromQString(static_cast<QAbstractButton*>(m_widget)->text());
    case res::ControlKind::GroupBox:
        return FromQString(static_cast<QGroupBox*>(m_widget)->title());
    case res::ControlKind::StaticText:
        return FromQString(static_cast<detail::StaticText*>(m_widget)->Text());
    case res::ControlKind::Edit:
        if (auto* line = qobject_cast<QLineEdit*>(m_widget)) {
            return FromQString(line->text());
        } else {
            QString plain = static_cast<QPlainTextEdit*>(m_widget)->toPlainText();
            plain.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
            return FromQString(plain);
        }
    case res::ControlKind::ListBox:
    case res::ControlKind::Icon:
        break;
    }
    return {};
}

void Control::ModifyStyle(std::uint32_t remove, std::uint32_t add) {
    if (!m_exists) {
        return;
    }
    // Example: ShowWindow(false) calls this with remove 0 and add kHidden, which sets only that
    // bit.
    m_style = (m_style & ~remove) | add;
    if (m_widget) {
        // Both states are applied from the merged style on every call, whichever bits changed.
        m_widget->setHidden((m_style & res::kHidden) != 0);
        m_widget->setEnabled((m_style & res::kDisabled) == 0);
    }
}

std::uint32_t Control::GetStyle() const {
    return m_style;
}

// This reads the style bit, not the widget, so it answers without a window and ignores whether the
// dialog itself is shown.
bool Control::IsVisible() const {
    return m_exists && (m_style & res::kHidden) == 0;
}

bool Control::IsEnabled() const {
    return m_exists && (m_style & res::kDisabled) == 0;
}

void Control::SetFocus() {
    if (m_widget) {
        m_widget->setFocus(Qt::OtherFocusReason);
    }
}

bool Control::HasFocus() const {
    // The window's focus widget is compared, not the application's, so the answer holds for this
    // dialog even while another window is active.
    return m_widget && m_widget->window()->focusWidget() == m_widget;
}

void Control::SetCheck(bool checked) {
    // qobject_cast gives nullptr for a missing widget or a non-button kind, so those calls do
    // nothing.
    auto* button = qobject_cast<QAbstractButton*>(m_widget);
    if (!button) {
        return;
    }
    button->setChecked(checked);
}

bool Control::GetCheck() const {
    auto* button = qobject_cast<QAbstractButton*>(m_widget);
    return button && button->isChecked();
}

void Control::SetLimitText(int maxChars) {
    if (!m_exists || m_kind != res::ControlKind::Edit) {
        return;
    }
    // A negative count is stored as 0, which means the default limit.
    m_limit = std::max(0, maxChars);
    // Only a single-line edit has its maximum set here; for a multiline edit the limit is only
    // stored.
    if (auto* line = qobject_cast<QLineEdit*>(m_widget)) {
        ApplyLineLimit(line, m_limit, line->text().size());
    }
}

int Control::GetLimitText() const {
    return m_limit;
}

} // namespace jubelio::platform
