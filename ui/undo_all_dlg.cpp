// The undo-all question. Its caption and OK label stay as the template has them in both
// languages; the question, Cancel and Help follow the opener's language.
#include "ui/undo_all_dlg.h"

#include "res/resource_ids.h"
#include "res/texts.h"

namespace jubelio {

CUndoAllDlg::CUndoAllDlg(platform::CDialog* parent) : CDialog(IDD_UNDO_ALL, parent) {
    OnCommand(IDC_UNDO_HELP, [this] { OnHelp(); });
}

int CUndoAllDlg::OnCreate() {
    if (CDialog::OnCreate() == -1) {
        return -1;
    }
    m_question = Text(TextId::kUndoAllQuestion, m_language);
    return 0;
}

bool CUndoAllDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    GetDlgItem(platform::IDCANCEL).SetWindowText(Text(TextId::kCancel, m_language));
    GetDlgItem(IDC_UNDO_HELP).SetWindowText(Text(TextId::kHelp, m_language));
    return true;
}

void CUndoAllDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_UNDO_QUESTION, m_question);
}

void CUndoAllDlg::OnHelp() {
    platform::MessageBox(this, Text(TextId::kUndoAllHelp, m_language),
                         Text(TextId::kCaption, m_language), platform::MB_OK);
}

} // namespace jubelio
