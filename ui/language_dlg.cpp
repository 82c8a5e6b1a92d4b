// The language dialog: the last radio button clicked decides, OK without a click keeps the
// language and its stored code.
#include "ui/language_dlg.h"

#include "res/resource_ids.h"
#include "res/texts.h"

namespace jubelio {

CLanguageDlg::CLanguageDlg(platform::CDialog* parent) : CDialog(IDD_LANGUAGE, parent) {
    OnCommand(IDC_NORWEGIAN, [this] { m_chosen = Language::kNorwegian; });
    OnCommand(IDC_ENGLISH, [this] { m_chosen = Language::kEnglish; });
}

bool CLanguageDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    GetDlgItem(IDC_NORWEGIAN).SetWindowText(Text(TextId::kLanguageNorwegian, m_language));
    GetDlgItem(IDC_ENGLISH_LABEL).SetWindowText(Text(TextId::kLanguageEnglish, m_language));
    return true;
}

void CLanguageDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_LANGUAGE_PROMPT, m_prompt);
    dx.Radio(IDC_NORWEGIAN, m_choice);
}

} // namespace jubelio
