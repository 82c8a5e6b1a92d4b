// Asks "really quit?" in the opener's language; Yes is the default button.
#include "ui/quit_dlg.h"

#include "res/resource_ids.h"
#include "res/texts.h"

namespace jubelio {

CQuitDlg::CQuitDlg(platform::CDialog* parent) : CDialog(IDD_QUIT, parent) {}

bool CQuitDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    GetDlgItem(IDC_QUIT_QUESTION).SetWindowText(Text(TextId::kQuitQuestion, m_language));
    GetDlgItem(platform::IDOK).SetWindowText(Text(TextId::kYes, m_language));
    GetDlgItem(platform::IDCANCEL).SetWindowText(Text(TextId::kNo, m_language));
    return true;
}

} // namespace jubelio
