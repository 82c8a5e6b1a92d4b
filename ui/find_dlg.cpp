// The Find dialog. Its OK reads "OK" in both languages, as in the program's other dialogs.
#include "ui/find_dlg.h"

#include "res/resource_ids.h"
#include "res/texts.h"

namespace jubelio {

CFindDlg::CFindDlg(platform::CDialog* parent) : CDialog(IDD_FIND, parent) {}

bool CFindDlg::OnInitDialog() {
    SetWindowText(Text(TextId::kFindCaption, m_language));
    GetDlgItem(IDC_FIND_LABEL).SetWindowText(Text(TextId::kFindLabel, m_language));
    GetDlgItem(platform::IDCANCEL).SetWindowText(Text(TextId::kCancel, m_language));
    CDialog::OnInitDialog();
    return true;
}

void CFindDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_FIND_TEXT, m_text);
}

} // namespace jubelio
