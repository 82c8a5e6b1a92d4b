// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog over the tests' form template that writes down what reaches it, in order.
#pragma once

#include "platform/dialog.h"
#include "test_templates.h"

#include <string>
#include <vector>

namespace jubelio::platform::test {

// Each command and notification handler, and each OnOK or OnCancel call, appends one fixed entry
// to log, so a test reads the order in which events reached the dialog by comparing log with an
// expected list.
class RecordingForm : public CDialog {
public:
    explicit RecordingForm(const DialogTemplate& tmpl = kFormTemplate) : CDialog(tmpl) {
        OnCommand(IDC_APPLY, [this] { log.push_back("apply"); });
        OnCommand(IDC_CHECK, [this] { log.push_back("check"); });
        OnCommand(IDC_FIRST_RADIO, [this] { log.push_back("red"); });
        OnCommand(IDC_SECOND_RADIO, [this] { log.push_back("green"); });
        OnNotify(IDC_FIELD, Notification::KillFocus, [this] { log.push_back("kill field"); });
        OnNotify(IDC_NUMBER, Notification::KillFocus, [this] { log.push_back("kill number"); });
        OnNotify(IDC_FIELD, Notification::InputRefused, [this] { log.push_back("refused field"); });
        OnNotify(IDC_NOTE, Notification::InputRefused, [this] { log.push_back("refused note"); });
        // When the name edit reports its text full, the entry is logged first and focus then moves
        // to the number edit, so a test sees a focus change started from inside a notification
        // handler.
        OnNotify(IDC_FIELD, Notification::MaxText, [this] {
            log.push_back("full field");
            GetDlgItem(IDC_NUMBER).SetFocus();
        });
    }

    // Entries in the order the handlers ran; nothing here ever clears it.
    std::vector<std::string> log;
    std::string field;
    std::string note;
    bool check = false;
    int radio = -1;

protected:
    // The number edit is not exchanged, so its text reaches no field; radio starts at -1 and is
    // exchanged through the first button of its group, which the template starts with kGroup.
    void DoDataExchange(DataExchange& dx) override {
        dx.Text(IDC_FIELD, field);
        dx.Text(IDC_NOTE, note);
        dx.Check(IDC_CHECK, check);
        dx.Radio(IDC_FIRST_RADIO, radio);
    }
    // The entry is logged before the base runs, so it appears even when the base closes the
    // dialog.
    void OnOK() override {
        log.push_back("OnOK");
        CDialog::OnOK();
    }
    void OnCancel() override {
        log.push_back("OnCancel");
        CDialog::OnCancel();
    }
};

} // namespace jubelio::platform::test
