// SPDX-License-Identifier: GPL-3.0-or-later
// The About box; its caption and OK button read the same in both languages.
#include "ui/about_dlg.h"

#include "res/resource_ids.h"
#include "ui/help_texts.h"

namespace jubelio {

CAboutDlg::CAboutDlg(platform::CDialog* parent, Language language)
    : CDialog(IDD_ABOUTBOX, parent), m_language(language) {
    SetTextLanguage(m_language);
}

void CAboutDlg::Run() {
    DoModal();
}

bool CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    GetDlgItem(IDC_ABOUT_TEXT).SetWindowText(AboutText(m_language));
    return true;
}

} // namespace jubelio
