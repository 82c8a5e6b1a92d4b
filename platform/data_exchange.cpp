// SPDX-License-Identifier: GPL-3.0-or-later
// The field exchanges of DoDataExchange.
#include "platform/data_exchange.h"

#include "platform/dialog.h"
#include "platform/message_box.h"

#include <QLineEdit>

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace jubelio::platform {

namespace {

// A decimal integer with optional sign and surrounding blanks, within the range of int.
bool ParseInteger(const std::string& text, int& value) {
    // Only spaces and tabs count as blanks; a text that is all blanks, or empty, fails.
    std::size_t begin = text.find_first_not_of(" \t");
    std::size_t end = text.find_last_not_of(" \t");
    if (begin == std::string::npos) {
        return false;
    }
    // Example: "  -42 " gives the core "-42".
    const std::string core = text.substr(begin, end - begin + 1);
    // digits is the index of the first digit: 1 after a sign, else 0.
    std::size_t digits = (core[0] == '-' || core[0] == '+') ? 1 : 0;
    // A lone "+" or "-" has no digits and fails.
    if (digits == core.size()) {
        return false;
    }
    // Only ASCII digits may follow the sign, so "4 2" and "1e3" fail.
    for (std::size_t i = digits; i < core.size(); ++i) {
        if (core[i] < '0' || core[i] > '9') {
            return false;
        }
    }
    // errno is cleared so that an ERANGE seen next comes from this strtoll.
    errno = 0;
    const long long parsed = std::strtoll(core.c_str(), nullptr, 10);
    // Example: "3000000000" fits a long long but is above the int maximum, so it fails.
    if (errno == ERANGE || parsed < std::numeric_limits<int>::min() ||
        parsed > std::numeric_limits<int>::max()) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

} // namespace

// The modal message comes first. Then the focus goes to the field, and a line edit's text is
// selected so that typing replaces the refused value. m_failed then makes every later Field call
// return nullptr.
void DataExchange::FailAt(int id, const std::string& message) {
    MessageBox(&m_dialog, message, std::nullopt, MB_OK | MB_ICONWARNING);
    Control& control = m_dialog.GetDlgItem(id);
    control.SetFocus();
    if (auto* line = qobject_cast<QLineEdit*>(control.Widget())) {
        line->selectAll();
    }
    m_failed = true;
}

// Null after a failure, for an id with no Control, or for an inert one.
Control* DataExchange::Field(int id) {
    Control* control = m_dialog.FindDlgItem(id);
    return m_failed || !control || !control->Exists() ? nullptr : control;
}

void DataExchange::Text(int id, std::string& value) {
    Exchange(
        id, [&](Control& c) { value = c.GetWindowText(); },
        [&](Control& c) { c.SetWindowText(value); });
}

// Integer does not use Exchange because reading can fail and must leave value untouched.
void DataExchange::Integer(int id, int& value) {
    Control* control = Field(id);
    if (!control) {
        return;
    }
    if (!m_saving) {
        control->SetWindowText(std::to_string(value));
        return;
    }
    int parsed = 0;
    if (ParseInteger(control->GetWindowText(), parsed)) {
        value = parsed;
    } else {
        FailAt(id, "Please enter an integer.");
    }
}

void DataExchange::Check(int id, bool& value) {
    Exchange(
        id, [&](Control& c) { value = c.GetCheck(); }, [&](Control& c) { c.SetCheck(value); });
}

// Goes by template rows, not by Field, because the group is a run of rows that starts at firstId.
void DataExchange::Radio(int firstId, int& value) {
    const res::DialogTemplate* tmpl = m_dialog.Template();
    if (m_failed || !tmpl) {
        return;
    }
    std::size_t first = 0;
    while (first < tmpl->controls.size() && tmpl->controls[first].id != firstId) {
        ++first;
    }
    if (first == tmpl->controls.size()) {
        return;
    }
    int index = 0;
    int checked = -1;
    for (std::size_t i = first; i < tmpl->controls.size(); ++i) {
        const res::ControlTemplate& control = tmpl->controls[i];
        // The first row's own kGroup does not end the group. Rows of other kinds inside it are
        // skipped without ending it, and index counts radio buttons only. Example: rows A(kGroup),
        // a static, B, C, an edit(kGroup) give A 0, B 1, C 2.
        if (i != first && (control.style & res::kGroup)) {
            break;
        }
        if (control.kind != res::ControlKind::RadioButton) {
            continue;
        }
        Control& button = m_dialog.GetDlgItem(control.id);
        if (m_saving) {
            // Only the first checked button counts.
            if (checked == -1 && button.GetCheck()) {
                checked = index;
            }
        } else {
            // A value of -1, or one past the last button, unchecks every button of the group.
            button.SetCheck(index == value);
        }
        ++index;
    }
    if (m_saving) {
        value = checked;
    }
}

void DataExchange::MaxChars(int id, std::string& value, int maxChars) {
    Control* control = Field(id);
    if (!control) {
        return;
    }
    if (!m_saving) {
        // The text goes in before the limit, so ApplyLineLimit sees the new text's length.
        control->SetWindowText(value);
        control->SetLimitText(maxChars);
        return;
    }
    std::string text = control->GetWindowText();
    // The length is counted in bytes of the UTF-8 text; "é" counts 2. A negative maxChars refuses
    // any non-empty text, while the message still shows the number as given.
    if (text.size() > static_cast<std::size_t>(std::max(0, maxChars))) {
        FailAt(id, "Please enter no more than " + std::to_string(maxChars) + " characters.");
        return;
    }
    value = std::move(text);
}

} // namespace jubelio::platform
