// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the main window modally; the program ends when it closes.
#include "ui/register_app.h"

#include "ui/register_dlg.h"

namespace jubelio {

bool CRegisterApp::InitInstance() {
    CRegisterDlg dlg;
    dlg.DoModal();
    return false;
}

} // namespace jubelio
