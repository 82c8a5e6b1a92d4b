// SPDX-License-Identifier: GPL-3.0-or-later
// The question before every change since the last save is thrown away, with its help.
#pragma once

#include "core/language.h"
#include "platform/dialog.h"

namespace jubelio {

class CUndoAllDlg : public platform::CDialog {
public:
    CUndoAllDlg(platform::CDialog* parent, Language language);

    // Runs the dialog: true after OK, false after Cancel.
    bool Run();

private:
    using CDialog::DoModal;

    void OnHelp();

    Language m_language;
};

} // namespace jubelio
