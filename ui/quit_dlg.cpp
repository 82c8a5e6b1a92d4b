// Asks "really quit?" in the opener's language; Yes is the default button.
#include "ui/quit_dlg.h"

#include "res/resource_ids.h"

namespace jubelio {

CQuitDlg::CQuitDlg(platform::CDialog* parent) : CDialog(IDD_QUIT, parent) {}

bool CQuitDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const bool norwegian = m_language == 'N';
    GetDlgItem(IDC_QUIT_QUESTION)
        .SetWindowText(norwegian ? "Vil du virkelig slutte?\n\n"
                                 : "Dou you really want to quit?\n\n");
    GetDlgItem(platform::IDOK).SetWindowText(norwegian ? "&Ja" : "&Yes");
    GetDlgItem(platform::IDCANCEL).SetWindowText(norwegian ? "&Nei" : "&No");
    return true;
}

} // namespace jubelio
