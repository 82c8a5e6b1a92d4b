// SPDX-License-Identifier: GPL-3.0-or-later
// Data exchange between a dialog's members and its controls, all fields in one sweep: the same
// DoDataExchange runs in both directions, and the DataExchange knows which one.
#pragma once

#include <string>

namespace jubelio::platform {

class CDialog;
class Control;

class DataExchange {
public:
    DataExchange(CDialog& dialog, bool saving) : m_dialog(dialog), m_saving(saving) {}

    // True when the controls are read into the members, false when the members are shown.
    bool saving() const { return m_saving; }
    // True once a field has refused; the rest of the sweep then changes nothing.
    bool failed() const { return m_failed; }

    // Edit or label text.
    void Text(int id, std::string& value);
    // A decimal integer; reading anything else shows "Please enter an integer.", puts the focus
    // on the field and fails the exchange, leaving value as it was.
    void Integer(int id, int& value);
    // Check box: whether it is checked.
    void Check(int id, bool& value);
    // The radio group that starts with firstId (kGroup; the next kGroup control ends it): the
    // index of the checked button, -1 for none.
    void Radio(int firstId, int& value);
    // Text with a maximum: showing it sets the field's limit; reading a longer text shows a
    // message, puts the focus on the field and fails the exchange.
    void MaxChars(int id, std::string& value, int maxChars);

    // Fails the exchange from a dialog's own check (after it has shown its message).
    void Fail() { m_failed = true; }

private:
    // The control with this id while the exchange goes on and the control exists; else nullptr.
    Control* Field(int id);
    // Runs read (saving) or write (showing) on the control with this id, as Field allows.
    template <typename Read, typename Write> void Exchange(int id, Read read, Write write) {
        if (Control* field = Field(id)) {
            m_saving ? read(*field) : write(*field);
        }
    }
    void FailAt(int id, const std::string& message);

    CDialog& m_dialog;
    bool m_saving;
    bool m_failed = false;
};

} // namespace jubelio::platform
