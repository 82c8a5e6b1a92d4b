// SPDX-License-Identifier: GPL-3.0-or-later
// The question before the program ends by the Exit command. It asks whether to quit, not whether
// to save: unsaved changes are saved on the way out in any case.
#pragma once

#include "core/language.h"
#include "platform/dialog.h"

namespace jubelio {

class CQuitDlg : public platform::CDialog {
public:
    CQuitDlg(platform::CDialog* parent, Language language);

    // Runs the dialog: true after Yes, false after No.
    bool Run();

private:
    using CDialog::DoModal;
};

} // namespace jubelio
