// SPDX-License-Identifier: GPL-3.0-or-later
// Asks "really quit?" in the opener's language; Yes is the default button.
#include "ui/quit_dlg.h"

#include "res/resource_ids.h"

namespace jubelio {

CQuitDlg::CQuitDlg(platform::CDialog* parent, Language language) : CDialog(IDD_QUIT, parent) {
    SetTextLanguage(language);
}

bool CQuitDlg::Run() {
    return DoModal() == platform::IDOK;
}

} // namespace jubelio
