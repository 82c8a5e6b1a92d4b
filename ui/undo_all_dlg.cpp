// The undo-all question. Its caption and OK label stay as the template has them in both
// languages; the question, Cancel and Help follow the opener's language.
#include "ui/undo_all_dlg.h"

#include "core/cp1252.h"
#include "res/resource_ids.h"

namespace jubelio {

using namespace jubelio::literals;

CUndoAllDlg::CUndoAllDlg(platform::CDialog* parent) : CDialog(IDD_UNDO_ALL, parent) {
    OnCommand(IDC_UNDO_HELP, [this] { OnHelp(); });
}

int CUndoAllDlg::OnCreate() {
    if (CDialog::OnCreate() == -1) {
        return -1;
    }
    m_question = m_language == 'N' ? "Angre alt og gå tilbake til siste lagring?"_cp
                                   : "Undo everything since last save?";
    return 0;
}

bool CUndoAllDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const bool norwegian = m_language == 'N';
    GetDlgItem(platform::IDCANCEL).SetWindowText(norwegian ? "&Avbryt" : "&Cancel");
    GetDlgItem(IDC_UNDO_HELP).SetWindowText(norwegian ? "&Hjelp" : "&Help");
    return true;
}

void CUndoAllDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_UNDO_QUESTION, m_question);
}

void CUndoAllDlg::OnHelp() {
    const std::string text =
        m_language == 'N'
            ? std::string("Ved å trykke OK her vil alle endringer siden siste lagring,\n"_cp) +
                  "eller siden programmet ble startet, slettes.\n"
            : std::string("By pressing the OK button, all changes since last save, or since\n") +
                  "the program was started , will be undone.";
    platform::MessageBox(this, text, "Jubelio", platform::MB_OK);
}

} // namespace jubelio
