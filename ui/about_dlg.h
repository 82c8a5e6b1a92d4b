// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: the program's name and version, what it is, who wrote it, and that it is free.
#pragma once

#include "core/language.h"
#include "platform/dialog.h"

namespace jubelio {

class CAboutDlg : public platform::CDialog {
public:
    CAboutDlg(platform::CDialog* parent, Language language);

    // Shows the box until it is closed.
    void Run();

protected:
    bool OnInitDialog() override;

private:
    using CDialog::DoModal;

    Language m_language;
};

} // namespace jubelio
