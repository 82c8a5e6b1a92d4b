// The language dialog: the last radio button clicked decides, OK without a click keeps the code.
#include "ui/language_dlg.h"

#include "res/resource_ids.h"

namespace jubelio {

CLanguageDlg::CLanguageDlg(platform::CDialog* parent) : CDialog(IDD_LANGUAGE, parent) {
    OnCommand(IDC_NORWEGIAN, [this] { m_language = 'N'; });
    OnCommand(IDC_ENGLISH, [this] { m_language = 'E'; });
}

bool CLanguageDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const bool norwegian = m_language == 'N';
    GetDlgItem(IDC_NORWEGIAN).SetWindowText(norwegian ? "&Norsk" : "&Norwegian");
    GetDlgItem(IDC_ENGLISH_LABEL).SetWindowText(norwegian ? "Engelsk" : "&English");
    return true;
}

void CLanguageDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_LANGUAGE_PROMPT, m_prompt);
    dx.Radio(IDC_NORWEGIAN, m_choice);
}

} // namespace jubelio
